/*
 * Shows a message at full strength for four seconds and then fades it over one second.
 */
#include "controls/MessageLine.h"

#include "platform/base/Literals.h"
#include "platform/ui/Effects.h"

namespace orvelin {
namespace {

constexpr auto kReadingTime = 4s;
constexpr auto kFadeTime = 1s;

} // namespace

MessageLine::MessageLine(QWidget *parent)
    : Label({}, "errorMessage", parent)
    , m_readingTime(Timer::SingleShot, kReadingTime,
                    [this] { Effects::fadeOut(this, {}, kFadeTime); })
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void MessageLine::showMessage(const QString &message)
{
    setText(message);
    // An earlier fade may have left the line transparent, so show() alone would not make the new
    // message readable.
    Effects::setOpacity(this, 1);
    show();
    m_readingTime.start();
}

} // namespace orvelin
