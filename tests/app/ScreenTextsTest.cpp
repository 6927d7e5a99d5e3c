#include "account/ChangePassword.h"
#include "account/ChangePinCode.h"
#include "account/Login.h"
#include "account/Register.h"
#include "account/Reminder.h"
#include "app/controller/OnVideoIndicators.h"
#include "app/controller/Screens.h"
#include "app/layouts/GuidePanel.h"
#include "app/layouts/Layout.h"
#include "app/settings/StartupChoices.h"
#include "app/windows/NewInterfaceDialog.h"
#include "app/windows/WhatsNew.h"
#include "channels/ControlChannels.h"
#include "channels/ProfileNameChange.h"
#include "channels/UnlockChannel.h"
#include "controls/InfoList.h"
#include "controls/MLButton.h"
#include "controls/PictureButtons.h"
#include "controls/ToggleControl.h"
#include "core/AlertTimed.h"
#include "core/MessageNotification.h"
#include "core/overlays/BusyOverlays.h"
#include "notices/DeleteBookmarkNotification.h"
#include "notices/FreeMinutesScreen.h"
#include "notices/HelpNotification.h"
#include "notices/LastItemNotification.h"
#include "notices/Notification.h"
#include "notices/QuizScreen.h"
#include "platform/base/Texts.h"
#include "platform/ui/Downscale.h"
#include "platform/ui/Scale.h"
#include "skins/InitCSS.h"
#include "subscription/CancelRecurrentSubsciption.h"
#include "support/app/AppTest.h"
#include "userpanel/UserPanel.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <map>

namespace orvelin::test {
namespace {

using namespace GlobalConsts;

struct Look
{
    int style;
    bool light;
    int language;
};

void PrintTo(const Look &look, std::ostream *out)
{
    *out << (look.style == GUI_STYLE_WEB ? "Web" : "Tv") << (look.light ? "Light" : "Dark")
         << (look.language == LANGUAGE_RU ? "Russian" : "Lithuanian");
}

/// The screen that a run of these tests stands for: the argument --screen=HOST:WxH[@RATIO] gives
/// the host, "device", "touch" for the touch variant on a phone or "page" for a web page's window,
/// the size in physical pixels of the screen or the page's window, and what the desktop already
/// scales by. A page shows either layout, the touch variant only the set-top box's. Its test entry
/// gives QT_SCREEN_SCALE_FACTORS the desktop's ratio and QT_SCALE_FACTOR what the program adds to
/// it. Without the argument it is a page's window of 1280 x 720.
struct ScreenUnderTest
{
    enum Host { Device, Touch, Page };

    QSize pixels{1280, 720};
    qreal desktopRatio = 1;
    Host host = Page;

    Scale::Result scale() const
    {
        return chooseScale({pixels, desktopRatio}, host == Page, pixels);
    }
    bool takes(const Look &look) const
    {
        return host != Touch || look.style != GlobalConsts::GUI_STYLE_WEB;
    }
    QString name() const
    {
        static const char *const kHosts[] = {"device", "touch", "page"};
        const QString name =
            u"%1-%2x%3"_s.arg(QLatin1String(kHosts[host])).arg(pixels.width()).arg(pixels.height());
        return desktopRatio == 1 ? name : name + u'@' + QString::number(desktopRatio);
    }
};

ScreenUnderTest screenUnderTest()
{
    static const QRegularExpression argument(
        u"^--screen=(device|touch|page):(\\d+)x(\\d+)(?:@([\\d.]+))?$"_s);
    ScreenUnderTest screen;
    for (const QString &given : QCoreApplication::arguments()) {
        if (const QRegularExpressionMatch match = argument.match(given); match.hasMatch()) {
            const QString host = match.captured(1);
            screen.host = host == "page"_L1    ? ScreenUnderTest::Page
                          : host == "touch"_L1 ? ScreenUnderTest::Touch
                                               : ScreenUnderTest::Device;
            screen.pixels = {match.captured(2).toInt(), match.captured(3).toInt()};
            if (match.hasCaptured(4))
                screen.desktopRatio = match.captured(4).toDouble();
        }
    }
    return screen;
}

/// What a text id looks like: "login.failed", "cmenu.playControl.playPause".
bool looksLikeKey(const QString &text)
{
    static const QRegularExpression key(u"^[a-z][A-Za-z0-9]*(\\.[A-Za-z0-9_]+)+$"_s);
    const QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
                       [](const QString &word) { return key.match(word).hasMatch(); });
}

/// The width that a single line of text needs in `widget`, and the width it has; nothing where
/// the widget wraps, takes markup, or shows no text.
std::optional<std::pair<int, int>> lineAndRoom(const QWidget *widget, const QString &text)
{
    if (text.isEmpty() || text.contains(u'\n'))
        return std::nullopt;
    const int needed = widget->fontMetrics().horizontalAdvance(text);
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return std::nullopt;
        return std::pair(needed, label->contentsRect().width() - 2 * label->margin());
    }
    if (qobject_cast<const MLButton *>(widget))
        return std::nullopt;
    if (qobject_cast<const ToggleControl *>(widget))
        return std::pair(widget->sizeHint().width(), widget->width());
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        // A button keeps four units clear on either side, and a gap after its icon.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 6;
        return std::pair(needed, button->width() - 8 - icon);
    }
    if (qobject_cast<const QLineEdit *>(widget))
        return std::pair(needed, widget->contentsRect().width() - 4);
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int index = 0; index < tabs->count(); ++index) {
            // A tab may also lie beyond the end of its bar, behind the scroll buttons.
            if (tabs->tabText(index) == text)
                return std::pair(needed, (tabs->tabRect(index) & tabs->rect()).width() - 4);
        }
    }
    return std::nullopt;
}

