/*
 * Loads a help document while hidden and fades in once there is something to show. setParams()
 * raises the splash and starts the loader, whose two signals both lead to showDocument(). That
 * either shows the page or asks to be closed. endLoading() is the one place that lowers the
 * splash, and it is also reached when the page is taken off the stage early.
 */
#include "notices/Help.h"

#include "controls/DocumentView.h"
#include "controls/PictureButtons.h"
#include "core/CoreContext.h"
#include "platform/base/Literals.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"

#include <QHBoxLayout>

namespace orvelin {

namespace {

constexpr int kWidth = 680;
constexpr double kUncoveredShare = 0.2;
constexpr QMargins kMargins{20, 3, 3, 8};
constexpr int kLinesPerPage = 10;
constexpr auto kRefocusDelay = 1s;

/// The page is dark in both themes.
constexpr auto kDocumentStyle = "h1 { font-size: 22px; margin-top: 8px; }"
                                "h2 { color: #5CC0FF; margin-top: 18px; margin-bottom: 4px; }"
                                "td { padding: 3px 10px 3px 0; }"
                                "b { color: #F6D77A; }"_L1;

} // namespace

Help::Help(const CoreContext &core)
    : m_core(core)
    , m_pageHelp(new DocumentView)
    , m_loader(core.host)
{
    hide();
    resize(core.stage.size());
    setFocusPolicy(Qt::ClickFocus);
    Style::setName(m_pageHelp, "helpPageArea");
    m_pageHelp->document()->setDefaultStyleSheet(kDocumentStyle);
    auto *btnClose = new CloseButton;
    Style::setName(btnClose, "closeButtonOnDark");

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kMargins);
    row->setSpacing(0);
    row->addWidget(m_pageHelp, 1);
    row->addWidget(btnClose, 0, Qt::AlignTop);

    connect(btnClose, &Button::clicked, this, &Help::closeHelpScreen);
    connect(&m_loader, &DocumentLoader::loaded, this, &Help::showDocument);
    // A failed load is handled as an empty document, which closes the page.
    connect(&m_loader, &DocumentLoader::failed, this, [this] { showDocument({}); });
    // If the page is removed while loading, the splash would otherwise stay up with nothing left
    // to lower it.
    connect(&core.stage.popUps(), &PopUpStack::removed, this, [this](const QWidget *popUp) {
        if (popUp == this)
            endLoading();
    });
    Keys::onDown(this, this, &Help::onKeyDown);
    Keys::onUp(this, this, [](KeyEvent &event) { event.stopPropagation(); });
}

QStringList Help::documentNames(int language, const AgentTraits &agent)
{
    // For Russian and a suffix "-x" the names are "playerhelp_ru-x.html", then
    // "playerhelp_ru.html". A language other than these two gets no language part. An empty suffix
    // gives the same name twice.
    QString stem = u"playerhelp"_s;
    if (language == GlobalConsts::LANGUAGE_RU)
        stem += "_ru"_L1;
    else if (language == GlobalConsts::LANGUAGE_EN)
        stem += "_en"_L1;
    return {stem + agent.helpSuffix + ".html"_L1, stem + ".html"_L1};
}

void Help::setParams(int language)
{
    m_loading = true;
    m_core.busy.showGlobalSplash();
    m_loader.loadShipped(documentNames(language, m_core.agent));
    Focus::set(m_pageHelp);
}

void Help::resizeScreen()
{
    // Both sizes are taken once, when the animation starts. Going from 500 to 400 high, progress
    // 0.5 gives 450, and each step centres the page anew.
    Effects::animate(this, u"fit"_s, [this, from = size(), to = fittingSize()](qreal progress) {
        resize(from + (to - from) * progress);
        positionScreenToCenter();
    });
}

QSize Help::fittingSize() const
{
    // The uncovered share is cut off in whole scaled pixels and the rest is converted back. A
    // stage 600 high at factor 1.5 has 900 pixels; less 180 that leaves 720, so the page is 480
    // high.
    const qreal factor = m_core.stage.scaleFactor();
    const int pixels = qRound(m_core.stage.height() * factor);
    return {kWidth, int((pixels - int(pixels * kUncoveredShare)) / factor)};
}

void Help::showDocument(const QString &html)
{
    endLoading();
    m_pageHelp->showHtml(html);
    // The test is made on the parsed document, not on the string, so it must follow showHtml().
    if (m_pageHelp->document()->isEmpty()) {
        emit closeHelpScreen();
        return;
    }

    resize(fittingSize());
    positionScreenToCenter();
    Effects::fadeIn(this);
    Focus::set(m_pageHelp);
    // A guide that finishes loading just now takes the focus away.
    Timer::singleShot(kRefocusDelay, this, [this] {
        // A window opened over the page in the meantime keeps its focus.
        if (m_core.stage.popUps().topMostModal() == this)
            Focus::set(m_pageHelp);
    });
}

void Help::endLoading()
{
    m_loader.close();
    // Both a finished load and the later removal of the page come here; the flag lets only the
    // first lower the splash.
    if (std::exchange(m_loading, false))
        m_core.busy.hideGlobalSplash();
}

void Help::onKeyDown(KeyEvent &event)
{
    // Keys with a case of their own travel on to other listeners; the rest are stopped here.
    event.preventDefault();
    switch (event.key()) {
    case Key::Escape:
    case Key::Search:
    case Key::Back:
    case Key::Slash:
        emit closeHelpScreen();
        break;
    case Key::Up:
        m_pageHelp->scrollByLines(-1);
        break;
    case Key::Down:
        m_pageHelp->scrollByLines(1);
        break;
    case Key::PageUp:
        m_pageHelp->scrollByLines(-kLinesPerPage);
        break;
    case Key::PageDown:
        m_pageHelp->scrollByLines(kLinesPerPage);
        break;
    default:
        event.stopImmediatePropagation();
    }
}

} // namespace orvelin
