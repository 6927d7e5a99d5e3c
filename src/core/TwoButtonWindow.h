#pragma once

#include "core/JexTitleWindow.h"

class QHBoxLayout;

namespace orvelin {

class KeyEvent;

/// A question that only one of its two buttons ends. Left and Right go to the other button, the
/// release of Enter clicks it, and no key gets past the window.
class TwoButtonWindow : public JexTitleWindow
{
    Q_OBJECT

protected:
    struct ButtonRow
    {
        const char *leftStyle;
        const char *rightStyle;
        QSize buttonSize;
        int gap = 20;
    };

    TwoButtonWindow();

    Button *leftButton() const { return m_left; }
    Button *rightButton() const { return m_right; }
    /// The two buttons in a centred row, for the subclass's layout to take. Call it once.
    QHBoxLayout *makeButtonRow(const ButtonRow &look) const;

    /// The event has been consumed already.
    virtual void onButtonKeyUp(Button &button, const KeyEvent &event);

private:
    void onKeyDown(KeyEvent &event);

    Button *m_left;
    Button *m_right;
};

} // namespace orvelin
