#pragma once

#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A channel as its logo alone. For the ChannelLineUp.
class ComboEPG_Channels_lotra final : public GuideRenderer
{
public:
    ComboEPG_Channels_lotra(InfoList &list, const RowSources &sources);

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
