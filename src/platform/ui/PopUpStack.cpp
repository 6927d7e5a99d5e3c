/*
 * Keeps a stage's pop-ups in a list from bottom to top and makes the widgets' stacking follow it.
 * Each modal entry also has a scrim, a sibling right beneath the pop-up that is shown and hidden
 * with it. Every entry remembers a widget to focus once its pop-up leaves, whether through
 * remove() or by being deleted elsewhere; both ways end in drop().
 */
#include "platform/ui/PopUpStack.h"

#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

#include <QPainter>

#include <algorithm>

namespace orvelin {
namespace {

// Covers the whole stage and follows its size. Mouse events that it ignores stop here instead of
// propagating to the stage.
class Scrim final : public QWidget
{
public:
    Scrim(Stage &stage, QWidget *popUp)
        : QWidget(&stage)
        , m_popUp(popUp)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        setGeometry(stage.rect());
        connect(&stage, &Stage::resized, this, [this] { setGeometry(parentWidget()->rect()); });
    }

private:
    void paintEvent(QPaintEvent *) override
    {
        // The colour and opacity come from the pop-up's style, so each modal pop-up can dim
        // differently.
        const Style style = Style::of(m_popUp);
        QColor color = style.color("modalTransparencyColor", Qt::black);
        color.setAlphaF(float(style.number("modalTransparency")));
        QPainter(this).fillRect(rect(), color);
    }

    QPointer<QWidget> m_popUp;
};

} // namespace

PopUpStack::PopUpStack(Stage &stage)
    : m_stage(stage)
{}

void PopUpStack::add(QWidget *popUp, Modality modality)
{
    // Adding a pop-up again only raises it; its modality and remembered focus stay as they were.
    if (contains(popUp)) {
        bringToFront(popUp);
        return;
    }

    // A pop-up may have taken the focus in its constructor.
    QWidget *focus = m_stage.focus().current();
    const bool holdsFocus = popUp->isAncestorOf(focus);
    // A widget that was never shown also counts as hidden; the attribute tells a deliberate hide()
    // apart. This and the position are read before setParent(), which hides the widget and moves
    // it to the origin.
    const bool hidden = popUp->isHidden() && popUp->testAttribute(Qt::WA_WState_ExplicitShowHide);
    const QPoint position = popUp->pos();

    // If the focus is already inside the pop-up, it cannot serve as the place to return to, so the
    // last one on the stage is kept.
    m_entries.push_back({popUp, modality == Modality::Modal ? new Scrim(m_stage, popUp) : nullptr,
                         holdsFocus ? m_stage.focus().lastOnStage() : focus});
    popUp->setParent(&m_stage);
    popUp->move(position);
    popUp->setAttribute(Qt::WA_NoMousePropagation);
    popUp->installEventFilter(this);
    connect(popUp, &QObject::destroyed, this, [this, popUp] {
        const QWidget *holder = m_stage.focus().current();
        drop(popUp, !holder || popUp->isAncestorOf(holder));
    });

    if (!popUp->testAttribute(Qt::WA_Resized))
        popUp->adjustSize();
    restack();
    // The event filter must be installed by now, since this showing is what brings up the scrim.
    popUp->setVisible(!hidden);
    if (holdsFocus)
        m_stage.focus().setCurrent(focus);
    emit added(popUp);
}

void PopUpStack::remove(QWidget *popUp)
{
    if (!contains(popUp))
        return;

    // Pop-ups opened from this one would return the focus into a deleted widget, so they inherit
    // its own return place. If A was opened from a button and B from a field in A, removing A
    // makes B return to the button.
    const QPointer<QWidget> formerFocus = find(popUp)->formerFocus;
    for (Entry &entry : m_entries) {
        if (popUp->isAncestorOf(entry.formerFocus))
            entry.formerFocus = formerFocus;
    }

    // Read before hide(), which can itself move the focus. A focus held outside the pop-up is left
    // there.
    const QWidget *focus = m_stage.focus().current();
    popUp->removeEventFilter(this);
    // Otherwise the later deletion would call drop() a second time, for an entry that is gone.
    popUp->disconnect(this);
    drop(popUp, !focus || popUp->isAncestorOf(focus));
    popUp->hide();
    popUp->deleteLater();
    emit removed(popUp);
}

