#pragma once

#include "core/JexTitleWindow.h"
#include "core/native/ExtLib.h"

namespace orvelin {

class PlayerSettingsVO;
class ProgressBar;
struct CoreContext;

/// Downloads a new package through the native extension and shows the progress. Any failure ends
/// the program after a message. What follows a finished download is up to the extension.
class PlayerUpdater final : public JexTitleWindow
{
    Q_OBJECT

public:
    explicit PlayerUpdater(const CoreContext &core);

    /// Starts the update, after the service's update message if there is one. `address` may end in
    /// "!" and the size in bytes; a blank one stands for the settings' `newPlayerURL`.
    void init(const QString &address, const PlayerSettingsVO &playerSettings);
    void updateApk();
    void onInstall();

    const ProgressBar *prgBar() const { return m_prgBar; }

signals:
    void downloadFinished();

private:
    void onStatus(const StatusEvent &event);
    void showReceived(qint64 bytes);
    void finish();
    void failToStart(const QString &reason);
    void fail(const QString &reason);

    const CoreContext &m_core;
    ExtLib m_ane;
    ProgressBar *m_prgBar;
    QString m_url;
    qint64 m_apkSz = 0;
    QString m_supportEmail;
    bool m_finished = false;
};

} // namespace orvelin
