// One sheet of all controls, for the eye: see test::screenshot.

#include "controls/CheckBox.h"
#include "controls/Form.h"
#include "controls/IconComboBox.h"
#include "controls/ImageButton.h"
#include "controls/InfoList.h"
#include "controls/JexSpinner.h"
#include "controls/LogoButton.h"
#include "controls/MLButton.h"
#include "controls/RadioButtonGroup.h"
#include "controls/Slider.h"
#include "controls/TextArea.h"
#include "controls/TwoLabelButton.h"
#include "controls/VirtualKeyboard.h"
#include "controls/VirtualKeyboardLetters.h"
#include "controls/VirtualKeyboardNumbers.h"
#include "core/AlertDialog.h"
#include "core/widgets/ProgressBar.h"
#include "logos/ChannelLogos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Style.h"
#include "skins/InitCSS.h"
#include "skins/Palette.h"
#include "support/ui/StageTest.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHeaderView>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableWidget>

using namespace orvelin;
using namespace orvelin::test;

namespace {

// A login form filled so that one picture shows many states: a plain field, a hidden password with
// an error tip, a message and buttons in two colours.
class SampleForm final : public Form
{
public:
    SampleForm()
    {
        setTitle(u"Вход в учётную запись"_s);
        setShowCloseButton(true);
        email = addField(u"Электронная почта"_s);
        email->input->setText(u"viewer@example.com"_s);
        KeyboardField *password = addField(u"Пароль"_s);
        password->input->setPassword(true);
        password->input->setText(u"secret"_s);
        password->input->setErrorTip(u"!"_s);
        addRow(new CheckBox(u"Запомнить меня"_s), 1);
        addMessageLine()->showMessage(u"Пароль слишком короткий"_s);
        addButtons(
            {new Button(u"Войти"_s, "greenButton"), new Button(u"Закрыть"_s, "yellowButton")});
        resize(420, 240);
    }

    // Its input serves as the target of all three keyboards.
    KeyboardField *email;
};

// Lays the controls out on one sheet at fixed positions. The parameter picks the theme, true for
// light, and goes into the picture names. The three put methods fill separate areas and must run
// before the children of the sheet are walked.
class Gallery : public StageTest, public testing::WithParamInterface<bool>
{
protected:
    Gallery()
    {
        // The theme is applied before the sheet gets its background, because the palette is read
        // once, at that moment.
        if (GetParam())
            InitCSS::applyLightCSS();
        Style::set(sheet, "backgroundColor", Palette::current().surface);
        stage.setContent(sheet);
    }

    // Makes the widget a child of the sheet, which owns it from then on, and returns it with its
    // own type so that calls can be chained. The default QSize is invalid and stands for the size
    // hint. show() is needed because setParent() hides a widget.
    template <typename Widget>
    Widget *put(Widget *widget, int x, int y, QSize size = {})
    {
        widget->setParent(sheet);
        widget->setGeometry({QPoint(x, y), size.isValid() ? size : widget->sizeHint()});
        widget->show();
        return widget;
    }

    /// A column of the control: plain, hovered, pressed or selected, and disabled.
    void putStates(int x, int y, int pitch, QSize size, const std::function<Button *()> &make)
    {
        // Each state needs a widget of its own, so make() is called four times. With y = 12 and a
        // pitch of 36 the rows start at 12, 48, 84 and 120.
        put(make(), x, y, size);
        // The attribute imitates a hover; the real pointer could rest on just one of the many
        // controls.
        put(make(), x, y + pitch, size)->setAttribute(Qt::WA_UnderMouse);
        Button *third = put(make(), x, y + 2 * pitch, size);
        // A button that cannot be checked is held down instead.
        third->isCheckable() ? third->setChecked(true) : third->setDown(true);
        put(make(), x, y + 3 * pitch, size)->setEnabled(false);
    }

    void putButtons();
    void putFields();
    void putViews();

    // Adds the theme to the name, as in "controls-dark", so that the two runs do not overwrite
    // each other's pictures.
    void shoot(const char *name)
    {
        screenshot(u"%1-%2"_s.arg(QLatin1StringView(name), GetParam() ? "light"_L1 : "dark"_L1));
    }

