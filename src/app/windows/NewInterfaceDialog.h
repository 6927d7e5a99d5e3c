#pragma once

#include "controls/RadioButtonGroup.h"
#include "core/JexTitleWindow.h"

namespace orvelin {

class KeyEvent;

struct NewInterfaceDialogCloseEvent
{
    /// As chosen, so it may be `GUI_STYLE_STB_TOUCH`.
    int GUIStyle = 0;
    int colorTheme = 0;
};

/// Asks a new subscriber which interface to use. It ends only by OK, with one of its two signals.
class NewInterfaceDialog final : public JexTitleWindow
{
    Q_OBJECT

public:
    NewInterfaceDialog();

    /// `previousStyle` and `colorTheme` are those that the program runs with.
    void setParams(int previousStyle, int styleToSelect, int colorTheme);
    void focusControls();

signals:
    /// The choice takes a restart.
    void restartPlayer(const orvelin::NewInterfaceDialogCloseEvent &event);
    void closeDialog(const orvelin::NewInterfaceDialogCloseEvent &event);

private:
    QWidget *makeRow(const QString &caption, const RadioButtonGroup &choices);
    void updateThemeRow();
    void onKeyDown(KeyEvent &event);
    void onKeyUp(KeyEvent &event);
    void finish();

    RadioButtonGroup m_rbgGUIStyle;
    RadioButtonGroup m_rbgColorTheme;
    QWidget *m_boxColorTheme = nullptr;
    int m_previousStyle = 0;
    int m_previousTheme = 0;
};

} // namespace orvelin
