#pragma once

#include "core/JexTitleWindow.h"

#include <QDate>

namespace orvelin {

struct DayRange;
class JexDateChooser;
class KeyEvent;

/// The window in which one day of the archive is picked. The opener removes it when it raises
/// closeCalendar().
class Calendar final : public JexTitleWindow
{
    Q_OBJECT

public:
    Calendar();

    /// Call it once the window is on the stage; it takes the focus and the size for this font.
    void init(QDate selected, const DayRange &range, int fontSize);

signals:
    /// Always followed by closeCalendar().
    void selectedDate(QDate selDate);
    void closeCalendar();

private:
    void confirm();
    void onKeyUp(KeyEvent &event);

    JexDateChooser *m_dcEPG;
};

} // namespace orvelin
