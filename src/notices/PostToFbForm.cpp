/*
 * Lets the user post a snapshot with a message through a script function of the surrounding page.
 * initWithPars() and setImageData() fill the form; save() then asks for a bookmark through
 * saveFunc. Its guid comes back to onBookmarkSaved(), which builds the link and calls the page,
 * and the page's answer arrives in onPostToFbComplete(). The flag m_awaitsGuid ties these steps
 * together: only a guid that save() asked for, and that cancel() has not given up, is used.
 */
#include "notices/PostToFbForm.h"

#include "controls/FormKeys.h"
#include "controls/PictureButtons.h"
#include "controls/TextArea.h"
#include "controls/VirtualKeyboard.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/widgets/SmoothImage.h"
#include "notices/BookmarkLink.h"
#include "platform/base/Literals.h"
#include "platform/host/ScriptBridge.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QGridLayout>

#include <utility>

namespace orvelin {

namespace {

using namespace GlobalConsts;

constexpr QSize kSize{466, 486};
constexpr QSize kPreviewSize{426, 240};
constexpr int kPreviewFrame = 1;
constexpr int kMessageBoxHeight = 100;
constexpr QSize kPostSize{200, 30};
constexpr QSize kCancelSize{100, 30};
constexpr auto kPostFunction = "callFbFunc_v2"_L1;

void report(const QString &text, int style = AlertDialog::STYLE_INFO)
{
    AlertDialog::show(style, text, qtTrId("alert.header.facebook"));
}

QString failureText(int code, const QString &pageMessage)
{
    // The text always opens with the general error and the code in brackets. A login failure adds
    // its hint before the page's own message, and a failed image post adds the advice to try again
    // after it. A general exception gets neither.
    QString text = qtTrId("posttofb.error2") + u" (%1)."_s.arg(code);
    if (code == FB_LOGIN_FAILURE)
        text += u' ' + qtTrId("posttofb.error3");
    if (!pageMessage.isEmpty())
        text += " ["_L1 + pageMessage + u']';
    if (code == FB_IMGPOST_FAILURE)
        text += u' ' + qtTrId("posttofb.tryAgain");
    return text;
}

bool isCancelKey(Key key)
{
    return FormKeys::isCloseKey(key) || key == Key::M;
}

} // namespace

PostToFbForm::PostToFbForm(const CoreContext &core)
    : m_core(core)
    , m_imgSnapshot(new SmoothImage)
    , m_lMsg(new Label(qtTrId("posttofb.message"), "postToFbCaption"))
    , m_edMessage(new TextArea)
    , m_btnVKBookmarkTitle(new VirtualKeyboardButton)
    , m_btnYes(new Button(qtTrId("posttofb.btnPost"), "greenButton"))
    , m_btnNo(new Button(qtTrId("cancelLabel"), "yellowButton"))
{
    Style::setName(this, "postToFbStyle");
    Style::setName(body(), "bookmarkScreenBackground");
    setTitle(qtTrId("posttofb.title"));
    setShowCloseButton(true);
    resize(kSize);

    addPreview();
    addMessageBox();
    m_btnYes->setFixedSize(kPostSize);
    m_btnNo->setFixedSize(kCancelSize);
    addButtons({m_btnYes, m_btnNo}, FormKeys::OtherKeyUps::Pass);
    // The No button names itself as a second choice on both sides, because save() disables Yes.
    setFocusMap({
        {.from = m_edMessage, .caretFirst = false},
        {.from = m_btnYes, .left = m_btnNo, .right = m_btnNo},
        {.from = m_btnNo, .left = {m_btnYes, m_btnNo}, .right = {m_btnYes, m_btnNo}},
    });

    connect(m_btnYes, &Button::clicked, this, &PostToFbForm::save);
    connect(m_btnNo, &Button::clicked, this, &PostToFbForm::cancel);
    connect(this, &JexTitleWindow::closeRequested, this, &PostToFbForm::cancel);
}

QRectF PostToFbForm::previewRect(int scaleNdx, QSizeF mediaSize)
{
    // A 4:3 shape scaled into 426 by 240 becomes 320 by 240, and centring puts its left edge at
    // 53. The stretch mode takes the shape of the media; with an empty media size it fills the
    // whole preview, as do the remaining modes.
    QSizeF shape = kPreviewSize;
    if (scaleNdx == SCALE_MODE_4_3_NDX || scaleNdx == SCALE_MODE_ZOOM_NDX)
        shape = {4, 3};
    else if (scaleNdx == SCALE_MODE_STRETCH_NDX && !mediaSize.isEmpty())
        shape = mediaSize;

    QRectF preview({}, shape.scaled(kPreviewSize, Qt::KeepAspectRatio));
    preview.moveCenter(QRectF({}, kPreviewSize).center());
    return preview;
}

void PostToFbForm::initWithPars(const BookmarkPars &pars)
{
    // Kept for save(), which puts it into the bookmark request.
    m_streamTime = pars.streamTime;
    m_edMessage->setPlainText(pars.playingItem.title);
    m_edMessage->moveCursor(QTextCursor::End);
    Focus::set(m_btnYes);
    Focus::showIndicator();
}

void PostToFbForm::setImageData(int scaleNdx, QSizeF mediaSize, const Snapshot &snapshot)
{
    // Name and ID are only stored here; they go to the page along with the text once the bookmark
    // exists.
    m_imageName = snapshot.name;
    m_imageID = snapshot.id;
    // Data that cannot be decoded gives a null picture, and the form goes on without one.
    m_imgSnapshot->setSource(QPixmap::fromImage(QImage::fromData(snapshot.picture)));
    // The holder is one pixel larger on every side, so a 4:3 picture ends up at 54, 1.
    m_imgSnapshot->setGeometry(
        previewRect(scaleNdx, mediaSize).translated(kPreviewFrame, kPreviewFrame).toRect());
}

void PostToFbForm::onBookmarkSaved(const QString &guid)
{
    // Clearing the flag while reading it means that one save leads to at most one post, even if a
    // second guid arrives.
    if (!std::exchange(m_awaitsGuid, false))
        return;
    const QString text = m_edMessage->toPlainText() + qtTrId("posttofb.link") + u' '
                         + bookmarkLink(m_core.host.configuration().links.bookmarkPage, guid);
    ScriptBridge *page = m_core.host.scriptBridge();
    // A page without the function and a call that fails are reported alike.
    if (!page->hasFunction(kPostFunction)
        || !page->call(kPostFunction, {text, m_imageName, m_imageID}))
        report(qtTrId("posttofb.error1") + " (EI1)"_L1, AlertDialog::STYLE_ERROR);
}

void PostToFbForm::onPostToFbComplete(int code, const Value &result)
{
    m_core.busy.hideGlobalSplash();
    // The form ends before its message shows, or the opener would take the focus from the message.
    switch (code) {
    case FB_IMGPOST_SUCCESS:
        // Success raises its own event, whereas the failures below go through cancel() and so
        // reach the opener as a cancelled post.
        emit postToFbEvent();
        closeForm();
        report(qtTrId("posttofb.loaded"));
        break;
    case FB_IMGPOST_FAILURE:
    case FB_LOGIN_FAILURE:
    case FB_GENERAL_EXCEPTION:
        cancel();
        report(failureText(code, result[u"error"_s][u"message"_s].toString()));
        break;
    // A code without a case lowers the splash but leaves the form open.
    default:
        break;
    }
}

void PostToFbForm::onKeyDown(KeyEvent &event)
{
    // These keys act on release, in onKeyUp(), so their press is let through untouched.
    if (isCancelKey(event.key()))
        return;
    event.stopImmediatePropagation();
    focusMap().apply(event);
}

void PostToFbForm::onKeyUp(KeyEvent &event)
{
    event.stopImmediatePropagation();
    // M is both a cancel key and a letter; released in the message box, it counts as typing. A key
    // that was pressed elsewhere, such as one still held down when the form opened, does not
    // cancel either.
    const bool typed = event.key() == Key::M && event.target() == m_edMessage;
    if (isCancelKey(event.key()) && !typed && !event.wasPressedElsewhere()) {
        event.preventDefault();
        cancel();
    }
}

void PostToFbForm::addPreview()
{
    auto *hbImgHolder = new QWidget;
    Style::setName(hbImgHolder, "SettingsBoxContent");
    // 426 by 240 with a frame of 1 on every side makes 428 by 242.
    hbImgHolder->setFixedSize(kPreviewSize.grownBy(QMargins() + kPreviewFrame));
    // The picture is in no layout, because setImageData() places it by its geometry.
    m_imgSnapshot->setParent(hbImgHolder);
    addRow(hbImgHolder);

    auto *note = new Label(qtTrId("posttofb.note"), "postToFbNote");
    note->setWordWrap(true);
    addRow(note);
}

void PostToFbForm::addMessageBox()
{
    auto *box = new QWidget;
    Style::setName(box, "SettingsBoxContent");
    box->setFixedHeight(kMessageBoxHeight);
    Style::setName(m_edMessage, "roundedCorners");
    // The editor takes the height left over in the box instead of asking for its own.
    m_edMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(m_lMsg, 0, 0, 1, 2);
    layout->addWidget(m_edMessage, 1, 0);
    layout->addWidget(m_btnVKBookmarkTitle, 1, 1, Qt::AlignTop);
    layout->setRowStretch(1, 1);
    addRow(box);

    FormKeys::clickOnEnter({m_btnVKBookmarkTitle}, FormKeys::OtherKeyUps::Pass);
    connect(m_btnVKBookmarkTitle, &Button::clicked, this, [this] {
        KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(USE_DEFAULT_FONT_SIZE, m_edMessage,
                                                             m_lMsg->text());
    });
}

void PostToFbForm::save()
{
    // Posting needs the script of a page, so without one the form closes before any bookmark is
    // requested.
    if (!m_core.host.isPage()) {
        cancel();
        report(qtTrId("posttofb.disabled") + " (JS1)"_L1);
        return;
    }

    m_core.busy.hideGlobalSplash();
    // The message is read now for the title and again in onBookmarkSaved() for the post. Locking
    // the field keeps the two the same, and the disabled button prevents a second request.
    m_btnYes->setEnabled(false);
    m_edMessage->setEnabled(false);
    m_btnVKBookmarkTitle->setEnabled(false);
    // The button that had the focus may just have been disabled, and cancelling is what remains to
    // the user.
    Focus::set(m_btnNo);

    BookmarkRequest request;
    request.streamTime = m_streamTime;
    request.title = m_edMessage->toPlainText();
    // Set before the call, so that a guid delivered from inside saveFunc is accepted as well.
    m_awaitsGuid = true;
    if (saveFunc)
        saveFunc(request);
}

void PostToFbForm::cancel()
{
    // A guid that arrives after this is ignored and nothing is posted; the bookmark request itself
    // is not taken back.
    m_awaitsGuid = false;
    emit cancelPostToFbEvent();
    closeForm();
}

} // namespace orvelin
