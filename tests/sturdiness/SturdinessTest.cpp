#include "SturdinessTest.h"

#include "app/controller/Screens.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"

#include <QApplication>

namespace orvelin::test {

using namespace GlobalConsts;

bool SturdinessTest::runHasEnded()
{
    const int endings = desktop.restarts + desktop.quits;
    return std::exchange(m_endings, endings) != endings;
}

void SturdinessTest::relaunch(int style)
{
    app.reset();
    storeSettings([](SettingsModel &settings) { settings.mobileMode2 = 0; });
    rememberLogin(style);
    stage.showNormal();
    stage.resize(style == GUI_STYLE_WEB ? QSize(1280, 720) : QSize(960, 540));
    launch(style == GUI_STYLE_WEB ? kPage : "");
}

bool SturdinessTest::returnToThePicture(int style)
{
    // The remote control's Back reaches the stage, which closes the top-most window with it
    // wherever the focus is; Escape and Enter go to the control with the focus, and a control
    // such as a form's keypad button takes Enter alone.
    const std::function<void()> waysOut[] = {
        [] { press(Key::Escape); },
        [this] {
            Keys::send(&stage, KeyEvent::Up, Key::Back);
            settle();
        },
        [] { press(Key::Enter); },
    };
    for (int attempt = 0; attempt < 60; ++attempt) {
        pass(2s);
        if (runHasEnded())
            relaunch(style);
        else if (menu().playerFullyLoaded() && !menu().screens().giveKeysToWindow())
            return true;
        else
            waysOut[attempt % std::size(waysOut)]();
    }
    describeWhatHolds();
    return false;
}

void SturdinessTest::describeWhatHolds()
{
    QStringList popUps;
    for (const QWidget *popUp : stage.popUps().visibleModal())
        popUps << QString::fromLatin1(popUp->metaObject()->className());
    const QWidget *focus = QApplication::focusWidget();
    ADD_FAILURE() << "keys accepted: " << menu().playerFullyLoaded()
                  << ", pop-ups: " << popUps.join(u", ").toStdString()
                  << ", focus: " << (focus ? focus->metaObject()->className() : "none");
    screenshot(u"stuck"_s);
}

bool SturdinessTest::startsAChannel()
{
    const int number =
        menu().ctrlChannels().getChannelButton(devserver::kPlainChannel).shortcutNumber;
    // Out of a search field, which would take the digits for text.
    Focus::set(&player());
    command({digitKey(number / 10), digitKey(number % 10)});
    return reachPlaying(devserver::kPlainChannel);
}

void SturdinessTest::healService()
{
    service.gateway.heal();
    service.gateway.restoreAnswers();
    for (devserver::StreamServer *server : service.streamServers())
        server->heal();
}

} // namespace orvelin::test
