/*
 * Free functions over the pop-up stack that look up the current stage anew on each call and keep
 * no state. The listing functions and closeAllPopups() build on getAllPopups(), and each removal
 * goes through removePopUp().
 */
#include "core/PopUpUtils.h"

#include "core/overlays/JexCCScreen.h"
#include "platform/ui/Stage.h"

namespace orvelin::PopUpUtils {

QList<QWidget *> getAllPopups(bool onlyVisible)
{
    Stage *stage = Stage::current();
    if (!stage)
        return {};
    return onlyVisible ? stage->popUps().visible() : stage->popUps().all();
}

bool hasVisiblePopups()
{
    return !getAllPopups(true).isEmpty();
}

QWidget *getTopMostPopup()
{
    QList<QWidget *> popUps = getAllPopups(true);
    // The list runs from the bottom up, so with the captions taken out its last entry is the
    // topmost pop-up.
    popUps.removeIf([](const QWidget *popUp) { return qobject_cast<const JexCCScreen *>(popUp); });
    return popUps.isEmpty() ? nullptr : popUps.last();
}

QList<QWidget *> closeAllPopups()
{
    // The loop walks its own list, so removals from the stack do not disturb it.
    const QList<QWidget *> popUps = getAllPopups();
    for (QWidget *popUp : popUps)
        removePopUp(popUp);
    return popUps;
}

void removePopUp(QWidget *popUp)
{
    if (Stage *stage = Stage::current(); stage && popUp)
        stage->popUps().remove(popUp);
}

QString className(const QWidget *popUp)
{
    return popUp ? PopUpStack::className(popUp) : QString();
}

std::optional<QPoint> centeredPosition(const QWidget *widget)
{
    const Stage *stage = Stage::current();
    if (!stage || !widget->parentWidget() || !stage->isAncestorOf(widget))
        return std::nullopt;
    // On a stage 800 wide, a widget 200 wide gets x = 300, which mapFrom() turns into its parent's
    // coordinates.
    const QSize margins = stage->size() - widget->size();
    return widget->parentWidget()->mapFrom(stage,
                                           QPoint(margins.width() / 2, margins.height() / 2));
}

} // namespace orvelin::PopUpUtils
