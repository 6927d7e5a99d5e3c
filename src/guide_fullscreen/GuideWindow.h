#pragma once

#include "guide/GuideContext.h"

#include <QObject>
#include <QPointer>

namespace orvelin {

class AlertDialog;

/// The guide as one pop-up among others: the focus, which it takes from no window above it, and its
/// message boxes.
class GuideWindow final : public QObject
{
    Q_OBJECT

public:
    GuideWindow(const GuideContext &context, QWidget &popUp);

    bool isVisible() const;
    /// Does nothing while a window above the guide holds the focus.
    void focus(QWidget *widget) const;

    AlertDialog *showNotice(const QString &text, const QString &title);
    /// Why the user may not watch the channel.
    QString rightsNotice(int channelID) const;
    void showRightsNotice(int channelID);
    void showNotYetBroadcasted();
    /// Several calls that fail together share one box.
    AlertDialog *showConnectionError();

signals:
    void boxClosed();

private:
    AlertDialog *watch(AlertDialog *box);

    const GuideContext m_context;
    QWidget &m_popUp;
    QPointer<AlertDialog> m_errorBox;
};

} // namespace orvelin
