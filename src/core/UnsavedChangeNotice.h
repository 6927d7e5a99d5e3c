#pragma once

#include "core/stores/UnsavedChangeListener.h"

namespace orvelin {

/// Tells the user, in a message box and once a run, that a change they made could not be stored,
/// and why. The values stay in force for the run.
class UnsavedChangeNotice final : public UnsavedChangeListener
{
public:
    void changeNotSaved(const SaveResult &result) override;

    /// The text of the box for this result.
    static QString textFor(const SaveResult &result);

private:
    bool m_shown = false;
};

} // namespace orvelin