/// The part of the widget that its ancestors leave on screen; a scrolled view may hide any part.
QRect shownPart(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *ancestor = widget->parentWidget(); ancestor && !ancestor->isWindow();
         ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(ancestor))
            break;
        shown &= QRect(widget->mapFrom(ancestor, QPoint()), ancestor->size());
    }
    return shown;
}

/// Whether the layout, or one nested in it, places the widget.
bool places(const QLayout *layout, const QWidget *widget)
{
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() == widget || places(item->layout(), widget))
            return true;
    }
    return false;
}

/// A control that lies partly outside what its ancestors show is cut off.
bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QLabel *>(widget) || qobject_cast<const QTabBar *>(widget)
           || qobject_cast<const QTextEdit *>(widget);
}

/// The share of pixels that differ clearly between two pictures of one size.
double differingShare(const QImage &one, const QImage &other)
{
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 1;
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int gap = std::max({std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                      std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                      std::abs(qBlue(lineA[x]) - qBlue(lineB[x]))});
            differing += gap > 48;
        }
    }
    return double(differing) / double(a.width() * a.height());
}

/// Every text that `widget` shows.
QStringList textsOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {label->textFormat() == Qt::PlainText
                    ? label->text()
                    : QTextDocumentFragment::fromHtml(label->text()).toPlainText()};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return {button->text()};
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return {field->text().isEmpty() ? field->placeholderText() : field->text()};
    if (const auto *document = qobject_cast<const QTextEdit *>(widget))
        return {document->toPlainText()};
    if (const auto *list = qobject_cast<const InfoList *>(widget); list && list->isEmpty())
        return {list->emptyMessage()};
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        QStringList texts;
        for (int index = 0; index < tabs->count(); ++index)
            texts.append(tabs->tabText(index));
        return texts;
    }
    return {};
}

QString describe(const QWidget *widget)
{
    const QStringList texts = textsOf(widget);
    const QString text = texts.isEmpty() ? widget->objectName() : texts.join(u' ');
    return u"%1 \"%2\""_s.arg(widget->metaObject()->className(), text.left(40));
}

/// Opens every screen of one layout in one language and theme, and reads each text on the stage.
class ScreenTexts : public AppTest, public testing::WithParamInterface<Look>
{
protected:
    ScreenTexts()
        : AppTest(screenUnderTest().scale().factor)
    {}

    struct Screen
    {
        const char *name;
        std::function<void()> open;
        /// Where the screen does not go with its pop-ups.
        std::function<void()> close = {};
    };