void PopUpStack::bringToFront(QWidget *popUp)
{
    if (const auto entry = find(popUp); entry != m_entries.end()) {
        // The others keep their order: raising A in A, B, C gives B, C, A.
        std::rotate(entry, entry + 1, m_entries.end());
        restack();
    }
}

void PopUpStack::sendToBack(QWidget *popUp)
{
    if (const auto entry = find(popUp); entry != m_entries.end()) {
        // Sending C back in A, B, C gives C, A, B.
        std::rotate(m_entries.begin(), entry, entry + 1);
        restack();
    }
}

void PopUpStack::center(QWidget *popUp, const QWidget *over) const
{
    // A null `over`, or one outside the stage, selects the stage. The pop-up's current size
    // counts: 80 wide over an area 200 wide at x 100, it lands at 160.
    const QRect area = m_stage.isAncestorOf(over)
                           ? QRect(over->mapTo(&m_stage, QPoint()), over->size())
                           : m_stage.rect();
    popUp->move(area.x() + (area.width() - popUp->width()) / 2,
                area.y() + (area.height() - popUp->height()) / 2);
}

bool PopUpStack::contains(const QWidget *popUp) const
{
    return std::ranges::find(m_entries, popUp, &Entry::popUp) != m_entries.end();
}

QList<QWidget *> PopUpStack::all() const
{
    QList<QWidget *> popUps;
    for (const Entry &entry : m_entries)
        popUps.append(entry.popUp);
    return popUps;
}

QList<QWidget *> PopUpStack::visible() const
{
    QList<QWidget *> popUps = all();
    // isHidden() looks at the pop-up's own state, so it still counts while the stage itself is not
    // shown.
    popUps.removeIf([](const QWidget *popUp) { return popUp->isHidden(); });
    return popUps;
}

QList<QWidget *> PopUpStack::visibleModal() const
{
    QList<QWidget *> popUps;
    for (const Entry &entry : m_entries) {
        if (entry.scrim && !entry.popUp->isHidden())
            popUps.append(entry.popUp);
    }
    return popUps;
}

QWidget *PopUpStack::topMostModal() const
{
    const QList<QWidget *> popUps = visibleModal();
    return popUps.isEmpty() ? nullptr : popUps.last();
}

QString PopUpStack::className(const QObject *popUp)
{
    return popUp ? Style::className(popUp->metaObject()) : QString();
}

bool PopUpStack::eventFilter(QObject *watched, QEvent *event)
{
    // These events follow the pop-up's own showing and hiding, even while the stage is hidden.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        if (const auto entry = find(watched); entry != m_entries.end() && entry->scrim)
            entry->scrim->setVisible(event->type() == QEvent::ShowToParent);
    }
    return false;
}

std::vector<PopUpStack::Entry>::iterator PopUpStack::find(const QObject *popUp)
{
    return std::ranges::find(m_entries, popUp, &Entry::identity);
}

// The pop-up must be in the stack, as the search result is used unchecked.
void PopUpStack::drop(const QObject *popUp, bool holdsFocus)
{
    const auto found = find(popUp);
    // Copied, because erasing invalidates the iterator while the scrim and former focus are still
    // needed.
    const Entry entry = *found;
    m_entries.erase(found);
    if (entry.scrim) {
        entry.scrim->hide();
        entry.scrim->deleteLater();
    }
    if (holdsFocus)
        m_stage.focus().setCurrent(entry.formerFocus);
}

void PopUpStack::restack()
{
    // Each raise() goes above all siblings, so going upwards leaves the last entry on top and each
    // scrim directly beneath its pop-up.
    for (const Entry &entry : m_entries) {
        if (entry.scrim)
            entry.scrim->raise();
        entry.popUp->raise();
    }
}

} // namespace orvelin
