#pragma once

#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A programme on air: logo, start, title and how much has run. For a RowModel<NowOnRow>.
class ComboEPG_LogoTmTitle final : public GuideRenderer
{
public:
    ComboEPG_LogoTmTitle(InfoList &list, const RowSources &sources);

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
