/*
 * Keeps a bar of channel logos, a group selector and command buttons in step with the line-up and
 * selection held by ControlChannels. Logo clicks, selector changes and settled steps end in
 * ClickProtocol, whose signals the bar passes on or answers by showing the selected channel's
 * group. The page holds copies of the model's records, so a change in the model shows only once
 * showPage has run again. Group numbers count from 1, with 0 standing for no page yet, while the
 * selector's index counts from 0.
 */
#include "channels/Channels.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "channels/DarkGround.h"
#include "channels/bar/BarGroups.h"
#include "channels/bar/BarSection.h"
#include "channels/bar/BarToolTips.h"
#include "channels/bar/ChannelGroupsComboBox.h"
#include "channels/bar/ChannelPage.h"
#include "channels/bar/ChannelStepper.h"
#include "channels/bar/ClickProtocol.h"
#include "controls/LogoButton.h"
#include "controls/PictureButtons.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr PictureButton::Spec kChannelList{.size = {50, 50}, .glyph = "apps"};
using ChannelListBigButton = PictureButtonOf<kChannelList>;

// The size of the whole bar and the width of its last section; the other two sections are equally
// wide in each shape.
struct Shape
{
    QSize size;
    int settingsWidth = 0;
};

// The groups and channels sections take 170 + 561 = 731 pixels. The light shape's 139 fills up its
// 870 exactly, and the usual 136 leaves 3 over.
constexpr Shape kUsualShape{{870, 64}, 136};
constexpr Shape kLightShape{{870, 62}, 139};
constexpr Shape kShapeWithoutMenu{{815, 64}, 85};
constexpr int kGroupsWidth = 170;
constexpr int kChannelsWidth = 561;
constexpr QSize kSelectorSize(108, 34);

/// Older runtimes have no control menu.
constexpr int kRuntimeWithMenu = 102;
// Selected by refreshChannelButtons when the model has no selection.
constexpr int kFallbackChannelID = 1;

} // namespace

Channels::Channels(const CoreContext &core, ControlChannels &channels,
                   PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo)
    : m_core(core)
    , m_channels(channels)
    , m_playerSettings(playerSettings)
    , m_userInfo(userInfo)
    , m_clicks(new ClickProtocol(channels, this))
    , m_stepper(new ChannelStepper(channels, this))
    , m_toolTips(new BarToolTips(core.stage, this))
    , m_ddlGroups(new ChannelGroupsComboBox)
    , m_page(new ChannelPage)
    , m_btnClose(new CloseButton)
{
    layOut();
    // Closing stays barred until the owner allows it through setCanCloseForm.
    setCanCloseForm(false);
    Effects::setOpacity(this, 0);
    hide();

    connect(m_clicks, &ClickProtocol::channelSelected, this, &Channels::showSelectedGroup);
    connect(m_clicks, &ClickProtocol::firstClickEvent, this, &Channels::firstClickEvent);
    connect(m_clicks, &ClickProtocol::secondClickEvent, this, &Channels::secondClickEvent);
    connect(m_stepper, &ChannelStepper::stepped, this, &Channels::selectChannel_);
    // Steps on the way only move the selection; the click waits until the stepping has settled.
    // With one-click start the channel gets a second click right away, as a logo does in
    // onLogoClicked.
    connect(m_stepper, &ChannelStepper::settled, this, [this](int channelID) {
        m_clicks->clickSteppedTo(channelID);
        if (m_playerSettings.oneClickChannelStart)
            clickChannel_(channelID);
    });

    // The buttons are connected once and reused for whichever group is shown, so the channel is
    // read at the time of the click and not captured here.
    for (LogoButton *logo : m_page->buttons()) {
        m_toolTips->attach(logo);
        connect(logo, &LogoButton::clicked, this, [this, logo] {
            onLogoClicked(logo->channel(), m_playerSettings.oneClickChannelStart);
        });
        connect(logo, &LogoButton::doubleClicked, this,
                [this, logo] { onLogoClicked(logo->channel(), true); });
    }
    connect(m_ddlGroups, &ChannelGroupsComboBox::change, this, [this] {
        // Index 2 of the selector is group 3. The change also clicks the group's first channel, or
        // the first eligible one if that cannot be used.
        setChanGroup(m_ddlGroups->selectedIndex() + 1);
        clickSelectedGroupChannel(0);
    });

    connect(&channels, &ControlChannels::gotChannelInfo, this, &Channels::onFreshLineUp);
    connect(&channels, &ControlChannels::recreateChannelButtons, this, &Channels::onNewOrder);
    connect(&channels.lineUp(), &ChannelLineUp::dataChanged, this,
            [this] { showPage(shownGroup()); });
}

