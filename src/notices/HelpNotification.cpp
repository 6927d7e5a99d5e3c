/*
 * Shows an HTML text in a window of fixed width whose height follows the text. The text comes
 * straight from initInfo() or later from the loader, and both ways end in showText(). Every way to
 * close runs through closeNotice(), which drops a pending load before the window is removed.
 */
#include "notices/HelpNotification.h"

#include "controls/DocumentView.h"
#include "core/CoreContext.h"
#include "core/PopUpUtils.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtMath>

namespace orvelin {

namespace {

constexpr int kWidth = 389;
constexpr int kMargin = 10;

} // namespace

HelpNotification::HelpNotification(const CoreContext &core)
    : m_richTxt(new DocumentView)
    , m_loader(core.host)
{
    Style::setName(this, "notificationScreen");
    setShowCloseButton(true);
    m_richTxt->setFocusPolicy(Qt::NoFocus);
    // Clicks on the text fall through to the window, whose mouse handlers close it.
    m_richTxt->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_richTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richTxt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->addWidget(m_richTxt);
    // Gives the window its empty size before any text arrives.
    showText({});

    connect(&m_loader, &DocumentLoader::loaded, this, &HelpNotification::showText);
    connect(this, &JexTitleWindow::closeRequested, this, &HelpNotification::closeNotice);
    Keys::onUp(this, this, [this](KeyEvent &event) {
        event.stopImmediatePropagation();
        closeNotice();
    });
}

void HelpNotification::init(const QString &title, const QString &url)
{
    setTitle(title);
    m_loader.load(url);
}

void HelpNotification::initShipped(const QString &title, const QString &name)
{
    setTitle(title);
    positionScreenToCenter();
    // Slots run in the order of connection, so showText() has already resized the window when this
    // one centres it. The unique connection keeps repeated calls from adding more.
    connect(&m_loader, &DocumentLoader::loaded, this, &JexTitleWindow::positionScreenToCenter,
            Qt::UniqueConnection);
    m_loader.loadShipped({name});
}

void HelpNotification::initInfo(const QString &title, const QString &html)
{
    setTitle(title);
    // A load still under way would later replace this text.
    m_loader.close();
    showText(html);
}

void HelpNotification::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void HelpNotification::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the window before letting go keeps it open.
    if (rect().contains(event->pos()))
        closeNotice();
}

void HelpNotification::showText(const QString &html)
{
    const QMargins frame = insets() + kMargin;
    // The style's font must be in force before the text is measured.
    m_richTxt->ensurePolished();
    m_richTxt->showHtml(html);
    QTextDocument *text = m_richTxt->document();
    text->setTextWidth(kWidth - frame.left() - frame.right());
    // An empty document still measures one line, so its height is set to 0 by hand. With insets of
    // 1 on each side, the frame is 11 and the text gets 389 - 22 = 367 in width.
    const int textHeight = text->isEmpty() ? 0 : qCeil(text->size().height());
    resize(kWidth, textHeight + frame.top() + frame.bottom());
}

void HelpNotification::closeNotice()
{
    m_loader.close();
    PopUpUtils::removePopUp(this);
}

} // namespace orvelin
