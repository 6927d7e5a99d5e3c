#pragma once

#include "controls/ToggleControl.h"

namespace orvelin {

/// Made by a RadioButtonGroup. Left and Right move the choice, and the focus with it, within the
/// group; no key is stopped. It asks for 100 more than the width of its label.
class JexRadioButton final : public ToggleControl
{
    Q_OBJECT

public:
    explicit JexRadioButton(const QString &label = {}, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    /// Asks for no more room than picture and label take, for rows that are short of it.
    void setCompact(bool compact);

private:
    QRectF pictureRect() const override;
    void onKeyDown(KeyEvent &event) override;

    bool m_compact = false;
};

} // namespace orvelin
