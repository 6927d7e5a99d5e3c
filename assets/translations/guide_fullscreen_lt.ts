<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="bmk.delete">
        <source></source>
        <translation>Ištrinti šią žymę?</translation>
    </message>
    <message id="combo.bookmarksTitle">
        <source></source>
        <translation>Žymės</translation>
    </message>
    <message id="combo.epgTitle">
        <source></source>
        <translation>Programa</translation>
    </message>
    <message id="combo.grid.loadFailed">
        <source></source>
        <translation>Nepavyko įkelti laidų.
Paspauskite OK ir bandykite dar kartą.</translation>
    </message>
    <message id="combo.historyTitle">
        <source></source>
        <translation>Istorija</translation>
    </message>
    <message id="combo.nav.channels">
        <source></source>
        <translation>Kanalai</translation>
    </message>
    <message id="combo.nav.dates">
        <source></source>
        <translation>Datos</translation>
    </message>
    <message id="combo.nav.shows">
        <source></source>
        <translation>Laidos</translation>
    </message>
    <message id="combo.nowOnTitle">
        <source></source>
        <translation>Dabar eteryje</translation>
    </message>
    <message id="combo.nowOnTitle.toolTip">
        <source></source>
        <translation>Filtruoti pagal pavadinimą</translation>
    </message>
    <message id="combo.searchCurrent.toolTip">
        <source></source>
        <translation>Ieškoti rodomos laidos</translation>
    </message>
    <message id="combo.searchInDescriptions">
        <source></source>
        <translation>Ir aprašymuose</translation>
    </message>
    <message id="combo.searchTitle">
        <source></source>
        <translation>Paieška</translation>
    </message>
</context>
</TS>
