/*
 * Collects what to save and for whom, and turns it into one BookmarkRequest. The constructor
 * stacks boxed groups made by addGroup(), and initWithPars() then fills in the title and subject
 * and asks for the stored addresses, which showAddresses() deals out when they arrive. Each tick
 * box leads to updateEnabled(), which derives the state of the controls from the ticks and
 * m_saved. save() runs checkEntries(), locks the entries and calls saveFunc; the link appears
 * later, through onBookmarkSaved().
 */
#include "notices/SendBookmark.h"

#include "controls/CheckBox.h"
#include "controls/FormKeys.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "notices/AddressField.h"
#include "notices/BookmarkLink.h"
#include "platform/base/Literals.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QGridLayout>

namespace orvelin {

namespace {

constexpr QSize kFullSize{550, 344};
// Lower by 108 pixels, as the e-mail and link groups are hidden for a reseller.
constexpr QSize kResellerSize{550, 236};
constexpr QMargins kMargins{10, 6, 10, 8};
constexpr QMargins kGroupMargins{10, 4, 8, 4};
constexpr int kGroupGap = 5;
constexpr int kRowGap = 4;
constexpr int kCaptionWidth = 170;
constexpr int kFieldWidth = 290;
constexpr int kLinkCaptionWidth = 70;
constexpr int kLinkWidth = 425;
constexpr QSize kSaveSize{250, 30};
constexpr QSize kCloseSize{150, 30};
constexpr auto kRefocusDelay = 1s;

} // namespace

SendBookmark::SendBookmark(const CoreContext &core)
    : m_core(core)
    , m_mainDM(core)
    , m_edBookmark(new TextInput)
    , m_btnYes(new Button(qtTrId("bmk.btnSave"), "greenButton"))
    , m_btnNo(new Button(qtTrId("app.btnClose"), "yellowButton"))
{
    Style::setName(this, "bookmarkScreen");
    Style::setName(body(), "bookmarkScreenBackground");
    setTitle(qtTrId("bmk.title"));
    setShowCloseButton(true);
    closeButton()->setCursor(Qt::PointingHandCursor);
    grid()->setContentsMargins(kMargins);
    grid()->setSpacing(kGroupGap);

    QGridLayout *own = addGroup();
    m_title = addTextField(own, qtTrId("bmk.name"));
    m_cxSaveForSelf = addTickBox(own, qtTrId("bmk.saveForSelf"));
    m_cxSaveForSelf->setSelected(true);

    QGridLayout *other = addGroup();
    m_cxSaveForOtherUser = addTickBox(other, qtTrId("bmk.saveForOtherUser"));
    m_otherUserEmail = addAddressField(other, qtTrId("bmk.otherUserEmail"));

    QGridLayout *boxEmailBookmark = addGroup();
    m_cxSendThroughEmail = addTickBox(boxEmailBookmark, qtTrId("bmk.sendThroughEmail"));
    m_sendEmail = addAddressField(boxEmailBookmark, qtTrId("bmk.sendEmail"));
    m_subject = addTextField(boxEmailBookmark, qtTrId("bmk.subject"));
    m_subject->input->setText(qtTrId("bmk.emailSubject"));

    QGridLayout *boxLink = addLinkGroup();
    m_btnYes->setFixedSize(kSaveSize);
    m_btnNo->setFixedSize(kCloseSize);
    addButtons({m_btnYes, m_btnNo}, FormKeys::OtherKeyUps::Pass);
    grid()->setRowStretch(grid()->rowCount() - 1, 0);

    if (core.agent.isReseller()) {
        // The two groups are hidden and not left out, so their fields exist in both layouts and
        // the other methods can use them without asking which one is shown.
        boxEmailBookmark->parentWidget()->hide();
        boxLink->parentWidget()->hide();
    }
    resize(core.agent.isReseller() ? kResellerSize : kFullSize);
    mapFocus();
    updateEnabled();

    connect(m_btnYes, &Button::clicked, this, &SendBookmark::save);
    connect(m_btnNo, &Button::clicked, this, &SendBookmark::closeDialog);
    connect(this, &JexTitleWindow::closeRequested, this, &SendBookmark::closeDialog);
    // The dialog works without the stored addresses, so losing them is worth no message.
    m_mainDM.setFaultHandler([this](const NetError &) { m_core.busy.hideGlobalSplash(); });
    m_mainDM.onLoaded(MainDM::OPN_getBookmarkEmails, this, &SendBookmark::showAddresses);
}

// The parameters are stored first because defaultSubject() reads the player's name from them, and
// save() later takes the stream time from the same copy. The cursor goes to the front so that a
// long title shows its beginning.
void SendBookmark::initWithPars(const BookmarkPars &pars)
{
    m_initPars = pars;
    m_subject->input->setText(defaultSubject());
    m_title->input->setText(pars.playingItem.title);
    m_title->input->setCursorPosition(0);
    m_mainDM->getBookmarkEmails(pars.userID);
    Focus::set(m_btnYes);
    Focus::showIndicator();
}

void SendBookmark::onBookmarkSaved(const QString &guid)
{
    m_edBookmark->setText(bookmarkLink(m_core.host.configuration().links.bookmarkPage, guid));
    m_edBookmark->setCursorPosition(0);
}

// Sets the focus at once and again after a second, in case something takes it in between. The
// second time counts only while this dialog is the topmost modal one, so that a message opened
// above it keeps the focus.
void SendBookmark::focusAfterBookmarkSend()
{
    Focus::set(m_btnNo);
    Timer::singleShot(kRefocusDelay, this, [this] {
        if (m_core.stage.popUps().topMostModal() == this)
            Focus::set(m_btnNo);
    });
}

// M closes the dialog, except when it is typed in an address box or was pressed down elsewhere.
// The plain text fields need no test here: addTextField() stops their key releases from travelling
// up to the form.
void SendBookmark::onKeyUp(KeyEvent &event)
{
    const bool typed = JexCombobox::around(event.target()) != nullptr;
    if (event.key() == Key::M && !typed && !event.wasPressedElsewhere()) {
        event.consume();
        closeDialog();
    } else {
        Form::onKeyUp(event);
    }
}

// The box is the layout's parent widget. Callers reach it through parentWidget(), to create fields
// in it or to hide the whole group.
QGridLayout *SendBookmark::addGroup()
{
    auto *box = new QWidget;
    Style::setName(box, "SettingsBoxContent");
    addRow(box);

    auto *group = new QGridLayout(box);
    group->setContentsMargins(kGroupMargins);
    group->setSpacing(kRowGap);
    group->setColumnMinimumWidth(0, kCaptionWidth);
    return group;
}

KeyboardField *SendBookmark::addTextField(QGridLayout *group, const QString &caption)
{
    auto *field = new KeyboardField(caption, KeyboardField::Full, group->parentWidget());
    Style::setName(field->label, "defaultSetsAndSubs");
    field->label->setFixedWidth(kCaptionWidth);
    field->input->setMinimumWidth(kFieldWidth);
    field->addTo(group);
    FormKeys::clickOnEnter({field->opener}, FormKeys::OtherKeyUps::Pass);
    // Without this, releasing M while typing a title or subject would reach onKeyUp() and close
    // the dialog.
    Keys::onUp(field->input, this, [](KeyEvent &event) { event.stopPropagation(); });
    return field;
}

AddressField *SendBookmark::addAddressField(QGridLayout *group, const QString &caption)
{
    auto *field = new AddressField(caption, m_core.host.isPage(), group->parentWidget());
    field->label->setFixedWidth(kCaptionWidth);
    field->addTo(group);
    group->setColumnStretch(1, 1);
    connect(field, &AddressField::deleted, this,
            [this](int emailID) { m_mainDM->delBookmarkEmail(emailID); });
    return field;
}

CheckBox *SendBookmark::addTickBox(QGridLayout *group, const QString &caption)
{
    auto *box = new CheckBox(caption);
    Style::setName(box, "bookmarkTickBox");
    // An empty QGridLayout already reports one row, so rowCount() alone would leave row 0 blank
    // above the first box. With two rows filled, the box goes into row 2.
    group->addWidget(box, group->count() == 0 ? 0 : group->rowCount(), 1, 1, 2, Qt::AlignLeft);
    FormKeys::clickOnEnter({box}, FormKeys::OtherKeyUps::Pass);
    connect(box, &CheckBox::change, this, &SendBookmark::updateEnabled);
    return box;
}

QGridLayout *SendBookmark::addLinkGroup()
{
    auto *lBookmark = new Label(qtTrId("bmk.link"), "defaultSetsAndSubs");
    lBookmark->setFixedWidth(kLinkCaptionWidth);
    Style::setName(m_edBookmark, "roundedCorners");
    Style::set(m_edBookmark, "fontSize", 9);
    m_edBookmark->setMinimumWidth(kLinkWidth);
    m_edBookmark->setReadOnly(true);
    m_edBookmark->setFocusPolicy(Qt::NoFocus);

    QGridLayout *group = addGroup();
    // Replaces the 170 set by addGroup(), which would be too wide here. Caption 70, gap 4, link
    // 425, group margins 18 and form margins 20 make 537 of the 550 available; with 170 it would
    // be 637.
    group->setColumnMinimumWidth(0, kLinkCaptionWidth);
    group->addWidget(lBookmark, 0, 0);
    group->addWidget(m_edBookmark, 0, 1);
    return group;
}

void SendBookmark::mapFocus()
{
    // Save is disabled once the bookmark is saved, so the moves from Close name Close itself as
    // the second choice.
    FocusMap map{
        {.from = m_btnYes, .left = m_btnNo, .right = m_btnNo},
        {.from = m_btnNo, .left = {m_btnYes, m_btnNo}, .right = {m_btnYes, m_btnNo}},
    };
    for (const AddressField *field : {m_otherUserEmail, m_sendEmail}) {
        map.add({.from = field->box,
                 .left = FocusMap::Previous,
                 .right = FocusMap::Next,
                 .caretFirst = false});
    }
    setFocusMap(map);
}

// One answer holds the addresses for both boxes; the OTHER_USER flag of a row decides which list
// it joins. An empty answer empties both.
void SendBookmark::showAddresses(const Value &rows)
{
    QList<JexCombobox::Item> ouEmails;
    QList<JexCombobox::Item> sndEmails;
    for (const Value &row : rows.toList()) {
        (row[u"OTHER_USER"_s].toBool() ? ouEmails : sndEmails)
            .append({row[u"EMAIL"_s].toString(), row[u"EMAIL_ID"_s].toInt(), {}});
    }
    m_otherUserEmail->setAddresses(ouEmails);
    m_sendEmail->setAddresses(sndEmails);
}

// Safe to call at any time after construction, as it works from the current ticks and not from
// what changed. After saving, all the entries are off whatever the ticks say.
void SendBookmark::updateEnabled()
{
    const bool editing = !m_saved;
    for (QWidget *control : std::initializer_list<QWidget *>{m_cxSaveForSelf, m_cxSaveForOtherUser,
                                                             m_cxSendThroughEmail, m_btnYes})
        control->setEnabled(editing);
    m_title->setEnabled(editing);
    m_otherUserEmail->setEnabled(editing && m_cxSaveForOtherUser->isSelected());
    m_sendEmail->setEnabled(editing && m_cxSendThroughEmail->isSelected());
    m_subject->setEnabled(editing && m_cxSendThroughEmail->isSelected());
}

QString SendBookmark::defaultSubject() const
{
    // The three texts are filled in by one arg() call, so a player name that contains "%3" is kept
    // as it is and not taken for a place marker.
    return u"%1 %2 %3"_s.arg(qtTrId("bmk.emailSubject1"), m_initPars.playerName,
                             qtTrId("bmk.emailSubject2"));
}

bool SendBookmark::checkEntries()
{
    // Returns false so that a failed check can show its message and leave in one statement.
    const auto refuse = [this](const QString &message, const AddressField *field = nullptr) {
        // First, so that the message has the focus and gives it back to the field.
        if (field)
            Focus::set(field->box);
        AlertDialog::show(AlertDialog::STYLE_WARNING, message, qtTrId("alert.header.missingData"),
                          AlertDialog::OK, this);
        return false;
    };
    const bool forOtherUser = m_cxSaveForOtherUser->isSelected();
    const bool byEmail = m_cxSendThroughEmail->isSelected();

    if (forOtherUser && m_otherUserEmail->text().trimmed().isEmpty())
        return refuse(qtTrId("bmk.enterEmail"), m_otherUserEmail);
    if (byEmail && m_sendEmail->text().trimmed().isEmpty())
        return refuse(qtTrId("bmk.enterEmail2"), m_sendEmail);
    // Saving for oneself is needed only when neither of the other two is ticked.
    if (!forOtherUser && !byEmail && !m_cxSaveForSelf->isSelected())
        return refuse(qtTrId("bmk.selectCheckBox"));
    return true;
}

void SendBookmark::save()
{
    if (!checkEntries())
        return;
    // Locks the dialog before saveFunc runs, so Save is already disabled while the request is
    // handed over.
    m_saved = true;
    updateEnabled();

    BookmarkRequest request;
    request.streamTime = m_initPars.streamTime;
    request.title = m_title->text();
    request.saveForSelf = m_cxSaveForSelf->isSelected();
    request.bookmark = m_edBookmark->text();
    // An address typed before its box was unticked still stands in the field; it goes into the
    // request only while the box is ticked.
    if (m_cxSaveForOtherUser->isSelected())
        request.otherUserEmail = m_otherUserEmail->text();
    if (m_cxSendThroughEmail->isSelected()) {
        request.sendEmail = m_sendEmail->text();
        request.emailSubject = m_subject->text().isEmpty() ? defaultSubject() : m_subject->text();
    }
    if (saveFunc)
        saveFunc(request);
    // Save has just been disabled, so the focus moves to the button that still works.
    Focus::set(m_btnNo);
}

// Close, the title bar's button and the M key all end here. The signal goes out before the form is
// closed.
void SendBookmark::closeDialog()
{
    emit closeBookmark();
    closeForm();
}

} // namespace orvelin
