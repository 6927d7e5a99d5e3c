#pragma once

#include "platform/base/Timer.h"

#include <QPointer>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

namespace orvelin {

class Label;

/// Shows QWidget::toolTip() and the Qt::ToolTipRole of item views as plain text inside the stage.
class ToolTips final
{
public:
    using Factory = std::function<Label *()>;

    explicit ToolTips(QWidget &stage)
        : m_stage(stage)
    {}

    /// Makes the label of each tip; by default a plain one. Its style name becomes "toolTip".
    void setFactory(Factory factory) { m_factory = std::move(factory); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// How long the pointer must rest before a tip shows, and how long that stays. Until this is
    /// called the first is Qt's own and the second has no limit.
    void setDelays(std::chrono::milliseconds show, std::chrono::milliseconds hide);
    std::optional<std::chrono::milliseconds> showDelay() const { return m_showDelay; }

    /// Beside a point of the stage, until the pointer leaves the widget, or a key or button is
    /// pressed.
    void show(const QString &text, QPoint position);
    void hide();

    /// Is shown every event of the stage's widgets; true when it has dealt with it.
    bool observe(QWidget *widget, const QEvent &event);

private:
    QWidget &m_stage;
    Factory m_factory;
    QPointer<Label> m_tip;
    QPointer<QWidget> m_source;
    bool m_enabled = true;
    std::optional<std::chrono::milliseconds> m_showDelay;
    Timer m_hideTimer{Timer::SingleShot, 0ms, [this] { hide(); }};
};

} // namespace orvelin
