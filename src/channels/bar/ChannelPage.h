#pragma once

#include <QWidget>

namespace orvelin {

class LogoButton;
struct ChannelButton;

/// The ten logo buttons of the bar, which show one group of channels at a time.
class ChannelPage final : public QWidget
{
    Q_OBJECT

public:
    explicit ChannelPage(QWidget *parent = nullptr);

    /// 0 for none.
    int group() const { return m_group; }
    /// Another group slides in from its side. Buttons without a channel are hidden.
    void showGroup(int group, const QList<ChannelButton> &channels);

    const QList<LogoButton *> &buttons() const { return m_buttons; }

private:
    QWidget *m_row;
    QList<LogoButton *> m_buttons;
    int m_group = 0;
};

} // namespace orvelin
