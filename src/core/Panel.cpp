#include "core/Panel.h"

#include "platform/base/Literals.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace orvelin {

namespace {

constexpr int kFrameWidth = 1;
constexpr QMargins kTitleMargins{10, 0, 4, 0};

} // namespace

Panel::Panel(QWidget *parent)
    : QWidget(parent)
    , m_titleBar(new QWidget(this))
    , m_titleLabel(new Label({}, "windowTitle", m_titleBar))
    , m_body(new QWidget(this))
{
    // A click on an empty spot is not meant for the video beneath.
    setAttribute(Qt::WA_NoMousePropagation);

    m_titleBar->setFixedHeight(kTitleBarHeight);
    auto *titleRow = new QHBoxLayout(m_titleBar);
    titleRow->setContentsMargins(kTitleMargins);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_titleLabel, 1);

    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(kFrameWidth, 0, kFrameWidth, kFrameWidth);
    column->setSpacing(0);
    column->addWidget(m_titleBar);
    column->addWidget(m_body, 1);
}

void Panel::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

QMargins Panel::insets()
{
    return {kFrameWidth, kTitleBarHeight, kFrameWidth, kFrameWidth};
}

void Panel::addToTitleBar(QWidget *control)
{
    m_titleBar->layout()->addWidget(control);
}

int Panel::titleWidth() const
{
    m_titleLabel->ensurePolished();
    return m_titleLabel->fontMetrics().horizontalAdvance(m_title);
}

bool Panel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
        if (const QString name = Style::of(this).text("titleStyleName"); !name.isEmpty())
            Style::setName(m_titleLabel, name);
    }
    return QWidget::event(event);
}

void Panel::paintEvent(QPaintEvent *)
{
    const Style style = Style::of(this);
    const qreal radius = style.number("cornerRadius");

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(0, 0, width(), kTitleBarHeight);
    painter.setOpacity(style.number("headerAlpha", 0.25));
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.color("borderColor", Qt::gray));
    painter.drawRoundedRect(rect(), radius, radius);
}

} // namespace orvelin
