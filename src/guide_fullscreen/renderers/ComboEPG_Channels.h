#pragma once

#include "guide_fullscreen/renderers/GuideRenderer.h"

namespace orvelin {

/// A channel of the strip: its number and logo. For the ChannelLineUp.
class ComboEPG_Channels final : public GuideRenderer
{
public:
    ComboEPG_Channels(InfoList &list, const RowSources &sources);

private:
    void paintRow(QPainter &painter, const QRect &rect, const QModelIndex &index,
                  RowState state) const override;
};

} // namespace orvelin
