#pragma once

#include "controls/ChannelButton.h"
#include "controls/PictureButton.h"

namespace orvelin {

/// Shows a channel as a button of 50 by 50, from its own copy of the record. A channel that is not
/// enabled is grey and faint. Reads the styles "selectColors" and "overColors".
class LogoButton final : public PictureButton
{
    Q_OBJECT

public:
    explicit LogoButton(QWidget *parent = nullptr);

    const ChannelButton &channel() const { return m_channel; }
    /// Also takes over the record's `selected`.
    void setChannel(const ChannelButton &channel);

    /// Whether the screen is in reorder mode.
    void setMoveMode(bool moveMode);

    /// While on, the second click of a double click gives doubleClicked() in place of clicked().
    void setDoubleClickEnabled(bool enabled) { m_doubleClickEnabled = enabled; }

signals:
    void doubleClicked();

private:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    ChannelButton m_channel;
    bool m_moveMode = false;
    bool m_doubleClickEnabled = false;
};

} // namespace orvelin
