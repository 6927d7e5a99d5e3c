#pragma once

#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A search hit, bookmark or history row: logo, date and time, title. For a RowModel<GuideRow>.
class ComboEPG_LogoDttmTitle final : public GuideRenderer
{
public:
    ComboEPG_LogoDttmTitle(InfoList &list, const RowSources &sources);

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
