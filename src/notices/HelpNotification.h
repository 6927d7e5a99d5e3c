#pragma once

#include "core/JexTitleWindow.h"
#include "notices/DocumentLoader.h"

namespace orvelin {

struct CoreContext;
class DocumentView;

/// A short HTML text under a title, in a window as high as the text. A click or the release of any
/// key takes it off the stage.
class HelpNotification final : public JexTitleWindow
{
    Q_OBJECT

public:
    explicit HelpNotification(const CoreContext &core);

    /// The window stays empty if the document does not load.
    void init(const QString &title, const QString &url);
    /// With one of the documents that ship with the program. The window centres itself.
    void initShipped(const QString &title, const QString &name);
    void initInfo(const QString &title, const QString &html);

private:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showText(const QString &html);
    void closeNotice();

    DocumentView *m_richTxt;
    DocumentLoader m_loader;
};

} // namespace orvelin
