#pragma once

#include <QTabBar>

namespace orvelin {

/// Tabs that share the width equally, each with its picture above its caption, since five of them
/// side by side leave no room for both in one line.
class PanelTabBar final : public QTabBar
{
    Q_OBJECT

public:
    explicit PanelTabBar(QWidget *parent = nullptr);

private:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace orvelin
