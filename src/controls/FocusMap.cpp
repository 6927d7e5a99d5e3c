#include "controls/FocusMap.h"

#include "controls/JexCombobox.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvelin {
namespace {

bool movesCaret(const QWidget *widget, Key key)
{
    if (!Keys::isTextEntry(widget) || !widget->isEnabled())
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        return (key == Key::Left && line->cursorPosition() > 0)
               || (key == Key::Right && line->cursorPosition() < line->text().size());
    }
    const auto *area = qobject_cast<const QPlainTextEdit *>(widget);
    return area
           && area->textCursor().movePosition(key == Key::Left    ? QTextCursor::Left
                                              : key == Key::Right ? QTextCursor::Right
                                              : key == Key::Up    ? QTextCursor::Up
                                                                  : QTextCursor::Down);
}

} // namespace

FocusMap::To::To(Step step)
    : m_resolve([step](QWidget *from) {
        return step == Stay ? nullptr : step == Next ? Focus::after(from) : Focus::before(from);
    })
{}

FocusMap::To::To(QWidget *widget)
    : m_resolve([widget](QWidget *) { return widget; })
{}

FocusMap::To::To(std::initializer_list<QWidget *> candidates)
    : m_resolve([widgets = QList(candidates)](QWidget *) {
        const auto usable = std::ranges::find_if(widgets, [](const QWidget *widget) {
            return widget->isEnabled() && widget->isVisible();
        });
        return usable == widgets.end() ? nullptr : *usable;
    })
{}

bool FocusMap::apply(const KeyEvent &event) const
{
    QWidget *from = event.target();
    const Key key = event.key();
    if (!from || !event.isDown() || !isArrow(key))
        return false;
    if (const JexCombobox *box = JexCombobox::around(from); box && box->isOpen())
        return false;

    const Row row = rowFor(from);
    if (row.caretFirst && movesCaret(from, key))
        return false;

    const To &to = key == Key::Left    ? row.left
                   : key == Key::Right ? row.right
                   : key == Key::Up    ? row.up
                                       : row.down;
    QWidget *target = to.resolve(from);
    if (target)
        Focus::set(target);
    return target != nullptr;
}

FocusMap::Row FocusMap::rowFor(QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto row = std::ranges::find(m_rows, widget, &Row::from); row != m_rows.end())
            return *row;
    }
    return {};
}

} // namespace orvelin
