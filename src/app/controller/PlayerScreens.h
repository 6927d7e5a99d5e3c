#pragma once

#include "player/ScreenControl.h"

namespace orvelin {

class Layout;
class LocalSettings;
class OnVideoIndicators;
class Screens;
class UserCommands;

/// Passes what the player shell asks of the screens around it to whoever has that screen.
class PlayerScreens final : public ScreenControl
{
public:
    /// Whom it passes the questions on to.
    struct Parts
    {
        Layout &layout;
        LocalSettings &localSettings;
        Screens &screens;
        OnVideoIndicators &indicators;
        /// For the commands of the control bar's buttons.
        UserCommands &commands;
    };

    explicit PlayerScreens(const Parts &parts);

    bool isChannelPanelVisible() const override;
    double channelPanelHeight(bool evenIfHidden) const override;
    double epgPanelWidth(bool evenIfHidden) const override;
    double getControlBarScaleFactor() const override;
    void adjustForMobile() override;

    void showChannelPanel() override;
    void closeChannelPanel() override;
    void toggleChannelForm() override;
    void showPanels(bool show) override;
    void showNowOn() override;
    void toggleHelpScreen() override;
    void toggleChannelListScreen() override;
    void showTouchInfoScreen() override;
    void setFocus() override;
    void itemIsPlaying() override;

    void displayCurrentShowInfo() override;
    void showCaption(const QString &text, int begin, int end) override;
    void resizeCCInfo() override;
    void jumpAction(const QIcon &icon, int kind, int minutes) override;
    void startPlayerActionFFRW() override;
    void showPlayerActionFFRW(const QIcon &forward, const QIcon &rewind, double offset) override;

private:
    Parts m_parts;
};

} // namespace orvelin
