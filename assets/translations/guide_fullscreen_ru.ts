<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="bmk.delete">
        <source></source>
        <translation>Удалить эту закладку?</translation>
    </message>
    <message id="combo.bookmarksTitle">
        <source></source>
        <translation>Закладки</translation>
    </message>
    <message id="combo.epgTitle">
        <source></source>
        <translation>Программа</translation>
    </message>
    <message id="combo.grid.loadFailed">
        <source></source>
        <translation>Не удалось загрузить передачи.
Нажмите OK, чтобы повторить.</translation>
    </message>
    <message id="combo.historyTitle">
        <source></source>
        <translation>История</translation>
    </message>
    <message id="combo.nav.channels">
        <source></source>
        <translation>Каналы</translation>
    </message>
    <message id="combo.nav.dates">
        <source></source>
        <translation>Даты</translation>
    </message>
    <message id="combo.nav.shows">
        <source></source>
        <translation>Передачи</translation>
    </message>
    <message id="combo.nowOnTitle">
        <source></source>
        <translation>В эфире</translation>
    </message>
    <message id="combo.nowOnTitle.toolTip">
        <source></source>
        <translation>Фильтр по названию</translation>
    </message>
    <message id="combo.searchCurrent.toolTip">
        <source></source>
        <translation>Найти текущую передачу</translation>
    </message>
    <message id="combo.searchInDescriptions">
        <source></source>
        <translation>Искать в описаниях</translation>
    </message>
    <message id="combo.searchTitle">
        <source></source>
        <translation>Поиск</translation>
    </message>
</context>
</TS>
