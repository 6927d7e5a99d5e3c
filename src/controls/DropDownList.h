#pragma once

#include <QListWidget>

namespace orvelin {

class Stage;

/// The open list of a JexCombobox. It lies on the stage above everything, is no pop-up and never
/// takes the focus. While it is shown it is the stage's top layer for the keys, which Back and
/// Escape close alone, wherever the focus is.
class DropDownList final : public QListWidget
{
    Q_OBJECT

public:
    /// The box must outlive the showing of the list.
    DropDownList(Stage &stage, QWidget *box);

    /// The box that opened the list.
    QWidget *box() const { return m_box; }
    /// Beneath the box, or above it where there is more room; at least as wide.
    void drop(int rowCount);

signals:
    /// The pointer was pressed elsewhere, the focus left the box, the stage was resized, or Back or
    /// Escape came.
    void dismissed();

private:
    QWidget *m_box;
};

} // namespace orvelin
