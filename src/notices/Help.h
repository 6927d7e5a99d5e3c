#pragma once

#include "core/JexCanvas.h"
#include "notices/DocumentLoader.h"

namespace orvelin {

struct AgentTraits;
struct CoreContext;
class DocumentView;
class KeyEvent;

/// The help page. It stays unseen until its document is in place, and the opener removes it when it
/// raises closeHelpScreen().
class Help final : public JexCanvas
{
    Q_OBJECT

public:
    explicit Help(const CoreContext &core);

    /// The agent's own document, then the one that all agents share.
    static QStringList documentNames(int language, const AgentTraits &agent);

    /// Loads the document for a `LANGUAGE_` number behind the busy splash.
    void setParams(int language);
    /// Fits the page to the stage and centres it.
    void resizeScreen();

signals:
    /// The user wants the page closed, or it has no document.
    void closeHelpScreen();

private:
    QSize fittingSize() const;
    void showDocument(const QString &html);
    void endLoading();
    void onKeyDown(KeyEvent &event);

    const CoreContext &m_core;
    DocumentView *m_pageHelp;
    DocumentLoader m_loader;
    bool m_loading = false;
};

} // namespace orvelin
