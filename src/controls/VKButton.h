#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// A key of an on-screen keyboard. Its label is never shortened unless that is asked for.
class VKButton final : public Button
{
    Q_OBJECT

public:
    explicit VKButton(QWidget *parent = nullptr);

    void setTruncateLabel(bool truncate) { m_truncateLabel = truncate; }

private:
    void paintContent(QPainter &painter, const QRect &rect) override;

    bool m_truncateLabel = false;
};

} // namespace orvelin
