/*
 * Shows a modal form with one name field, posts the name to the service and closes on the outcome.
 * A confirmed answer ends in the change event; the close button, the form's own close request and
 * Back end in the cancel event. Both ways pass through leaveStage(), which lets only the first one
 * through. For a new profile, askForNewProfile() ties the two events to the channel model, which
 * then saves or drops the order.
 */
#include "channels/ProfileNameChange.h"

#include "channels/ControlChannels.h"
#include "core/CoreContext.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"

namespace orvelin {
namespace {

constexpr QSize kSize(400, 150);
constexpr QSize kButtonSize(120, 30);
/// By then the screen beneath a closed channel list has finished moving the focus about.
constexpr auto kFocusDelay = 500ms;

} // namespace

ProfileNameChange *ProfileNameChange::open(const CoreContext &core,
                                           const PlayerSettingsVO &playerSettings,
                                           const ChannelProfile &profile, Mode mode)
{
    auto *dialog = core.stage.popUps().create<ProfileNameChange>(Modality::Modal, core,
                                                                 playerSettings, profile, mode);
    dialog->positionScreenToCenter();
    // A first try at once; the timer set in the constructor repeats it after 500 ms, in case the
    // screen beneath has taken the focus meanwhile.
    dialog->reclaimFocus();
    return dialog;
}

ProfileNameChange *ProfileNameChange::askForNewProfile(const CoreContext &core,
                                                       ControlChannels &channels,
                                                       const PlayerSettingsVO &playerSettings,
                                                       const QString &proposedName, int userID)
{
    // The form posts the default profile's id with the typed name. Only when the service has
    // accepted that does createProfile() save the order under the name.
    ProfileNameChange *dialog =
        open(core, playerSettings, {ChannelProfile::kDefaultID, userID, proposedName, {}}, Create);
    connect(dialog, &ProfileNameChange::profileNameChangeEvent, &channels,
            &ControlChannels::createProfile);
    connect(dialog, &ProfileNameChange::profileNameCancelEvent, &channels,
            &ControlChannels::cancelNewProfile);
    return dialog;
}

// The mode chooses the texts and nothing else; the call to the service is the same for both.
ProfileNameChange::ProfileNameChange(const CoreContext &core,
                                     const PlayerSettingsVO &playerSettings,
                                     const ChannelProfile &profile, Mode mode)
    : AccountForm(core, playerSettings, u"7"_s)
    , m_profile(profile)
    , m_name(addTextField(qtTrId("co.profileName")))
    , m_btnSave(new Button((mode == Edit ? qtTrId("co.save") : qtTrId("co.create")).toUpper(),
                           "blueButton"))
{
    setTitle((mode == Edit ? qtTrId("co.editFormTitle") : qtTrId("co.createFormTitle")).toUpper());
    setShowCloseButton(true);
    resize(kSize);

    m_name->input->setText(profile.profileName);
    m_name->input->setMaxChars(kMaxNameLength);
    m_name->setExecute(qtTrId("co.save"), [this] { save(); });

    auto *btnClose = new Button(
        mode == Edit ? qtTrId("app.btnCloseUC") : qtTrId("co.calcel").toUpper(), "yellowButton");
    m_btnSave->setFixedSize(kButtonSize);
    btnClose->setFixedSize(kButtonSize);
    addButtons({m_btnSave, btnClose});
    // The button's state also guards save(), so this keeps an empty name from being sent by any
    // route.
    enableWhenFilled(m_btnSave, {m_name});

    FocusMap map{
        {m_btnSave, btnClose, btnClose, m_name->input, m_name->input},
        {btnClose, {m_btnSave}, {m_btnSave}, m_name->input, m_name->input},
    };
    mapField(map, m_name, {{m_btnSave, btnClose}, {m_btnSave, btnClose}}, {btnClose, btnClose});
    setFocusMap(map);

    // No key-up gets past a button, yet Back must cancel wherever the focus is.
    for (QWidget *button : QList<QWidget *>{m_btnSave, btnClose, m_name->opener}) {
        // The release of a Back key that was pressed before the focus came here must not cancel
        // the dialog.
        Keys::onUp(button, this, [this](KeyEvent &event) {
            if (event.key() == Key::Back && !event.wasPressedElsewhere())
                cancel();
        });
    }

    connect(m_btnSave, &Button::clicked, this, &ProfileNameChange::save);
    connect(btnClose, &Button::clicked, this, &ProfileNameChange::cancel);
    connect(this, &Form::closeRequested, this, &ProfileNameChange::cancel);
    // The answer arrives by operation and not through the call in save(), so one connection serves
    // every attempt.
    mainDM().onPosted(MainDM::OPN_changeProfile, this, &ProfileNameChange::onSaved);
    Timer::singleShot(kFocusDelay, this, [this] { reclaimFocus(); });
}

// The button is tested before beginCall(), so that an execute key pressed without a name does not
// begin a call.
void ProfileNameChange::save()
{
    // The on-screen keyboard's execute key comes here past the disabled button.
    if (!m_btnSave->isEnabled() || !beginCall())
        return;
    // Kept as sent, because onSaved() reports this copy and the field may hold other text by then.
    m_profile.profileName = m_name->text();
    // An empty order leaves the profile's order as it is.
    mainDM()->changeProfile(m_profile.profileID, m_profile.userID, m_profile.profileName, u""_s);
}

// A list with entries leaves the dialog open for another attempt. After a cancel during the call,
// leaveStage() refuses, so the late answer raises no event.
void ProfileNameChange::onSaved(const Value &answer)
{
    // Only a single record confirms.
    if (!answer.toList().isEmpty() || !leaveStage())
        return;
    emit profileNameChangeEvent(m_profile.profileName);
    emit profileNameChangeFormCloseEvent();
}

void ProfileNameChange::cancel()
{
    if (!leaveStage())
        return;
    emit profileNameCancelEvent();
    emit profileNameChangeFormCloseEvent();
}

bool ProfileNameChange::leaveStage()
{
    // The exchange sets the flag and returns its old value: the first caller gets false and closes
    // the form, a second gets true and is turned away. Back followed by a click on the close
    // button thus raises one cancel event.
    if (std::exchange(m_closed, true))
        return false;
    closeForm();
    return true;
}

// While a newer modal lies on top, the focus belongs to that one and is left there.
void ProfileNameChange::reclaimFocus()
{
    // The user may be in the field or on the keyboard by now.
    if (core().stage.popUps().topMostModal() != this || Focus::isWithin(this))
        return;
    Focus::set(m_btnSave);
    Focus::showIndicator();
}

} // namespace orvelin
