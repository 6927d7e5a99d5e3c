/*
 * Builds the common frame of a guide page: a column of bars with a grid below, ready-made grid
 * columns, and key handling that respects the state of the panel. Pages assemble themselves from
 * these helpers in their constructors and add their own handlers. Key presses pass through the
 * guide's controller before a page sees them, while key releases are only filtered. Moves between
 * tabs are not made here but requested by signal.
 */
#include "guide_web/tabs/PanelTab.h"

#include "channels/ChannelLogoRenderer.h"
#include "controls/TextInput.h"
#include "controls/VirtualKeyboard.h"
#include "core/PlayerSettingsVO.h"
#include "guide_web/PanelContext.h"
#include "guide_web/PanelMetrics.h"
#include "guide_web/grid/CellRenderers.h"
#include "guide_web/grid/InfoGrid.h"
#include "platform/base/Literals.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Style.h"
#include "skins/Palette.h"

#include <QBoxLayout>

namespace orvelin {

namespace {

constexpr QMargins kToolBarMargins{8, 0, 8, 0};
constexpr int kToolGap = 5;

} // namespace

PanelTab::PanelTab(PanelContext &panel)
    : m_panel(panel)
    , m_grid(new InfoGrid)
    , m_column(new QVBoxLayout(this))
{
    Style::setName(this, "epgTopBoxBorder");
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_grid, 1);
}

void PanelTab::takeFocus()
{
    focus(m_grid);
}

void PanelTab::applyMetrics(const PanelMetrics &metrics)
{
    m_grid->setFontSize(metrics.fontSize, metrics.isBold());
}

void PanelTab::focus(QWidget *control) const
{
    // isHidden() tells only whether this page itself was hidden. While just the panel around it is
    // hidden the focus can still be placed, which isVisible() would prevent.
    if (!isHidden())
        m_panel.focus(control);
}

void PanelTab::addBar(QWidget *bar)
{
    // Inserting at the grid's own index pushes the grid down by one. The first bar goes in at 0
    // and the grid moves to 1, so the second bar goes in at 1, below the first.
    m_column->insertWidget(m_column->indexOf(m_grid), bar);
}

QHBoxLayout *PanelTab::addToolBar()
{
    auto *bar = new QWidget;
    Style::setName(bar, "noBorders");
    addBar(bar);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(kToolBarMargins);
    row->setSpacing(kToolGap);
    // Pages reach the bar itself through the parentWidget() of this layout, to set its height.
    return row;
}

void PanelTab::addListingColumns()
{
    addLogoColumn();
    m_grid->addColumn(Palette::current().isLight ? new DateTimeStrRenderer(m_panel, m_grid)
                                                 : new DateTimeStrTextRenderer(m_panel, m_grid));
    m_grid->addColumn(new EpgTitleTextRenderer(m_panel, m_grid));
}

void PanelTab::addLogoColumn()
{
    m_grid->addColumn(
        new ChannelLogoRenderer(m_panel.guide.channels, GridModel::ChannelIDRole, m_grid));
}

void PanelTab::markPlayingItem()
{
    // Not run at once: the first mark is set when one of the two signals arrives. Without a mark
    // the grid is given -1.
    const auto mark = [this] {
        const ControlEPG &data = m_panel.data;
        m_grid->setSelectedItemID(data.marksPlayingItem() ? data.playingItem().itemID : -1);
    };
    connect(&m_panel.data, &ControlEPG::playingItemChanged, this, mark);
    connect(&m_panel.data, &ControlEPG::playingMarkChanged, this, mark);
}

void PanelTab::openKeyboard(TextInput *field, const QString &caption) const
{
    KeyboardFrame::open<VirtualKeyboard>()->initKeyboard(m_panel.guide.playerSettings.epgFontSize,
                                                         field, caption);
}

void PanelTab::onKeyDown(QWidget *control, GuideController::KeyContext context, KeyHandler handler)
{
    Keys::onDown(control, this, [this, context, handler = std::move(handler)](KeyEvent &event) {
        GuideController &controller = m_panel.guide.controller;
        // The controller comes first in the test, so it gets the key even while the panel is
        // hidden.
        if (controller.processKbEvent(context, event) || m_panel.widget.isHidden())
            return;
        if (controller.isPopupVisible())
            event.consume();
        else if (handler)
            handler(event);
    });
}

void PanelTab::onKeyUp(QWidget *control, KeyHandler handler)
{
    Keys::onUp(control, this, [this, handler = std::move(handler)](KeyEvent &event) {
        // The handler is called without a test for an empty one, so callers must pass a real
        // function, unlike with onKeyDown().
        if (!m_panel.widget.isHidden() && !event.wasPressedElsewhere())
            handler(event);
    });
}

void PanelTab::handleGridKeys(std::function<void()> play)
{
    onKeyUp(m_grid, [this, play = std::move(play)](KeyEvent &event) {
        if (event.key() == Key::Enter) {
            event.consume();
            play();
        } else if (event.key() == Key::Left || event.key() == Key::Right) {
            event.consume();
            emit tabRequested(event.key() == Key::Left);
        }
    });
}

void PanelTab::handleNextTabKey(TextInput *field)
{
    // Clears the field only if the backslash is its whole text. The change that clearing may cause
    // finds an empty field, so this does not go round in circles.
    connect(field, &TextInput::change, field, [field] {
        if (field->text() == "\\"_L1)
            field->clear();
    });
    onKeyUp(field, [this](KeyEvent &event) {
        if (event.key() == Key::Backslash) {
            event.consume();
            emit nextTabKeyUsed();
        }
    });
}

} // namespace orvelin
