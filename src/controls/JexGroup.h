#pragma once

#include <QWidget>

namespace orvelin {

/// A pop-up without a title bar that stays in the middle of the stage: the kind of the on-screen
/// keyboards.
class JexGroup : public QWidget
{
    Q_OBJECT

public:
    explicit JexGroup(QWidget *parent = nullptr);

    /// Does nothing while the group is not on the stage.
    void positionScreenToCenter();
};

} // namespace orvelin
