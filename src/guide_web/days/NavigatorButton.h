#pragma once

#include "platform/ui/Button.h"

namespace orvelin {

/// One button of the day navigator: a glyph on a gradient, as strong as the style's "fillAlpha".
/// After a click it stays dimmed until the pointer leaves or it is disabled or enabled.
class NavigatorButton final : public Button
{
    Q_OBJECT

public:
    explicit NavigatorButton(const char *glyph, QWidget *parent = nullptr);

private:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void onKeyDown(KeyEvent &event) override;
    void setDimmed(bool dimmed);

    const char *m_glyph;
    bool m_dimmed = false;
};

} // namespace orvelin
