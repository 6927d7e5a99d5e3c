#pragma once

#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A day of the archive with its weekday. For a RowModel<QDate>.
class ComboEPG_Dates final : public GuideRenderer
{
public:
    ComboEPG_Dates(InfoList &list, const RowSources &sources);

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
