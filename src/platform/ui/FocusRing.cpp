#include "platform/ui/FocusRing.h"

#include "platform/ui/Style.h"

#include <QPainter>

namespace orvelin {

FocusRing::FocusRing(QWidget *host)
    : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FocusRing::surround(QWidget *target)
{
    m_target = target;
    if (!target) {
        hide();
        return;
    }
    const int thickness = qCeil(Style::of(target).number("focusThickness"));
    setGeometry(QRect(target->mapTo(parentWidget(), QPoint()), target->size())
                    .adjusted(-thickness, -thickness, thickness, thickness));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!m_target)
        return;
    const Style style = Style::of(m_target);
    if (const Skin *skin = style.skin("focusSkin")) {
        QPainter painter(this);
        skin->paint(painter, rect(), style, SkinState::of(m_target));
    }
}

} // namespace orvelin
