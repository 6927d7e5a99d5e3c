/*
 * Builds the window that the channel lists share, sorts its key presses and releases into actions,
 * and sizes and centres it on the stage. What an action means is left to the derived list through
 * virtual calls such as step, onShortcutTyped and onCloseRequest, while the selection is read from
 * and written to ControlChannels. A showing starts in showForm, which has the derived list prepare
 * itself before the window takes the focus. The edit mode is nothing but the id in
 * m_movingChannelID, and setMovingChannel keeps the look in line with it.
 */
#include "channels/ChannelListScreen.h"

#include "channels/ControlChannels.h"
#include "channels/DarkGround.h"
#include "channels/lists/ProfileViewer.h"
#include "controls/FormKeys.h"
#include "controls/InfoList.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"

#include <QBoxLayout>
#include <QScrollBar>

namespace orvelin {
namespace {

constexpr int kRow = ChannelLineUp::kGroupSize;
// Left and Right go by one channel, Up and Down by a whole row of ten. Nothing here checks the
// ends of the list, so step can get a distance that leads past them.
constexpr std::pair<Key, int> kArrowSteps[] = {
    {Key::Left, -1}, {Key::Right, 1}, {Key::Up, -kRow}, {Key::Down, kRow}};

constexpr auto kLoadedDelay = 50ms;
constexpr int kHintWidth = 230;
constexpr QMargins kHeaderMargins(12, 2, 8, 0);
constexpr int kHeaderGap = 8;
constexpr QRgb kEditBackground = 0x1C0000;
constexpr QRgb kEditBorder = 0xFF0000;

bool closesList(Key key)
{
    return FormKeys::isCloseKey(key) || key == Key::M || key == Key::K || key == Key::S;
}

} // namespace

ChannelListScreen::ChannelListScreen(const CoreContext &core, ControlChannels &channels,
                                     PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                                     const Metrics &metrics)
    : m_core(core)
    , m_channels(channels)
    , m_playerSettings(playerSettings)
    , m_userInfo(userInfo)
    , m_metrics(metrics)
    , m_profileView(new ProfileViewer(core, channels, playerSettings, userInfo))
    , m_txtInfo(new Label(u"Kanalo pozicionavimui [DOUBLE CLICK] ant norimo kanalo, "
                          "tada [CLICK] norimoje pozicijoje."_s,
                          "channelListHint"))
    , m_btnExpandList(new Button({}, "expandChannelListBlueButton"))
    , m_btnClose(new CloseButton)
    , m_tiles(new InfoList)
{
    layOut();
    setFocusPolicy(Qt::ClickFocus);
    // The window is built with opacity 0, so show() alone reveals nothing until fadeIn raises it
    // to 1.
    Effects::setOpacity(this, 0);

    // Keys are consumed even when they mean nothing to the list, but a hidden list leaves them to
    // others.
    Keys::onDown(this, this, [this](KeyEvent &event) {
        if (isHidden())
            return;
        event.consume();
        onKeyDown(event);
    });
    Keys::onUp(this, this, [this](KeyEvent &event) {
        if (isHidden())
            return;
        event.consume();
        // The press that opened the list must not also act in it.
        if (!event.wasPressedElsewhere())
            onKeyUp(event);
    });

    connect(m_btnClose, &Button::clicked, this, &ChannelListScreen::onCloseRequest);
    connect(m_btnExpandList, &Button::clicked, this, &ChannelListScreen::onExpandClicked);
    connect(m_profileView, &ProfileViewer::recreateChannelsEvent, this,
            &ChannelListScreen::onProfileSwitched);
    connect(m_profileView, &ProfileViewer::changeFocusEvent, this, [this] {
        // The strip may be late: by now the list can be hidden or beneath an error box.
        if (m_core.stage.popUps().topMostModal() == this)
            setFocusToForm();
    });
    connect(&core.stage, &Stage::resized, this, &ChannelListScreen::positionChannelList);
}

void ChannelListScreen::showForm(int channelID)
{
    // Digits left over from an earlier showing must not become part of a new number.
    m_shortcutEntry.clear();
    prepareShowing(channelID);
    setFocusToForm();
    // exchange returns the old value, so only the first call gets past this line.
    if (std::exchange(m_wasShown, true))
        return;
    // The zero delay puts the signals off until control is back in the event loop, after the
    // caller of showForm has finished its own work.
    Timer::singleShot(0ms, this, [this] {
        emit onChannelListCreatedEvent();
        emit onListCreationComplete();
    });
}

bool ChannelListScreen::canClose() const
{
    return m_btnClose->isEnabled();
}

void ChannelListScreen::setFocusToForm()
{
    Focus::set(this);
    Focus::showIndicator();
}

int ChannelListScreen::selectedChannelID() const
{
    const ChannelButton *selected = m_channels.selectedChannelButton();
    return selected ? selected->channelID : -1;
}

void ChannelListScreen::selectChannel(int channelID)
{
    // Choosing the channel that is already selected is skipped, so the model is not told of a
    // change that is none.
    if (channelID >= 1 && channelID != selectedChannelID())
        m_channels.setSelectedChannelButton(m_channels.getChannelButton(channelID));
}

void ChannelListScreen::setMovingChannel(std::optional<int> channelID)
{
    m_movingChannelID = channelID;
    const bool editing = isInEditMode();
    m_txtInfo->setVisible(!editing);
    m_profileView->setStatus(editing ? qtTrId("chanlist.editMode").toUpper() : QString());
    Style::set(this, "backgroundColor", editing ? QColor(kEditBackground) : QVariant());
    Style::set(this, "borderColor", editing ? QColor(kEditBorder) : QVariant());
    Style::set(this, "borderAlpha", editing ? QVariant(1) : QVariant());
}

void ChannelListScreen::fit(QSize size, Qt::ScrollBarPolicy scrollBar)
{
    // The tiles get the height left under the header, cut down to whole rows: with 250 pixels of
    // room and rows of 60, 250 % 60 = 10 is dropped and 240 remain for four rows. rowHeight must
    // be above 0, as it is the divisor.
    const int room = size.shrunkBy(m_metrics.margins).height() - m_metrics.headerHeight;
    m_tiles->setFixedHeight(room - room % m_metrics.rowHeight);
    m_tiles->setVerticalScrollBarPolicy(scrollBar);
    setFixedSize(size);
    // Applies the new geometry at once, so that setTiles and the centring work with the final
    // sizes and not with those of the last layout pass.
    layout()->activate();
    m_tiles->setTiles(m_metrics.rowHeight);
    positionChannelList();
}

void ChannelListScreen::fadeIn()
{
    Effects::fade(this, 1, [this] {
        Timer::singleShot(kLoadedDelay, this, [this] { emit channelListLoadedEvent(); });
    });
}

void ChannelListScreen::keepRowInView(int row)
{
    // With rows of 60 and a viewport of 180, row 5 has top 240 and least 120. A position of 0
    // becomes 120, one of 300 becomes 240, and 200 stays as it is. The outer qMin lets the row's
    // top win when the viewport is lower than a row.
    const int top = (row - 1) * m_metrics.rowHeight;
    const int least = top + m_metrics.rowHeight - m_tiles->viewport()->height();
    m_tiles->setVerticalScrollPosition(qMin(top, qMax(least, m_tiles->verticalScrollPosition())));
}

void ChannelListScreen::choose(const ChannelButton &channel)
{
    // Shortcut number 23 gives group 2 and place 3, and 20 gives group 2 and place 0.
    emit enabledChannelClicked({.groupNdx = channel.shortcutNumber / kRow,
                                .channelNdx = channel.shortcutNumber % kRow,
                                .channelID = channel.channelID});
}

void ChannelListScreen::onKeyDown(KeyEvent &event)
{
    if (const std::optional<int> digit = digitOf(event.key())) {
        // The entry may hold a digit back without yielding a number; the key ends here in either
        // case.
        if (const std::optional<int> number = m_shortcutEntry.type(*digit))
            onShortcutTyped(*number);
        return;
    }
    for (const auto &[key, distance] : kArrowSteps) {
        if (key == event.key())
            step(distance);
    }
}

void ChannelListScreen::layOut()
{
    m_txtInfo->setWordWrap(true);
    m_txtInfo->setFixedWidth(kHintWidth);
    m_btnExpandList->setFixedSize(m_metrics.expandButton);
    m_btnExpandList->setFocusPolicy(Qt::NoFocus);
    m_btnExpandList->setCursor(Qt::PointingHandCursor);
    Texts::follow(this, [this] { m_btnExpandList->setText(qtTrId("chanlist.expandList")); });
    m_btnClose->setFixedSize(m_metrics.closeButton);
    styleForDarkGround(m_btnClose);

    // The tiles refuse the focus, so a click on them leaves it with the window, which handles the
    // keys.
    m_tiles->setFocusPolicy(Qt::NoFocus);
    styleForDarkGround(m_tiles->verticalScrollBar());
    m_tiles->plrSettings = &m_playerSettings;
    m_tiles->setTouchInteraction(m_playerSettings.mobileMode_ == 1);

    auto *header = new QWidget;
    header->setFixedHeight(m_metrics.headerHeight);
    auto *row = new QHBoxLayout(header);
    // The profile strip sits at the foot of the header, and no lower than its top.
    QMargins margins = kHeaderMargins;
    // With a header of 40 pixels, a strip of 30 gets the full 2 above it, one of 39 gets 1, and
    // one of 44 gets 0 instead of a negative margin.
    margins.setTop(std::clamp(m_metrics.headerHeight - m_profileView->sizeHint().height(), 0,
                              kHeaderMargins.top()));
    row->setContentsMargins(margins);
    row->setSpacing(kHeaderGap);
    row->addWidget(m_profileView);
    row->addWidget(m_txtInfo);
    row->addStretch();
    row->addWidget(m_btnExpandList);
    row->addWidget(m_btnClose);

    auto *area = new QVBoxLayout;
    area->setContentsMargins(m_metrics.margins);
    area->addWidget(m_tiles);

    auto *column = new QVBoxLayout(this);
    // Keeps the layout from imposing its own size limits on the window, whose size is set by fit.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(header, 0, Qt::AlignTop);
    column->addLayout(area, 1);
}

void ChannelListScreen::onKeyUp(KeyEvent &event)
{
    if (event.key() == Key::Enter)
        onEnterReleased();
    else if (event.key() == Key::Up)
        onUpReleased();
    else if (closesList(event.key()))
        onCloseRequest();
}

void ChannelListScreen::onUpReleased()
{
    // The press has already gone through step, so this tests the row after the move. Any row but
    // the first, or no highlight at all, breaks off the pair of presses.
    if (highlightedRow() != 1)
        m_upPress.cancel();
    else if (m_upPress.isSecondPress() && canClose())
        m_profileView->focusForm();
}

void ChannelListScreen::onProfileSwitched()
{
    // The derived list catches up with the new order first, even if the profile id is unchanged.
    // The id is stored before setProfileIDChanged, so that whoever reacts to that call reads the
    // new one.
    onProfileApplied();
    if (m_playerSettings.profileID != m_profileView->profileID()) {
        m_playerSettings.profileID = m_profileView->profileID();
        m_channels.setProfileIDChanged();
    }
}

} // namespace orvelin
