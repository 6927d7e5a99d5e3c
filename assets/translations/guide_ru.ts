<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="app.btnSearch">
        <source></source>
        <translation>Найти</translation>
    </message>
    <message id="cal.fri.l">
        <source></source>
        <translation>Пятница</translation>
    </message>
    <message id="cal.mon.l">
        <source></source>
        <translation>Понедельник</translation>
    </message>
    <message id="cal.sat.l">
        <source></source>
        <translation>Суббота</translation>
    </message>
    <message id="cal.sun.l">
        <source></source>
        <translation>Воскресенье</translation>
    </message>
    <message id="cal.thu.l">
        <source></source>
        <translation>Четверг</translation>
    </message>
    <message id="cal.tue.l">
        <source></source>
        <translation>Вторник</translation>
    </message>
    <message id="cal.wed.l">
        <source></source>
        <translation>Среда</translation>
    </message>
    <message id="epg.linkDoesNotExits">
        <source></source>
        <translation>По этой ссылке нет закладки. Возможно, её удалили.</translation>
    </message>
    <message id="epg.search.toolTip">
        <source></source>
        <translation>Поиск передачи</translation>
    </message>
    <message id="epg.showNotYetBroadcasted">
        <source></source>
        <translation>Эта передача ещё не вышла в эфир.</translation>
    </message>
    <message id="epg.timeLabel">
        <source></source>
        <translation>Время Литвы</translation>
    </message>
</context>
</TS>
