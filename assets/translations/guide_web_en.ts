<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="app.btnDelete">
        <source></source>
        <translation>Delete</translation>
    </message>
    <message id="app.btnSearchByName">
        <source></source>
        <translation>Search for this title</translation>
    </message>
    <message id="bmk.linkFrom">
        <source></source>
        <translation>Sent by</translation>
    </message>
    <message id="cal.apr">
        <source></source>
        <translation>April</translation>
    </message>
    <message id="cal.aug">
        <source></source>
        <translation>August</translation>
    </message>
    <message id="cal.dec">
        <source></source>
        <translation>December</translation>
    </message>
    <message id="cal.feb">
        <source></source>
        <translation>February</translation>
    </message>
    <message id="cal.fri">
        <source></source>
        <translation>Fri</translation>
    </message>
    <message id="cal.jan">
        <source></source>
        <translation>January</translation>
    </message>
    <message id="cal.jul">
        <source></source>
        <translation>July</translation>
    </message>
    <message id="cal.jun">
        <source></source>
        <translation>June</translation>
    </message>
    <message id="cal.mar">
        <source></source>
        <translation>March</translation>
    </message>
    <message id="cal.may">
        <source></source>
        <translation>May</translation>
    </message>
    <message id="cal.mon">
        <source></source>
        <translation>Mon</translation>
    </message>
    <message id="cal.nov">
        <source></source>
        <translation>November</translation>
    </message>
    <message id="cal.oct">
        <source></source>
        <translation>October</translation>
    </message>
    <message id="cal.sat">
        <source></source>
        <translation>Sat</translation>
    </message>
    <message id="cal.sep">
        <source></source>
        <translation>September</translation>
    </message>
    <message id="cal.sun">
        <source></source>
        <translation>Sun</translation>
    </message>
    <message id="cal.thu">
        <source></source>
        <translation>Thu</translation>
    </message>
    <message id="cal.title">
        <source></source>
        <translation>Archive</translation>
    </message>
    <message id="cal.tue">
        <source></source>
        <translation>Tue</translation>
    </message>
    <message id="cal.wed">
        <source></source>
        <translation>Wed</translation>
    </message>
    <message id="chanlist.fullScreenSearchText">
        <source></source>
        <translation>Use the on-screen keyboard</translation>
    </message>
    <message id="epg.audioLang">
        <source></source>
        <translation>Audio</translation>
    </message>
    <message id="epg.audioLang.toolTip">
        <source></source>
        <translation>The language of the sound</translation>
    </message>
    <message id="epg.audioLangCount">
        <source></source>
        <translation>languages: %1</translation>
    </message>
    <message id="epg.btnShowCalendar.toolTip">
        <source></source>
        <translation>Choose a day in the calendar</translation>
    </message>
    <message id="epg.filter.toolTip">
        <source></source>
        <translation>Filter by title</translation>
    </message>
    <message id="epg.inDescriptions">
        <source></source>
        <translation>Descriptions</translation>
    </message>
    <message id="epg.noBookmarks">
        <source></source>
        <translation>You have no bookmarks yet</translation>
    </message>
    <message id="epg.noLastViewed">
        <source></source>
        <translation>Programmes that you leave unfinished appear here</translation>
    </message>
    <message id="epg.noProgrammes">
        <source></source>
        <translation>No programmes for this day</translation>
    </message>
    <message id="epg.nothingFound">
        <source></source>
        <translation>Nothing was found</translation>
    </message>
    <message id="epg.refresh.toolTip">
        <source></source>
        <translation>Refresh the list</translation>
    </message>
    <message id="epg.tab.bookmarks">
        <source></source>
        <translation>Bookmarks</translation>
    </message>
    <message id="epg.tab.guide">
        <source></source>
        <translation>Guide</translation>
    </message>
    <message id="epg.tab.lastViewed">
        <source></source>
        <translation>History</translation>
    </message>
    <message id="epg.tab.nowOn">
        <source></source>
        <translation>Now on</translation>
    </message>
    <message id="epg.tab.search">
        <source></source>
        <translation>Search</translation>
    </message>
    <message id="epg.time">
        <source></source>
        <translation>Time</translation>
    </message>
    <message id="epg.timeLabel.toolTip">
        <source></source>
        <translation>Switch between the broadcaster's time and your own</translation>
    </message>
    <message id="epgnav.btnNextDay">
        <source></source>
        <translation>The next day</translation>
    </message>
    <message id="epgnav.btnNextWeek">
        <source></source>
        <translation>A week forward</translation>
    </message>
    <message id="epgnav.btnPrevDay">
        <source></source>
        <translation>The day before</translation>
    </message>
    <message id="epgnav.btnPrevWeek">
        <source></source>
        <translation>A week back</translation>
    </message>
    <message id="epgnav.btnToday">
        <source></source>
        <translation>Today</translation>
    </message>
    <message id="settings.notSet">
        <source></source>
        <translation>not set</translation>
    </message>
</context>
</TS>
