#pragma once

#include "channels/ControlChannels.h"
#include "guide/Guide.h"
#include "guide/GuideContext.h"
#include "guide/GuideController.h"
#include "support/player/PlayerRig.h"

namespace orvelin::test {

/// All that a guide needs: a subscriber's channels, the player shell and a main controller that
/// plays what the guide chooses, ticks its clock and passes on the player's questions.
class GuideRig : public QObject, public GuideController
{
public:
    GuideRig(const CoreContext &core, TestService &service, MediaEngine &engine);
    ~GuideRig() override;

    GuideContext context();
    /// Takes a guide that is on the stage's pop-up stack, and deletes it in the end.
    void attach(Guide *guide);

    bool processKbEvent(KeyContext, KeyEvent &) override { return false; }
    bool isPopupVisible() override { return false; }
    QString getDisabledChannelInfoMsg(bool) const override { return u"Not for you"_s; }
    int getAudioLangCount() const override { return channels.getSelectedChannelAudioCount(); }
    void showControlMenu() override { calls.append(u"menu"_s); }
    void showChannelList() override { calls.append(u"channels"_s); }
    void showUserPanelTab(int tab) override { calls.append(u"panel %1"_s.arg(tab)); }

    const CoreContext &core;
    PlayerRig player;
    PlayerSettingsVO &settings = player.controller.settings;
    ControlChannels channels;

    /// What was played, and the locked channels for which the PIN would have been asked.
    QList<PlayingItemVO> played;
    QList<int> pinRequests;
    QStringList calls;

protected:
    /// Before the request goes to the player.
    virtual void aboutToPlay() {}

private:
    void onPlayItem();
    void tick();

    QPointer<Guide> m_guide;
    Timer m_masterTimer{Timer::Repeating, 1s, [this] { tick(); }};
};

} // namespace orvelin::test
