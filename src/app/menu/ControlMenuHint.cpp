#include "app/menu/ControlMenuHint.h"

#include "controls/PictureButtons.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QBoxLayout>

namespace orvelin {
namespace {

constexpr auto kBlinkInterval = 500ms;
constexpr int kHeight = 40;
constexpr int kPictureSize = 30;
constexpr int kGap = 10;

} // namespace

ControlMenuHint::ControlMenuHint()
{
    Style::setName(this, "controlMenuHint");
    auto *infoButton = new InfoButton;
    infoButton->setFixedSize(kPictureSize, kPictureSize);
    infoButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *lInfo = new Label(qtTrId("dmenu.hint"), "controlMenuHintLabel");

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kGap / 2, 0, kGap, 0);
    row->setSpacing(kGap);
    row->addWidget(infoButton);
    row->addWidget(lInfo);
    lInfo->ensurePolished();
    resize(lInfo->sizeHint().width() + kPictureSize + 3 * kGap, kHeight);
    hide();

    Keys::onUp(this, this, [](KeyEvent &event) { event.consume(); });
    connect(&m_infoButtonTimer, &Timer::timeout, this, [this, infoButton] {
        infoButton->setEnabled(!infoButton->isEnabled());
        show();
    });
    m_infoButtonTimer.start(kBlinkInterval);
}

} // namespace orvelin
