/*
 * Moves a selected day through a range by day, by week or back to today. The five buttons all end
 * in navigatorAction(), which changes the selection and raises onNavDateChange(); loading is left
 * to the listener. initSelector_() has to supply the range first, since without a valid selection
 * a step does nothing. setSelectedDate() raises no signal, so a listener can correct the day
 * without setting off a loop.
 */
#include "guide_web/days/EpgDayNavigator.h"

#include "guide_web/days/NavigatorButton.h"
#include "platform/base/Texts.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

namespace orvelin {

namespace {

using enum EpgDayNavigator::Action;

constexpr int kDaysPerWeek = 7;
constexpr int kGap = 3;

struct Box
{
    EpgDayNavigator::Action action;
    // Used as a stretch factor in the row; the five add up to 100.
    int percent;
    const char *styleName;
    const char *glyph;
    const char *toolTip;
};

// clang-format off
constexpr Box kBoxes[] = {
    {PreviousWeek, 25, "gradientCalendarSelectorWeek",  "fast_rewind",   QT_TRID_NOOP("epgnav.btnPrevWeek")},
    {PreviousDay,  19, "gradientCalendarSelectorDay",   "chevron_left",  QT_TRID_NOOP("epgnav.btnPrevDay")},
    {Today,        12, "gradientCalendarSelectorToday", "today",         QT_TRID_NOOP("epgnav.btnToday")},
    {NextDay,      19, "gradientCalendarSelectorDay",   "chevron_right", QT_TRID_NOOP("epgnav.btnNextDay")},
    {NextWeek,     25, "gradientCalendarSelectorWeek",  "fast_forward",  QT_TRID_NOOP("epgnav.btnNextWeek")},
};
// clang-format on

} // namespace

EpgDayNavigator::EpgDayNavigator(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (const Box &box : kBoxes) {
        auto *button = new NavigatorButton(box.glyph);
        Style::setName(button, box.styleName);
        Texts::follow(button, [button, &box] { button->setToolTip(qtTrId(box.toolTip)); });
        // Holding a reference to box is sound after the loop, because it refers to an element of
        // the static kBoxes.
        connect(button, &Button::clicked, this, [this, &box] { navigatorAction(box.action); });
        row->addWidget(button, box.percent);
    }
}

void EpgDayNavigator::initSelector_(const DayRange &range, const QDateTime &serverTime,
                                    QDate selected)
{
    m_range = range;
    m_serverTime = serverTime;
    m_selected = selected;
}

// A day outside the range leaves the selection as it was and returns false.
bool EpgDayNavigator::setSelectedDate(QDate day)
{
    if (m_range.contains(day))
        m_selected = day;
    return m_range.contains(day);
}

int EpgDayNavigator::selectedRowIndex() const
{
    return selectedCell() < 0 ? -1 : selectedCell() / EPG_DAYS_PER_LINE;
}

int EpgDayNavigator::selectedColIndex() const
{
    return selectedCell() < 0 ? -1 : selectedCell() % EPG_DAYS_PER_LINE;
}

int EpgDayNavigator::selectedCell() const
{
    if (!m_range.contains(m_selected))
        return -1;
    // Counts cells from the Monday of the range's first week. If the range starts on a Wednesday,
    // two cells precede it, and a day five days later is in cell 7.
    return m_range.first().dayOfWeek() - Qt::Monday + int(m_range.first().daysTo(m_selected));
}

QDate EpgDayNavigator::shiftedToday() const
{
    // At a server time of 23:30, a delta of 60 minutes already gives tomorrow.
    return m_serverTime.addSecs(60LL * m_timeDeltaMins).date();
}

bool EpgDayNavigator::selectNextDate(bool back)
{
    if (!m_selected.isValid())
        return false;
    // step() wraps round, so going on from the last day selects the first.
    const bool selected = setSelectedDate(m_range.step(m_selected, back));
    emit onNavDateChange();
    return selected;
}

void EpgDayNavigator::selectToday()
{
    setSelectedDate(m_serverTime.date());
    emit onNavDateChange();
}

void EpgDayNavigator::navigatorAction(Action action)
{
    switch (action) {
    case Today:
        selectToday();
        break;
    case PreviousDay:
    case NextDay:
        selectNextDate(action == PreviousDay);
        break;
    case PreviousWeek:
    case NextWeek:
        // A week is seven single steps, so it wraps as well: in a range of nine days, a week
        // forward from the sixth day ends on the fourth. Each step raises the signal too, and the
        // pause in DaySelection keeps that to one load.
        for (int day = 0; day < kDaysPerWeek; ++day)
            selectNextDate(action == PreviousWeek);
        emit onNavDateChange();
        break;
    }
}

} // namespace orvelin
