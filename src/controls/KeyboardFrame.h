#pragma once

#include "controls/JexGroup.h"
#include "controls/KeyboardLayout.h"
#include "controls/VKButton.h"
#include "platform/base/Timer.h"
#include "platform/ui/Stage.h"

#include <QPointer>

#include <functional>

namespace orvelin {

class KeyboardMirror;
class Label;
class TextControl;

/// What the three on-screen keyboards share: a caption, a mirror of the text and the keys of a
/// layout. It edits the end of the bound control's text, key by key, and removes itself when it
/// closes. No key-up gets past it.
class KeyboardFrame : public JexGroup
{
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    /// Puts a new keyboard in the middle of the current stage, which owns it. Bind it next:
    /// `KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(…)`.
    template <typename Keyboard>
    static Keyboard *open()
    {
        return Stage::current()->popUps().create<Keyboard>(Modality::Modal);
    }

    /// Null when the layout has no such key.
    VKButton *key(QChar lowerCase) const;
    VKButton *key(KeyboardLayout::Role role) const;

    bool isUppercase() const { return m_uppercase; }

    /// Does nothing the second time.
    void closeKeyboardForm();

    Label *const textName;
    KeyboardMirror *const textEdit;

protected:
    enum class Masking { None, Delayed, Immediate };

    struct Binding
    {
        int fontSize = 0;
        /// A TextControl.
        QWidget *control = nullptr;
        QString caption;
        Masking masking = Masking::None;
        /// 0 for none.
        int maxChars = 0;
        Callback afterKey;
        Callback execute;
    };

    explicit KeyboardFrame(const KeyboardLayout &layout);

    void bind(Binding binding);

private:
    void paintEvent(QPaintEvent *event) override;
    TextControl *control() const;
    void onKeyDown(KeyEvent &event);
    void onKeyUp(KeyEvent &event);
    void use(const KeyboardLayout::Cap &cap);
    void edit(const QString &text, int revealed);
    void execute();
    void showCase(bool uppercase);
    void showText();

    const KeyboardLayout &m_layout;
    QList<VKButton *> m_keys;
    Binding m_binding;
    QPointer<QWidget> m_control;
    /// How many characters at the end of a password are still readable.
    int m_revealed = 0;
    Timer m_maskTimer;
    bool m_uppercase = false;
    bool m_enterPressedHere = false;
    bool m_finished = false;
};

} // namespace orvelin
