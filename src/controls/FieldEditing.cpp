#include "controls/FieldEditing.h"

#include "platform/ui/Focus.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QEvent>

namespace orvelin::FieldEditing {

bool mayEdit(const QEvent &event)
{
    // The middle button pastes the selection.
    return event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod
           || event.type() == QEvent::MouseButtonRelease;
}

void followFocus(QWidget *field)
{
    Stage *stage = Stage::current();
    if (!stage)
        return;
    const auto recolor = [field, shown = false]() mutable {
        if (shown == Focus::isShownOn(field))
            return;
        shown = !shown;
        Style::set(field, "contentColor",
                   shown ? Style::of(field).value("focusFieldTextColor") : QVariant());
    };
    QObject::connect(&stage->focus(), &FocusManager::shownOnChanged, field, recolor);
}

} // namespace orvelin::FieldEditing
