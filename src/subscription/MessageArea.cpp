#include "subscription/MessageArea.h"

#include "core/CoreContext.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr QMargins kMargins(40, 28, 40, 28);
constexpr int kGap = 20;
constexpr int kButtonGap = 12;
constexpr QSize kButtonSize(160, 32);

} // namespace

MessageArea::MessageArea(const CoreContext &core, QWidget *parent)
    : QWidget(parent)
    , txtSubscriptionMessage(new Label({}, "agentSubMessage"))
    , btnLinkButton(new Button({}, "greenButton"))
    , btnRestartButton(new Button({}, "blueButton"))
    , m_core(core)
{
    txtSubscriptionMessage->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    buttons->setAlignment(Qt::AlignHCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(kGap);
    column->addStretch();
    column->addWidget(txtSubscriptionMessage);
    column->addLayout(buttons);
    column->addStretch();
    for (Button *button : {btnLinkButton, btnRestartButton}) {
        button->setMinimumSize(kButtonSize);
        buttons->addWidget(button);
        button->hide();
    }
    hide();

    connect(btnLinkButton, &Button::clicked, this,
            [this] { m_core.host.openAddress(m_buttonLink, u"_self"_s); });
    connect(btnRestartButton, &Button::clicked, this,
            [this] { m_core.application.restartPlayer(); });
    Texts::follow(this, [this] { btnRestartButton->setText(qtTrId("pay.restart")); });
}

void MessageArea::showMessage(const QString &html, const QString &linkText, const QString &link)
{
    txtSubscriptionMessage->setHtml(html);
    if (m_core.host.isPage() && !linkText.trimmed().isEmpty() && !link.trimmed().isEmpty()) {
        m_buttonLink = link;
        btnLinkButton->setText(linkText);
        btnLinkButton->show();
    }
    setHidden(html.trimmed().isEmpty());
}

} // namespace orvelin