void Channels::setParams()
{
    // The flag is stored for any user, but the line-up is requested only for demo, registered or
    // subscribed ones.
    m_showChannelNumber = m_userInfo.showChannelNumber();
    if (m_userInfo.isDemo() || m_userInfo.isRegistered() || m_userInfo.isSubscribed())
        m_channels.setParamsAndGetInfo(m_playerSettings, u""_s, m_userInfo);
}

void Channels::refreshChannelButtons(bool showChannelNumber)
{
    m_showChannelNumber = showChannelNumber;
    // Comes first, so that the pages drawn below already show the withdrawn numbers.
    withdrawUnusableShortcuts();
    const ChannelButton *selected = selectedChannelButton();
    selectChannel_(selected ? selected->channelID : kFallbackChannelID);
    // Needed besides selectChannel_, which draws no page when the selected channel has no place in
    // a group.
    showPage(shownGroup());
}

void Channels::playReadyFade()
{
    Effects::fadeIn(this, [this] { emit channelPanelReady(); });
}

void Channels::playShowFade()
{
    Effects::fade(this, 1, [this] { emit channelPanelVisible(); });
}

bool Channels::canCloseForm() const
{
    // Asks only about the button and what lies between it and the bar, so disabling the bar as a
    // whole does not change the answer.
    return m_btnClose->isEnabledTo(this);
}

void Channels::setCanCloseForm(bool canClose)
{
    m_btnClose->setEnabled(canClose);
}

const ChannelButton *Channels::selectedChannelButton() const
{
    return m_channels.selectedChannelButton();
}

QString Channels::getSelectedChannelAudioLangInfo() const
{
    return selectedChannelButton() ? selectedChannelButton()->chanAudioInfo : QString();
}

int Channels::shownGroup() const
{
    return m_page->group();
}

// Shows a group without clicking a channel in it. A number outside 1 to the selector's count is
// refused and leaves the page as it was.
bool Channels::setChanGroup(int group)
{
    if (group < 1 || group > m_ddlGroups->groupCount())
        return false;
    showGroup(group);
    return true;
}

// Moves the selection and brings up its page, but does not count as a click.
void Channels::selectChannel_(int channelID)
{
    m_channels.setSelectedChannelButton(m_channels.getChannelButton(channelID));
    showSelectedGroup();
}

void Channels::selectChannelOnStartup(int channelID)
{
    // A wanted channel that is not active gives way to the first active one. That is tested again
    // below because there may be none, and then the first eligible channel of the page is tried.
    if (!m_channels.isChannelActive(channelID))
        channelID = m_channels.getFirstActiveChannelID();
    if (m_channels.isChannelActive(channelID))
        m_clicks->clickButton(channelID, true);
    else
        clickSelectedGroupChannel(0);
}

void Channels::clickChannel_(int channelID)
{
    m_clicks->clickButton(channelID);
}

void Channels::clickCurrentChannel_()
{
    m_clicks->clickSelected();
}

// Positions count from 0, and -1 stands for the first place too. If the channel there is not
// eligible, the search restarts at the top of the page: with position 3 unusable and 1 and 5
// eligible, 1 is clicked. If none is eligible, nothing happens.
void Channels::clickSelectedGroupChannel(int position, bool deselectFirst)
{
    if (shownGroup() == 0)
        showPage(1);
    const QList<ChannelButton> page =
        BarGroups::channelsOf(shownGroup(), m_channels.channelButtonArray());
    // For -1 an empty page passes this test, but value() then gives a default record instead of
    // reading past the end.
    if (position >= page.size())
        return;

    if (const ChannelButton target = page.value(position == -1 ? 0 : position);
        BarGroups::isEligible(target)) {
        // The old selection has to go before the click, which would otherwise be judged against
        // it.
        if (deselectFirst && selectedChannelButton())
            m_clicks->deselect(selectedChannelButton()->channelID);
        clickChannel_(target.channelID);
    } else if (const auto first = std::ranges::find_if(page, BarGroups::isEligible);
               first != page.end()) {
        clickChannel_(first->channelID);
    }
}

