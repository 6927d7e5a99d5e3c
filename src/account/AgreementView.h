#pragma once

#include "controls/DocumentView.h"
#include "platform/net/HttpLoader.h"

namespace orvelin {

class Host;
class KeyEvent;

/// The licence agreement, to be scrolled through with the arrow keys. A page loads the site's own
/// text and stays empty without it; a device shows the one that ships with the program.
class AgreementView final : public DocumentView
{
    Q_OBJECT

public:
    explicit AgreementView(const Host &host, QWidget *parent = nullptr);

signals:
    /// The site's text has arrived.
    void loaded();
    /// A key has taken the reader to that end of the text.
    void reachedTop();
    void reachedBottom();

private:
    void onKeyDown(KeyEvent &event);

    HttpLoader m_loader;
};

} // namespace orvelin
