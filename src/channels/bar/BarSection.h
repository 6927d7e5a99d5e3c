#pragma once

#include <QWidget>

class QHBoxLayout;

namespace orvelin {

/// One of the bar's three boxes: a centred row of controls on the vertical gradient that its style
/// gives as "gradientColors".
class BarSection final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 62;

    explicit BarSection(int width, QWidget *parent = nullptr);

    QHBoxLayout *row() const { return m_row; }

private:
    void paintEvent(QPaintEvent *event) override;

    QHBoxLayout *m_row;
};

} // namespace orvelin
