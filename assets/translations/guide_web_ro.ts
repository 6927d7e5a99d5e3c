<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="app.btnDelete">
        <source></source>
        <translation>Șterge</translation>
    </message>
    <message id="app.btnSearchByName">
        <source></source>
        <translation>Caută după acest titlu</translation>
    </message>
    <message id="bmk.linkFrom">
        <source></source>
        <translation>Trimis de</translation>
    </message>
    <message id="cal.apr">
        <source></source>
        <translation>Aprilie</translation>
    </message>
    <message id="cal.aug">
        <source></source>
        <translation>August</translation>
    </message>
    <message id="cal.dec">
        <source></source>
        <translation>Decembrie</translation>
    </message>
    <message id="cal.feb">
        <source></source>
        <translation>Februarie</translation>
    </message>
    <message id="cal.fri">
        <source></source>
        <translation>Vi</translation>
    </message>
    <message id="cal.jan">
        <source></source>
        <translation>Ianuarie</translation>
    </message>
    <message id="cal.jul">
        <source></source>
        <translation>Iulie</translation>
    </message>
    <message id="cal.jun">
        <source></source>
        <translation>Iunie</translation>
    </message>
    <message id="cal.mar">
        <source></source>
        <translation>Martie</translation>
    </message>
    <message id="cal.may">
        <source></source>
        <translation>Mai</translation>
    </message>
    <message id="cal.mon">
        <source></source>
        <translation>Lu</translation>
    </message>
    <message id="cal.nov">
        <source></source>
        <translation>Noiembrie</translation>
    </message>
    <message id="cal.oct">
        <source></source>
        <translation>Octombrie</translation>
    </message>
    <message id="cal.sat">
        <source></source>
        <translation>Sâ</translation>
    </message>
    <message id="cal.sep">
        <source></source>
        <translation>Septembrie</translation>
    </message>
    <message id="cal.sun">
        <source></source>
        <translation>Du</translation>
    </message>
    <message id="cal.thu">
        <source></source>
        <translation>Jo</translation>
    </message>
    <message id="cal.title">
        <source></source>
        <translation>Arhivă</translation>
    </message>
    <message id="cal.tue">
        <source></source>
        <translation>Ma</translation>
    </message>
    <message id="cal.wed">
        <source></source>
        <translation>Mi</translation>
    </message>
    <message id="chanlist.fullScreenSearchText">
        <source></source>
        <translation>Folosiți tastatura de pe ecran</translation>
    </message>
    <message id="epg.audioLang">
        <source></source>
        <translation>Sunet</translation>
    </message>
    <message id="epg.audioLang.toolTip">
        <source></source>
        <translation>Limba sunetului</translation>
    </message>
    <message id="epg.audioLangCount">
        <source></source>
        <translation>limbi: %1</translation>
    </message>
    <message id="epg.btnShowCalendar.toolTip">
        <source></source>
        <translation>Alege o zi din calendar</translation>
    </message>
    <message id="epg.filter.toolTip">
        <source></source>
        <translation>Filtrează după titlu</translation>
    </message>
    <message id="epg.inDescriptions">
        <source></source>
        <translation>În descrieri</translation>
    </message>
    <message id="epg.noBookmarks">
        <source></source>
        <translation>Nu aveți încă marcaje</translation>
    </message>
    <message id="epg.noLastViewed">
        <source></source>
        <translation>Aici apar emisiunile lăsate neterminate</translation>
    </message>
    <message id="epg.noProgrammes">
        <source></source>
        <translation>Nu există emisiuni în această zi</translation>
    </message>
    <message id="epg.nothingFound">
        <source></source>
        <translation>Nu s-a găsit nimic</translation>
    </message>
    <message id="epg.refresh.toolTip">
        <source></source>
        <translation>Actualizează lista</translation>
    </message>
    <message id="epg.tab.bookmarks">
        <source></source>
        <translation>Marcaje</translation>
    </message>
    <message id="epg.tab.guide">
        <source></source>
        <translation>Program</translation>
    </message>
    <message id="epg.tab.lastViewed">
        <source></source>
        <translation>Istoric</translation>
    </message>
    <message id="epg.tab.nowOn">
        <source></source>
        <translation>Acum</translation>
    </message>
    <message id="epg.tab.search">
        <source></source>
        <translation>Căutare</translation>
    </message>
    <message id="epg.time">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="epg.timeLabel.toolTip">
        <source></source>
        <translation>Comută între ora postului și ora dvs.</translation>
    </message>
    <message id="epgnav.btnNextDay">
        <source></source>
        <translation>Ziua următoare</translation>
    </message>
    <message id="epgnav.btnNextWeek">
        <source></source>
        <translation>Cu o săptămână înainte</translation>
    </message>
    <message id="epgnav.btnPrevDay">
        <source></source>
        <translation>Ziua precedentă</translation>
    </message>
    <message id="epgnav.btnPrevWeek">
        <source></source>
        <translation>Cu o săptămână înapoi</translation>
    </message>
    <message id="epgnav.btnToday">
        <source></source>
        <translation>Astăzi</translation>
    </message>
    <message id="settings.notSet">
        <source></source>
        <translation>nespecificat</translation>
    </message>
</context>
</TS>
