#pragma once

#include "platform/ui/Skin.h"

#include <QAbstractButton>
#include <QAnyStringView>

namespace orvelin {

class KeyEvent;

/// A push button in the look of its style. Space presses it; what Enter does is up to its form.
///
/// Besides its box and "color" it reads "overColor", "selectedColor" with "selectedTextColor", and
/// "focusFillColor" with "focusTextColor". A label that is too long gets a smaller type before it
/// gets an ellipsis.
class Button : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &text, QWidget *parent = nullptr);
    Button(const QString &text, QAnyStringView styleName, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

    /// Draws the icon and the label. The painter's pen has the text colour of the present state.
    virtual void paintContent(QPainter &painter, const QRect &rect);

    /// The button's own keys; they are seen before any listener's.
    virtual void onKeyDown(KeyEvent &event);
    virtual void onKeyUp(KeyEvent &event);

    /// The button's font, made smaller as far as need be and legible for the label to fit.
    QFont fontFitting(QSize room, int textFlags) const;
};

} // namespace orvelin
