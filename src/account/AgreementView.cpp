/*
 * Fills a document view with the agreement, over HTTP or from the program's assets, and turns
 * arrow keys into scrolling by one line. Key presses of every kind stop here.
 */
#include "account/AgreementView.h"

#include "platform/base/Assets.h"
#include "platform/host/Host.h"
#include "platform/ui/Keys.h"

#include <QFile>
#include <QScrollBar>

namespace orvelin {

AgreementView::AgreementView(const Host &host, QWidget *parent)
    : DocumentView(parent)
{
    setViewportMargins(4, 4, 0, 4);
    Keys::onDown(this, this, &AgreementView::onKeyDown);

    if (host.isPage()) {
        connect(&m_loader, &HttpLoader::completed, this, [this] {
            showHtml(m_loader.text());
            emit loaded();
        });
        m_loader.load(host.resolve(u"agreement.html"_s));
    } else if (QFile file(assetPath(u"documents/agreement.html"_s)); file.open(QFile::ReadOnly)) {
        showHtml(QString::fromUtf8(file.readAll()));
    }
}

void AgreementView::onKeyDown(KeyEvent &event)
{
    event.stopPropagation();
    if (!isArrow(event.key()))
        return;

    const bool back = event.key() == Key::Up || event.key() == Key::Left;
    scrollByLines(back ? -1 : 1);
    // Read after the scroll, so the step that arrives at an end already signals, and so does each
    // further press there.
    const QScrollBar *bar = verticalScrollBar();
    if (back && bar->value() == bar->minimum())
        emit reachedTop();
    else if (!back && bar->value() == bar->maximum())
        emit reachedBottom();
}

} // namespace orvelin
