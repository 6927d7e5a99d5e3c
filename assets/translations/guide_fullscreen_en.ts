<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="bmk.delete">
        <source></source>
        <translation>Delete this bookmark?</translation>
    </message>
    <message id="combo.bookmarksTitle">
        <source></source>
        <translation>Bookmarks</translation>
    </message>
    <message id="combo.epgTitle">
        <source></source>
        <translation>Guide</translation>
    </message>
    <message id="combo.grid.loadFailed">
        <source></source>
        <translation>The programmes could not be loaded.
Press OK to try again.</translation>
    </message>
    <message id="combo.historyTitle">
        <source></source>
        <translation>History</translation>
    </message>
    <message id="combo.nav.channels">
        <source></source>
        <translation>Channels</translation>
    </message>
    <message id="combo.nav.dates">
        <source></source>
        <translation>Dates</translation>
    </message>
    <message id="combo.nav.shows">
        <source></source>
        <translation>Programmes</translation>
    </message>
    <message id="combo.nowOnTitle">
        <source></source>
        <translation>Now on</translation>
    </message>
    <message id="combo.nowOnTitle.toolTip">
        <source></source>
        <translation>Filter by title</translation>
    </message>
    <message id="combo.searchCurrent.toolTip">
        <source></source>
        <translation>Search for the programme that is playing</translation>
    </message>
    <message id="combo.searchInDescriptions">
        <source></source>
        <translation>Also in descriptions</translation>
    </message>
    <message id="combo.searchTitle">
        <source></source>
        <translation>Search</translation>
    </message>
</context>
</TS>
