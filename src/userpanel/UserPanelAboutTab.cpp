/*
 * Builds the about page once, in the constructor: a logo and title above boxes of caption and
 * value rows. The values are read from the host, the stage, the player settings and the controller
 * at that moment and are not refreshed. The title and captions are set by callbacks handed to
 * Texts::follow, which look the text up by its id each time they run. After that the page reacts
 * only to clicks on its links and to the Up and Down keys.
 */
#include "userpanel/UserPanelAboutTab.h"

#include "controls/FormKeys.h"
#include "core/AgentTraits.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/widgets/SmoothImage.h"
#include "platform/base/Assets.h"
#include "platform/base/Texts.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"
#include "userpanel/UserPanelController.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr int kLogoSide = 80;
constexpr int kLeastWidth = 600;
// Shared by the captions of all boxes, so that values in different boxes start at the same x.
constexpr int kCaptionWidth = 190;
constexpr int kRowHeight = 30;
/// Of a link's box, which plain values keep too so that the texts line up.
constexpr int kValuePadding = 8;

// A 1920x1080 screen at 96 dpi with scales 1 and 0.75 gives "1920x1080 (96dpi) [1.00:0.75]".
QString reportScreenInfo(const Capabilities &runtime, double appScale, double controlBarScale)
{
    return QString::asprintf("%dx%d (%ddpi) [%.2f:%.2f]", runtime.screenResolution.width(),
                             runtime.screenResolution.height(), runtime.screenDpi, appScale,
                             controlBarScale);
}

QString runtimeInfo(const Capabilities &runtime)
{
    // The arg() with two arguments fills both places in one pass, so a "%2" inside the runtime
    // name would not be taken for a place.
    const QString pattern = runtime.isDebugger ? u"%1 Debugger, %2"_s : u"%1, %2"_s;
    return pattern.arg(runtime.runtimeName, runtime.version);
}

QLayout *makeHeader(const CoreContext &core, const QString &playerName)
{
    const QLatin1StringView name = core.agent.logoName;
    auto *logoIMG = new SmoothImage;
    logoIMG->setFixedSize(kLogoSide, kLogoSide);
    logoIMG->setSource(
        QIcon(assetPath(u"images/agents/%1.svg"_s.arg(name.isEmpty() ? "default"_L1 : name))));

    auto *lblHeader = new Label({}, "aboutHeader");
    lblHeader->setWordWrap(true);
    // The name and the page flag are captured by value, because the callback can run after this
    // function has returned.
    Texts::follow(lblHeader, [lblHeader, playerName, inPage = core.host.isPage()] {
        QString header = playerName + u' ' + qtTrId("app.aboutTitle");
        // Outside a page each "FLASH" in capitals becomes "ANDROID", in the player name as well as
        // in the title.
        lblHeader->setText(inPage ? header : header.replace("FLASH"_L1, "ANDROID"_L1));
    });

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 12);
    row->setSpacing(20);
    row->addWidget(logoIMG);
    row->addWidget(lblHeader, 1);
    return row;
}

// Returns the layout inside the box, ready for addRow(). The box has no parent until the
// constructor puts the column into the page's layout.
QBoxLayout *addBox(QBoxLayout *column)
{
    auto *box = new QWidget;
    Style::setName(box, "SettingsBoxContent");
    column->addWidget(box);
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(18, 9, 18, 9);
    rows->setSpacing(2);
    return rows;
}

// The callback keeps captionId as a bare pointer, so pass a string literal, as QT_TRID_NOOP
// yields.
void addRow(QBoxLayout *box, const char *captionId, QWidget *value)
{
    auto *caption = new Label({}, "aboutLabel");
    caption->setFixedSize(kCaptionWidth, kRowHeight);
    Texts::follow(caption, [caption, captionId] { caption->setText(qtTrId(captionId)); });

    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(value);
    row->addStretch();
    box->addLayout(row);
}

QWidget *makeValue(const QString &text)
{
    auto *value = new Label(text, "aboutValue");
    Style::set(value, "paddingLeft", kValuePadding);
    return value;
}

QWidget *makeLink(Host &host, const QString &address)
{
    auto *link = new Button(address, "aboutLabelTab");
    // The style must be applied before the font is measured below, or the width would come from
    // another font.
    link->ensurePolished();
    link->setFixedHeight(kRowHeight - 4);
    // Text 200 pixels wide gives a limit of 200 + 2 * 8 = 216, so the clickable area ends near the
    // text.
    link->setMaximumWidth(link->fontMetrics().horizontalAdvance(address) + 2 * kValuePadding);
    // An empty address keeps its row but cannot be clicked.
    link->setEnabled(!address.isEmpty());
    FormKeys::clickOnEnter({link}, FormKeys::OtherKeyUps::Pass);
    QObject::connect(link, &Button::clicked, link,
                     [&host, address] { host.openAddress(address, u"_blank"_s); });
    return link;
}

} // namespace

UserPanelAboutTab::UserPanelAboutTab(const CoreContext &core,
                                     const PlayerSettingsVO &playerSettings, const QString &eMail,
                                     const UserPanelController &controller, QWidget *parent)
    : QWidget(parent)
{
    Style::setName(this, "SettingsTabContent");
    const Capabilities &runtime = core.host.capabilities();

    // The column widens for a long e-mail or address.
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    // In a vertical layout a strut sets the least width and takes no height.
    column->addStrut(kLeastWidth);
    // Shares the spare height 2 to 3 with the stretch at the end: of 100 spare pixels 40 go above,
    // so the content sits a little over the middle.
    column->addStretch(2);
    column->addLayout(makeHeader(core, playerSettings.agentPlayerName));

    QBoxLayout *program = addBox(column);
    addRow(program, QT_TRID_NOOP("about.screen"),
           makeValue(reportScreenInfo(runtime, core.stage.scaleFactor(),
                                      controller.getControlBarScaleFactor())));
    addRow(program, QT_TRID_NOOP("about.version"),
           makeValue(playerSettings.plrVersion
                     + (playerSettings.is64bit ? " (64bit)"_L1 : " (32bit)"_L1)));
    if (!eMail.isEmpty()) {
        addRow(program,
               core.agent.aboutNamesUserId ? QT_TRID_NOOP("about.loggedInUserID")
                                           : QT_TRID_NOOP("about.loggedInUser"),
               makeValue(eMail));
    }
    addRow(program, QT_TRID_NOOP("about.webSite"),
           makeLink(core.host, playerSettings.agentSupportSite));
    addRow(addBox(column), QT_TRID_NOOP("about.runtime"), makeValue(runtimeInfo(runtime)));
    addRow(addBox(column), QT_TRID_NOOP("about.speedTest"),
           makeLink(core.host, core.host.configuration().links.speedTestSite.toString()));
    column->addStretch(3);

    auto *page = new QHBoxLayout(this);
    page->addStretch();
    page->addLayout(column);
    page->addStretch();

    Keys::onDown(this, this, [](KeyEvent &event) {
        if (event.key() == Key::Up)
            Focus::previous();
        else if (event.key() == Key::Down)
            Focus::next();
    });
}

} // namespace orvelin
