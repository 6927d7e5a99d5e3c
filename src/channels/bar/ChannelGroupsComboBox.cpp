/*
 * Fills the selector with one item per channel group, each with a translated label and a red disc
 * that carries the group's number. The items hold finished texts, so a change of language builds
 * them anew from their count and then puts the selection back.
 */
#include "channels/bar/ChannelGroupsComboBox.h"

#include "platform/base/Texts.h"
#include "platform/ui/Style.h"
#include "skins/Shapes.h"

#include <QPainter>

namespace orvelin {
namespace {

constexpr int kPictureSize = 26;
/// Enough to stay sharp at any scale factor.
constexpr int kOversampling = 3;
constexpr int kNumberSize = 14;
constexpr int kMostRows = 10;

QIcon groupPicture(int group)
{
    // The pixmap is 26 * 3 = 78 pixels wide, but its pixel ratio of 3 lets all the painting below
    // use coordinates from 0 to 26.
    QPixmap pixmap(QSize(kPictureSize, kPictureSize) * kOversampling);
    pixmap.setDevicePixelRatio(kOversampling);
    pixmap.fill(Qt::transparent);
    const QRectF disc = inset(QRectF(0, 0, kPictureSize, kPictureSize), 1);

    QFont font = Style::global().font();
    font.setBold(true);
    font.setPixelSize(kNumberSize);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRect(disc, disc.width() / 2),
                     verticalGradient(disc, QColor(0xE5484D), QColor(0xB3202C)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(group));
    // The painter must let go of the pixmap before it is turned into an icon.
    painter.end();
    return pixmap;
}

} // namespace

ChannelGroupsComboBox::ChannelGroupsComboBox(QWidget *parent)
    : IconComboBox(parent)
{
    setIconSize({kPictureSize, kPictureSize});
    setRowCount(kMostRows);
    // The keys stay with the guide.
    setFocusPolicy(Qt::NoFocus);
    Texts::follow(this, [this] { languageChange(); });
}

void ChannelGroupsComboBox::createComboBoxItems(int count)
{
    QList<Item> groups;
    for (int group = 1; group <= count; ++group)
        groups.append({qtTrId("channels.group"), group, groupPicture(group)});
    setItems(groups);
}

void ChannelGroupsComboBox::languageChange()
{
    // Read before the rebuild, which selects the first item. With group 3 chosen, index 2 is kept
    // and set again.
    const int selected = selectedIndex();
    createComboBoxItems(groupCount());
    setSelectedIndex(selected);
}

} // namespace orvelin
