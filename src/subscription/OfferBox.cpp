#include "subscription/OfferBox.h"

#include "controls/JexRadioButton.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace orvelin {
namespace {

constexpr QMargins kMargins(12, 7, 8, 6);
constexpr int kGap = 4;
constexpr qreal kOutline = 2;

} // namespace

OfferBox::OfferBox(JexRadioButton *button, QWidget *parent)
    : QWidget(parent)
    , radio(button)
    , description(new Label({}, "offerDescription"))
{
    Style::setName(this, "boxBlank");
    Style::setName(radio, "offerName");
    // The cards of a row share its width evenly, whatever they say.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    radio->setCompact(true);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    description->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(kGap);
    column->addWidget(radio, 0, Qt::AlignLeft);
    column->addWidget(description, 1);

    connect(radio, &JexRadioButton::toggled, this, qOverload<>(&QWidget::update));
    hide();
}

bool OfferBox::canBeChosen() const
{
    return !isHidden() && isEnabledTo(parentWidget());
}

void OfferBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void OfferBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    Focus::set(radio);
    emit clicked();
}

void OfferBox::paintEvent(QPaintEvent *)
{
    if (!radio->isSelected())
        return;
    const Style style = Style::of(this);
    const qreal inset = kOutline / 2;
    const qreal radius = style.number("cornerRadius") - inset;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style.color("outlineColor"), kOutline));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace orvelin