    void SetUp() override
    {
        // The test entries of a screen list only the looks that it takes; this is for a run by
        // hand.
        if (!target.takes(GetParam()))
            GTEST_SKIP() << "not a layout of " << qPrintable(target.name());
        ASSERT_NEAR(stage.devicePixelRatio(), target.scale().pixelRatio, 1e-3)
            << "QT_SCALE_FACTOR is not the factor of " << qPrintable(target.name());
        const bool web = GetParam().style == GUI_STYLE_WEB;
        // The administrator sees the most; the user the hint above the first menu.
        rememberLogin(GetParam().style, web ? devserver::kSubscriber : devserver::kAdministrator);
        storeSettings([this](SettingsModel &settings) {
            settings.startupOption = STARTUP_SHOW_NONE;
            settings.colorTheme = GetParam().light ? COLOR_THEME_LIGHT : COLOR_THEME_DARK;
            settings.languageID = GetParam().language;
            settings.mobileMode2 = target.host == ScreenUnderTest::Touch ? 1 : 0;
        });
        stage.resize(target.scale().stage);
        launch(target.host == ScreenUnderTest::Page ? "https://tv.example/" : "");
        ASSERT_TRUE(reachLoaded());
        if (web)
            press({Key::Digit0, Key::Digit1});
        else
            press(Key::Enter);
        ASSERT_TRUE(reachPlaying(devserver::kPlainChannel));
        // The television layout keeps the dark look for its own screens; the rest follow the user.
        if (GetParam().light)
            InitCSS::applyLightCSS();
        pass(1s);
    }

    /// Notes each fault once, with the screen where it first showed.
    void read(const char *name)
    {
        const auto note = [&](const QString &fault) { faults.try_emplace(fault, name); };
        for (const QWidget *popUp : stage.popUps().visible()) {
            if (!stage.rect().contains(popUp->geometry()))
                note(u"beyond the stage: "_s + describe(popUp));
        }
        for (const QWidget *widget : stage.findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(&stage) || widget->rect().isEmpty())
                continue;
            readControl(widget, note);
            for (const QString &text : textsOf(widget)) {
                if (text.isEmpty())
                    continue;
                const QString where = u"%1 \"%2\""_s.arg(widget->metaObject()->className(), text);
                const QRect shown = shownPart(widget);
                const auto fit = lineAndRoom(widget, text);
                const auto *label = qobject_cast<const QLabel *>(widget);
                if (looksLikeKey(text))
                    note(u"an id: "_s + where);
                if (fit && fit->first > fit->second)
                    note(u"cut: %1 needs %2 of %3"_s.arg(where).arg(fit->first).arg(fit->second));
                if (shown.height() < widget->fontMetrics().height()
                    || (fit && shown.width() < fit->first))
                    note(u"hidden by a parent: "_s + where);
                if (label && label->wordWrap()
                    && label->heightForWidth(label->width()) > shown.height())
                    note(u"too low: %1 needs %2 of %3"_s.arg(where)
                             .arg(label->heightForWidth(label->width()))
                             .arg(shown.height()));
            }
        }
    }

    /// A control cut off by what holds it, or laid out over another one.
    template <typename Note>
    void readControl(const QWidget *widget, const Note &note)
    {
        if (const QRect shown = shownPart(widget); isControl(widget) && shown != widget->rect()) {
            note(u"cut off by a parent: %1 shows %2 x %3 of %4 x %5"_s.arg(describe(widget))
                     .arg(shown.width())
                     .arg(shown.height())
                     .arg(widget->width())
                     .arg(widget->height()));
        }
        const QWidget *parent = widget->parentWidget();
        if (!parent || !places(parent->layout(), widget))
            return;
        for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling != widget && sibling->isVisibleTo(&stage) && !sibling->rect().isEmpty()
                && places(parent->layout(), sibling)
                && widget->geometry().intersects(sibling->geometry())
                && describe(widget) < describe(sibling))
                note(u"overlaps: %1 and %2 by %3 x %4"_s.arg(describe(widget), describe(sibling))
                         .arg((widget->geometry() & sibling->geometry()).width())
                         .arg((widget->geometry() & sibling->geometry()).height()));
        }
    }

    /// A disabled control is dimmer than an enabled one, but its text still stands out from what
    /// lies beneath it.
    void readDimmed(const char *name)
    {
        const QImage picture = Downscale::picture(&stage).toImage();
        const qreal ratio = stage.devicePixelRatio();
        for (const QAbstractButton *control : stage.findChildren<QAbstractButton *>()) {
            if (control->isEnabled() || !control->isVisibleTo(&stage) || control->text().isEmpty())
                continue;
            // A control beneath another screen is not seen at all.
            const QWidget *seen = stage.childAt(control->mapTo(&stage, control->rect().center()));
            if (seen != control && !control->isAncestorOf(seen))
                continue;
            const QRectF area(QPointF(control->mapTo(&stage, QPoint())) * ratio,
                              QSizeF(control->size()) * ratio);
            const QRect shown = area.toAlignedRect() & picture.rect();
            if (shown.isEmpty())
                continue;
            const double measured = textContrast(picture, shown);
            if (measured < kLeastDimmedContrast) {
                faults.try_emplace(
                    u"dimmed to %1 : 1: %2"_s.arg(measured, 0, 'f', 1).arg(describe(control)),
                    name);
            }
        }
    }

    /// What the window has drawn, against a picture drawn anew through a scaled painter: a part
    /// that the window left undrawn, or drew at another scale, differs. Where the screen has at
    /// least as many pixels as the stage has units Qt draws by itself, and this platform's window
    /// pictures come in units.
    void readPainting(const char *name)
    {
        if (stage.devicePixelRatio() >= 1)
            return;
        const QImage shown = stage.screen()->grabWindow(stage.winId()).toImage();
        const QImage drawn = Downscale::picture(&stage).toImage();
        const double share = differingShare(shown, drawn);
        if (share > kMostDifferingShare)
            faults.try_emplace(
                u"drawn wrong on screen: %1 % of the pixels differ"_s.arg(share * 100, 0, 'f', 1),
                name);
    }

    void look(const Screen &screen)
    {
        const QList<QWidget *> before = stage.popUps().all();
        screen.open();
        pass(600ms);
        screenshot(u"texts-%1-%2-%3-%4-%5"_s.arg(
            GetParam().style == GUI_STYLE_WEB ? "web"_L1 : "tv"_L1,
            GetParam().light ? "light"_L1 : "dark"_L1, Texts::locale().left(2), target.name(),
            QLatin1String(screen.name)));
        read(screen.name);
        readPainting(screen.name);
        readDimmed(screen.name);
        if (screen.close)
            screen.close();
        for (QWidget *popUp : stage.popUps().all()) {
            if (!before.contains(popUp))
                stage.popUps().remove(popUp);
        }
        pass(300ms);
    }

    template <typename Window, typename... Arguments>
    Window *place(Arguments &&...arguments)
    {
        auto *window =
            stage.popUps().create<Window>(Modality::Modal, std::forward<Arguments>(arguments)...);
        stage.popUps().center(window);
        return window;
    }

    static constexpr double kLeastDimmedContrast = 3;
    /// Caret, clock and spinner may move between the two pictures.
    static constexpr double kMostDifferingShare = 0.005;

    const ScreenUnderTest target = screenUnderTest();
    /// Each fault, and the screen where it showed first.
    std::map<QString, const char *> faults;
};

