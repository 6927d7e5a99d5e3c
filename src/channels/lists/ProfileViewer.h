#pragma once

#include "channels/model/ChannelProfile.h"
#include "controls/FocusMap.h"
#include "controls/PictureButtons.h"
#include "core/ServiceClient.h"

namespace orvelin {

class ControlChannels;
class Label;
class PlayerSettingsVO;
class UserInfoVO;

namespace PictureSpecs {
inline constexpr Spec kEdit{.size = {20, 20}, .glyph = "edit", .focusable = true};
inline constexpr Spec kDeleteProfile{.size = {20, 20}, .glyph = "delete", .focusable = true};
} // namespace PictureSpecs

using EditButton = PictureButtonOf<PictureSpecs::kEdit>;
using DeleteProfileButton = PictureButtonOf<PictureSpecs::kDeleteProfile>;

/// The strip in the header of a channel list: it steps through the account's channel-order
/// profiles, renames and deletes them. Keys that it does not use reach the list. Whatever it is
/// given must outlive it.
class ProfileViewer final : public QWidget
{
    Q_OBJECT

public:
    ProfileViewer(const CoreContext &core, ControlChannels &channels,
                  const PlayerSettingsVO &playerSettings, const UserInfoVO &userInfo,
                  QWidget *parent = nullptr);

    /// Of the profile shown.
    int profileID() const { return shownProfile().profileID; }
    QString profileName() const { return shownProfile().profileName; }

    /// Shows the model's current profile without applying its order.
    void setProfileValues();
    /// If the model has moved on to another profile, shows that and applies its order.
    void showForm();
    /// Takes the focus: on the left arrow, else the right one, else the strip itself.
    void focusForm();
    /// Until the next of the three above; changeFocusEvent() follows shortly.
    void disableAllControls();
    void setStatus(const QString &text);

signals:
    /// Another profile's order has been applied to the model.
    void recreateChannelsEvent();
    /// The list is to take the focus back.
    void changeFocusEvent();
    /// Not raised: a deletion shows as recreateChannelsEvent().
    void profileDeleteEvent();

private:
    void layOut();
    ChannelProfile shownProfile() const;
    void showProfile();
    void enableControls();
    void setFocusable(bool focusable);
    void switchTo(int index);
    void step(int distance);
    void rename();
    void askToDelete();
    void deleteProfile();
    void onKeyDown(KeyEvent &event);
    void onKeyUp(KeyEvent &event);

    const CoreContext &m_core;
    ControlChannels &m_channels;
    const PlayerSettingsVO &m_playerSettings;
    const UserInfoVO &m_userInfo;
    ServiceClient m_mainDM;

    PictureButton *m_navProfLeft;
    Label *m_txtProfileName;
    PictureButton *m_navProfRight;
    PictureButton *m_btnEdit;
    PictureButton *m_btnDelete;
    Label *m_lblStatus;
    FocusMap m_focusMap;
    int m_ndx = 0;
};

} // namespace orvelin
