/*
 * Lists the player's last items and plays the chosen one. The rows are read afresh on each enter
 * and not followed in between, so later changes show on the next visit.
 */
#include "guide_web/tabs/LastViewedTab.h"

#include "guide/History.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/PanelPlayback.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/base/Texts.h"
#include "player/PlaybackState.h"

namespace orvelin {

LastViewedTab::LastViewedTab(PanelContext &panel, PanelPlayback &playback)
    : PanelTab(panel)
{
    addListingColumns();
    Texts::follow(this, [this] { grid().setEmptyMessage(qtTrId("epg.noLastViewed")); });

    // Shared by clicks and keys; without a selection it does nothing. It holds a reference, so the
    // playback object must outlive this tab's connections.
    const auto play = [this, &playback] {
        if (const auto row = grid().selectedRow())
            playback.playListedRow(*row, GlobalConsts::MISCPARS_CLICKTYPE_LAST_ITEM);
    };
    connect(&grid(), &InfoGrid::itemClick, this, play);
    onKeyDown(&grid(), GuideController::MENU_CONTEXT_EPG_LVI);
    handleGridKeys(play);
}

void LastViewedTab::enter()
{
    grid().setRows(History::rows(panel().guide.playerState.lastItems()));
    takeFocus();
}

void LastViewedTab::applyMetrics(const PanelMetrics &metrics)
{
    PanelTab::applyMetrics(metrics);
    // One width for each listing column, as the grid ignores a list of another length.
    grid().setColumnWidths({kLogoColumn, metrics.dateColumn, InfoGrid::ColumnWidth::percent(100)});
}

} // namespace orvelin
