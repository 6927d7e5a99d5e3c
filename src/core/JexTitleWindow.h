#pragma once

#include "core/Panel.h"

namespace orvelin {

class Button;

/// The base of every pop-up form. The opener puts it on the stage's pop-up stack, which owns it.
class JexTitleWindow : public Panel
{
    Q_OBJECT

public:
    explicit JexTitleWindow(QWidget *parent = nullptr);

    /// The title bar has no close button at first.
    void setShowCloseButton(bool show);
    Button *closeButton() const { return m_closeButton; }

    /// Does nothing while the window is not on the stage.
    void positionScreenToCenter();

signals:
    /// The title bar's close button was used. The window does not close by itself.
    void closeRequested();

protected:
    /// From now on, centres the window whenever the stage is resized.
    void followStageResizes();

private:
    void fitCloseButton();

    Button *m_closeButton;
    QMetaObject::Connection m_followsStage;
};

} // namespace orvelin
