#include "platform/ui/Stage.h"

#include "platform/ui/Downscale.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace orvelin {
namespace {

Stage *currentStage = nullptr;

} // namespace

Stage::Stage(qreal scaleFactor)
    : m_scaleFactor(scaleFactor)
{
    currentStage = this;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    Style::apply(this);
    Downscale::install(this);
    qApp->installEventFilter(this);
}

Stage::~Stage()
{
    qApp->removeEventFilter(this);
    // The screens go while the stage is whole, because their destructors may still ask it things.
    while (!m_popUps.all().isEmpty())
        delete m_popUps.all().constLast();
    while (auto *child = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    if (currentStage == this)
        currentStage = nullptr;
}

Stage *Stage::current()
{
    return currentStage;
}

void Stage::setContent(QWidget *content)
{
    if (m_content && m_content != content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    content->setGeometry(rect());
    content->lower();
    content->show();
}

KeyEvent Stage::sendKey(KeyEvent::Type type, Key key)
{
    return m_keys.route(KeyEvent(type, key));
}

KeyEvent Stage::raiseKey(KeyEvent::Type type, Key key)
{
    return m_keys.raise(KeyEvent(type, key));
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        m_idlePointer.observeWindow(*event);
        observePointer(*event);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;

    if (m_idlePointer.swallows(*event))
        return true;
    m_focus.observe(widget, *event);
    if (m_toolTips.observe(widget, *event))
        return true;

    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_keys.route(*static_cast<QKeyEvent *>(event));
        event->accept();
        return true;
    case QEvent::ContextMenu:
        // Qt's menus are windows of their own that no remote control could work.
        return true;
    default:
        return false;
    }
}

// The window sees each pointer event once; widgets see it only with tracking, and then repeatedly.
void Stage::observePointer(const QEvent &event)
{
    const auto position = [&] { return static_cast<const QMouseEvent &>(event).pos(); };
    if (event.type() == QEvent::MouseMove) {
        emit pointerMoved(position());
    } else if (event.type() == QEvent::MouseButtonPress) {
        m_focus.setIndicatorShown(false);
        emit pointerPressed(childAt(position()), position());
    }
}

// Qt calls this when the holder of the focus is hidden or disabled; the focus is to stay.
bool Stage::focusNextPrevChild(bool)
{
    return true;
}

void Stage::resizeEvent(QResizeEvent *)
{
    if (m_content)
        m_content->setGeometry(rect());
    emit resized();
}

void Stage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        emit activeChanged(isActiveWindow());
    } else if (event->type() == QEvent::WindowStateChange && m_fullScreen != isFullScreen()) {
        m_fullScreen = isFullScreen();
        emit fullScreenChanged(m_fullScreen);
    }
    QWidget::changeEvent(event);
}

void Stage::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(event->rect(), Qt::black);
}

} // namespace orvelin
