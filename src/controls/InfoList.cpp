/*
 * Draws and scrolls a single-selection list and handles its pointer and key input. Presses go
 * through press() and keys through navigate(); both select by select(), which raises change(),
 * while setSelectedIndex() stays silent. With touch on, a press waits in m_touchPress until the
 * release shows whether it was a tap or a drag. The row height feeds paging, centring and the
 * whole-row margins, so a new renderer or size fits the margins again.
 */
#include "controls/InfoList.h"

#include "core/PlayerSettingsVO.h"
#include "platform/base/Timer.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace orvelin {
namespace {

constexpr auto kRefreshDelay = 30ms;
constexpr auto kRevealDelay = 90ms;
constexpr auto kBusyRetryDelay = 120ms;
constexpr int kDefaultRowHeight = 30;
constexpr int kMessageMargin = 16;
/// How far a finger may slip in a tap before it drags the rows instead.
constexpr int kDragDistance = 10;

int ceilingOf(int dividend, int divisor)
{
    return qCeil(qreal(dividend) / divisor);
}

} // namespace

InfoList::InfoList(QWidget *parent)
    : QListView(parent)
    , m_emptyMessage(qtTrId("combo.grid.noData"))
{
    // Keeps a new current row from scrolling the view by itself; navigate() calls scrollTo() where
    // scrolling is wanted.
    setAutoScroll(false);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->setAttribute(Qt::WA_Hover);
    setRenderer(new RowRenderer({0, kDefaultRowHeight}));
    Keys::onDown(this, this, &InfoList::navigate);
}

void InfoList::setRenderer(RowRenderer *renderer)
{
    // Deletion waits for the event loop, so a former renderer that is still at work is not pulled
    // away. The delegate that Qt installs at first fails the cast and is left alone.
    if (auto *former = qobject_cast<RowRenderer *>(itemDelegate()))
        former->deleteLater();
    renderer->setParent(this);
    setItemDelegate(renderer);
    fitWholeRows();
}

void InfoList::setTiles(int rowHeight)
{
    m_tileHeight = rowHeight;
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    fitTiles();
}

void InfoList::setWholeRows(bool whole)
{
    m_wholeRows = whole;
    fitWholeRows();
}

// Not Qt's flick gesture: the press that it hands on late is placed as if the stage were not
// scaled, and lands rows away from the finger.
void InfoList::setTouchInteraction(bool touch)
{
    m_touch = touch;
    m_touchPress.reset();
}

int InfoList::count() const
{
    return model() ? model()->rowCount() : 0;
}

QString InfoList::skinState() const
{
    return (isEnabled() ? u"normal"_s : u"disabled"_s) + (isEmpty() ? "Empty"_L1 : ""_L1);
}

int InfoList::selectedIndex() const
{
    // Without a selection value(0) is a default index, whose row is -1.
    return selectionModel() ? selectedIndexes().value(0).row() : -1;
}

void InfoList::setSelectedIndex(int index)
{
    // An index in range implies a model, as count() is 0 without one.
    if (index >= 0 && index < count())
        selectionModel()->setCurrentIndex(model()->index(index, 0),
                                          QItemSelectionModel::ClearAndSelect);
    else if (selectionModel())
        selectionModel()->clear();
}

int InfoList::verticalScrollPosition() const
{
    return verticalScrollBar()->value();
}

void InfoList::setVerticalScrollPosition(int position)
{
    // The range is known only once the rows are laid out, which Qt puts off.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(position);
}

void InfoList::scrollToSelectedItem(int listHeight)
{
    // A retry keeps the height but reads the selection anew, so the row centred is the one
    // selected once the list is free.
    if (m_listBusy) {
        hide();
        Timer::singleShot(kBusyRetryDelay, this,
                          [this, listHeight] { scrollToSelectedItem(listHeight); });
        return;
    }

    if (!isEmpty()) {
        const int height = rowHeight();
        // A height of 300 with rows of 30 gives 10 rows and a middleRow of 5. With row 20 selected
        // the position is 30 * (20 - 5 + 1) = 480, which puts that row 120 below the top. No
        // selection (-1) gives a negative position, held at 0.
        const int middleRow = ceilingOf(ceilingOf(listHeight, height), 2);
        const bool allFit =
            plrSettings && plrSettings->mobileMode_ == 1 && height * count() <= listHeight;
        m_wantedPosition = allFit ? 0 : qMax(0, height * (selectedIndex() - middleRow + 1));
        setVerticalScrollPosition(*m_wantedPosition);
    }

    if (objectName() == "grdEPG"_L1)
        Timer::singleShot(kRevealDelay, this, [this] { reveal(); });
    else
        reveal();
}

// A list that was hidden may get its size, and with it its scroll range, only now.
void InfoList::reveal()
{
    const bool wasHidden = isHidden();
    show();
    // Emptied as it is read, so that a later reveal() does not scroll back to an old position.
    const std::optional<int> position = std::exchange(m_wantedPosition, std::nullopt);
    if (wasHidden && position)
        setVerticalScrollPosition(*position);
}

void InfoList::setFocused(int focused)
{
    if (std::exchange(m_focused, focused) == focused)
        return;
    // Only 0 hides the bar; -1 counts as focused. The delayed refresh reads m_focused when it
    // fires, so after two quick changes the rows take the last value.
    Style::set(verticalScrollBar(), "alpha", focused == 0 ? 0 : 1);
    Timer::singleShot(kRefreshDelay, this, [this] { refreshRows(); });
}

void InfoList::setEmptyMessage(const QString &message)
{
    if (std::exchange(m_emptyMessage, message) != message)
        viewport()->update();
}

