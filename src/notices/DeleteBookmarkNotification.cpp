/*
 * Asks whether a bookmark is to be deleted and reports a Yes by signal; either button closes the
 * window. init() has to follow construction, as it sets the bookmark's id, the focus and the guard
 * against a stray key release.
 */
#include "notices/DeleteBookmarkNotification.h"

#include "core/PopUpUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

#include <utility>

namespace orvelin {

namespace {

constexpr QSize kSize{320, 126};
constexpr QSize kButtonSize{60, 30};
constexpr QMargins kMargins{12, 0, 12, 12};

} // namespace

DeleteBookmarkNotification::DeleteBookmarkNotification()
{
    Style::setName(this, "logoutScreen");
    setTitle(qtTrId("alert.header.bookmarks"));
    resize(kSize);
    btnYes()->setText(qtTrId("settings.yes"));
    btnNo()->setText(qtTrId("settings.no"));

    auto *tMessage = new Label({}, "notificationTextHalo");
    tMessage->setWordWrap(true);
    tMessage->setHtml(qtTrId("bmk.delete"));

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addWidget(tMessage, 1);
    column->addLayout(makeButtonRow({"redButton", "blueButton", kButtonSize}));

    connect(btnYes(), &Button::clicked, this, [this] {
        // Sent before the window is closed and removed, while its state is still there for the
        // receivers.
        emit deleteBookmarkEvent();
        closeDialog();
    });
    connect(btnNo(), &Button::clicked, this, &DeleteBookmarkNotification::closeDialog);
}

void DeleteBookmarkNotification::init(int bookmarkID)
{
    m_bookmarkID = bookmarkID;
    m_initLoad = true;
    followStageResizes();
    // With the focus on No, an unthinking Enter deletes nothing.
    Focus::set(btnNo());
    Focus::showIndicator();
}

void DeleteBookmarkNotification::onButtonKeyUp(Button &button, const KeyEvent &event)
{
    // Drops the first release after init(), such as that of the Enter that opened the window,
    // which would otherwise reach the focused button.
    if (!std::exchange(m_initLoad, false))
        TwoButtonWindow::onButtonKeyUp(button, event);
}

void DeleteBookmarkNotification::closeDialog()
{
    emit closeDialogEvent();
    PopUpUtils::removePopUp(this);
}

} // namespace orvelin
