/*
 * Builds a form for an old, a new and a repeated secret from a Kind, and sends the change to the
 * user service. submit() checks the fields, begins the call and keeps what it sent in
 * m_sentSecret. onAnswer() takes that out again and either shows an error, with the form left
 * open, or passes the secret to onChanged() and closes.
 */
#include "account/ChangeSecretForm.h"

#include "core/AlertDialog.h"
#include "core/funcs/Wording.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyEvent.h"
#include "platform/ui/Style.h"

namespace orvelin {

// The initialisers of the three fields call addRowFor(), which reads m_kind, so m_kind has to be
// declared ahead of them in the class. Their order is also the order of the rows.
ChangeSecretForm::ChangeSecretForm(const Kind &kind, const CoreContext &core, int userID,
                                   const PlayerSettingsVO &playerSettings)
    : AccountForm(core, playerSettings, u"88"_s)
    , m_kind(kind)
    , m_userID(userID)
    , m_old(addRowFor(kind.oldCaption))
    , m_new(addRowFor(kind.newCaption))
    , m_repeat(addRowFor(kind.repeatCaption))
{
    Style::setName(this, "changePasswordScreen");
    setTitle(qtTrId(kind.title));
    setShowCloseButton(true);
    resize(kind.size);

    auto *btnChange = new Button(qtTrId("changepass.btnChange"), "greenButton");
    auto *btnClose = new Button(qtTrId("app.btnClose"), "yellowButton");
    Style::set(btnClose, "fontWeight", u"bold"_s);
    addMessageRow();
    addButtons({btnChange, btnClose});
    if (kind.footer) {
        auto *txtFooter = new Label(withSupportEmail(qtTrId(kind.footer)), "note");
        txtFooter->setWordWrap(true);
        txtFooter->setAlignment(Qt::AlignCenter);
        addRow(txtFooter);
    }
    enableWhenFilled(btnChange, {m_old, m_new, m_repeat});
    setUpFocusMap(btnChange, btnClose);

    connect(btnChange, &Button::clicked, this, &ChangeSecretForm::submit);
    connect(btnClose, &Button::clicked, this, &Form::closeForm);
    connect(this, &Form::closeRequested, this, &Form::closeForm);
    mainDM().onLoaded(kind.operation, this, &ChangeSecretForm::onAnswer);

    Focus::showIndicator();
    Focus::set(m_old->input);
}

void ChangeSecretForm::onKeyDown(KeyEvent &event)
{
    Form::onKeyDown(event);
    // A held key closes nothing by its repeats, so a press that began before this form had the
    // focus does not shut it.
    if ((event.key() == Key::Escape || event.key() == Key::Back) && !event.isAutoRepeat())
        closeForm();
}

void ChangeSecretForm::onKeyUp(KeyEvent &event)
{
    event.stopPropagation();
}

KeyboardField *ChangeSecretForm::addRowFor(const char *captionKey)
{
    KeyboardField *field = addSecretField(
        qtTrId(captionKey), m_kind.digitsOnly ? KeyboardField::Numbers : KeyboardField::Full);
    field->label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (m_kind.digitsOnly) {
        field->input->setRestrict(u"0-9"_s);
        field->input->setMaxChars(m_kind.length.maximum);
    }
    return field;
}

void ChangeSecretForm::setUpFocusMap(Button *btnChange, Button *btnClose)
{
    constexpr bool caretFirst = false;
    // btnChange is disabled until all three fields are filled, so btnClose is named beside it as a
    // target.
    const FocusMap::To buttons{btnChange, btnClose};
    FocusMap map{
        {btnChange, btnClose, btnClose, m_repeat->input, m_old->input},
        {btnClose, {btnChange}, {btnChange}, m_repeat->input, m_old->input},
    };
    mapField(map, m_old, {buttons, m_new->input}, {btnClose, m_new->opener}, caretFirst);
    mapField(map, m_new, {m_old->input, m_repeat->input}, {m_old->opener, m_repeat->opener},
             caretFirst);
    mapField(map, m_repeat, {m_new->input, buttons}, {m_new->opener, buttons}, caretFirst);
    setFocusMap(map);
}

void ChangeSecretForm::submit()
{
    const QString oldSecret = m_old->text().trimmed();
    // The chain stops at the first failure, so one message shows at a time: with 1234 as the new
    // secret and 1243 repeated, the old one is not looked at yet. beginCall() stands last because
    // it raises the splash, which only an answer, a refusal or closing the form takes down.
    if (passes(m_new, FieldChecks::lengthError(m_new->text(), m_kind.length))
        && repeats(m_repeat, m_new, qtTrId(m_kind.mismatch))
        && marks(m_old, oldSecret.isEmpty() ? qtTrId(m_kind.oldMissing) : QString())
        && beginCall()) {
        m_sentSecret = m_new->text().trimmed();
        std::invoke(m_kind.send, *mainDM(), m_userID, oldSecret, m_sentSecret);
    }
}

void ChangeSecretForm::onAnswer(const Value &answer)
{
    // Emptied before the branches, so the secret does not linger in the form after a failed change
    // either.
    const QString newSecret = std::exchange(m_sentSecret, {});
    if (answer.isNull()) {
        showMessage(GlobalFuncs::connectionError("3\n\n")
                    + withSupportEmail(qtTrId("app.letUsKnow")));
    } else if (answer.looselyEquals(-1)) {
        marks(m_old, qtTrId(m_kind.oldWrong));
    } else {
        AlertDialog::showInfo(qtTrId(m_kind.success));
        // Runs before the form closes, and only here: null and -1 have been dealt with above, and
        // any other answer counts as success.
        onChanged(newSecret);
        closeForm();
    }
}

} // namespace orvelin
