#pragma once

#include "channels/ChannelSelectedEvent.h"
#include "channels/lists/DoublePress.h"
#include "channels/lists/ShortcutEntry.h"
#include "controls/ChannelButton.h"
#include "core/JexCanvas.h"

namespace orvelin {

class Button;
class ControlChannels;
class InfoList;
class KeyEvent;
class Label;
class PlayerSettingsVO;
class ProfileViewer;
class UserInfoVO;
struct CoreContext;

/// A pop-up that shows the channels ten to a row, to choose one or to reorder them. This base has
/// what the lists of both layouts share: the header with the profile strip, the keys, the digit
/// entry and the look of the edit mode.
///
/// A list is made once, then shown and hidden. It keeps itself in the middle of the stage, follows
/// the model and saves nothing. The window itself holds the focus for its tiles. Whatever it is
/// given must outlive it.
class ChannelListScreen : public JexCanvas
{
    Q_OBJECT

public:
    static constexpr int MAX_GROUP_TO_DISPLAY = 8;

    /// Prepares a showing on that channel; below 1, on the model's selected one. Call it after
    /// show(). It fits and centres the window and takes the focus.
    void showForm(int channelID = 0);
    /// Call it before hide().
    virtual void hideForm() {}
    void positionChannelList() { positionScreenToCenter(); }
    /// Whether the close button is enabled.
    bool canClose() const;
    /// Takes the focus from the profile strip too, and shows the focus ring.
    void setFocusToForm();

    /// Whether a channel has been picked for moving.
    bool isInEditMode() const { return m_movingChannelID.has_value(); }
    InfoList *tiles() const { return m_tiles; }
    ProfileViewer *profileView() const { return m_profileView; }
    Button *btnExpandList() const { return m_btnExpandList; }

signals:
    void closeChannelListScreen();
    void enabledChannelClicked(const orvelin::ChannelSelectedEvent &event);
    void disabledChannelClicked(const orvelin::ChannelButton &channel);
    /// Neither list raises it.
    void onChannelSelected(const orvelin::ChannelSelectedEvent &event);
    /// The window has been minimized or expanded, and has centred itself again.
    void onChannelListResizeEvent();
    /// Both once, just after the first showing.
    void onChannelListCreatedEvent();
    void onListCreationComplete();
    /// Shortly after the window has faded in.
    void channelListLoadedEvent();

protected:
    struct Metrics
    {
        int headerHeight = 0;
        int rowHeight = 0;
        /// Around the tiles.
        QMargins margins;
        QSize expandButton;
        QSize closeButton;
    };

    ChannelListScreen(const CoreContext &core, ControlChannels &channels,
                      PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                      const Metrics &metrics);

    const CoreContext &core() const { return m_core; }
    ControlChannels &channels() const { return m_channels; }
    const UserInfoVO &userInfo() const { return m_userInfo; }
    Button *btnClose() const { return m_btnClose; }

    /// The model's selection; -1 for none.
    int selectedChannelID() const;
    /// Does nothing for an id below 1.
    void selectChannel(int channelID);

    std::optional<int> movingChannelID() const { return m_movingChannelID; }
    /// Enters the edit mode with that channel, or with nothing leaves it.
    void setMovingChannel(std::optional<int> channelID);

    /// Resizes and centres the window. The tiles get the whole rows that fit in it.
    void fit(QSize size, Qt::ScrollBarPolicy scrollBar);
    void fadeIn();
    /// Scrolls no further than it must. Rows count from 1.
    void keepRowInView(int row);
    void choose(const ChannelButton &channel);

    virtual void prepareShowing(int channelID) = 0;
    /// 0 when nothing is highlighted.
    virtual int highlightedRow() const = 0;
    /// By 1 or by a row of 10, backwards when negative.
    virtual void step(int distance) = 0;
    virtual void onShortcutTyped(int shortcutNumber) = 0;
    virtual void onEnterReleased() = 0;
    virtual void onCloseRequest() = 0;
    virtual void onExpandClicked() = 0;
    /// The strip has applied another profile's order to the model.
    virtual void onProfileApplied() = 0;

    virtual void onKeyDown(KeyEvent &event);

private:
    void layOut();
    void onKeyUp(KeyEvent &event);
    void onUpReleased();
    void onProfileSwitched();

    const CoreContext &m_core;
    ControlChannels &m_channels;
    PlayerSettingsVO &m_playerSettings;
    const UserInfoVO &m_userInfo;
    const Metrics m_metrics;

    ProfileViewer *m_profileView;
    Label *m_txtInfo;
    Button *m_btnExpandList;
    Button *m_btnClose;
    InfoList *m_tiles;

    ShortcutEntry m_shortcutEntry;
    DoublePress m_upPress;
    std::optional<int> m_movingChannelID;
    bool m_wasShown = false;
};

} // namespace orvelin
