<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="app.btnSearch">
        <source></source>
        <translation>Caută</translation>
    </message>
    <message id="cal.fri.l">
        <source></source>
        <translation>Vineri</translation>
    </message>
    <message id="cal.mon.l">
        <source></source>
        <translation>Luni</translation>
    </message>
    <message id="cal.sat.l">
        <source></source>
        <translation>Sâmbătă</translation>
    </message>
    <message id="cal.sun.l">
        <source></source>
        <translation>Duminică</translation>
    </message>
    <message id="cal.thu.l">
        <source></source>
        <translation>Joi</translation>
    </message>
    <message id="cal.tue.l">
        <source></source>
        <translation>Marți</translation>
    </message>
    <message id="cal.wed.l">
        <source></source>
        <translation>Miercuri</translation>
    </message>
    <message id="epg.linkDoesNotExits">
        <source></source>
        <translation>Acest link nu duce la niciun marcaj. Este posibil să fi fost șters.</translation>
    </message>
    <message id="epg.search.toolTip">
        <source></source>
        <translation>Caută o emisiune</translation>
    </message>
    <message id="epg.showNotYetBroadcasted">
        <source></source>
        <translation>Această emisiune nu a fost încă difuzată.</translation>
    </message>
    <message id="epg.timeLabel">
        <source></source>
        <translation>Ora Lituaniei</translation>
    </message>
</context>
</TS>