    QWidget *sheet = new QWidget;
    RadioButtonGroup radios;
    // Kept in the fixture because setModel() does not take ownership, so the model has to outlive
    // putViews().
    QStringListModel programmes{{u"Утренние новости"_s,
                                 u"Документальный фильм о дикой природе севера"_s, u"Orai"_s,
                                 u"Sportas"_s, u"Filmas"_s, u"Koncertas"_s, u"Žinios"_s}};
};

void Gallery::putButtons()
{
    // x moves along with the columns: five steps of 92 take it from 12 to 472, where the narrow
    // buttons follow at small offsets. The last of them ends at 578, clear of the menu items at
    // 600.
    int x = 12;
    for (const char *name : {"", "greenButton", "blueButton", "yellowButton", "redButton"}) {
        putStates(x, 12, 36, {84, 30}, [name] { return new Button(u"Сохранить"_s, name); });
        x += 92;
    }
    putStates(x, 12, 36, {30, 20}, [] { return new VirtualKeyboardButton; });
    putStates(x + 38, 12, 36, {25, 25}, [] { return new SearchCurrentButton; });
    putStates(x + 70, 12, 36, {20, 20}, [] { return new CloseButton; });
    putStates(x + 96, 12, 36, {10, 20}, [] { return new NavButtonRight; });
    putStates(600, 12, 38, {348, 34}, [] {
        auto *item = new TwoLabelButton(u"Программа телепередач"_s);
        item->setKeyCode(Key::M);
        return item;
    });
    // The four states above start 38 apart and are 34 high, so they end at 160 and leave a gap of
    // four pixels.
    put(new TwoLabelButton(u"Прыжок"_s), 600, 164, {348, 35})
        ->setSpinner({.value = 5, .suffixText = u"мин"_s});

    x = 12;
    // The base type is spelled out since the buttons are of different classes. Their middles lie
    // on y = 190, and the width of each plus 4 gives the place of the next.
    for (PictureButton *button : std::initializer_list<PictureButton *>{
             new SearchButton, new RefreshButton, new HelpButton, new MenuButton,
             new SetupBigPlain2, new CloseBigPlain2, new NavButtonLeftBigPlain, new InfoButton}) {
        x += put(button, x, 190 - button->height() / 2)->width() + 4;
    }
    for (int i = 0; i < 4; ++i) {
        ChannelButton channel = ChannelLogos::createButton(i + 1);
        channel.showNumber = true;
        // The numbers run from 98 to 101, which puts badges of two and of three digits side by
        // side. The second logo is selected, the third hovered and the last disabled.
        channel.shortcutNumber = 98 + i;
        channel.channelEnabled = i != 3;
        channel.selected = i == 1;
        auto *logo = put(new LogoButton, 380 + 52 * i, 165);
        logo->setChannel(channel);
        logo->setAttribute(Qt::WA_UnderMouse, i == 2);
    }

    put(new MLButton(u"Восстановить настройки по умолчанию"_s, "blueButton"), 12, 342);
    auto *day = put(new ImageButton, 160, 348, {170, 28});
    day->setImageSource(Icons::glyph("calendar_month"));
    day->setHtmlLabel(u"<b>Пятница</b>, 15 марта"_s);
}

void Gallery::putFields()
{
    putStates(16, 230, 26, {110, 24}, [] { return new CheckBox(u"Автопоиск"_s); });
    // The buttons join the group held by the fixture. They can share the value 0, as nothing here
    // reads it.
    putStates(136, 230, 26, {90, 24}, [this] { return radios.add(0, u"Светлая"_s); });
    putStates(236, 230, 26, {80, 24}, [] {
        auto *box = new CheckBox(u"Меню"_s);
        // The name is given while the box is being made, so all four states carry it.
        Style::setName(box, "menuCheckBox");
        return box;
    });
    putStates(326, 230, 29, {120, 24}, [] {
        auto *box = new IconComboBox;
        box->setItems(
            {{u"Lietuvių"_s, 0, Icons::glyph("flag")}, {u"English"_s, 1, Icons::glyph("flag")}});
        return box;
    });
    put(new TextInput, 456, 230, {130, 26})->setText(u"Vilnius"_s);
    put(new TextInput, 456, 260, {130, 26})->setEnabled(false);
    put(new JexSpinner, 456, 292)->setValue(3);
    put(new JexSpinner, 524, 292)->setEnabled(false);
    put(new TextArea, 456, 322, {130, 60})->setPlainText(u"Посмотри, что идёт сейчас"_s);

    auto *slider = put(new Slider, 16, 394, {250, 36});
    slider->setRange(5, 65);
    slider->setValue(25);
    // Seven labels in steps of ten, (65 - 5) / 10 + 1, cover the range from end to end.
    slider->setLabels(u"5 15 25 35 45 55 65"_s.split(u' '));
    put(new ProgressBar, 280, 396, {150, 14})->setProgress(60, 100);
    auto *red = put(new ProgressBar, 280, 418, {150, 9});
    red->setProgress(30, 100);
    Style::setName(red, "gradientRedBar");
}

void Gallery::putViews()
{
    auto *tabs = put(new QTabWidget, 12, 440, {420, 92});
    // Six rows with just one cell filled, so that the selected row and empty ones can be seen
    // together.
    auto *table = new QTableWidget(6, 3);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalHeaderLabels({u"Laikas"_s, u"Kanalas"_s, u"Laida"_s});
    table->setItem(0, 0, new QTableWidgetItem(u"20:30"_s));
    table->selectRow(0);
    tabs->addTab(table, u"Настройки"_s);
    tabs->addTab(new QWidget, u"Подписка"_s);
    tabs->addTab(new QWidget, Icons::glyph("speed"), u"Скорость"_s);
    // addTab() returns the index of the new tab, here 3, which is disabled in the same step.
    tabs->setTabEnabled(tabs->addTab(new QWidget, u"О программе"_s), false);

    auto *list = put(new InfoList, 600, 210, {348, 120});
    list->setModel(&programmes);
    list->setSelectedIndex(2);
    // This list gets no model and shows the look without rows.
    put(new InfoList, 456, 400, {130, 120});
    // A fixed date keeps the month in the picture independent of the day of the run.
    put(new QCalendarWidget, 640, 340, {280, 192})->setSelectedDate({2024, 3, 15});
}

TEST_P(Gallery, EveryControlLooksDifferentWithTheFocus)
{
    putButtons();
    putFields();
    putViews();
    // The first picture has to show the controls without any focus mark.
    Focus::set(nullptr);
    shoot("controls");

    // One control per class is enough, and the first one placed is taken, which for putStates() is
    // the plain state.
    QSet<QByteArray> seen;
    // The list of children is complete before the loop starts, so the labels added inside it are
    // not visited. Direct children alone are wanted, since the inner parts of a control, such as
    // the arrow buttons of a stepper, are not under test here.
    for (QWidget *control : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const char *kind = control->metaObject()->className();
        // Plain Qt views and progress bars drop out at this point. dynamic_cast serves for
        // TextControl because, unlike qobject_cast, it needs no meta-object.
        const bool ours = qobject_cast<Button *>(control) || qobject_cast<Slider *>(control)
                          || qobject_cast<JexSpinner *>(control)
                          || dynamic_cast<TextControl *>(control);
        if (!ours || seen.contains(kind))
            continue;
        seen.insert(kind);

        // The stage is grabbed with 8 pixels to spare on all sides, so a focus mark drawn outside
        // the control counts as well.
        const QRect area = control->geometry().adjusted(-8, -8, 8, 8);
        // The previous control still has the focus, and its mark could reach into this area.
        Focus::set(nullptr);
        const QImage without = stage.grab(area).toImage();
        Focus::set(control);
        const QPixmap with = stage.grab(area);
        EXPECT_NE(with.toImage(), without) << kind;

        // Left lying there, so that one picture shows them all.
        put(new QLabel, area.x() + 1, area.y() + 5, area.size() - QSize(2, 10))
            ->setPixmap(stage.grab(area.adjusted(1, 5, -1, -5)));
    }
    Focus::set(nullptr);
    // Index 2 is the third box of the column, the one before the disabled box. Its list opens
    // after the loop, so that it covers no control while that is being grabbed.
    sheet->findChildren<IconComboBox *>().at(2)->openList();
    shoot("controls-focused");
}

TEST_P(Gallery, FormsAndKeyboardsLieWithinTheStage)
{
    auto *form = open(new SampleForm);
    Focus::set(form);
    form->move(20, 20);

    auto *letters = KeyboardFrame::open<VirtualKeyboardLetters>();
    letters->initKeyboard(0, form->email->input, u"Vietovė"_s);
    auto *numbers = KeyboardFrame::open<VirtualKeyboardNumbers>();
    numbers->initKeyboard(14, form->email->input, u"PIN-код"_s, true);
    auto *full = KeyboardFrame::open<VirtualKeyboard>();
    full->initKeyboard(14, form->email->input, u"Электронная почта"_s, false, {},
                       u"Следующее поле"_s);
    // The keyboards are checked where they opened by themselves, before they are moved apart for
    // the picture. The form is among the pop-ups too.
    for (const QWidget *popUp : stage.popUps().all())
        EXPECT_TRUE(stage.rect().contains(popUp->geometry()));

    letters->move(20, 290);
    numbers->move(470, 340);
    full->move(470, 20);
    // The form alone dims what lies beneath it; several dimmed layers on top of one another would
    // darken the picture.
    for (QWidget *popUp : stage.popUps().all())
        Style::set(popUp, "modalTransparency", popUp == form ? 0.5 : 0);
    // The alert opens after the loop above, so its transparency is set separately. It is moved
    // once pending events have run.
    QWidget *alert = AlertDialog::showError(u"Ошибка соединения"_s);
    Style::set(alert, "modalTransparency", 0);
    settle();
    alert->move(720, 370);
    // The focus goes to a letter key, so that the picture includes a focused key.
    Focus::set(full->key(u'g'));
    shoot("forms");
}

// Bool() runs each test with false and then true, that is, first dark and then light.
INSTANTIATE_TEST_SUITE_P(InBothThemes, Gallery, testing::Bool(), themeCaseName);

} // namespace
