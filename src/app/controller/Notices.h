#pragma once

#include "notices/DocumentLoader.h"
#include "platform/base/Timer.h"

#include <QPointer>

#include <optional>

namespace orvelin {

class MirnakMenu;
class TouchInfoScreen;

/// The windows that tell the user something, and what follows from their answers.
class Notices final : public QObject
{
public:
    explicit Notices(MirnakMenu &menu);

    /// The subscription notice, which cannot be dismissed.
    void showMessage(const QString &message);
    /// Tells a user without a subscription how long they may watch. Without `showNotice`, a
    /// registered user's time is up and the program restarts instead.
    void showDemoUserMsg(bool showNotice = true);
    bool hasShownDemoNotice() const { return m_demoUserMsgVisible; }

    void showPlayerMessage(const QString &message, std::function<void()> onClose);
    /// Stays until half a second after the last call.
    void showTouchInfoScreen();

    // Nothing opens these at present.
    void showWhatsNewScreen();
    /// The survey, and after it the promotional message.
    void showQuizScreen();
    void showFreeMinutesScreen();

private:
    QString demoMessage() const;
    void completeDemoNotice();
    void onSubscribeMsgHandler();
    void hideTouchInfoScreen();
    void openWhatsNew(const QString &text);
    void openFreeMinutes(const QString &html);

    MirnakMenu &m_menu;
    bool m_demoUserMsgVisible = false;
    DocumentLoader m_demoMsgLoader;
    /// Empty while it is on its way; nothing before it has been asked for.
    std::optional<QString> m_demoDocument;
    DocumentLoader m_wnMsgLoader;
    DocumentLoader m_promotionLoader;
    QPointer<TouchInfoScreen> m_touchInfo;
    Timer m_touchInfoTimer;
};

} // namespace orvelin
