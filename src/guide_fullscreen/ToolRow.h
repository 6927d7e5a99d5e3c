#pragma once

#include "guide_fullscreen/GuideParts.h"

#include <QWidget>

class QAbstractButton;

namespace orvelin {

class GuideList;
class KeyEvent;
class TextInput;

/// The row above the search or the now-on list: a text field, its keyboard button and further
/// controls. Left and Right walk along it, and from its ends go on to the focus ring.
class ToolRow final : public QWidget
{
    Q_OBJECT

public:
    struct Captions
    {
        /// Heads the on-screen keyboard and stands in the empty field.
        const char *captionID;
        /// The keyboard's execute key; without it that key only closes the keyboard.
        const char *executeID = nullptr;
    };

    ToolRow(GuideParts &parts, GuideList &list, const Captions &captions);

    /// A plain control heeds the busy state and keeps most keys to itself; a free one does neither.
    enum class Manner { Plain, Free };
    void add(QAbstractButton *control, Manner manner = Manner::Plain);

    void setControlsEnabled(bool enabled);

    TextInput *const field;
    QAbstractButton *const keyboardButton;

signals:
    /// By typing or on the on-screen keyboard.
    void textChanged();
    /// The keyboard's execute key, or Enter in the field in a page, where there is a real keyboard.
    void executed();

private:
    void onFieldKeyDown(KeyEvent &event);
    void onControlKeyDown(KeyEvent &event, QAbstractButton *control, Manner manner);
    bool step(QWidget *from, int direction);
    void openKeyboard();

    GuideParts &m_parts;
    GuideList &m_list;
    const Captions m_captions;
    QList<QWidget *> m_controls;
};

} // namespace orvelin
