#pragma once

#include "controls/RowRenderer.h"

#include <QDateTime>
#include <QListView>

#include <functional>
#include <optional>

namespace orvelin {

class KeyEvent;
class PlayerSettingsVO;

/// The single-selection list of the full-screen guide and of the set-top-box channel list: rows, or
/// tiles of ten columns, of any model (setModel; null is allowed), drawn by a RowRenderer.
///
/// The arrow, page, Home and End keys move the selection and travel on.
class InfoList final : public QListView
{
    Q_OBJECT

public:
    static constexpr qreal kDisabledOpacity = 0.5;
    static constexpr int kTileColumns = 10;

    /// What rows compare themselves with to mark the one that is playing.
    struct PlayingMark
    {
        qint64 itemID = 0;
        int channelID = 0;
        int dateInt = 0;
    };

    explicit InfoList(QWidget *parent = nullptr);

    /// Takes ownership.
    void setRenderer(RowRenderer *renderer);
    /// Ten tiles a row, sharing the width; `rowHeight` is what one row of them scrolls by.
    void setTiles(int rowHeight);
    /// While on, the rows fill the height in whole rows, which share what is left above and below
    /// them: at the end of the list too, where a height that is no multiple of the rows would cut
    /// the first one.
    void setWholeRows(bool whole);
    /// While on, dragging scrolls, and a row is pressed only once the finger has left it
    /// without dragging.
    void setTouchInteraction(bool touch);

    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// "normal" or "disabled", with "Empty" appended while there are no rows.
    QString skinState() const;

    /// -1 for none. A selection by the program neither scrolls nor raises change().
    int selectedIndex() const;
    void setSelectedIndex(int index);

    /// In pixels, kept within the range.
    int verticalScrollPosition() const;
    void setVerticalScrollPosition(int position);

    /// Brings the selected row to the middle of `listHeight` and shows the list; the one whose
    /// object name is "grdEPG" 90 ms later. While the list is busy it hides itself and tries again.
    void scrollToSelectedItem(int listHeight);
    void setListBusy(bool busy) { m_listBusy = busy; }

    /// 1 while the remote control acts on this list, 0 while not, -1 when not said.
    int focused() const { return m_focused; }
    /// Also shows or hides the scroll bar; the rows follow 30 ms later.
    void setFocused(int focused);
    /// Back to -1 without a refresh, so that the next value is a change.
    void resetFocusedValue() { m_focused = -1; }
    bool rowsLookFocused() const { return m_rowsLookFocused; }

    QString emptyMessage() const { return m_emptyMessage; }
    void setEmptyMessage(const QString &message);

    /// Sees each key-down first; when it answers true the list leaves the key alone.
    std::function<bool(KeyEvent &)> onKeyDown;

    /// For the rows, each of which may be absent. The settings are not owned.
    const PlayerSettingsVO *plrSettings = nullptr;
    std::function<QString(const QDateTime &)> datetimeFormatter;
    std::optional<PlayingMark> playingItem;

signals:
    /// The user selected another row.
    void change(int index);
    /// The pointer went down on a row; comes before the change() that this may bring.
    void itemMouseClicked(int index);
    /// A click on a row, the second of a double click too.
    void itemClick(int index);

private:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void fitWholeRows();
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void press(int index);
    void navigate(KeyEvent &event);
    void select(int index);
    void reveal();
    void refreshRows();
    void fitTiles();
    int rowHeight() const;

    QString m_emptyMessage;
    int m_focused = -1;
    bool m_rowsLookFocused = true;
    bool m_listBusy = false;
    int m_tileHeight = 0;
    int m_pressedIndex = -1;

    struct TouchPress
    {
        QPoint position;
        int scrollPosition = 0;
        bool dragging = false;
    };
    bool m_touch = false;
    bool m_wholeRows = false;
    std::optional<TouchPress> m_touchPress;
    std::optional<int> m_wantedPosition;
};

} // namespace orvelin
