#pragma once

#include "app/layouts/FullScreenGuide.h"
#include "app/layouts/Layout.h"

#include <QPointer>

namespace orvelin {

class ComboEPG;

/// For a remote control or touch: the picture fills the screen, and the guide covers it on demand.
class SetTopBoxLayout final : public Layout, public FullScreenGuide
{
    Q_OBJECT

public:
    explicit SetTopBoxLayout(const Parts &parts);

    void loadChannels() override;
    void showStartChannel(int channelID) override;
    bool isLoaded() const override;
    void onCorePlayerLoaded() override;

    FullScreenGuide *fullScreenGuide() override { return this; }

    Guide *guide() const override;
    ChannelListScreen *createChannelList() override;

    void toggleChannelForm() override;
    void showPanels(bool show) override;
    void itemIsPlaying() override;
    void onPlaybackStopped() override;

    void resizeScreens() override;
    void focusGuide() override;
    void applySettings() override;

    void playChannel(const ChannelSelectedEvent &channel) override;
    void playTypedChannel(int number) override;
    void clickNextChannel(bool up) override;
    void clickCurrentChannel_() override;

    void setShowStreamDelay() override;

    // The full-screen guide

    void beforePlay() override;
    int channelForList() const override;
    void toggleBufferInfo() override;

signals:
    /// The full-screen guide has been put up.
    void corePlayerLoaded();

private:
    void createComboEPG(int startChannelID);
    void showComboEPG();
    /// Whether a window that holds the keys lies over the guide; busy overlays do not count.
    bool isUnderWindow() const;
    void positionComboEPG();
    void onHideComboEPG(bool force = false);

    QPointer<ComboEPG> m_comboEPG;
};

} // namespace orvelin
