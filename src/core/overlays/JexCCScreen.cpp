#include "core/overlays/JexCCScreen.h"

#include "platform/base/Literals.h"
#include "platform/ui/Filters.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintCache.h"
#include "platform/ui/Style.h"

namespace orvelin {

namespace {

constexpr qsizetype kMostLines = 3;

QString lastLines(const QString &text)
{
    constexpr auto lineBreak = "<br>"_L1;
    const QStringList lines = text.split(lineBreak);
    return lines.last(std::min(lines.size(), kMostLines)).join(lineBreak);
}

} // namespace

JexCCScreen::JexCCScreen(const QString &info)
    : m_info(lastLines(info))
    , m_lblCC(new Label(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::set(m_lblCC, "color", QColor(0xFFFF00));
    Style::set(m_lblCC, "fontFamily", u"Courier New"_s);
    Style::set(m_lblCC, "textAlign", u"center"_s);
    m_lblCC->setWordWrap(true);
    m_lblCC->setHtml(m_info);
    setGlow(m_lblCC, Qt::black, 4);
    // Over the picture it is painted again at every frame, and changes only with its size.
    new PaintCache(this);
}

void JexCCScreen::resizeScreen(int fontSize, int vHeight, int width)
{
    Style::set(m_lblCC, "fontSize", std::max(fontSize, 1));
    resize(width, vHeight / 5);
    m_lblCC->setGeometry(rect());
}

} // namespace orvelin