void InfoList::paintEvent(QPaintEvent *event)
{
    if (!isEmpty()) {
        QListView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    painter.setFont(font());
    painter.setPen(Palette::current().muted);
    painter.drawText(viewport()->rect().adjusted(kMessageMargin, 0, -kMessageMargin, 0),
                     int(Qt::AlignCenter) | int(Qt::TextWordWrap), m_emptyMessage);
}

void InfoList::resizeEvent(QResizeEvent *event)
{
    fitTiles();
    fitWholeRows();
    QListView::resizeEvent(event);
}

void InfoList::fitWholeRows()
{
    if (!m_wholeRows) {
        setViewportMargins({});
        return;
    }
    // contentsRect() does not shrink with the viewport margins, so the resize that they cause
    // arrives at the same margins and settles. A height of 311 with rows of 30 leaves 11: 5 go
    // above and 6 below.
    const int room = contentsRect().height();
    const int row = rowHeight();
    const int left = room >= row ? room % row : 0;
    setViewportMargins(0, left / 2, 0, left - left / 2);
}

void InfoList::mousePressEvent(QMouseEvent *event)
{
    if (m_touch && event->button() == Qt::LeftButton) {
        // Whether this is a tap or the start of a drag shows only later.
        m_touchPress = TouchPress{event->pos(), verticalScrollBar()->value()};
        return;
    }
    // Another button gives -1, which also forgets an earlier press, so that its release raises no
    // itemClick().
    press(event->button() == Qt::LeftButton ? indexAt(event->pos()).row() : -1);
}

void InfoList::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// Qt would drag the selection along; under a finger a drag scrolls instead.
void InfoList::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_touchPress || !(event->buttons() & Qt::LeftButton))
        return;
    // Measured from the press and not from the last move, so the rows stay with the finger: 12
    // down from scroll position 200 gives 188. Once set, dragging stays set even if the finger
    // returns, and the release then selects nothing.
    const int distance = event->pos().y() - m_touchPress->position.y();
    m_touchPress->dragging = m_touchPress->dragging || qAbs(distance) > kDragDistance;
    if (m_touchPress->dragging)
        verticalScrollBar()->setValue(m_touchPress->scrollPosition - distance);
}

void InfoList::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<TouchPress> touch = std::exchange(m_touchPress, std::nullopt)) {
        if (touch->dragging || event->button() != Qt::LeftButton)
            return;
        // Handlers of the signals that press() raises may delete the list, and the code below
        // reads its members.
        const QPointer alive(this);
        press(indexAt(touch->position).row());
        if (!alive)
            return;
    }
    const int pressed = std::exchange(m_pressedIndex, -1);
    // A press that slid to another row before the release is no click.
    if (pressed >= 0 && indexAt(event->pos()).row() == pressed)
        emit itemClick(pressed);
}

void InfoList::press(int index)
{
    m_pressedIndex = index;
    if (index >= 0) {
        emit itemMouseClicked(index);
        select(index);
    }
}

void InfoList::navigate(KeyEvent &event)
{
    if ((onKeyDown && onKeyDown(event)) || isEmpty() || !isEnabled())
        return;

    const int columns = m_tileHeight > 0 ? kTileColumns : 1;
    // A page is at least one row, even in a viewport lower than that. A viewport of 300 with tiles
    // 30 high steps by 10 * 10 = 100.
    const int page = qMax(1, viewport()->height() / rowHeight()) * columns;
    const int sideways = columns > 1 ? 1 : 0;
    const std::pair<Key, int> steps[] = {
        {Key::Up, -columns},  {Key::Down, columns},  {Key::Left, -sideways}, {Key::Right, sideways},
        {Key::PageUp, -page}, {Key::PageDown, page}, {Key::Home, -count()},  {Key::End, count()},
    };
    // In a list of rows the sideways step is 0, so Left and Right are passed over and the event
    // stays untouched.
    for (const auto &[key, step] : steps) {
        if (key != event.key() || step == 0)
            continue;
        const int from = selectedIndex();
        // Without a selection a key picks row 0, except End, where -1 + count() is the last row.
        // Steps past an end are clamped: among 18 tiles, Down from 15 goes to 17.
        const int index = from < 0 && key != Key::End ? 0 : qBound(0, from + step, count() - 1);
        event.preventDefault();
        scrollTo(model()->index(index, 0));
        select(index);
        return;
    }
}

void InfoList::select(int index)
{
    // A handler of itemMouseClicked() may have shortened the model since the press, hence the
    // upper bound.
    if (index == selectedIndex() || index >= count())
        return;
    setSelectedIndex(index);
    emit change(index);
}

void InfoList::refreshRows()
{
    m_rowsLookFocused = m_focused != 0;
    if (auto *renderer = qobject_cast<RowRenderer *>(itemDelegate()))
        renderer->setTransparency();
    viewport()->update();
}

void InfoList::fitTiles()
{
    if (m_tileHeight == 0)
        return;
    // Qt keeps room for a scroll bar that may come, and wraps a tile that touches the edge.
    const bool mayScroll = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    // The maximum size ignores whether the bar is showing, so its coming or going does not change
    // the cells. A maximum width of 1000 and a bar of 15 leave 984, hence cells of 98.
    const int room = maximumViewportSize().width() - 1
                     - (mayScroll ? verticalScrollBar()->sizeHint().width() : 0);
    const QSize cell(qMax(1, room / kTileColumns), m_tileHeight);
    if (cell != gridSize())
        setGridSize(cell);
}

int InfoList::rowHeight() const
{
    const int height = m_tileHeight > 0 ? m_tileHeight : sizeHintForRow(0);
    // sizeHintForRow() gives -1 without rows; the fallback keeps callers from dividing by zero.
    return height > 0 ? height : kDefaultRowHeight;
}

} // namespace orvelin
