#pragma once

#include "core/GlobalConsts.h"
#include "guide/GuidePlayback.h"

#include <QObject>

namespace orvelin {

class DaySelection;
struct PanelContext;

/// The ways in which the web guide panel starts a programme, each with its checks and click type.
class PanelPlayback final : public QObject
{
    Q_OBJECT

public:
    PanelPlayback(PanelContext &panel, DaySelection &days);

    /// Of the last play that had one.
    quint32 clickType() const { return m_clickType; }

    /// A row of the day that is shown. One that has not begun gets a notice instead.
    void playGuideRow(const GuideRow &row);
    /// A search hit, a bookmark or a last-viewed row, once its channel and day are shown.
    void playListedRow(const GuideRow &row, quint32 clickType);
    /// What the row's channel has on air, without leaving the tab.
    void playNowOnRow(const GuideRow &row);
    void playLastAvailableItem();
    void playLastUnfinishedItem();
    std::optional<ChannelQueries::Partners> flipPlayingItemChannel(double offset);

signals:
    void playItem();
    void channelSelectRequest(int channelID, bool nowOn);
    /// A row was chosen outside the guide tab, whose place in the day no longer counts.
    void rowChosenElsewhere();
    /// The user has read that a programme has not begun.
    void noticeClosed();

private:
    void playAfterLoad(const GuideRow &row);
    void playOnAir(int deltaMins);
    void selectChannel(int channelID, bool nowOn = false);
    void returnToShownChannel(int channelID);

    PanelContext &m_panel;
    DaySelection &m_days;
    GuidePlayback m_playback;
    quint32 m_clickType = GlobalConsts::MISCPARS_CLICKTYPE_NOT_SET;
};

} // namespace orvelin
