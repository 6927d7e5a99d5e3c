<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="app.btnSearch">
        <source></source>
        <translation>Ieškoti</translation>
    </message>
    <message id="cal.fri.l">
        <source></source>
        <translation>Penktadienis</translation>
    </message>
    <message id="cal.mon.l">
        <source></source>
        <translation>Pirmadienis</translation>
    </message>
    <message id="cal.sat.l">
        <source></source>
        <translation>Šeštadienis</translation>
    </message>
    <message id="cal.sun.l">
        <source></source>
        <translation>Sekmadienis</translation>
    </message>
    <message id="cal.thu.l">
        <source></source>
        <translation>Ketvirtadienis</translation>
    </message>
    <message id="cal.tue.l">
        <source></source>
        <translation>Antradienis</translation>
    </message>
    <message id="cal.wed.l">
        <source></source>
        <translation>Trečiadienis</translation>
    </message>
    <message id="epg.linkDoesNotExits">
        <source></source>
        <translation>Ši nuoroda neveda į jokią žymę. Galbūt ji buvo ištrinta.</translation>
    </message>
    <message id="epg.search.toolTip">
        <source></source>
        <translation>Ieškoti laidos</translation>
    </message>
    <message id="epg.showNotYetBroadcasted">
        <source></source>
        <translation>Ši laida dar nebuvo transliuota Lietuvoje.</translation>
    </message>
    <message id="epg.timeLabel">
        <source></source>
        <translation>Lietuvos laiku</translation>
    </message>
</context>
</TS>
