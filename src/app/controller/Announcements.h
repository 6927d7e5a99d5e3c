#pragma once

#include "notices/DocumentLoader.h"

#include <QObject>

namespace orvelin {

class ChannelCoordinator;
class LocalSettings;
class Screens;
class UserInfoVO;
struct CoreContext;

/// The windows that announce something of the service: what is new in this version, the survey,
/// and the promotion that follows it. Nothing opens them at present.
class Announcements final : public QObject
{
public:
    /// What it gives orders to.
    struct Parts
    {
        const CoreContext &core;
        const UserInfoVO &user;
        LocalSettings &localSettings;
        ChannelCoordinator &channelList;
        Screens &screens;
    };

    explicit Announcements(const Parts &parts);

    /// Once closed, it is not shown again for this version.
    void showWhatsNewScreen();
    /// The survey, and after it the promotional message.
    void showQuizScreen();
    /// Unless the user has asked not to see this one again.
    void showFreeMinutesScreen();

private:
    void openWhatsNew(const QString &text);
    void openFreeMinutes(const QString &html);

    Parts m_parts;
    DocumentLoader m_wnMsgLoader;
    DocumentLoader m_promotionLoader;
};

} // namespace orvelin
