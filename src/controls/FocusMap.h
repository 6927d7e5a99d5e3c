#pragma once

#include <QList>

#include <concepts>
#include <functional>

class QWidget;

namespace orvelin {

class KeyEvent;

/// Where the arrow keys take the focus, as a table:
///
///     m_focusMap = {
///         {.from = input, .left = opener, .right = opener, .down = {btnSave, btnClose}},
///         {.from = btnClose, .left = btnSave, .up = [this] { return group.selection(); }},
///     };
///
/// What the table does not say, Up and Down go to the previous and the next stop, and Left and
/// Right nowhere. The widgets must outlive the map.
class FocusMap final
{
public:
    enum Step { Stay, Previous, Next };

    class To
    {
    public:
        To(Step step);
        /// Even while it is disabled.
        To(QWidget *widget);
        /// The first that is enabled and visible; nowhere when none is.
        To(std::initializer_list<QWidget *> candidates);
        /// Decided at the key press; null for nowhere.
        template <std::invocable Choice>
        To(Choice choice)
            : m_resolve([choice](QWidget *) -> QWidget * { return choice(); })
        {}

        QWidget *resolve(QWidget *from) const { return m_resolve(from); }

    private:
        std::function<QWidget *(QWidget *from)> m_resolve;
    };

    struct Row
    {
        /// The row also serves the widgets inside this one.
        QWidget *from = nullptr;
        To left = Stay;
        To right = Stay;
        To up = Previous;
        To down = Next;
        /// In a text field, an arrow moves the caret for as long as that can move.
        bool caretFirst = true;
    };

    FocusMap() = default;
    FocusMap(std::initializer_list<Row> rows)
        : m_rows(rows)
    {}

    void add(const Row &row) { m_rows.append(row); }

    /// Moves the focus for a key-down and says whether it did; stopping the key is up to the
    /// caller. A combo box keeps its keys while its list is open.
    bool apply(const KeyEvent &event) const;

private:
    Row rowFor(QWidget *widget) const;

    QList<Row> m_rows;
};

} // namespace orvelin
