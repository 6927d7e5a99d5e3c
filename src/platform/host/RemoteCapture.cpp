#include "platform/host/RemoteCapture.h"

#include "platform/base/Literals.h"
#include "platform/host/ExtensionContext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>

#include <optional>

namespace orvelin {
namespace {

struct RemoteKey
{
    int qtKey;
    int deviceCode;
};

// The remote control's keys, by the codes of the device that reports them.
constexpr RemoteKey kRemoteKeys[] = {
    {Qt::Key_Back, 4},          {Qt::Key_AudioRewind, 89}, {Qt::Key_MediaPrevious, 88},
    {Qt::Key_AudioForward, 90}, {Qt::Key_MediaNext, 87},   {Qt::Key_MediaTogglePlayPause, 85},
    {Qt::Key_MediaPlay, 85},    {Qt::Key_MediaPause, 85},
};

std::optional<int> deviceCodeOf(int qtKey)
{
    for (const RemoteKey &remote : kRemoteKeys) {
        if (remote.qtKey == qtKey)
            return remote.deviceCode;
    }
    return std::nullopt;
}

} // namespace

void RemoteCapture::hook(ExtensionContext &context)
{
    connect(this, &RemoteCapture::key, &context, &ExtensionContext::status, Qt::UniqueConnection);
    if (!std::exchange(m_installed, true))
        QCoreApplication::instance()->installEventFilter(this);
}

// A key comes to the window before the window hands it to the control that has the focus.
bool RemoteCapture::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto &native = static_cast<const QKeyEvent &>(*event);
    m_heldRelease.takeTwin(native);
    const std::optional<int> code = deviceCodeOf(native.key());
    if (!code || !isSignalConnected(QMetaMethod::fromSignal(&RemoteCapture::key)))
        return false;

    const QString number = QString::number(*code);
    if (press)
        emit key(u"KD"_s, number);
    else if (!native.isAutoRepeat()
             && !m_heldRelease.hold(native, [this, number] { emit key(u"KU"_s, number); }))
        emit key(u"KU"_s, number);
    return true;
}

} // namespace orvelin
