/*
 * Gives the account forms their shared parts: text and secret fields, one message line, checks
 * that mark a field, and the bracket that keeps the busy splash up for one service call. A form
 * runs its checks, then beginCall(), then sends through m_mainDM. The client's signals, or the
 * form's own removal from the pop-ups, clear m_waiting and take the splash down. addMessageRow()
 * has to come before any check that can fail, since showMessage() writes to m_message.
 */
#include "account/AccountForm.h"

#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "platform/ui/KeyEvent.h"

#include <QLayout>

#include <algorithm>

namespace orvelin {

AccountForm::AccountForm(const CoreContext &core, const PlayerSettingsVO &playerSettings,
                         const QString &faultSite)
    : m_core(core)
    , m_playerSettings(playerSettings)
    , m_faultSite(faultSite)
    , m_mainDM(core)
{
    m_mainDM.reportFaultsAs(faultSite);
    // The exchange pairs each hide with one beginCall(): a second signal for the same call finds
    // m_waiting false and leaves alone a splash that other code may have put up.
    const auto endCall = [this] {
        if (std::exchange(m_waiting, false))
            m_core.busy.hideGlobalSplash();
    };
    connect(&m_mainDM, &ServiceClient::dataLoaded, this, endCall);
    connect(&m_mainDM, &ServiceClient::dataPosted, this, endCall);
    connect(&m_mainDM, &ServiceClient::postRefused, this, endCall);
    // Closed during its call, the form would leave the splash up until that times out.
    connect(&core.stage.popUps(), &PopUpStack::removed, this,
            [this, endCall](const QWidget *popUp) {
                if (popUp == this)
                    endCall();
            });
}

QString AccountForm::message() const
{
    return m_message ? m_message->text() : QString();
}

KeyboardField *AccountForm::addTextField(const QString &caption)
{
    return withKeyboardSize(addField(caption));
}

KeyboardField *AccountForm::addSecretField(const QString &caption, KeyboardField::Kind kind)
{
    KeyboardField *field = withKeyboardSize(addField(caption, kind));
    field->input->setPassword(true);
    return field;
}

void AccountForm::addMessageRow()
{
    m_message = addMessageLine();
}

void AccountForm::showMessage(const QString &text)
{
    m_message->showMessage(text);
    // What the layout wants at the body's present width, less what it has: 130 wanted in a body of
    // 110 gives 20, so the form grows by 20 and is centred again. Zero or less leaves the size
    // alone, so a shorter message does not shrink the form.
    const int missing = body()->layout()->minimumHeightForWidth(body()->width()) - body()->height();
    if (missing > 0) {
        resize(width(), height() + missing);
        positionScreenToCenter();
    }
}

bool AccountForm::passes(const KeyboardField *field, const QString &error)
{
    field->input->setErrorTip(error);
    if (!error.isEmpty())
        showMessage(error);
    return error.isEmpty();
}

bool AccountForm::marks(const KeyboardField *field, const QString &error)
{
    field->input->setErrorTipOnly(error);
    if (!error.isEmpty())
        showMessage(error);
    return error.isEmpty();
}

bool AccountForm::repeats(const KeyboardField *repetition, const KeyboardField *field,
                          const QString &error)
{
    const bool same = repetition->text().trimmed() == field->text().trimmed();
    return marks(repetition, same ? QString() : error);
}

bool AccountForm::beginCall()
{
    // Sets the flag and tests its old value in one step, so a second press during a call shows no
    // second splash.
    if (std::exchange(m_waiting, true))
        return false;
    m_core.busy.showGlobalSplash();
    return true;
}

QString AccountForm::withSupportEmail(const QString &text) const
{
    return text + u' ' + m_playerSettings.agentSupportEmail;
}

void AccountForm::navigateAndPassOn(KeyEvent &event)
{
    if (event.key() == Key::Search || event.key() == Key::Menu)
        event.preventDefault();
    focusMap().apply(event);
}

KeyboardField *AccountForm::withKeyboardSize(KeyboardField *field) const
{
    field->setKeyboardFontSize(m_playerSettings.epgFontSize);
    return field;
}

void mapField(FocusMap &map, const KeyboardField *field, const UpAndDown &fromInput,
              const UpAndDown &fromOpener, bool caretFirst)
{
    map.add({field->input, field->opener, field->opener, fromInput.up, fromInput.down, caretFirst});
    map.add({field->opener, field->input, field->input, fromOpener.up, fromOpener.down});
}

void enableWhenFilled(QWidget *button, const QList<const KeyboardField *> &fields)
{
    // Holds the list by value, because the connections below outlive this call and the caller's
    // list may not.
    const auto update = [button, fields] {
        button->setEnabled(std::ranges::none_of(
            fields, [](const KeyboardField *field) { return field->text().trimmed().isEmpty(); }));
    };
    for (const KeyboardField *field : fields)
        QObject::connect(field->input, &QLineEdit::textChanged, button, update);
    // No text has changed yet, so the first state is set here; an empty list enables the button.
    update();
}

} // namespace orvelin
