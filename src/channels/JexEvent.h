#pragma once

#include <QDateTime>

namespace orvelin {

/// A click on a channel of the bar. The bar fills only `channelID` and `initial`.
struct JexEvent
{
    int channelID = 0;
    int dateEPG = -1;
    int tvListingID = -1;
    QString tvProgramTitle{};
    QDateTime timerDateTime{};
    /// The click is the automatic one at start-up.
    bool initial = false;
};

} // namespace orvelin
