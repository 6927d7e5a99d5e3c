#pragma once

#include "guide_fullscreen/TimeFormats.h"
#include "platform/base/Timer.h"

#include <QWidget>

namespace orvelin {

class ClickableLabel;
class Label;
class PictureButton;

/// The top of the guide: the clock, the title between two arrows that name the neighbouring areas,
/// and four pictures for the pointer.
class GuideHeader final : public QWidget
{
    Q_OBJECT

public:
    explicit GuideHeader(QWidget *parent);

    void setTime(const QDateTime &time, const TimeFormats &formats);
    void setLocation(const QString &label);
    /// The clock keeps its room while it is hidden, as it is at first.
    void revealClock();

    /// The title is markup, as channel names are.
    void setTitle(const QString &html);
    /// Text ids. The labels change once the ring has rested for a moment.
    void setArrows(const char *leftID, const char *rightID);
    void setTouchLook(bool touch);

    Label *const lDate;
    Label *const lTime;
    Label *const lLoc;
    Label *const lTitle;
    PictureButton *const btnNavLeft;
    ClickableLabel *const lblArrowLeft;
    ClickableLabel *const lblArrowRight;
    PictureButton *const btnNavRight;
    PictureButton *const btnMenu;
    PictureButton *const btnChannelList;
    PictureButton *const btnSettings;
    PictureButton *const btnClose;

signals:
    /// -1 for the left arrow, 1 for the right.
    void arrowClicked(int step);

private:
    void arrange();
    void changeArrowText();

    QString m_title;
    const char *m_leftID = nullptr;
    const char *m_rightID = nullptr;
    Timer m_arrowTimer;
};

} // namespace orvelin
