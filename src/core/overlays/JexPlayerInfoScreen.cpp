#include "core/overlays/JexPlayerInfoScreen.h"

#include "core/funcs/Wording.h"
#include "core/widgets/SmoothImage.h"
#include "platform/base/Literals.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintCache.h"
#include "platform/ui/Style.h"

namespace orvelin {

namespace {

constexpr int kHeight = 70;
constexpr int kGap = 10;
/// Lets a running count grow a digit without being cut.
constexpr int kMessageSlack = 20;
constexpr int kTimeLineHeight = 20;
constexpr qreal kContentOpacity = 0.7;

} // namespace

JexPlayerInfoScreen::JexPlayerInfoScreen(bool twelveHourClock)
    : m_dateTimeWidth(twelveHourClock ? 80 : 48)
    , m_boxMsg(new QWidget(this))
    , m_pic(new SmoothImage(m_boxMsg))
    , m_lbTime(new Label({}, "playerInfoTime", m_boxMsg))
    , m_lbDate(new Label({}, "playerInfoDate", m_boxMsg))
    , m_lbMessage(new Label({}, "playerInfoText", m_boxMsg))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::set(this, "backgroundColor", QColor(Qt::black));
    Style::set(this, "backgroundAlpha", 0.8);
    Style::set(this, "cornerRadius", 2);
    Effects::setOpacity(m_pic, kContentOpacity);
    Effects::setOpacity(m_lbMessage, kContentOpacity);
    resize(100, kHeight);
    m_boxMsg->hide();
    // Over the picture it is painted again at every frame, and changes only here.
    m_paintCache = new PaintCache(this);
}

void JexPlayerInfoScreen::init(const Content &content)
{
    m_content = content;
    const bool hasTime = !content.sTime.trimmed().isEmpty();
    const bool hasMessage = !content.info.trimmed().isEmpty();

    m_pic->setSource(content.img);
    m_pic->setVisible(!content.img.isNull());
    m_lbTime->setText(content.sTime);
    m_lbDate->setText(content.sDate);
    m_lbTime->setVisible(hasTime);
    m_lbDate->setVisible(hasTime);

    int width = content.img.isNull() ? kGap : content.picSize + 4 * kGap;
    // A refill without a message keeps the one that is shown.
    if (hasMessage) {
        m_lbMessage->setText(GlobalFuncs::localizeString(content.info));
        m_boxMsg->show();
    }
    if (!m_boxMsg->isHidden()) {
        m_lbMessage->ensurePolished();
        width += m_lbMessage->fontMetrics().horizontalAdvance(info()) + kMessageSlack;
        if (hasTime)
            width = content.w > 0 ? content.w : width + m_dateTimeWidth;
    }
    resize(width, kHeight);
    arrange();
    m_paintCache->refresh();
}

void JexPlayerInfoScreen::configScreenForPosition(Position position)
{
    m_position = position;
    arrange();
    m_paintCache->refresh();
}

void JexPlayerInfoScreen::updateInfo(const QString &text)
{
    m_lbMessage->setText(text);
    m_paintCache->refresh();
}

QString JexPlayerInfoScreen::info() const
{
    return m_lbMessage->text();
}

void JexPlayerInfoScreen::arrange()
{
    const bool mirrored = m_position != POS_TOP_LEFT;
    const auto place = [&](QWidget *widget, const QRect &rect) {
        widget->setGeometry(mirrored ? QRect(width() - rect.x() - rect.width(), rect.y(),
                                             rect.width(), rect.height())
                                     : rect);
    };
    m_boxMsg->setGeometry(rect());
    Style::set(m_lbMessage, "textAlign", mirrored ? u"right"_s : u"left"_s);

    // The picture fills the height; the padding lowers the texts towards the control bar.
    const int top = m_content.paddingTop;
    const int middle = (top + kHeight) / 2;
    int x = kGap;
    if (!m_pic->isHidden()) {
        const int size = m_content.picSize;
        place(m_pic, {x + kGap, (kHeight - size) / 2, size, size});
        x += size + 2 * kGap;
    }
    if (!m_lbTime->isHidden()) {
        place(m_lbTime, {x, middle - kTimeLineHeight, m_dateTimeWidth, kTimeLineHeight});
        place(m_lbDate, {x, middle, m_dateTimeWidth, kTimeLineHeight});
        x += m_dateTimeWidth + kGap;
    }
    place(m_lbMessage, {x, top, width() - x - kGap / 2, kHeight - top});
}

} // namespace orvelin
