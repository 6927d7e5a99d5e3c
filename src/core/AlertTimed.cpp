#include "core/AlertTimed.h"

#include "core/MiscSettingsStorage.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Stage.h"

namespace orvelin {

namespace {

/// Lets whoever showed the alert finish its own focus handling first.
constexpr auto kFocusDelay = 10ms;

QString &sharedCloseMessage()
{
    static QString message;
    return message;
}

} // namespace

AlertTimed *AlertTimed::show(const Options &options, const QObject *receiver,
                             CloseHandler closeHandler)
{
    sharedCloseMessage() = options.closeMessage;
    return new AlertTimed(options, receiver, std::move(closeHandler));
}

AlertTimed::AlertTimed(const Options &options, const QObject *receiver, CloseHandler closeHandler)
    : QObject(Stage::current())
    , m_title(options.title)
    , m_remaining(options.duration)
    , m_autoPlayMark(options.autoPlayMark)
    , m_receiver(receiver ? receiver : this)
    , m_closeHandler(std::move(closeHandler))
    , m_box(AlertDialog::show(AlertDialog::STYLE_INFO, options.message, countingTitle(),
                              options.flags, options.parent, options.icon,
                              options.defaultButtonFlag))
{
    connect(m_box, &AlertDialog::closed, this, &AlertTimed::finish);
    m_timer.start();
    Timer::singleShot(kFocusDelay, m_box, [box = m_box] { box->focusOKButton(); });
}

QString AlertTimed::countingTitle() const
{
    const QString count = QString::number(m_remaining.count());
    if (sharedCloseMessage().isEmpty())
        return u"%1 ( %2: %3 )"_s.arg(m_title, qtTrId("app.autoClosingIn"), count);
    return u"%1 (%2 %3 %4)    "_s.arg(m_title, sharedCloseMessage(), count,
                                      qtTrId("app.autoRestartSecs"));
}

void AlertTimed::tick()
{
    if (--m_remaining <= 0s) {
        PopUpUtils::removePopUp(m_box);
        finish(std::nullopt);
    } else if (m_box) {
        m_box->setTitle(countingTitle());
    }
}

void AlertTimed::finish(std::optional<int> detail)
{
    m_timer.stop();
    deleteLater();
    const CloseHandler handler = std::exchange(m_closeHandler, {});
    if (!handler || !m_receiver)
        return;
    if (m_autoPlayMark) {
        m_autoPlayMark->autoPlayLastItem = true;
        m_autoPlayMark->saveItems();
    }
    handler(detail);
}

} // namespace orvelin