void Channels::clickNextGroup_(bool back)
{
    const int group = shownGroup();
    // Going back from group 1, or with no page shown yet, leads to the last group of the selector.
    if (back)
        setChanGroup(group > 1 ? group - 1 : m_ddlGroups->groupCount());
    else
        setChanGroup(group < BarGroups::kMostGroups ? group + 1 : 1);
    m_clicks->stopWaiting();
    clickSelectedGroupChannel(0);
}

void Channels::clickNextChannel(bool back)
{
    m_stepper->step(back);
}

void Channels::channelEventProcessed()
{
    m_clicks->onProcessed();
}

void Channels::layOut()
{
    // The light look needs both the web style and the light theme, and it decides the shape ahead
    // of the menu test.
    const bool light = m_playerSettings.GUIStyle == GlobalConsts::GUI_STYLE_WEB
                       && m_playerSettings.colorTheme == GlobalConsts::COLOR_THEME_LIGHT;
    const bool hasMenu = m_playerSettings.flashVersionNum_() >= kRuntimeWithMenu;
    const Shape shape = light ? kLightShape : hasMenu ? kUsualShape : kShapeWithoutMenu;
    setFixedSize(shape.size);

    auto *boxChanGroups = new BarSection(kGroupsWidth);
    m_ddlGroups->setFixedSize(kSelectorSize);
    m_toolTips->attach(m_ddlGroups, Qt::RightEdge);
    Texts::follow(this, [this] { m_ddlGroups->setAccessibleName(qtTrId("channels.tip.groups")); });
    boxChanGroups->row()->addWidget(addCommand(new ChannelListBigButton,
                                               QT_TRID_NOOP("channels.tip.list"),
                                               &Channels::showChannelListScreen));
    boxChanGroups->row()->addWidget(m_ddlGroups);
    boxChanGroups->row()->addSpacing(3);

    auto *bcChannels = new BarSection(kChannelsWidth);
    bcChannels->row()->addWidget(m_page);

    Button *btnMenu =
        addCommand(new MenuButton, QT_TRID_NOOP("channels.tip.menu"), &Channels::showMenu);
    Button *btnSetup =
        addCommand(new SetupButton, QT_TRID_NOOP("channels.tip.setup"), &Channels::showUserPanel);
    Button *btnHelp =
        addCommand(new HelpButton, QT_TRID_NOOP("channels.tip.help"), &Channels::showHelpScreen);
    addCommand(m_btnClose, QT_TRID_NOOP("channels.tip.close"), &Channels::closeChannels);

    auto *bcSettings = new BarSection(shape.settingsWidth);
    auto *corner = new QVBoxLayout;
    bcSettings->row()->addWidget(btnMenu);
    bcSettings->row()->addWidget(btnSetup);
    bcSettings->row()->addLayout(corner);
    corner->setSpacing(6);
    corner->addWidget(m_btnClose, 0, Qt::AlignCenter);
    corner->addWidget(btnHelp, 0, Qt::AlignCenter);
    // Visibility is set only after the buttons have joined a section, since showing a widget
    // without a parent would open it as a window of its own.
    btnMenu->setVisible(hasMenu);
    btnHelp->setVisible(m_core.host.isPage());

    auto *hboxMain = new QHBoxLayout(this);
    hboxMain->setContentsMargins({});
    hboxMain->setSpacing(0);
    hboxMain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (BarSection *section : {boxChanGroups, bcChannels, bcSettings})
        hboxMain->addWidget(section);
}

