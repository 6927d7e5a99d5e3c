#pragma once

#include "platform/base/Timer.h"

#include <QPointer>

class QWidget;

namespace orvelin {

class Label;
class Stage;

/// The description of the programme under the pointer, shown left of the panel and touching it.
class DescriptionTip final
{
public:
    static constexpr auto kShowTime = 10s;

    DescriptionTip(Stage &stage, const QWidget &panel);
    ~DescriptionTip();
    Q_DISABLE_COPY_MOVE(DescriptionTip)

    void setFontSize(int size) { m_fontSize = size; }
    /// Level with `top` of the stage, as far as it fits. A blank text only hides the last one.
    void show(const QString &description, int top);
    void hide();

private:
    Stage &m_stage;
    const QWidget &m_panel;
    int m_fontSize = 14;
    QPointer<Label> m_label;
    Timer m_hideTimer{Timer::SingleShot, kShowTime, [this] { hide(); }};
};

} // namespace orvelin
