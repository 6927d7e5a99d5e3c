#pragma once

#include <QWidget>

namespace orvelin {

class PlayerSettingsVO;
class UserPanelController;
struct CoreContext;

/// Facts about the running program, as they are when the tab is made, and two links.
class UserPanelAboutTab final : public QWidget
{
    Q_OBJECT

public:
    UserPanelAboutTab(const CoreContext &core, const PlayerSettingsVO &playerSettings,
                      const QString &eMail, const UserPanelController &controller,
                      QWidget *parent = nullptr);
};

} // namespace orvelin
