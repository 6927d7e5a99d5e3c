#include "core/overlays/JexSplashProgress.h"

#include "core/widgets/ProgressBar.h"
#include "platform/ui/Style.h"

namespace orvelin {

JexSplashProgress::JexSplashProgress()
{
    Style::setName(this, "splashProgress");
    resize(276, 24);

    auto *splashBackground = new QWidget(this);
    Style::setName(splashBackground, "progressBarBackground");
    splashBackground->setGeometry(rect());

    m_prgBar = new ProgressBar(splashBackground);
    Style::setName(m_prgBar, "gradientBlueBar");
    m_prgBar->setGeometry(5, 4, 266, 16);
}

int JexSplashProgress::progress() const
{
    return int(m_prgBar->value());
}

void JexSplashProgress::setProgress(int percent)
{
    m_prgBar->setProgress(percent, 100);
    m_prgBar->repaint();
}

} // namespace orvelin
