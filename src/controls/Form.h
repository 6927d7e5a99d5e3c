#pragma once

#include "controls/FocusMap.h"
#include "controls/FormKeys.h"
#include "controls/KeyboardField.h"
#include "controls/MessageLine.h"
#include "core/JexTitleWindow.h"

#include <QPointer>

class QGridLayout;

namespace orvelin {

class KeyEvent;

/// The base of the dialogs that are filled in with a remote control. It stays in the middle of the
/// stage, and when it is given the focus it hands that on to the control that had it last.
///
/// A subclass adds its rows from top to bottom, sets its focus map and its size, and connects
/// closeRequested(), usually to closeForm().
class Form : public JexTitleWindow
{
    Q_OBJECT

public:
    ~Form() override;

    /// Leaves the stage, to be deleted later.
    void closeForm();

protected:
    explicit Form(QWidget *parent = nullptr);

    /// Three columns: captions, fields, keyboard openers.
    QGridLayout *grid() const { return m_grid; }

    /// Enter on its opener opens the keyboard, and no key-up gets past the opener.
    KeyboardField *addField(const QString &caption, KeyboardField::Kind kind = KeyboardField::Full);
    MessageLine *addMessageLine();
    /// Across the whole width, or from the column of the fields on.
    void addRow(QWidget *widget, int firstColumn = 0);
    void addRow(QLayout *layout, int firstColumn = 0);
    /// A centred row at the foot of the form. Enter clicks them, and by default no key-up gets
    /// past them.
    void addButtons(std::initializer_list<QAbstractButton *> buttons,
                    FormKeys::OtherKeyUps others = FormKeys::OtherKeyUps::Stop);

    void setFocusMap(FocusMap map) { m_focusMap = std::move(map); }
    const FocusMap &focusMap() const { return m_focusMap; }
    /// For the keyboards of all fields.
    void setKeyboardFontSize(int size);

    /// Follows the focus map and stops the key; typing goes on. Not called while the form is
    /// hidden.
    virtual void onKeyDown(KeyEvent &event);
    /// Stops the key; Back, Escape, Search and Menu raise closeRequested().
    virtual void onKeyUp(KeyEvent &event);

private:
    int nextRow() const;
    void followFocus(QWidget *holder);

    QGridLayout *m_grid;
    FocusMap m_focusMap;
    QPointer<QWidget> m_lastFocus;
    QMetaObject::Connection m_focusWatch;
};

} // namespace orvelin
