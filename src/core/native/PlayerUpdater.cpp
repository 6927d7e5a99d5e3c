#include "core/native/PlayerUpdater.h"

#include "core/AlertTimed.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/PopUpUtils.h"
#include "core/funcs/Device.h"
#include "core/widgets/ProgressBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr auto kUpdateMessageTime = 30s;
constexpr auto kErrorTime = 10s;
/// For the bar, when neither the server nor the address tells the size.
constexpr qint64 kUsualPackageSize = 17'000'000;

} // namespace

PlayerUpdater::PlayerUpdater(const CoreContext &core)
    : m_core(core)
    , m_ane(core.host)
    , m_prgBar(new ProgressBar)
{
    Style::setName(this, "playerUpdaterScreen");
    setTitle(qtTrId("pu.title"));
    resize(440, 120);

    auto *tMessage = new Label(qtTrId("pu.downloading"));
    Style::set(tMessage, "fontSize", 12);
    Style::setName(m_prgBar, "gradientBlueBar");
    m_prgBar->setFixedHeight(20);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(tMessage);
    column->addWidget(m_prgBar);
    column->addStretch();

    m_ane.hookStatusEvent([this](const StatusEvent &event) { onStatus(event); });
}

void PlayerUpdater::init(const QString &address, const PlayerSettingsVO &playerSettings)
{
    followStageResizes();
    m_supportEmail = playerSettings.agentSupportEmail;
    m_url = address.trimmed().isEmpty() ? playerSettings.newPlayerURL : address;
    if (const QStringList parts = m_url.split(u'!'); parts.size() == 2) {
        m_url = parts[0];
        m_apkSz = leadingInteger(parts[1]).value_or(0);
    }

    if (m_url.trimmed().isEmpty()) {
        failToStart(qtTrId("pu.noAddress"));
    } else if (playerSettings.updateMessage.trimmed().isEmpty()) {
        updateApk();
    } else {
        hide();
        AlertTimed::show({.duration = kUpdateMessageTime,
                          .message = playerSettings.updateMessage,
                          .title = qtTrId("pu.title"),
                          .closeMessage = qtTrId("app.dialogWillClose")},
                         this, [this](auto) { updateApk(); });
    }
}

void PlayerUpdater::updateApk()
{
    if (m_ane.createApkUpdater(m_url) && m_ane.downloadApk())
        show();
    else
        failToStart(qtTrId("pu.unavailable"));
}

void PlayerUpdater::onInstall()
{
    m_ane.installApk();
}

void PlayerUpdater::onStatus(const StatusEvent &event)
{
    const qint64 number = leadingInteger(event.code).value_or(0);
    if (event.level == "UPL"_L1) {
        const qint64 length = number > 0 ? number : m_apkSz > 0 ? m_apkSz : kUsualPackageSize;
        m_prgBar->setProgress(m_prgBar->value(), double(length));
    } else if (event.level == "UPB"_L1) {
        showReceived(number);
    } else if (event.level == "UPS"_L1 && event.code == "11"_L1) {
        finish();
    } else if (event.level == "UPS"_L1 && (event.code == "13"_L1 || event.code == "14"_L1)) {
        fail(qtTrId("app.connectionError") + ". "_L1 + qtTrId("app.tryAgainLater"));
    } else if (event.level == "PRM"_L1 && number == 1) {
        m_ane.downloadApk();
    }
}

void PlayerUpdater::showReceived(qint64 bytes)
{
    // Past a size that was only guessed the bar runs backwards, to show that work goes on.
    const double maximum = m_prgBar->maximum();
    m_prgBar->setProgress(maximum - std::abs(maximum - double(bytes)), maximum);
    if (m_prgBar->value() == maximum)
        finish();
}

void PlayerUpdater::finish()
{
    hide();
    if (!std::exchange(m_finished, true))
        emit downloadFinished();
}

void PlayerUpdater::failToStart(const QString &reason)
{
    PopUpUtils::closeAllPopups();
    fail(reason);
}

void PlayerUpdater::fail(const QString &reason)
{
    hide();
    // The exit must not depend on this window, which may have left the stage by now.
    AlertTimed::show(
        {.duration = kErrorTime,
         .message = u"%1\n\n%2: %3\n"_s.arg(reason, qtTrId("app.letUsKnow"), m_supportEmail),
         .title = qtTrId("alert.header.error"),
         .closeMessage = qtTrId("app.dialogWillClose")},
        &m_core.stage, [&host = m_core.host](auto) { GlobalFuncs::terminateSelf(host); });
}

} // namespace orvelin
