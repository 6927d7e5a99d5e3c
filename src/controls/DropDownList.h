#pragma once

#include <QListWidget>

namespace orvelin {

class Stage;

/// The open list of a JexCombobox. It lies on the stage above everything, is no pop-up and never
/// takes the focus.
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
    /// The pointer was pressed elsewhere, the focus left the box, or the stage was resized.
    void dismissed();

private:
    QWidget *m_box;
};

} // namespace orvelin
