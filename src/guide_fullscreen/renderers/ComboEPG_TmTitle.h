#pragma once

#include "guide/GuideRow.h"
#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A programme of a day: start, title, and the live or rank picture. For a RowModel<GuideRow>.
class ComboEPG_TmTitle final : public GuideRenderer
{
public:
    ComboEPG_TmTitle(InfoList &list, const RowSources &sources);

    enum class Icon { None, LiveIcon, LiveTimeShiftIcon, Rank };

    /// Both by the guide's clock, which a time shift moves.
    bool isAvailable(const GuideRow &row) const;
    Icon iconOf(const GuideRow &row) const;

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