// Gives a button the look, tool tip and action of a bar command and returns it for placing in a
// layout. The text callback keeps the bare toolTipKey pointer, so the key must outlive the button,
// as a string literal does.
Button *Channels::addCommand(Button *button, const char *toolTipKey, void (Channels::*command)())
{
    styleForDarkGround(button);
    button->setCursor(Qt::PointingHandCursor);
    m_toolTips->attach(button);
    Texts::follow(button, [button, toolTipKey] { button->setAccessibleName(qtTrId(toolTipKey)); });
    connect(button, &Button::clicked, this, command);
    return button;
}

void Channels::onFreshLineUp()
{
    // The old selection belongs to the former line-up and is dropped before any page is drawn, so
    // that no logo is marked as selected.
    m_channels.clearSelection();
    // At the first line-up the selector is still empty and refuses: the start-up click brings a
    // page.
    const QList<ChannelButton> first = BarGroups::channelsOf(1, m_channels.channelButtonArray());
    // Goes to the first group only if it has an active channel; otherwise the group shown so far
    // stays.
    if (std::ranges::any_of(first, &ChannelButton::isActive))
        setChanGroup(1);
    rebuild();
    emit channelsInitializedEvent();
}

void Channels::onNewOrder()
{
    // The page is redrawn first, then the selected channel is selected again by its id, which
    // brings up the group it has moved to.
    rebuild();
    if (const ChannelButton *selected = selectedChannelButton())
        selectChannel_(selected->channelID);
}

void Channels::rebuild()
{
    m_stepper->reset();
    withdrawUnusableShortcuts();
    // The selector offers one entry for each active group, but no more than kMostGroups.
    m_ddlGroups->createComboBoxItems(
        qMin(m_channels.channelActiveGroupCount(), BarGroups::kMostGroups));
    // With new items in the selector, showGroup sets its index again along with redrawing the
    // page.
    if (shownGroup() > 0)
        showGroup(shownGroup());
}

// Takes the shortcut number from channels that are not eligible, with -1 meaning none.
void Channels::withdrawUnusableShortcuts()
{
    // The loop runs over its own copy, so changing the line-up inside it does not disturb the
    // iteration.
    const QList<ChannelButton> lineUp = m_channels.channelButtonArray();
    for (const ChannelButton &channel : lineUp) {
        // Numbers that are already negative are passed over, which spares the line-up a change and
        // the bar a redraw.
        if (!BarGroups::isEligible(channel) && channel.shortcutNumber >= 0) {
            m_channels.lineUp().change(channel.channelID,
                                       [](ChannelButton &listed) { listed.shortcutNumber = -1; });
        }
    }
}

void Channels::showPage(int group)
{
    const ChannelButton *selected = selectedChannelButton();
    // The marks set below go into this copy alone. As showPage leaves the line-up untouched, it
    // can answer dataChanged without setting off another one.
    QList<ChannelButton> page = BarGroups::channelsOf(group, m_channels.channelButtonArray());
    for (ChannelButton &channel : page) {
        // Not the channel's own flag, which is cleared to make its next click a first one.
        channel.selected = selected && selected->channelID == channel.channelID;
        channel.showNumber = m_showChannelNumber;
        channel.osType = m_playerSettings.osType();
    }
    m_page->showGroup(group, page);
}

void Channels::showGroup(int group)
{
    // Group 3 is index 2 of the selector. The range is not checked here, unlike in setChanGroup.
    showPage(group);
    m_ddlGroups->setSelectedIndex(group - 1);
}

void Channels::showSelectedGroup()
{
    const ChannelButton *selected = selectedChannelButton();
    // Without a selection, or with a selected channel that has no place on the bar, the current
    // page stays.
    if (selected && BarGroups::isPlaced(*selected))
        showGroup(selected->groupID);
}

// By value: the first click changes the button that the record came from.
void Channels::onLogoClicked(ChannelButton channel, bool twice)
{
    // A disabled channel is only reported; it neither becomes selected nor reaches ClickProtocol.
    if (!channel.channelEnabled) {
        emit disabledChannelClicked(channel);
        return;
    }
    clickChannel_(channel.channelID);
    if (twice)
        clickChannel_(channel.channelID);
}

} // namespace orvelin
