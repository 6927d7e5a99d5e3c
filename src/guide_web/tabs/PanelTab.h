#pragma once

#include "guide/GuideController.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace orvelin {

class InfoGrid;
class KeyEvent;
struct PanelContext;
struct PanelMetrics;
class TextInput;

/// A page of the web guide panel: a grid, beneath whatever bars the page puts above it.
///
/// The focus stays in the panel while that is hidden. The key handlers of a page do not run then,
/// so that every key is the player's.
class PanelTab : public QWidget
{
    Q_OBJECT

public:
    InfoGrid &grid() const { return *m_grid; }

    /// The page has come to the front.
    virtual void enter() { takeFocus(); }
    /// Focuses the control at which the user starts.
    virtual void takeFocus();
    virtual void applyMetrics(const PanelMetrics &metrics);

signals:
    /// For the neighbouring tab.
    void tabRequested(bool back);
    /// The next-tab key was used in a text field, where the application does not see it.
    void nextTabKeyUsed();

protected:
    using KeyHandler = std::function<void(KeyEvent &)>;

    static constexpr int kLogoColumn = 28;
    static constexpr int kToolColumn = 25;

    explicit PanelTab(PanelContext &panel);

    PanelContext &panel() const { return m_panel; }
    /// Does nothing while another page is in front.
    void focus(QWidget *control) const;

    /// Above the grid, below the bars added before.
    void addBar(QWidget *bar);
    /// A bar for a text field and its buttons.
    QHBoxLayout *addToolBar();
    /// The columns of a list that spans channels and days: logo, date and time, title.
    void addListingColumns();
    void addLogoColumn();
    /// Lets the grid mark the playing item, whenever the guide's data says that it may.
    void markPlayingItem();
    void openKeyboard(TextInput *field, const QString &caption) const;

    /// The key is offered to the controller first, and dropped while a window lies above the panel.
    void onKeyDown(QWidget *control, GuideController::KeyContext context, KeyHandler handler = {});
    /// Not for a key that went down elsewhere.
    void onKeyUp(QWidget *control, KeyHandler handler);
    /// Enter calls `play`, and Left and Right go to the neighbouring tabs.
    void handleGridKeys(std::function<void()> play);
    /// Keeps the next-tab key from being typed into the field.
    void handleNextTabKey(TextInput *field);

private:
    PanelContext &m_panel;
    InfoGrid *m_grid;
    QVBoxLayout *m_column;
};

} // namespace orvelin
