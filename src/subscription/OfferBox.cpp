#include "subscription/OfferBox.h"

#include "controls/JexRadioButton.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace orvelin {
namespace {

constexpr QMargins kMargins(12, 7, 8, 6);
constexpr int kGap = 4;
constexpr qreal kOutline = 2;
/// Where the text is cut, a word that began this close to the cut is left out whole.
constexpr int kLongestWordCut = 12;
constexpr int kLongestEntity = 10;

/// The characters that a piece of markup shows, an entity counting as one, and where each ends.
struct ShownText
{
    explicit ShownText(const QString &html)
    {
        for (qsizetype at = 0; at < html.size();) {
            const QChar c = html[at];
            qsizetype last = c == u'<' ? html.indexOf(u'>', at) : at;
            if (const qsizetype semicolon = html.indexOf(u';', at);
                c == u'&' && semicolon > at && semicolon - at <= kLongestEntity)
                last = semicolon;
            at = last < 0 ? at + 1 : last + 1;
            if (c != u'<' || last < 0) {
                characters += c;
                ends.append(at);
            }
        }
    }

    /// The markup of the first `length` characters, and an ellipsis.
    QString shortened(const QString &html, qsizetype length) const
    {
        return html.left(length > 0 ? ends[length - 1] : 0) + u'…';
    }

    QString characters;
    QList<qsizetype> ends;
};

} // namespace

OfferBox::OfferBox(JexRadioButton *button, QWidget *parent)
    : QWidget(parent)
    , radio(button)
    , description(new Label({}, "offerDescription"))
{
    Style::setName(this, "boxBlank");
    Style::setName(radio, "offerName");
    // The cards of a row share its width evenly, whatever they say.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    radio->setCompact(true);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    description->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(kGap);
    column->addWidget(radio, 0, Qt::AlignLeft);
    column->addWidget(description, 1);

    connect(radio, &JexRadioButton::toggled, this, qOverload<>(&QWidget::update));
    hide();
}

bool OfferBox::canBeChosen() const
{
    return !isHidden() && isEnabledTo(parentWidget());
}

void OfferBox::setNotes(const QString &html)
{
    m_notes = html;
    // Once is enough: a filter installed again is not called twice.
    description->installEventFilter(this);
    fitNotes();
}

bool OfferBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == description && event->type() == QEvent::Resize)
        fitNotes();
    return false;
}

void OfferBox::fitNotes()
{
    const auto fits = [this](const QString &html) {
        description->setHtml(html);
        return description->heightForWidth(description->width()) <= description->height();
    };
    description->setToolTip({});
    if (description->width() <= 0 || fits(m_notes))
        return;

    // The longest beginning that fits.
    const ShownText shown(m_notes);
    qsizetype fitting = 0;
    for (qsizetype tooLong = shown.characters.size(); tooLong - fitting > 1;) {
        const qsizetype length = (fitting + tooLong) / 2;
        (fits(shown.shortened(m_notes, length)) ? fitting : tooLong) = length;
    }
    const qsizetype wordStart = shown.characters.lastIndexOf(u' ', fitting);
    if (wordStart > 0 && fitting - wordStart < kLongestWordCut)
        fitting = wordStart;
    description->setHtml(shown.shortened(m_notes, fitting));
    description->setToolTip(QTextDocumentFragment::fromHtml(m_notes).toPlainText());
}

void OfferBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void OfferBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    Focus::set(radio);
    emit clicked();
}

void OfferBox::paintEvent(QPaintEvent *)
{
    if (!radio->isSelected())
        return;
    const Style style = Style::of(this);
    const qreal inset = kOutline / 2;
    const qreal radius = style.number("cornerRadius") - inset;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style.color("outlineColor"), kOutline));
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace orvelin
