#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Label.h"

namespace orvelin {

/// A form's line for what went wrong. A message stays long enough to be read and then fades; the
/// hidden line keeps its place in the layout.
class MessageLine final : public Label
{
    Q_OBJECT

public:
    explicit MessageLine(QWidget *parent = nullptr);

    void showMessage(const QString &message);

private:
    Timer m_readingTime;
};

} // namespace orvelin
