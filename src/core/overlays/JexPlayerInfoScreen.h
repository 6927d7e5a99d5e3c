#pragma once

#include "core/JexCanvas.h"

#include <QIcon>

namespace orvelin {

class Label;
class PaintCache;
class SmoothImage;

/// A translucent strip over the video: a picture, optionally a time and date, and a message.
/// VideoOverlays shows it.
class JexPlayerInfoScreen final : public JexCanvas
{
    Q_OBJECT

public:
    /// The message stands on the side of the picture that faces the middle of the screen.
    enum Position { POS_TOP_LEFT = 1, POS_TOP_RIGHT = 2 };

    struct Content
    {
        QIcon img{};
        QString sTime{};
        QString sDate{};
        /// A key or a ready text. Without one the box shows nothing at all.
        QString info{};
        /// The width to fill when there is a time; 0 fits the box to its message.
        int w = 0;
        int paddingTop = 0;
        int picSize = 40;
    };

    /// `twelveHourClock` makes room for "am" and "pm".
    explicit JexPlayerInfoScreen(bool twelveHourClock);

    void init(const Content &content);
    void configScreenForPosition(Position position);
    /// Changes only the message, which is taken as it stands.
    void updateInfo(const QString &text);

    QString info() const;
    Position position() const { return m_position; }

private:
    void arrange();

    int m_dateTimeWidth;
    Content m_content;
    Position m_position = POS_TOP_LEFT;
    QWidget *m_boxMsg;
    SmoothImage *m_pic;
    Label *m_lbTime;
    Label *m_lbDate;
    Label *m_lbMessage;
    PaintCache *m_paintCache;
};

} // namespace orvelin
