<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="app.btnSearch">
        <source></source>
        <translation>Search</translation>
    </message>
    <message id="cal.fri.l">
        <source></source>
        <translation>Friday</translation>
    </message>
    <message id="cal.mon.l">
        <source></source>
        <translation>Monday</translation>
    </message>
    <message id="cal.sat.l">
        <source></source>
        <translation>Saturday</translation>
    </message>
    <message id="cal.sun.l">
        <source></source>
        <translation>Sunday</translation>
    </message>
    <message id="cal.thu.l">
        <source></source>
        <translation>Thursday</translation>
    </message>
    <message id="cal.tue.l">
        <source></source>
        <translation>Tuesday</translation>
    </message>
    <message id="cal.wed.l">
        <source></source>
        <translation>Wednesday</translation>
    </message>
    <message id="epg.linkDoesNotExits">
        <source></source>
        <translation>This link leads to no bookmark. It may have been deleted.</translation>
    </message>
    <message id="epg.search.toolTip">
        <source></source>
        <translation>Search for a programme</translation>
    </message>
    <message id="epg.showNotYetBroadcasted">
        <source></source>
        <translation>This programme has not been broadcast yet.</translation>
    </message>
    <message id="epg.timeLabel">
        <source></source>
        <translation>Lithuanian time</translation>
    </message>
</context>
</TS>
