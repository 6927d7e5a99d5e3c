#include "platform/host/RemoteCapture.h"

#include "platform/base/Literals.h"
#include "platform/host/ExtensionContext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>

#include <algorithm>
#include <iterator>

namespace orvelin {
namespace {

struct RemoteKey
{
    int qtKey;
    int deviceCode;
    /// The device also hands the first press of this key to the control that has the focus, as an
    /// ordinary key: forms that close on Back close on it.
    bool pressGoesOn = false;
};

// The remote control's keys, by the codes of the device that reports them.
constexpr RemoteKey kRemoteKeys[] = {
    {Qt::Key_Back, 4, true},    {Qt::Key_AudioRewind, 89}, {Qt::Key_MediaPrevious, 88},
    {Qt::Key_AudioForward, 90}, {Qt::Key_MediaNext, 87},   {Qt::Key_MediaTogglePlayPause, 85},
    {Qt::Key_MediaPlay, 85},    {Qt::Key_MediaPause, 85},
};

const RemoteKey *remoteKeyOf(int qtKey)
{
    const auto *remote =
        std::find_if(std::begin(kRemoteKeys), std::end(kRemoteKeys),
                     [qtKey](const RemoteKey &each) { return each.qtKey == qtKey; });
    return remote != std::end(kRemoteKeys) ? remote : nullptr;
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
    const bool repeated = m_heldRelease.takeTwin(native) || native.isAutoRepeat();
    const RemoteKey *remote = remoteKeyOf(native.key());
    if (!remote || !isSignalConnected(QMetaMethod::fromSignal(&RemoteCapture::key)))
        return false;

    const QString code = QString::number(remote->deviceCode);
    if (press) {
        emit key(u"KD"_s, code);
        return !remote->pressGoesOn || repeated;
    }
    if (!repeated && !m_heldRelease.hold(native, [this, code] { emit key(u"KU"_s, code); }))
        emit key(u"KU"_s, code);
    return true;
}

} // namespace orvelin
