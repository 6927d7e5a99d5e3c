#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// A button whose centred label wraps over several lines.
class MLButton final : public Button
{
    Q_OBJECT

public:
    using Button::Button;

    QSize sizeHint() const override { return {140, 42}; }

private:
    void paintContent(QPainter &painter, const QRect &rect) override;
};

} // namespace orvelin
