/*
 * Lays out a fixed-size screen with a header, an HTML message and a check box. The opener gets the
 * address from messageAddress(), and passes the HTML to setParams(), which fills in the code and
 * shows the result. The close button and the close keys end in the same signal, and nothing here
 * removes the screen.
 */
#include "notices/FreeMinutesScreen.h"

#include "controls/CheckBox.h"
#include "controls/DocumentView.h"
#include "controls/FormKeys.h"
#include "controls/PictureButtons.h"
#include "platform/base/Literals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QGridLayout>
#include <QUrl>

namespace orvelin {

namespace {

constexpr QSize kSize{756, 450};
constexpr QMargins kMargins{11, 2, 11, 8};
constexpr int kHeaderHeight = 30;
constexpr int kFootHeight = 20;
constexpr auto kCodeMark = "%PINCODE%"_L1;

} // namespace

FreeMinutesScreen::FreeMinutesScreen()
    : ckbHideScreen(new CheckBox(qtTrId("promo.hide")))
    , m_taMain(new DocumentView)
{
    Style::setName(this, "phoneAdBackground");
    resize(kSize);
    auto *lblHeader = new Label(qtTrId("promo.header"), "phoneAdHeader");
    lblHeader->setFixedHeight(kHeaderHeight);
    auto *btnClose = new CloseButton;
    Style::setName(btnClose, "closeButtonOnDark");
    Style::setName(m_taMain, "noBorder");
    m_taMain->setFocusPolicy(Qt::NoFocus);
    m_taMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_taMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Style::setName(ckbHideScreen, "phnCheckBox");
    ckbHideScreen->setFixedHeight(kFootHeight);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(kMargins);
    grid->setSpacing(0);
    grid->addWidget(lblHeader, 0, 0);
    grid->addWidget(btnClose, 0, 1);
    grid->addWidget(m_taMain, 1, 0, 1, 2);
    grid->addWidget(ckbHideScreen, 2, 0, 1, 2, Qt::AlignLeft);

    connect(btnClose, &Button::clicked, this, &FreeMinutesScreen::closePhoneAdScreen);
    // Each key-down that gets here is consumed, whether or not it closes the screen.
    Keys::onDown(this, this, [this](KeyEvent &event) {
        event.consume();
        if (FormKeys::isCloseKey(event.key()) || event.key() == Key::M)
            emit closePhoneAdScreen();
    });
    Keys::onUp(this, this, [](KeyEvent &event) { event.stopPropagation(); });
}

QString FreeMinutesScreen::messageAddress(const QString &address, const QString &pinCode)
{
    // Encoding keeps the code a single parameter: "A&B" becomes "?pc=A%26B". The address must come
    // without a query, since the "?" is added unconditionally.
    return address + "?pc="_L1 + QString::fromLatin1(QUrl::toPercentEncoding(pinCode));
}

void FreeMinutesScreen::setParams(const QString &html, const QString &pinCode, int, int)
{
    // The code is escaped because it lands in HTML, where a "<" would start a tag. A text without
    // the mark is shown as it is.
    QString text = html;
    if (const qsizetype mark = text.indexOf(kCodeMark); mark >= 0)
        text.replace(mark, kCodeMark.size(), pinCode.toHtmlEscaped());
    m_taMain->showHtml(text);
    positionScreenToCenter();
}

} // namespace orvelin
