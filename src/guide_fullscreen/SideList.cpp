/*
 * Drives one list by key and mouse and carries it through a refill. Releasing Enter, or clicking
 * the row already selected, ends in open(), while holding Enter raises rowHeld() instead;
 * m_wasHeld links the key handlers so that one press does not do both. During a refill beginFill()
 * hides the rows and endFill() shows them again, and the remembered index lets the owner select
 * the same row afterwards.
 */
#include "guide_fullscreen/SideList.h"

#include "controls/TextInput.h"
#include "core/CoreContext.h"
#include "guide_fullscreen/ToolRow.h"
#include "guide_fullscreen/widgets/GuideList.h"
#include "platform/base/Texts.h"
#include "platform/ui/Keys.h"

namespace orvelin {

namespace {

constexpr auto kHoldDuration = 3000ms;

} // namespace

SideList::SideList(GuideParts &parts, const Setup &setup)
    : m_parts(parts)
    , m_setup(setup)
    , m_holdTimer(Timer::SingleShot, kHoldDuration, [this] {
        m_wasHeld = true;
        if (m_setup.area->isVisible())
            emit rowHeld();
    })
{
    InfoList &list = setup.area->list();
    list.setRenderer(setup.renderer);
    list.setModel(setup.model);
    list.onKeyDown = [this](KeyEvent &event) { return listKeyDownHandler(event); };
    Keys::onUp(&list, this, &SideList::listKeyUpHandler);
    Texts::follow(this, [&list] { list.setEmptyMessage(qtTrId("combo.grid.noData")); });

    setup.area->setFrame(GuideList::Frame::Active);
    connect(setup.area, &GuideList::selectionMoved, this,
            [this](int index) { m_rememberedIndex = index; });
    connect(setup.area, &GuideList::rowClicked, this, [this](int, bool wasSelected) {
        focus();
        if (wasSelected && !m_parts.busy.isBusy())
            open();
    });
    if (setup.tools) {
        connect(&parts.context.core.stage.focus(), &FocusManager::currentChanged, this,
                &SideList::onFocusChanged);
    }
}

int SideList::selectedIndex() const
{
    return m_setup.area->selectedIndex();
}

void SideList::select(int index)
{
    // An index outside the model becomes 0: with 5 rows, 4 stays 4, while 5 and -1 give 0. The
    // model must already hold its new rows, as the check goes by rowCount().
    m_rememberedIndex = index >= 0 && index < m_setup.model->rowCount() ? index : 0;
    m_setup.area->select(m_rememberedIndex);
}

void SideList::beginFill(BusyState::Splash splash)
{
    m_filling = true;
    m_setup.area->list().hide();
    m_parts.busy.setBusyState(splash);
}

void SideList::endFill()
{
    m_setup.area->list().show();
    m_setup.area->centre();
    // Without a beginFill() before it, or on a second call, m_filling is false and a busy state
    // begun elsewhere stays.
    if (std::exchange(m_filling, false) && m_parts.busy.isBusy())
        m_parts.busy.unsetBusyState();
}

void SideList::focus()
{
    // A reply may come after the user has gone to another page, which must then keep the focus.
    if (m_setup.area->isVisible())
        m_parts.window.focus(&m_setup.area->list());
}

bool SideList::listKeyDownHandler(KeyEvent &event)
{
    if (!m_parts.window.isVisible())
        return true;

    const Key key = event.key();
    if (m_parts.busy.isBusy()) {
        // Left and Right go on to the ring: a slow service must not trap the user on this page.
        if (key != Key::Left && key != Key::Right)
            event.stopPropagation();
        return false;
    }

    if (key == Key::Up && m_setup.tools && selectedIndex() <= 0) {
        m_parts.window.focus(m_setup.tools->field);
        return true;
    }
    // Repeats are left out: one that came after the hold would reset m_wasHeld, and the release
    // would then open the row too.
    if (key == Key::Enter && !event.isAutoRepeat()) {
        m_wasHeld = false;
        if (m_setup.holdable && selectedIndex() >= 0)
            m_holdTimer.start();
    }
    return false;
}

void SideList::listKeyUpHandler(KeyEvent &event)
{
    if (event.key() != Key::Enter)
        return;
    // Stopped even if the window is hidden by now, or the hold could still fire after the release.
    m_holdTimer.stop();
    if (!m_parts.window.isVisible())
        return;
    event.stopImmediatePropagation();
    if (!std::exchange(m_wasHeld, false) && !event.wasPressedElsewhere())
        open();
}

void SideList::open()
{
    if (selectedIndex() >= 0 && m_setup.area->list().isVisible())
        emit rowOpened(selectedIndex());
}

void SideList::onFocusChanged(QWidget *focus)
{
    if (focus == &m_setup.area->list())
        m_setup.area->setFrame(GuideList::Frame::Active);
    else if (m_setup.tools->isAncestorOf(focus))
        m_setup.area->setFrame(GuideList::Frame::Inactive);
}

} // namespace orvelin
