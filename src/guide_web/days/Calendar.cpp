/*
 * Wraps a date chooser in a title window and reports the picked day. A click on a day and the
 * Enter key both end in confirm(), while the close button and the close keys only raise
 * closeCalendar(). init() supplies the range, the date and the size.
 */
#include "guide_web/days/Calendar.h"

#include "controls/FormKeys.h"
#include "guide_web/days/JexDateChooser.h"
#include "platform/base/Timer.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

#include <QVBoxLayout>

namespace orvelin {

namespace {

constexpr QSize kInitialSize{210, 230};
constexpr int kMargin = 4;
constexpr auto kRefocusDelay = 100ms;

QSize sizeFor(int fontSize)
{
    switch (fontSize) {
    case 12:
        return {226, 250};
    case 14:
        return {244, 272};
    case 16:
        return {260, 282};
    default:
        return {210, 236};
    }
}

} // namespace

Calendar::Calendar()
    : m_dcEPG(new JexDateChooser)
{
    Style::setName(this, "calendarScreen");
    setTitle(qtTrId("cal.title"));
    setShowCloseButton(true);
    resize(kInitialSize);
    // The chooser's own size hints are ignored, so it fills whatever size the window is given.
    m_dcEPG->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(m_dcEPG);

    connect(m_dcEPG, &JexDateChooser::dayClicked, this, &Calendar::confirm);
    connect(this, &JexTitleWindow::closeRequested, this, &Calendar::closeCalendar);
    Keys::onDown(this, this, [](KeyEvent &event) { event.preventDefault(); });
    Keys::onUp(this, this, &Calendar::onKeyUp);
    setFocusProxy(m_dcEPG);
}

void Calendar::init(QDate selected, const DayRange &range, int fontSize)
{
    m_dcEPG->setRange(range);
    m_dcEPG->setSelectedDate(selected);
    // The dark theme gets one step more: 14 stays 14 in the light theme and becomes 15 in the dark
    // one.
    Style::set(m_dcEPG, "fontSize", Palette::current().isLight ? fontSize : fontSize + 1);
    resize(sizeFor(fontSize));
    Focus::set(m_dcEPG);
    // The control menu, from which this may have been opened, hands the focus back a little later.
    Timer::singleShot(kRefocusDelay, this, [this] {
        if (isVisible())
            Focus::set(m_dcEPG);
    });
}

void Calendar::confirm()
{
    // The date goes out first, because the opener removes the window on closeCalendar().
    emit selectedDate(m_dcEPG->selectedDate());
    emit closeCalendar();
}

void Calendar::onKeyUp(KeyEvent &event)
{
    // Done before any test, so keys without a meaning here do not travel further either.
    event.stopPropagation();
    // Without this, releasing the key that opened the window could close it at once.
    if (event.wasPressedElsewhere())
        return;
    if (event.key() == Key::Enter)
        confirm();
    else if (FormKeys::isCloseKey(event.key()) || event.key() == Key::M)
        emit closeCalendar();
}

} // namespace orvelin
