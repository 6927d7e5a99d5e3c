/*
 * Puts a fresh label on the stage for a description and deletes it on hide, at the next show or
 * when its time is up.
 */
#include "guide_web/DescriptionTip.h"

#include "core/JexToolTip.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Style.h"

namespace orvelin {

namespace {

constexpr int kMaxWidth = 300;
/// Keeps the control bar free.
constexpr int kBottomGap = 40;

} // namespace

DescriptionTip::DescriptionTip(Stage &stage, const QWidget &panel)
    : m_stage(stage)
    , m_panel(panel)
{}

DescriptionTip::~DescriptionTip()
{
    delete m_label;
}

void DescriptionTip::show(const QString &description, int top)
{
    hide();
    if (!m_stage.toolTips().isEnabled() || description.trimmed().isEmpty())
        return;

    m_label = JexToolTip::create();
    m_label->setParent(&m_stage);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Style::setName(m_label, "toolTip");
    Style::set(m_label, "fontSize", m_fontSize);
    m_label->setText(description.trimmed());
    m_label->setAlignment(Qt::AlignTop);
    m_label->ensurePolished();
    // Measured before word wrap is on, so a short text gets its one-line width and no more.
    const int width = qMin(m_label->sizeHint().width(), kMaxWidth);
    m_label->setWordWrap(true);

    const int room = m_stage.height() - kBottomGap;
    const int height = qMin(m_label->heightForWidth(width), room);
    // On a stage 600 high the room is 560, so a label 100 high asked for at 500 moves up to 460.
    m_label->setGeometry(m_panel.x() - width, qMin(top, room - height), width, height);
    m_label->show();
    m_hideTimer.start();
}

void DescriptionTip::hide()
{
    m_hideTimer.stop();
    delete m_label;
}

} // namespace orvelin
