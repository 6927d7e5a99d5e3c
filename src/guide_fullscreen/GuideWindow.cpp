/*
 * Handles the guide's focus and message boxes as one pop-up among several. Notices and error boxes
 * pass through watch(), which forwards their closing as boxClosed(), so a listener needs one
 * signal for all of them. The texts come from the controller, GuideTexts and the translations.
 */
#include "guide_fullscreen/GuideWindow.h"

#include "channels/ControlChannels.h"
#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "guide/GuideController.h"
#include "guide/GuideTexts.h"
#include "platform/ui/Focus.h"

namespace orvelin {

GuideWindow::GuideWindow(const GuideContext &context, QWidget &popUp)
    : m_context(context)
    , m_popUp(popUp)
{}

bool GuideWindow::isVisible() const
{
    return !m_popUp.isHidden();
}

void GuideWindow::focus(QWidget *widget) const
{
    const QList<QWidget *> popUps = m_context.core.stage.popUps().visible();
    // Checks the pop-ups listed after the guide. If the guide is not in the list, indexOf() gives
    // -1 and the loop starts at 0, so all of them are checked.
    for (qsizetype above = popUps.indexOf(&m_popUp) + 1; above < popUps.size(); ++above) {
        if (Focus::isWithin(popUps[above]))
            return;
    }
    Focus::set(widget);
}

AlertDialog *GuideWindow::watch(AlertDialog *box)
{
    connect(box, &AlertDialog::closed, this, &GuideWindow::boxClosed);
    return box;
}

AlertDialog *GuideWindow::showNotice(const QString &text, const QString &title)
{
    return watch(AlertDialog::show(AlertDialog::STYLE_INFO, text, title));
}

QString GuideWindow::rightsNotice(int channelID) const
{
    const ChannelButton channel = m_context.channels.getChannelButton(channelID);
    return m_context.controller.getDisabledChannelInfoMsg(channel.isDemoReg);
}

void GuideWindow::showRightsNotice(int channelID)
{
    showNotice(rightsNotice(channelID), qtTrId("alert.header.attention"));
}

void GuideWindow::showNotYetBroadcasted()
{
    showNotice(GuideTexts::notYetBroadcasted(m_context.core.agent),
               qtTrId("alert.header.information"));
}

AlertDialog *GuideWindow::showConnectionError()
{
    m_context.core.busy.hideGlobalSplash();
    // The QPointer turns null when the box is deleted, so a new one is made only if none is
    // showing.
    if (!m_errorBox || m_errorBox->isHidden())
        m_errorBox = watch(AlertDialog::showError(qtTrId("app.connectionError")));
    return m_errorBox;
}

} // namespace orvelin
