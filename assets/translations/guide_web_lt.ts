<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="app.btnDelete">
        <source></source>
        <translation>Ištrinti</translation>
    </message>
    <message id="app.btnSearchByName">
        <source></source>
        <translation>Ieškoti pagal šį pavadinimą</translation>
    </message>
    <message id="bmk.linkFrom">
        <source></source>
        <translation>Atsiuntė</translation>
    </message>
    <message id="cal.apr">
        <source></source>
        <translation>Balandis</translation>
    </message>
    <message id="cal.aug">
        <source></source>
        <translation>Rugpjūtis</translation>
    </message>
    <message id="cal.dec">
        <source></source>
        <translation>Gruodis</translation>
    </message>
    <message id="cal.feb">
        <source></source>
        <translation>Vasaris</translation>
    </message>
    <message id="cal.fri">
        <source></source>
        <translation>Pn</translation>
    </message>
    <message id="cal.jan">
        <source></source>
        <translation>Sausis</translation>
    </message>
    <message id="cal.jul">
        <source></source>
        <translation>Liepa</translation>
    </message>
    <message id="cal.jun">
        <source></source>
        <translation>Birželis</translation>
    </message>
    <message id="cal.mar">
        <source></source>
        <translation>Kovas</translation>
    </message>
    <message id="cal.may">
        <source></source>
        <translation>Gegužė</translation>
    </message>
    <message id="cal.mon">
        <source></source>
        <translation>Pr</translation>
    </message>
    <message id="cal.nov">
        <source></source>
        <translation>Lapkritis</translation>
    </message>
    <message id="cal.oct">
        <source></source>
        <translation>Spalis</translation>
    </message>
    <message id="cal.sat">
        <source></source>
        <translation>Št</translation>
    </message>
    <message id="cal.sep">
        <source></source>
        <translation>Rugsėjis</translation>
    </message>
    <message id="cal.sun">
        <source></source>
        <translation>Sk</translation>
    </message>
    <message id="cal.thu">
        <source></source>
        <translation>Kt</translation>
    </message>
    <message id="cal.title">
        <source></source>
        <translation>Archyvas</translation>
    </message>
    <message id="cal.tue">
        <source></source>
        <translation>An</translation>
    </message>
    <message id="cal.wed">
        <source></source>
        <translation>Tr</translation>
    </message>
    <message id="chanlist.fullScreenSearchText">
        <source></source>
        <translation>Naudokite ekrano klaviatūrą</translation>
    </message>
    <message id="epg.audioLang">
        <source></source>
        <translation>Garsas</translation>
    </message>
    <message id="epg.audioLang.toolTip">
        <source></source>
        <translation>Garso kalba</translation>
    </message>
    <message id="epg.audioLangCount">
        <source></source>
        <translation>kalbų: %1</translation>
    </message>
    <message id="epg.btnShowCalendar.toolTip">
        <source></source>
        <translation>Pasirinkti dieną kalendoriuje</translation>
    </message>
    <message id="epg.filter.toolTip">
        <source></source>
        <translation>Filtruoti pagal pavadinimą</translation>
    </message>
    <message id="epg.inDescriptions">
        <source></source>
        <translation>Aprašymuose</translation>
    </message>
    <message id="epg.noBookmarks">
        <source></source>
        <translation>Žymių dar neturite</translation>
    </message>
    <message id="epg.noLastViewed">
        <source></source>
        <translation>Čia rasite nebaigtas žiūrėti laidas</translation>
    </message>
    <message id="epg.noProgrammes">
        <source></source>
        <translation>Šiai dienai laidų nėra</translation>
    </message>
    <message id="epg.nothingFound">
        <source></source>
        <translation>Nieko nerasta</translation>
    </message>
    <message id="epg.refresh.toolTip">
        <source></source>
        <translation>Atnaujinti sąrašą</translation>
    </message>
    <message id="epg.tab.bookmarks">
        <source></source>
        <translation>Žymės</translation>
    </message>
    <message id="epg.tab.guide">
        <source></source>
        <translation>Programa</translation>
    </message>
    <message id="epg.tab.lastViewed">
        <source></source>
        <translation>Žiūrėta</translation>
    </message>
    <message id="epg.tab.nowOn">
        <source></source>
        <translation>Dabar</translation>
    </message>
    <message id="epg.tab.search">
        <source></source>
        <translation>Paieška</translation>
    </message>
    <message id="epg.time">
        <source></source>
        <translation>Laikas</translation>
    </message>
    <message id="epg.timeLabel.toolTip">
        <source></source>
        <translation>Perjungti transliuotojo ir savo laiką</translation>
    </message>
    <message id="epgnav.btnNextDay">
        <source></source>
        <translation>Kita diena</translation>
    </message>
    <message id="epgnav.btnNextWeek">
        <source></source>
        <translation>Savaitę pirmyn</translation>
    </message>
    <message id="epgnav.btnPrevDay">
        <source></source>
        <translation>Ankstesnė diena</translation>
    </message>
    <message id="epgnav.btnPrevWeek">
        <source></source>
        <translation>Savaitę atgal</translation>
    </message>
    <message id="epgnav.btnToday">
        <source></source>
        <translation>Šiandien</translation>
    </message>
    <message id="settings.notSet">
        <source></source>
        <translation>nenustatyta</translation>
    </message>
</context>
</TS>
