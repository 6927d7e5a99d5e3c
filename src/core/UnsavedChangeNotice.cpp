/*
 * Turns failed saves into at most one warning box for each notice object. changeNotSaved() shows
 * the box at once or, between hold() and release(), keeps the result for release() to show. Both
 * ways end in show(), where m_shown stops a second box.
 */
#include "core/UnsavedChangeNotice.h"

#include "core/AlertDialog.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"

namespace orvelin {
namespace {

QString reasonFor(const SaveResult &result)
{
    switch (result.problem()) {
    case SaveResult::Problem::Full:
        return qtTrId("store.notSaved.full");
    case SaveResult::Problem::ReadOnly:
        return qtTrId("store.notSaved.readOnly");
    case SaveResult::Problem::NotAFile:
        return qtTrId("store.notSaved.notAFile");
    case SaveResult::Problem::Unreadable:
        return qtTrId("store.notSaved.unreadable").arg(result.reason());
    case SaveResult::Problem::None:
    case SaveResult::Problem::Other:
        break;
    }
    return qtTrId("store.notSaved.other").arg(result.reason());
}

} // namespace

void UnsavedChangeNotice::changeNotSaved(const SaveResult &result)
{
    if (m_held) {
        // The first result kept is the one shown later; further ones are dropped.
        if (!m_shown && !m_waiting)
            m_waiting = result;
        return;
    }
    show(result);
}

void UnsavedChangeNotice::hold()
{
    // A flag and not a count: one release() ends any number of holds.
    m_held = true;
}

void UnsavedChangeNotice::release()
{
    m_held = false;
    // The exchange empties m_waiting, so a second release() has nothing to show.
    if (const std::optional<SaveResult> waiting = std::exchange(m_waiting, std::nullopt))
        show(*waiting);
}

void UnsavedChangeNotice::show(const SaveResult &result)
{
    // Once is enough: every later change of the run meets the same disk.
    if (std::exchange(m_shown, true))
        return;
    // m_shown is set by now, so a save that fails while the box is open adds no other.
    AlertDialog::showWarning(textFor(result));
}

QString UnsavedChangeNotice::textFor(const SaveResult &result)
{
    return qtTrId("store.notSaved") + u"\n\n"_s + reasonFor(result) + u'\n'
           + qtTrId("store.notSaved.folder").arg(result.folder());
}

} // namespace orvelin
