/*
 * Holds one fixed set of logo buttons that is refilled for each group instead of being built
 * again. The buttons sit on an inner row, so a change of group can shift that row and slide it
 * back while the page stays in place and clips it.
 */
#include "channels/bar/ChannelPage.h"

#include "channels/model/ChannelLineUp.h"
#include "controls/LogoButton.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Style.h"

namespace orvelin {
namespace {

constexpr int kLogoSize = 50;
constexpr int kGap = 5;
constexpr int kPitch = kLogoSize + kGap;
// No gap follows the last button: ten of them take 10 * 55 - 5 = 545 pixels.
constexpr QSize kSize(kPitch *ChannelLineUp::kGroupSize - kGap, kLogoSize);
constexpr int kSlideDistance = 2 * kPitch;

} // namespace

ChannelPage::ChannelPage(QWidget *parent)
    : QWidget(parent)
    , m_row(new QWidget(this))
{
    setFixedSize(kSize);
    m_row->resize(kSize);
    for (int place = 0; place < ChannelLineUp::kGroupSize; ++place) {
        auto *button = new LogoButton(m_row);
        Style::setName(button, "channelBarLogo");
        button->move(place * kPitch, 0);
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        m_buttons.append(button);
    }
}

void ChannelPage::showGroup(int group, const QList<ChannelButton> &channels)
{
    for (qsizetype place = 0; place < m_buttons.size(); ++place) {
        LogoButton *button = m_buttons[place];
        // Past the end of the list this is a default channel, so a spare button also loses its
        // former content.
        const ChannelButton channel = channels.value(place);
        button->setChannel(channel);
        button->setAccessibleName(channel.channelName);
        button->setDoubleClickEnabled(channel.channelEnabled);
        button->setVisible(place < channels.size());
    }

    const int former = std::exchange(m_group, group);
    // A refill of the same group, the first group and a hidden page change without a slide. From
    // group 2 to 3 the row starts 110 pixels to the right.
    if (former != group && former != 0 && isVisible()) {
        m_row->move(group > former ? kSlideDistance : -kSlideDistance, 0);
        Effects::slide(m_row, {0, 0});
    }
}

} // namespace orvelin
