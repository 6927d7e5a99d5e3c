#pragma once

#include "core/TwoButtonWindow.h"

namespace orvelin {

/// Asks whether a bookmark is to go; deleting it is up to the opener. A held Enter opens it, so the
/// first key-up on a button answers nothing. It takes itself off the stage after either answer.
class DeleteBookmarkNotification final : public TwoButtonWindow
{
    Q_OBJECT

public:
    DeleteBookmarkNotification();

    /// Call it once the window is on the stage. It puts the focus on No.
    void init(int bookmarkID);
    int bookmarkID() const { return m_bookmarkID; }

    Button *btnYes() const { return leftButton(); }
    Button *btnNo() const { return rightButton(); }

signals:
    void deleteBookmarkEvent();
    /// Follows every answer.
    void closeDialogEvent();

private:
    void onButtonKeyUp(Button &button, const KeyEvent &event) override;
    void closeDialog();

    int m_bookmarkID = -1;
    bool m_initLoad = true;
};

} // namespace orvelin
