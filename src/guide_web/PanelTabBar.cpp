/*
 * Draws each tab in two passes: the style paints the bare ground, then the icon and the caption go
 * on top of it, one above the other.
 */
#include "guide_web/PanelTabBar.h"

#include "skins/Palette.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QWheelEvent>

namespace orvelin {

namespace {

constexpr QSize kSmallestTab{40, 38};
constexpr int kIconSide = 18;
constexpr int kIconTop = 3;
constexpr int kCaptionBottom = 4;

} // namespace

PanelTabBar::PanelTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize PanelTabBar::tabSizeHint(int) const
{
    // The same hint for each tab lets setExpanding() share out the width evenly.
    return kSmallestTab;
}

QSize PanelTabBar::minimumTabSizeHint(int) const
{
    return kSmallestTab;
}

void PanelTabBar::paintEvent(QPaintEvent *)
{
    const Palette theme = Palette::current();
    QStylePainter painter(this);
    for (int index = 0; index < count(); ++index) {
        QStyleOptionTab ground;
        initStyleOption(&ground, index);
        // Text and icon are removed from the option, or the style would draw them a second time in
        // its own layout.
        ground.text.clear();
        ground.icon = {};
        painter.drawControl(QStyle::CE_TabBarTab, ground);

        // A tab of 60 by 38 leaves an area of 58 by 31: the icon takes the upper 18 pixels and the
        // caption sits at the bottom.
        const QRect tab = ground.rect.adjusted(0, kIconTop, -2, -kCaptionBottom);
        const bool lit = index == currentIndex() || ground.state.testFlag(QStyle::State_MouseOver);
        painter.setPen(lit ? theme.text : theme.muted);
        tabIcon(index).paint(&painter, {tab.x(), tab.y(), tab.width(), kIconSide});
        painter.drawText(tab, Qt::AlignHCenter | Qt::AlignBottom,
                         fontMetrics().elidedText(tabText(index), Qt::ElideRight, tab.width()));
    }
}

// Qt would turn the tabs, and some of them ask the service when they are entered.
void PanelTabBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace orvelin
