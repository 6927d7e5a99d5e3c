#pragma once

#include "core/stores/UnsavedChangeListener.h"

#include <optional>

namespace orvelin {

/// Tells the user, in a message box and once a run, that a change they made could not be stored,
/// and why. The values stay in force for the run.
class UnsavedChangeNotice final : public UnsavedChangeListener
{
public:
    void changeNotSaved(const SaveResult &result) override;

    /// Keeps the box back, as while the start-up opens screens that would cover it.
    void hold();
    /// Shows what was kept back.
    void release();

    /// The text of the box for this result.
    static QString textFor(const SaveResult &result);

private:
    void show(const SaveResult &result);

    bool m_shown = false;
    bool m_held = false;
    std::optional<SaveResult> m_waiting;
};

} // namespace orvelin
