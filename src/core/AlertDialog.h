#pragma once

#include "core/Panel.h"

#include <QIcon>

#include <optional>

namespace orvelin {

class AlertDialogForm;
class Button;
class KeyEvent;

/// The message box. It never blocks: connect to closed() to act on the answer.
///
///     connect(AlertDialog::showError(text), &AlertDialog::closed, this, &Login::focusPassword);
///
/// The pop-up stack owns it, and it outlives whoever showed it. Removed from the stack by someone
/// else, it goes without a signal. No key gets past it, and Back does not close it.
class AlertDialog final : public Panel
{
    Q_OBJECT

public:
    static constexpr int YES = 1;
    static constexpr int NO = 2;
    static constexpr int OK = 4;
    static constexpr int CANCEL = 8;
    static constexpr int NONMODAL = 0x8000;

    static constexpr int STYLE_WARNING = 1;
    static constexpr int STYLE_INFO = 2;
    static constexpr int STYLE_ERROR = 3;

    /// Shows plain `text` above every other pop-up and takes the focus. An unscaled interface
    /// centres the box over `parent`, a scaled one on the stage. Never null.
    static AlertDialog *show(int style = STYLE_INFO, const QString &text = {},
                             const QString &title = {}, int flags = OK,
                             const QWidget *parent = nullptr, const QIcon &icon = {},
                             int defaultButtonFlag = OK);

    /// With an OK button, under the usual title of each style.
    static AlertDialog *showError(const QString &text);
    static AlertDialog *showWarning(const QString &text);
    static AlertDialog *showInfo(const QString &text);

    /// The caption of the button `flag` in all boxes. Without a label the language's own is used.
    static void setLabel(int flag, const std::optional<QString> &label);
    static QString label(int flag);

    int alertStyle() const { return m_style; }
    QString text() const { return m_text; }
    int buttonFlags() const { return m_buttonFlags; }
    /// Null when the box has no such button.
    Button *button(int flag) const;

    void focusOKButton();

signals:
    /// `detail` is the flag of the chosen button. The box is hidden by now and is removed next.
    void closed(int detail);

private:
    AlertDialog(int style, const QString &text, const QString &title, int flags, const QIcon &icon);

    void listenTo(Button *button, int flag);
    void onButtonKeyUp(KeyEvent &event, int flag);
    void place(const QWidget *parent);
    void closeWith(int detail);

    int m_style;
    QString m_text;
    int m_buttonFlags;
    AlertDialogForm *m_form;
    bool m_closed = false;
};

} // namespace orvelin