TEST_P(ScreenTexts, EveryScreenShowsWholeTextsAndNoKeys)
{
    const CoreContext &core = menu().core();
    const PlayerSettingsVO &settings = menu().playerSettings();
    const int user = menu().userInfo().userID;
    const QString title = u"Необыкновенные приключения в Верхнеуральске"_s;
    const auto giving = [this](UserCommand command, int value = 0) {
        return [this, command, value] { give(command, value); };
    };
    // The command opens the panel a moment later, and the look is taken once it has faded in.
    const auto panelTab = [this](const char *name, int tab) {
        const auto open = [this, tab] {
            give(UserCommand::UserPanel, tab);
            ASSERT_TRUE(
                reach([this] { return popUp<UserPanel>() && popUp<UserPanel>()->isLoaded(); }));
        };
        // The same command closes it again.
        const auto close = [this, tab] {
            give(UserCommand::UserPanel, tab);
            ASSERT_TRUE(reach([this] { return !popUp<UserPanel>(); }));
        };
        return Screen{name, open, close};
    };

    std::vector<Screen> screens{
        {"guide",
         [this] {
             if (!menu().isEpgPanelVisible())
                 give(UserCommand::ToggleGuide);
         }},
        {"now-on", giving(UserCommand::OpenNowOn)},
        {"history", giving(UserCommand::OpenLastViewed)},
        {"search", giving(UserCommand::OpenSearch)},
        {"bookmarks", giving(UserCommand::OpenBookmarks)},
        {"channels", giving(UserCommand::ChannelList),
         [this] { menu().screens().toggleChannelForm(); }},
        {"menu", giving(UserCommand::ControlMenu)},
        panelTab("settings", USER_PANEL_SETTINGS),
        panelTab("subscription", USER_PANEL_SUBSCRIPTION),
        panelTab("about", USER_PANEL_ABOUT),
        panelTab("speed-test", USER_SPEEDTEST),
        {"help", giving(UserCommand::Help), giving(UserCommand::Help)},
        {"bookmark", giving(UserCommand::Bookmark)},
        {"post", giving(UserCommand::Post)},
    };
    // Windows that look the same in both layouts.
    const std::vector<Screen> windows{
        {"login", [&] { place<Login>(core, settings); }},
        {"register", [&] { place<Register>(core, settings); }},
        {"reminder", [&] { place<Reminder>(core, settings); }},
        {"password", [&] { place<ChangePassword>(core, user, settings); }},
        {"pin", [&] { place<ChangePinCode>(core, user, settings); }},
        {"interface",
         [&] {
             place<NewInterfaceDialog>()->setParams(GUI_STYLE_WEB, GUI_STYLE_STB, COLOR_THEME_DARK);
         }},
        {"unlock",
         [&] {
             place<UnlockChannel>(settings, menu().userInfo(), menu().ctrlChannels(),
                                  devserver::kPlainChannel);
         }},
        {"profile",
         [&] { ProfileNameChange::open(core, settings, {}, ProfileNameChange::Create); }},
        {"cancel-payment",
         [&] {
             place<CancelRecurrentSubsciption>(core, user, RecurringPayment{u"1"_s, 1},
                                               u"support@tv.example"_s);
         }},
        {"delete-bookmark", [&] { place<DeleteBookmarkNotification>()->init(1); }},
        {"resume", [&] { place<LastItemNotification>()->init(5400, 2710); }},
        {"notice",
         [&] {
             place<Notification>()->setValues({}, qtTrId("alert.header.attention"),
                                              u"konstantin@example.com"_s, {}, false, false,
                                              u"2024-03-01"_s);
         }},
        {"html", [&] { place<HelpNotification>(core)->initInfo(u"Предложение"_s, title); }},
        {"whats-new", [&] { place<WhatsNew>()->setValues(title, qtTrId("menu.whatsNew")); }},
        {"survey", [&] { place<QuizScreen>(core)->setParams(user); }},
        {"promotion", [&] { place<FreeMinutesScreen>()->setParams(title, u"4711"_s, 1, 1); }},
        {"keyboard",
         [&] { place<Login>(core, settings)->findChild<VirtualKeyboardButton *>()->click(); }},
        {"keypad",
         [&] {
             place<UnlockChannel>(settings, menu().userInfo(), menu().ctrlChannels(),
                                  devserver::kPlainChannel)
                 ->findChild<VirtualKeyboardButton *>()
                 ->click();
         }},
        {"splash",
         [&] {
             core.busy.showGlobalSplash(
                 {.msgKey = QT_TRID_NOOP("cmenu.splash.onSubscriptionOpen"), .showSpinner = false});
         },
         [&] { core.busy.hideGlobalSplash(); }},
        {"programme", giving(UserCommand::PlayItemInfo)},
        {"message", [] { AlertDialog::showError(qtTrId("lmp.message8")); }},
        {"unsaved-change",
         [&] {
             core.unsavedChanges.changeNotSaved(
                 SaveResult::failed(EROFS, u"/home/viewer/.local/share/orvelin"_s));
         }},
        {"question",
         [] { MessageNotification::ask(qtTrId("logout.title"), qtTrId("logout.message")); }},
        {"countdown",
         [] {
             AlertTimed::show({.duration = 30s,
                               .message = qtTrId("app.playerWillRestart"),
                               .title = qtTrId("alert.header.attention"),
                               .closeMessage = qtTrId("app.autoRestart")});
         }},
    };
    if (GetParam().style == GUI_STYLE_WEB)
        screens.push_back({"calendar", giving(UserCommand::OpenCalendar)});
    else
        screens.insert(screens.end(), windows.begin(), windows.end());

    for (const Screen &screen : screens)
        look(screen);
    for (const auto &[fault, screen] : faults)
        ADD_FAILURE() << qPrintable(fault) << " (first on " << screen << ')';
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ScreenTexts,
    testing::Values(Look{GUI_STYLE_STB, false, LANGUAGE_RU}, Look{GUI_STYLE_STB, true, LANGUAGE_RU},
                    Look{GUI_STYLE_STB, false, LANGUAGE_LT}, Look{GUI_STYLE_STB, true, LANGUAGE_LT},
                    Look{GUI_STYLE_WEB, false, LANGUAGE_RU}, Look{GUI_STYLE_WEB, true, LANGUAGE_RU},
                    Look{GUI_STYLE_WEB, false, LANGUAGE_LT},
                    Look{GUI_STYLE_WEB, true, LANGUAGE_LT}),
    testing::PrintToStringParamName());

} // namespace
} // namespace orvelin::test
