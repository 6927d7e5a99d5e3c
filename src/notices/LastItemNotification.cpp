/*
 * Presents a progress bar, the watched and total times, and two buttons for the answer. init()
 * fills in the figures and sets the focus, and both buttons end in answer(), which differs only in
 * the flag it passes on.
 */
#include "notices/LastItemNotification.h"

#include "core/PopUpUtils.h"
#include "core/widgets/ProgressBar.h"
#include "platform/base/Literals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QSize kSize{440, 168};
constexpr QSize kButtonSize{190, 30};
constexpr int kBarHeight = 15;
constexpr QMargins kMargins{19, 20, 19, 16};

QString timeText(int seconds)
{
    // 3725 seconds become "01:02:05". Hours are not wrapped at a day, so 360000 seconds give
    // "100:00:00".
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

LastItemNotification::LastItemNotification()
    : m_prgBar(new ProgressBar)
    , m_tMessage(new Label({}, "resumeMessage"))
{
    Style::setName(this, "bookmarkScreen");
    setTitle(qtTrId("lin.title"));
    resize(kSize);
    btnContinue()->setText(qtTrId("lin.continue"));
    btnStartOver()->setText(qtTrId("lin.startOver"));
    Style::setName(m_prgBar, "gradientBlueBar");
    m_prgBar->setFixedHeight(kBarHeight);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addWidget(m_prgBar);
    column->addWidget(m_tMessage);
    column->addStretch();
    column->addLayout(makeButtonRow({"greenButton", "blueButton", kButtonSize}));

    connect(btnContinue(), &Button::clicked, this, [this] { answer(false); });
    connect(btnStartOver(), &Button::clicked, this, [this] { answer(true); });
}

void LastItemNotification::init(int programmeSeconds, int watchedSeconds)
{
    // All four values go in with one arg() call, so a percent sign in a translated text is not
    // taken for a place marker.
    m_tMessage->setHtml(u"<br>%1 <b>%2</b> %3 <b>%4</b>"_s.arg(
        qtTrId("lin.watched"), timeText(watchedSeconds), qtTrId("lin.watched.outOf"),
        timeText(programmeSeconds)));
    m_prgBar->setProgress(watchedSeconds, programmeSeconds);
    followStageResizes();
    // Continuing is the answer that has the focus at first.
    Focus::set(btnContinue());
    Focus::showIndicator();
}

void LastItemNotification::answer(bool startOver)
{
    // Listeners are told while the window is still on the stage; removal has to come last.
    emit lastItemQueryDone(startOver);
    PopUpUtils::removePopUp(this);
}

} // namespace orvelin
