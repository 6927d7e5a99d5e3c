#pragma once

#include "guide/RowModel.h"
#include "guide_fullscreen/GuideParts.h"

namespace orvelin {

class KeyEvent;

/// The guide page: the channel strip, the programmes of one channel and day, and the dates.
class DayBrowser final : public QObject
{
    Q_OBJECT

public:
    explicit DayBrowser(GuideParts &parts);

    /// From the oldest day of the archive to tomorrow, with today selected.
    void initDates();

    int channelID() const { return m_channelID; }
    /// Moves the strip there and loads nothing.
    void setChannel(int channelID);
    /// Makes the browser's channel the channel model's selected one.
    void shareChannel();

    /// Loads the playing item's channel and day, or without one the selected, and selects the item.
    void showPlayingItem();
    /// The same for the browser's own channel, unless the user is choosing another.
    void positionEpgGrid();
    /// The programme to select in a list: the playing one, or the one last highlighted.
    int selectedItemID() const { return m_selectedEpgItem.itemID; }

    void playLastAvailableItem();
    void playLiveSelectedChannel();
    /// Shows why the browser's channel may not be watched in place of its programmes.
    void nonActiveChannelClicked();

    /// Drops a channel or date that has been selected but not loaded.
    void cancelPendingChoice();

signals:
    /// After each day shown; the first time after a pause in which start-up settles.
    void initialized();

private:
    enum class Phase { FirstLoad, FirstPause, Ready };
    enum class Landing { Programme, FirstRow, LastRow };

    struct Programme
    {
        int itemID = -1;
        QDateTime start{};
    };

    void wireStrip();
    void wireProgrammes();
    void wireDates();
    bool holdsKey(KeyEvent &event) const;
    bool isOwnEnter(KeyEvent &event) const;

    int stripChannel() const;
    void onSelectedChannelTimer();
    void playStripChannel();

    void setDate(int dateInt);
    void beginDateChange();
    void onSelectedDateTimer();
    void loadPrevNextEPGData(int step);

    void beginLoad();
    void loadEPGForSelectedDate();
    void onEpgPrepared(const GuideDay &day);
    void onDayFault();
    void showNoRows(const QString &message);
    void endLoad();

    bool grdEPG_keyDownHandler(KeyEvent &event);
    void vgEPG_keyDownHandler(KeyEvent &event);
    void grdEPG_keyUpHandler(KeyEvent &event);
    void highlight(int index);
    void playSelectedProgramme();

    GuideParts &m_parts;
    GuideForm &m_form;
    RowModel<GuideRow> m_epgList;
    RowModel<QDate> m_datesList;
    Timer m_channelTimer;
    Timer m_dateTimer;

    int m_channelID = -1;
    int m_selectedDateInt = 0;
    Programme m_selectedEpgItem;
    Phase m_phase = Phase::FirstLoad;
    Landing m_landing = Landing::Programme;
    bool m_dateIsChanging = true;
    bool m_loadFailed = false;
    /// One more Up or Down at the list's end crosses to the neighbouring day.
    bool m_epgListStartEndReached = false;
    bool m_pressedOnEmptyDay = false;
};

} // namespace orvelin
