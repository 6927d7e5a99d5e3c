/*
 * Shows one channel profile by name, with arrows to step through the profiles and buttons to
 * rename or delete the shown one. m_ndx is the shown index and follows the model's: switchTo()
 * sets the model's index, showProfile() limits it and takes it over, and then the profile's
 * channel order is applied and announced. The buttons are set from m_ndx in a separate step,
 * enableControls(), which has to follow a change of index. Dialogs answer later through signals,
 * so their handlers look at the profiles afresh. changeFocusEvent() gives the focus away.
 */
#include "channels/lists/ProfileViewer.h"

#include "account/UserInfoVO.h"
#include "channels/ControlChannels.h"
#include "channels/DarkGround.h"
#include "channels/ProfileNameChange.h"
#include "controls/FormKeys.h"
#include "core/MessageNotification.h"
#include "platform/base/Texts.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>

namespace orvelin {
namespace {

constexpr QSize kSize(240, 30);
constexpr int kNameHeight = 20;
constexpr int kGap = 3;
constexpr auto kFocusDelayAfterDisabling = 100ms;
constexpr auto kFocusDelayAfterDeleting = 200ms;

} // namespace

ProfileViewer::ProfileViewer(const CoreContext &core, ControlChannels &channels,
                             const PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                             QWidget *parent)
    : QWidget(parent)
    , m_core(core)
    , m_channels(channels)
    , m_playerSettings(playerSettings)
    , m_userInfo(userInfo)
    , m_mainDM(core)
    , m_navProfLeft(new NavButtonLeft)
    , m_txtProfileName(new Label({}, "profileName"))
    , m_navProfRight(new NavButtonRight)
    , m_btnEdit(new EditButton)
    , m_btnDelete(new DeleteProfileButton)
    , m_lblStatus(new Label({}, "profileStatus"))
{
    m_mainDM.reportFaultsAs(u"7"_s);
    layOut();

    // The targets stand from the nearest to the farthest, as some of them may be disabled: on the
    // last profile the right arrow is.
    m_focusMap = {
        {.from = m_navProfLeft, .right = {m_navProfRight, m_btnEdit, m_btnDelete}},
        {.from = m_navProfRight, .left = {m_navProfLeft}, .right = {m_btnEdit, m_btnDelete}},
        {.from = m_btnEdit, .left = {m_navProfRight, m_navProfLeft}, .right = {m_btnDelete}},
        {.from = m_btnDelete, .left = {m_btnEdit, m_navProfRight, m_navProfLeft}},
    };
    FormKeys::clickOnEnter({m_navProfLeft, m_navProfRight, m_btnEdit, m_btnDelete},
                           FormKeys::OtherKeyUps::Pass);
    Keys::onDown(this, this, &ProfileViewer::onKeyDown);
    Keys::onUp(this, this, &ProfileViewer::onKeyUp);

    connect(m_navProfLeft, &Button::clicked, this, [this] { step(-1); });
    connect(m_navProfRight, &Button::clicked, this, [this] { step(1); });
    connect(m_btnEdit, &Button::clicked, this, &ProfileViewer::rename);
    connect(m_btnDelete, &Button::clicked, this, &ProfileViewer::askToDelete);
    connect(&channels, &ControlChannels::gotChannelInfo, this, &ProfileViewer::setProfileValues);
    // Covers channel information that came before this widget was made.
    setProfileValues();
}

void ProfileViewer::setProfileValues()
{
    // Comes first because it sets m_ndx, from which enableControls() works out the buttons.
    showProfile();
    enableControls();
}

void ProfileViewer::showForm()
{
    // The profile may have been changed elsewhere in the meantime. If it was not, the channel
    // order is left alone and no rebuild is announced.
    if (m_channels.profileNdx() != m_ndx)
        switchTo(m_channels.profileNdx());
    enableControls();
}

void ProfileViewer::focusForm()
{
    // The arrows must be up to date before one is picked. With a single profile neither is
    // enabled, and the strip itself takes the focus so that it still gets the keys.
    enableControls();
    // Also while a list has disabled the whole strip, or a second Enter would choose a channel.
    if (m_navProfLeft->isEnabledTo(this))
        Focus::set(m_navProfLeft);
    else if (m_navProfRight->isEnabledTo(this))
        Focus::set(m_navProfRight);
    else
        Focus::set(this);
    Focus::showIndicator();
}

// The controls stay disabled until enableControls() sets them from m_ndx again.
void ProfileViewer::disableAllControls()
{
    for (PictureButton *control : {m_navProfLeft, m_navProfRight, m_btnEdit, m_btnDelete})
        control->setEnabled(false);
    Timer::singleShot(kFocusDelayAfterDisabling, this, [this] { emit changeFocusEvent(); });
}

void ProfileViewer::setStatus(const QString &text)
{
    m_lblStatus->setText(text);
    // A hidden label takes no room in the strip's layout.
    m_lblStatus->setVisible(!text.isEmpty());
}

void ProfileViewer::layOut()
{
    auto *caption = new Label({}, "profileCaption");
    caption->setTruncating(false);
    Texts::follow(caption, [caption] { caption->setText(qtTrId("co.profile")); });
    m_txtProfileName->setFixedHeight(kNameHeight);
    // The width of the text is ignored, so a long name cannot push the buttons aside; the label
    // gets what the others leave of the 240 pixels.
    m_txtProfileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_lblStatus->hide();
    for (PictureButton *button : {m_btnEdit, m_btnDelete})
        Style::setName(button, "buttonFocus");
    for (PictureButton *control : {m_navProfLeft, m_navProfRight, m_btnEdit, m_btnDelete})
        styleForDarkGround(control);

    auto *controls = new QWidget;
    // The size is fixed for the controls alone. The status text stands outside them and cannot
    // squeeze them.
    controls->setFixedSize(kSize);
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins({});
    row->setSpacing(kGap);
    row->addWidget(caption);
    row->addSpacing(kGap);
    row->addWidget(m_navProfLeft);
    row->addWidget(m_txtProfileName, 1);
    row->addWidget(m_navProfRight);
    row->addWidget(m_btnEdit);
    row->addWidget(m_btnDelete);

    auto *strip = new QHBoxLayout(this);
    strip->setContentsMargins({});
    strip->addWidget(controls);
    strip->addWidget(m_lblStatus);
}

ChannelProfile ProfileViewer::shownProfile() const
{
    // An index outside the list, as with no profiles at all, gives a default profile.
    return m_channels.profilesArray().value(m_ndx);
}

void ProfileViewer::showProfile()
{
    const int last = int(m_channels.profilesArray().size()) - 1;
    // With three profiles, index 5 becomes 2. With none, `last` is -1 and the outer qMax() makes
    // it 0.
    m_ndx = qMax(0, qMin(m_channels.profileNdx(), last));
    // Written back so that both indexes agree; otherwise showForm() would see a difference and
    // switch again each time.
    m_channels.setProfileNdx(m_ndx);
    m_txtProfileName->setText(profileName());
}

void ProfileViewer::enableControls()
{
    // The first profile is the built-in one, which can be neither renamed nor deleted.
    for (PictureButton *control : {m_navProfLeft, m_btnEdit, m_btnDelete})
        control->setEnabled(m_ndx > 0);
    // With three profiles the arrow is on at index 1, as 2 < 3, and off at index 2.
    m_navProfRight->setEnabled(m_ndx + 1 < m_channels.profilesArray().size());
    // Comes last because the style of the arrows depends on the states just set. It also undoes
    // what the Down key has done in onKeyDown().
    setFocusable(true);
}

void ProfileViewer::setFocusable(bool focusable)
{
    for (PictureButton *control : {m_navProfLeft, m_navProfRight, m_btnEdit, m_btnDelete})
        control->setFocusEnabled(focusable);
    // An arrow gets the focus style when it can take the focus and is enabled within the strip,
    // whatever the state of the strip itself.
    for (PictureButton *arrow : {m_navProfLeft, m_navProfRight})
        Style::setName(arrow,
                       focusable && arrow->isEnabledTo(this) ? "buttonFocus" : "buttonNoFocus");
}

void ProfileViewer::switchTo(int index)
{
    // The model's index goes first, since showProfile() reads it and shownProfile() then relies on
    // the m_ndx it sets. The order is applied before the signal, so that receivers find the
    // channels already rearranged.
    m_channels.setProfileNdx(index);
    showProfile();
    m_channels.applyChannelsOrder(shownProfile().channelsOrder);
    emit recreateChannelsEvent();
}

void ProfileViewer::step(int distance)
{
    switchTo(m_ndx + distance);
    // Also brings the buttons into line with the new index, which switchTo() does not do.
    focusForm();
}

void ProfileViewer::rename()
{
    // A copy, so the user ID set here does not reach the model's list.
    ChannelProfile profile = shownProfile();
    profile.userID = m_userInfo.userID;
    const ProfileNameChange *dialog =
        ProfileNameChange::open(m_core, m_playerSettings, profile, ProfileNameChange::Edit);
    connect(dialog, &ProfileNameChange::profileNameChangeEvent, this,
            [this, id = profile.profileID](const QString &name) {
                QList<ChannelProfile> &profiles = m_channels.profilesArray();
                // Searched by ID, because the list may have changed while the dialog was open and
                // m_ndx may mean another profile. If the profile is gone, no entry is renamed.
                const auto row = std::ranges::find(profiles, id, &ChannelProfile::profileID);
                if (row != profiles.end())
                    row->profileName = name;
                showProfile();
            });
    connect(dialog, &ProfileNameChange::profileNameChangeFormCloseEvent, this,
            &ProfileViewer::changeFocusEvent);
}

void ProfileViewer::askToDelete()
{
    const MessageNotification *question = MessageNotification::ask(
        qtTrId("co.deleteFormTitle").toUpper(), qtTrId("co.deleteProfileMsg"));
    connect(question, &MessageNotification::yesClickEvent, this, &ProfileViewer::deleteProfile);
    connect(question, &MessageNotification::noClickEvent, this, &ProfileViewer::changeFocusEvent);
}

void ProfileViewer::deleteProfile()
{
    // A new line-up may have come while the question stood.
    if (profileID() == ChannelProfile::kDefaultID)
        return emit changeFocusEvent();

    // Sent before the removal, while the profile still stands at m_ndx.
    m_mainDM->delProfile(profileID(), m_userInfo.userID);
    m_channels.profilesArray().removeAt(m_ndx);
    // The profile before the deleted one takes its place: after index 2 is removed, index 1 is
    // shown.
    switchTo(m_ndx - 1);
    Timer::singleShot(kFocusDelayAfterDeleting, this, [this] {
        enableControls();
        emit changeFocusEvent();
    });
}

void ProfileViewer::onKeyDown(KeyEvent &event)
{
    const Key key = event.key();
    // With fewer than two profiles there is nothing to step through, so the keys pass on
    // unconsumed, as do keys other than the arrows and Enter.
    if (m_channels.profilesArray().size() < 2 || !(isArrow(key) || key == Key::Enter))
        return;

    // Up and Enter are consumed too, although nothing more happens to them here, so that they do
    // not travel on.
    event.consume();
    if (key == Key::Left || key == Key::Right) {
        m_focusMap.apply(event);
    } else if (key == Key::Down) {
        emit changeFocusEvent();
        // Once the focus has been offered elsewhere, the strip cannot take it back until
        // enableControls() allows it again.
        setFocusable(false);
    }
}

void ProfileViewer::onKeyUp(KeyEvent &event)
{
    const Key key = event.key();
    // The releases of these keys travel on, that of Enter too, although onKeyDown() may have
    // consumed its press. Others, such as those of the arrows, end here.
    const bool forTheList = FormKeys::isCloseKey(key) || key == Key::M || key == Key::K
                            || key == Key::S || key == Key::Enter;
    if (!forTheList)
        event.consume();
}

} // namespace orvelin
