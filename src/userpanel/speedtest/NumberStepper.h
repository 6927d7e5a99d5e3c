#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// A number that Up and Down step, as do clicks on the upper and the lower half. Unlike JexSpinner
/// it leaves Left and Right to a row of controls. It stops no key.
class NumberStepper final : public Button
{
    Q_OBJECT

public:
    struct Range
    {
        int minimum;
        int maximum;
        int step;
        int initial;
    };

    explicit NumberStepper(const Range &range, QWidget *parent = nullptr);

    int value() const { return m_value; }
    QSize sizeHint() const override { return {58, 26}; }

signals:
    void change();

private:
    void paintContent(QPainter &painter, const QRect &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void onKeyDown(KeyEvent &event) override;
    void stepBy(int steps);

    const Range m_range;
    int m_value;
};

} // namespace orvelin
