#include "core/JexTitleWindow.h"

#include "core/PopUpUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Stage.h"

namespace orvelin {

namespace {

constexpr int kSmallCloseButton = 16;
constexpr int kCloseButton = 20;

} // namespace

JexTitleWindow::JexTitleWindow(QWidget *parent)
    : Panel(parent)
    , m_closeButton(new Button({}, "titleCloseButton"))
{
    m_closeButton->setIcon(Icons::glyph("close"));
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setFixedSize(kSmallCloseButton, kSmallCloseButton);
    addToTitleBar(m_closeButton);
    m_closeButton->hide();
    connect(m_closeButton, &Button::clicked, this, &JexTitleWindow::closeRequested);
}

void JexTitleWindow::setShowCloseButton(bool show)
{
    m_closeButton->setVisible(show);
}

void JexTitleWindow::positionScreenToCenter()
{
    if (const auto position = PopUpUtils::centeredPosition(this)) {
        move(*position);
        fitCloseButton();
    }
}

void JexTitleWindow::followStageResizes()
{
    if (const Stage *stage = Stage::current(); stage && !m_followsStage) {
        m_followsStage =
            connect(stage, &Stage::resized, this, &JexTitleWindow::positionScreenToCenter);
    }
}

void JexTitleWindow::fitCloseButton()
{
    if (m_closeButton->isHidden())
        return;
    constexpr int room = kTitleBarHeight - 2;
    if (m_closeButton->height() > room)
        m_closeButton->setFixedSize(room, room);
    else if (m_closeButton->height() == kSmallCloseButton)
        m_closeButton->setFixedSize(kCloseButton, kCloseButton);
}

} // namespace orvelin
