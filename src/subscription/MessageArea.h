#pragma once

#include <QWidget>

namespace orvelin {

struct CoreContext;
class Button;
class Label;

/// Takes the place of the offer: a reseller's message, or the service's while sales are closed.
/// It is hidden, with its buttons, while there is no message.
class MessageArea final : public QWidget
{
    Q_OBJECT

public:
    explicit MessageArea(const CoreContext &core, QWidget *parent = nullptr);

    /// The link is offered only in a web page, and only with a text.
    void showMessage(const QString &html, const QString &linkText, const QString &link);

    Label *const txtSubscriptionMessage;
    Button *const btnLinkButton;
    /// Hidden until the owner shows it.
    Button *const btnRestartButton;

private:
    const CoreContext &m_core;
    QString m_buttonLink;
};

} // namespace orvelin
