<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="bmk.delete">
        <source></source>
        <translation>Ștergeți acest marcaj?</translation>
    </message>
    <message id="combo.bookmarksTitle">
        <source></source>
        <translation>Marcaje</translation>
    </message>
    <message id="combo.epgTitle">
        <source></source>
        <translation>Ghid TV</translation>
    </message>
    <message id="combo.grid.loadFailed">
        <source></source>
        <translation>Emisiunile nu au putut fi încărcate.
Apăsați OK pentru a încerca din nou.</translation>
    </message>
    <message id="combo.historyTitle">
        <source></source>
        <translation>Istoric</translation>
    </message>
    <message id="combo.nav.channels">
        <source></source>
        <translation>Canale</translation>
    </message>
    <message id="combo.nav.dates">
        <source></source>
        <translation>Zile</translation>
    </message>
    <message id="combo.nav.shows">
        <source></source>
        <translation>Emisiuni</translation>
    </message>
    <message id="combo.nowOnTitle">
        <source></source>
        <translation>Acum la TV</translation>
    </message>
    <message id="combo.nowOnTitle.toolTip">
        <source></source>
        <translation>Filtrează după titlu</translation>
    </message>
    <message id="combo.searchCurrent.toolTip">
        <source></source>
        <translation>Caută emisiunea care rulează</translation>
    </message>
    <message id="combo.searchInDescriptions">
        <source></source>
        <translation>Și în descrieri</translation>
    </message>
    <message id="combo.searchTitle">
        <source></source>
        <translation>Căutare</translation>
    </message>
</context>
</TS>
