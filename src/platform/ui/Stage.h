#pragma once

#include "platform/ui/CursorStack.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/IdlePointer.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/PopUpStack.h"
#include "platform/ui/ToolTips.h"

#include <QWidget>

namespace orvelin {

/// The program's one window: a content widget that fills it, and the pop-ups above. All geometry is
/// in unscaled units. Keys that no screen stops end here: `Keys::onDown(stage, ...)`.
class Stage final : public QWidget
{
    Q_OBJECT

public:
    /// `scaleFactor` is the interface's, as Scale chose it.
    explicit Stage(qreal scaleFactor = 1);
    ~Stage() override;

    /// The stage that exists; null when none does.
    static Stage *current();

    /// For turning a figure given in screen pixels into stage units.
    qreal scaleFactor() const { return m_scaleFactor; }

    QWidget *content() const { return m_content; }
    /// Takes ownership; an earlier content is deleted later.
    void setContent(QWidget *content);

    PopUpStack &popUps() { return m_popUps; }
    FocusManager &focus() { return m_focus; }
    CursorStack &cursors() { return m_cursors; }
    IdlePointer &idlePointer() { return m_idlePointer; }
    ToolTips &toolTips() { return m_toolTips; }

    /// Routes a made-up key as if it had been pressed, and returns it as the listeners left it.
    KeyEvent sendKey(KeyEvent::Type type, Key key);
    /// Raises a key on the stage itself, as a device does with its remote control's keys: only the
    /// stage's listeners hear it, whatever has the focus.
    KeyEvent raiseKey(KeyEvent::Type type, Key key);
    /// See KeyRouter::openLayer.
    void openKeyLayer(QWidget &layer, std::function<void()> close)
    {
        m_keys.openLayer(layer, std::move(close));
    }

signals:
    void resized();
    void activeChanged(bool active);
    void fullScreenChanged(bool fullScreen);
    /// Anywhere over the stage, whichever widget lies under the pointer.
    void pointerMoved(QPoint position);
    void pointerPressed(QWidget *widget, QPoint position);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void observePointer(const QEvent &event);

    qreal m_scaleFactor;
    QPointer<QWidget> m_content;
    FocusManager m_focus{*this};
    PopUpStack m_popUps{*this};
    KeyRouter m_keys{m_focus, *this};
    CursorStack m_cursors;
    IdlePointer m_idlePointer{m_cursors, *this};
    ToolTips m_toolTips{*this};
    bool m_fullScreen = false;
};

} // namespace orvelin
