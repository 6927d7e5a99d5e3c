/*
 * Builds a one-question form whose answer is a number, from the radio group, and a company name,
 * from the text field. Both rows are filled through makeRow() and chooseOnClick(), so a press on a
 * row's text or field picks that row's radio button as well. The opener first calls setParams(),
 * since send() passes on the user ID stored there. send() checks the name, hands the answer to a
 * client that does not belong to the screen, and only then raises closeQuizScreen().
 */
#include "notices/QuizScreen.h"

#include "controls/JexRadioButton.h"
#include "controls/PictureButtons.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/ServiceClient.h"
#include "platform/base/Literals.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QSize kSize{670, 260};
constexpr QMargins kMargins{34, 20, 34, 12};
constexpr int kRowIndent = 6;
constexpr int kItemGap = 5;
constexpr int kFieldWidth = 140;
constexpr QSize kSendSize{120, 30};
// Counted after trimming: " A " has one character left and is refused, "AB" passes.
constexpr qsizetype kShortestCompany = 2;

QHBoxLayout *makeRow(std::initializer_list<QWidget *> items)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(kRowIndent, 0, kRowIndent, 0);
    row->setSpacing(kItemGap);
    for (QWidget *item : items)
        row->addWidget(item);
    // The stretch takes the spare width, so the items stay together at the left.
    row->addStretch();
    return row;
}

} // namespace

QuizScreen::QuizScreen(const CoreContext &core)
    : m_core(core)
    , m_tPhoneCompany(new TextInput)
{
    Style::setName(this, "quizBackground");
    resize(kSize);

    auto *question = new Label(
        u"Stengdamiesi kuo geriau aptarnauti savo klientus, Jūsų prašome nurodyti įrašant "
        "pavadinimą į tuščią laukelį, kokia kompanija ar aplikacija naudojaties skambindami į "
        "kitas šalis:"_s);
    question->setWordWrap(true);
    auto *thanks = new Label(u"Dėkingi už Jūsų atsakymą,\nOrvelin"_s, "notificationTextHalo");
    thanks->setWordWrap(true);
    auto *btnClose = new Button(u"Siųsti"_s, "greenButton");
    btnClose->setFixedSize(kSendSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(kItemGap);
    column->addWidget(question);
    column->addSpacing(10);
    column->addLayout(makeUsingRow());
    column->addLayout(makeNotUsingRow());
    column->addSpacing(15);
    column->addWidget(thanks, 1);
    column->addWidget(btnClose, 0, Qt::AlignHCenter);
    // The group is filled by the two row builders, so this has to come after both of them.
    for (JexRadioButton *button : m_rbUA.buttons())
        button->setCompact(true);
    m_rbUA.setSelectedValue(UsingService);
    setFocusProxy(m_tPhoneCompany);

    connect(btnClose, &Button::clicked, this, &QuizScreen::send);
    // A held Enter repeats the key event; skipping the repeats keeps one press from sending the
    // answer several times.
    Keys::onDown(btnClose, this, [this](const KeyEvent &event) {
        if (event.key() == Key::Enter && !event.isAutoRepeat())
            send();
    });
    // Keys keep their default action only in a text entry, and Tab loses it even there.
    Keys::onDown(this, this, [](KeyEvent &event) {
        if (!Keys::isTextEntry(event.target()) || event.key() == Key::Tab)
            event.preventDefault();
    });
}

void QuizScreen::setParams(int userID)
{
    m_userID = userID;
    positionScreenToCenter();
    Focus::set(m_tPhoneCompany);
    Focus::showIndicator();
}

bool QuizScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The press is noted but not swallowed here, so a click on the company field can still place
    // the cursor in it.
    if (event->type() == QEvent::MouseButtonPress && m_clickAnswers.contains(watched))
        m_rbUA.setSelectedValue(m_clickAnswers.value(watched));
    return JexCanvas::eventFilter(watched, event);
}

QLayout *QuizScreen::makeUsingRow()
{
    Style::setName(m_tPhoneCompany, "roundedCorners");
    m_tPhoneCompany->setFixedWidth(kFieldWidth);
    chooseOnClick(m_tPhoneCompany, UsingService);

    auto *btnVKPhoneCompany = new VirtualKeyboardButton;
    Style::setName(btnVKPhoneCompany, "toolButton");
    // Opening the keyboard means that a name will follow, so the matching answer is chosen first.
    connect(btnVKPhoneCompany, &Button::clicked, this, [this] {
        m_rbUA.setSelectedValue(UsingService);
        KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(
            GlobalConsts::USE_DEFAULT_FONT_SIZE, m_tPhoneCompany,
            u"Tarptautiniams skambučiams naudoju:"_s);
    });

    return makeRow({m_rbUA.add(UsingService),
                    makeChoiceText(u"tarptautiniams skambučiams naudojuosi"_s, UsingService),
                    m_tPhoneCompany, btnVKPhoneCompany,
                    makeChoiceText(u"paslauga."_s, UsingService)});
}

QLayout *QuizScreen::makeNotUsingRow()
{
    return makeRow({m_rbUA.add(NotUsingService),
                    makeChoiceText(u"į kitas šalis visai neskambinu."_s, NotUsingService)});
}

QWidget *QuizScreen::makeChoiceText(const QString &text, Answer answer)
{
    auto *label = new Label(text);
    label->setCursor(Qt::PointingHandCursor);
    chooseOnClick(label, answer);
    return label;
}

void QuizScreen::chooseOnClick(QWidget *widget, Answer answer)
{
    m_clickAnswers.insert(widget, answer);
    widget->installEventFilter(this);
}

void QuizScreen::send()
{
    // This number goes to the service as it stands, so the order of the values in Answer matters:
    // UsingService is 0, NotUsingService 1.
    const int choice = m_rbUA.selectedValue().value_or(UsingService);
    const QString company = m_tPhoneCompany->text().trimmed();
    if (choice == UsingService && company.size() < kShortestCompany) {
        Focus::set(m_tPhoneCompany);
        AlertDialog::show(
            AlertDialog::STYLE_INFO,
            u"Įveskite kompanijos pavadinimą arba pasirinkite \"į kitas šalis visai neskambinu\"."_s,
            u"Dėmesio!"_s);
        return;
    }

    // Not a ServiceClient, whose faults nobody hears of once the screen is gone.
    auto *client = new MainDM(m_core, &m_core.stage);
    // The handler may run after the screen is gone, so it captures the core by reference and not
    // `this`.
    client->customFaultHandler = [&core = m_core](const NetError &) {
        ServiceClient::reportFault(core, u"28"_s);
    };
    // "0 Acme" for a company named Acme. With the second answer and an empty field, "1 " is
    // trimmed to "1"; a name left in the field is sent along even then.
    client->submitUserAnswer(m_userID, (QString::number(choice) + u' ' + company).trimmed());
    client->release();
    // Comes last because the opener removes the screen in response; no member is used after it.
    emit closeQuizScreen();
}

} // namespace orvelin
