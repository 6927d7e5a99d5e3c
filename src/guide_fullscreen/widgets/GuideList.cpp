/*
 * Frames an InfoList and scrolls it so that the selected row sits in the middle. A press on a row
 * leaves two flags: one makes the change handler leave the scroll position alone, the other tells
 * listeners whether the row was already selected. The list therefore has to report the press
 * before the change and the click that follow from it.
 */
#include "guide_fullscreen/widgets/GuideList.h"

#include "platform/base/Literals.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>
#include <QEvent>

namespace orvelin {

namespace {

constexpr QMargins kFrameMargins(7, 6, 5, 6);
constexpr auto kGlideDuration = 150ms;

} // namespace

GuideList::GuideList(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_list(new InfoList(this))
{
    m_list->setObjectName(name);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    policy.setRetainSizeWhenHidden(true);
    m_list->setSizePolicy(policy);
    Style::setName(this, "guideArea");
    Style::setName(m_list, "guideList");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameMargins);
    layout->addWidget(m_list);

    installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &InfoList::itemMouseClicked, this, [this](int index) {
        // Compared before the press moves the selection. A press on the selected row leaves the
        // pointer flag clear, or the next change by key would pass for the pointer's.
        m_pressedOnSelection = index == selectedIndex();
        m_itemMouseClicked = !m_pressedOnSelection;
    });
    connect(m_list, &InfoList::change, this, &GuideList::onChange);
    connect(m_list, &InfoList::itemClick, this,
            [this](int index) { emit rowClicked(index, m_pressedOnSelection); });
}

void GuideList::select(int index)
{
    m_list->setSelectedIndex(index);
    centre();
}

void GuideList::centre()
{
    Effects::end(this);
    if (m_list->isHidden())
        return;
    // With 300 of its 500 lent, the list still centres for 500. The middle at 250 then lies below
    // the visible 200, and the next call has to bring the row in.
    m_list->scrollToSelectedItem(m_list->height() + m_heightLent);
    keepSelectionInSight();
}

void GuideList::keepSelectionInSight()
{
    if (m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex());
}

void GuideList::setFrame(Frame frame)
{
    m_list->setFocused(frame == Frame::Active);
    if (std::exchange(m_frame, frame) == frame)
        return;
    Style::setName(this, frame == Frame::Active     ? "guideAreaActive"
                         : frame == Frame::Inactive ? "guideAreaInactive"
                                                    : "guideArea");
}

bool GuideList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        emit pointedAt();
        break;
    case QEvent::Resize:
    case QEvent::Show:
        // Not when a neighbour has borrowed height, which a tap on a row may cause.
        if (watched != this && !m_list->underMouse())
            centre();
        break;
    default:
        break;
    }
    return false;
}

void GuideList::onChange(int index)
{
    // Used up by one change, so the next one scrolls again unless another press comes first.
    const bool byPointer = std::exchange(m_itemMouseClicked, false);
    emit selectionMoved(index, byPointer);
    if (byPointer)
        return;
    if (m_glides)
        glideToSelection();
    else
        centre();
}

void GuideList::glideToSelection()
{
    // Read before centre() ends a running glide, so a new one starts from where that had got. In a
    // list 600 high, a move from 0 to 200 jumps, while one to 300 glides and stands at 150 when
    // half done.
    const int from = m_list->verticalScrollPosition();
    centre();
    const int to = m_list->verticalScrollPosition();
    if (qAbs(to - from) <= m_list->height() / 3)
        return;
    m_list->setVerticalScrollPosition(from);
    Effects::animate(
        this, u"glide"_s,
        [=, this](qreal done) {
            m_list->setVerticalScrollPosition(from + qRound((to - from) * done));
        },
        {}, kGlideDuration);
}

} // namespace orvelin
