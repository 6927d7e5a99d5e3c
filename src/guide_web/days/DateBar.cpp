/*
 * Shows the chosen day and the ends of the range, and runs the calendar window. The range and the
 * selected day are read from the navigator, which this bar creates but does not steer: a day
 * picked in the calendar only leaves as dayPicked(), and the owner has to act on it. At most one
 * calendar is open at a time, and m_cal is both the record of it and the guard against a second.
 */
#include "guide_web/days/DateBar.h"

#include "controls/ImageButton.h"
#include "core/CoreContext.h"
#include "core/PlayerSettingsVO.h"
#include "core/widgets/Spinner.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/days/Calendar.h"
#include "guide_web/days/EpgDayNavigator.h"
#include "platform/base/Literals.h"
#include "platform/base/Texts.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

#include <QGridLayout>

#include <utility>

namespace orvelin {

namespace {

constexpr QMargins kMargins{8, 2, 8, 8};
constexpr int kDateRowHeight = 34;
constexpr int kNavigatorHeight = 26;
constexpr int kButtonHeight = 28;
/// Lets the spinner be seen on the button.
constexpr qreal kBusyButtonOpacity = 0.2;
// No alpha is needed, since QColor built from a QRgb ignores it and is opaque.
constexpr QRgb kDarkTicks = 0xFFFFFF;
constexpr QRgb kLightTicks = 0x000000;

Spinner::Settings spinnerFor(int fontSize)
{
    return {.size = fontSize == PlayerSettingsVO::EPG_FONT_SIZE_SMALL ? 22 : 24,
            .numTicks = 30,
            .tickWidth = 1,
            .speed = 500ms,
            .autoPlay = false};
}

// Today takes precedence over the weekend, so a Saturday that is today is red and not blue.
QString weekdayColor(QDate date, QDate today)
{
    if (date == today)
        return u"#CE0000"_s;
    return date.dayOfWeek() >= Qt::Saturday ? u"#0040FF"_s : u"#000000"_s;
}

} // namespace

DateBar::DateBar(const PanelContext &panel, QWidget *parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_laEpgStartValue(new Label({}, "epgRangeInfo"))
    , m_laEpgEndValue(new Label({}, "epgRangeInfo"))
    , m_btnShowCalendar(new ImageButton)
    , m_spinner(new Spinner(spinnerFor(panel.guide.playerSettings.epgFontSize)))
    , m_dcEPG(new EpgDayNavigator)
{
    Style::setName(this, "epgDatesInfo");
    Style::setName(m_btnShowCalendar, "calendarButton");
    Style::setName(m_spinner, "epgSpinner");
    Style::set(m_spinner, "tickColor",
               QColor(Palette::current().isLight ? kLightTicks : kDarkTicks));
    m_laEpgEndValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_btnShowCalendar->setImageSource(Icons::glyph("event"));
    m_btnShowCalendar->setFocusPolicy(Qt::NoFocus);
    m_btnShowCalendar->setCursor(Qt::PointingHandCursor);
    // The spinner lies over the button in the same grid cell and would otherwise catch its clicks.
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dcEPG->setFixedHeight(kNavigatorHeight);

    auto *boxCal = new QWidget;
    boxCal->setFixedHeight(kDateRowHeight);
    Texts::follow(boxCal, [boxCal] { boxCal->setToolTip(qtTrId("epg.btnShowCalendar.toolTip")); });
    auto *stack = new QGridLayout(boxCal);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_btnShowCalendar, 0, 0, Qt::AlignCenter);
    stack->addWidget(m_spinner, 0, 0, Qt::AlignCenter);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(kMargins);
    grid->setSpacing(2);
    grid->addWidget(m_laEpgStartValue, 0, 0);
    grid->addWidget(boxCal, 0, 1);
    grid->addWidget(m_laEpgEndValue, 0, 2);
    grid->addWidget(m_dcEPG, 1, 0, 1, 3);
    // Equal stretch on both outer columns keeps the calendar button in the middle.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    connect(m_btnShowCalendar, &Button::clicked, this, &DateBar::openCalendar);
}

void DateBar::applyMetrics(const PanelMetrics &metrics)
{
    m_btnShowCalendar->setFixedSize(metrics.calendarButtonWidth, kButtonHeight);
    Style::set(m_btnShowCalendar, "fontSize", metrics.uiFontSize);
    for (Label *label : {m_laEpgStartValue, m_laEpgEndValue})
        Style::set(label, "fontSize", metrics.uiFontSize - 1);
    m_spinner->setSettings(spinnerFor(metrics.fontSize));
}

void DateBar::showRange()
{
    // Until the navigator has been given a range, both dates are invalid and the labels stay
    // empty.
    m_laEpgStartValue->setText(m_dcEPG->range().first().toString(Qt::ISODate));
    m_laEpgEndValue->setText(m_dcEPG->range().last().toString(Qt::ISODate));
}

void DateBar::setEpgDateValue(QDate date)
{
    // Today is judged by the server's time, not by the clock of this machine.
    const QDate today = m_panel.guide.playerSettings.serverTime().date();
    // The number in brackets is Qt's day of the week, from 1 for Monday to 7 for Sunday; a
    // Saturday other than today ends in a blue 6.
    m_btnShowCalendar->setHtmlLabel(uR"(%1 (<font color="%2">%3</font>))"_s.arg(
        date.toString(Qt::ISODate), weekdayColor(date, today), QString::number(date.dayOfWeek())));
}

void DateBar::setBusy(bool busy)
{
    // The button only fades and is not disabled, so the calendar can be opened during a load.
    Effects::setOpacity(m_btnShowCalendar, busy ? kBusyButtonOpacity : 1);
    if (busy)
        m_spinner->play();
    else
        m_spinner->stop();
}

void DateBar::openCalendar()
{
    if (m_cal)
        return;
    m_cal = m_panel.guide.core.stage.popUps().create<Calendar>(Modality::Modal);
    connect(m_cal, &Calendar::selectedDate, this, &DateBar::dayPicked);
    connect(m_cal, &Calendar::closeCalendar, this, [this] {
        // Cuts both signals to this bar before the window is removed, so the removal cannot lead
        // back into this handler.
        m_cal->disconnect(this);
        // m_cal is already empty when remove() runs, and calendarClosed() comes last, so a
        // listener may open a new calendar straight away.
        m_panel.guide.core.stage.popUps().remove(std::exchange(m_cal, nullptr));
        emit calendarClosed();
    });
    m_cal->init(m_dcEPG->selectedDate(), m_dcEPG->range(),
                m_panel.guide.playerSettings.epgFontSize);
    // Has to follow init(), which sets the size that the position is worked out from.
    placeCalendar();
    // With the calendar as context, the connection ends when the window is destroyed.
    connect(&m_panel.guide.core.stage, &Stage::resized, m_cal, [this] { placeCalendar(); });
}

void DateBar::placeCalendar()
{
    if (!m_cal)
        return;
    m_cal->positionScreenToCenter();
    if (m_panel.guide.core.host.isPage()) {
        const Stage &stage = m_panel.guide.core.stage;
        // mapTo() requires the stage to be an ancestor of the button. The point mapped is the
        // button's lower edge.
        const int top = m_btnShowCalendar->mapTo(&stage, QPoint(0, kButtonHeight)).y();
        // Centres the calendar on a panel at the right edge of the stage: with a stage of 1280, a
        // panel of 360 and a calendar of 244, x is 978 and both centres lie at 1100. The height is
        // limited so that the window ends within the stage, and on a stage too low for it the top
        // edge wins.
        m_cal->move(stage.width() - (m_panel.widget.width() + m_cal->width()) / 2,
                    qMax(0, qMin(top, stage.height() - m_cal->height())));
    }
}

} // namespace orvelin
