<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="alert.header.attention">
        <source></source>
        <translation>Dėmesio</translation>
    </message>
    <message id="alert.header.error">
        <source></source>
        <translation>Klaida</translation>
    </message>
    <message id="alert.header.information">
        <source></source>
        <translation>Informacija</translation>
    </message>
    <message id="app.autoClosingIn">
        <source></source>
        <translation>užsidarys po</translation>
    </message>
    <message id="app.autoRestartSecs">
        <source></source>
        <translation>sek.</translation>
    </message>
    <message id="app.connectionError">
        <source></source>
        <translation>Ryšio klaida</translation>
    </message>
    <message id="app.connectionError.msg">
        <source></source>
        <translation>Nepavyksta susisiekti su paslauga. Patikrinkite interneto ryšį ir bandykite dar kartą.</translation>
    </message>
    <message id="app.dialogWillClose">
        <source></source>
        <translation>užsidarys po</translation>
    </message>
    <message id="app.ifYouHaveQuests">
        <source></source>
        <translation>

Jei turite klausimų, kreipkitės į mūsų pagalbos tarnybą.</translation>
    </message>
    <message id="app.letUsKnow">
        <source></source>
        <translation>Jei tai kartojasi, praneškite mums adresu</translation>
    </message>
    <message id="app.noBrowser">
        <source></source>
        <translation>Naršyklė neatvėrė šio puslapio:
%1</translation>
    </message>
    <message id="app.tryAgainLater">
        <source></source>
        <translation>Bandykite vėliau.</translation>
    </message>
    <message id="cancelLabel">
        <source></source>
        <translation>Atšaukti</translation>
    </message>
    <message id="noLabel">
        <source></source>
        <translation>Ne</translation>
    </message>
    <message id="okLabel">
        <source></source>
        <translation>Gerai</translation>
    </message>
    <message id="pu.downloading">
        <source></source>
        <translation>Atsiunčiama nauja grotuvo versija…</translation>
    </message>
    <message id="pu.noAddress">
        <source></source>
        <translation>Paslauga nenurodė naujos versijos adreso.</translation>
    </message>
    <message id="pu.title">
        <source></source>
        <translation>Grotuvo atnaujinimas</translation>
    </message>
    <message id="pu.unavailable">
        <source></source>
        <translation>Šiame įrenginyje grotuvo atnaujinti negalima.</translation>
    </message>
    <message id="settings.no">
        <source></source>
        <translation>Ne</translation>
    </message>
    <message id="settings.yes">
        <source></source>
        <translation>Taip</translation>
    </message>
    <message id="store.notSaved">
        <source></source>
        <translation>Jūsų pakeitimo nepavyko išsaugoti, todėl kitą kartą grotuvas jo neprisimins.</translation>
    </message>
    <message id="store.notSaved.folder">
        <source></source>
        <translation>Aplankas: %1</translation>
    </message>
    <message id="store.notSaved.full">
        <source></source>
        <translation>Diske nebeliko laisvos vietos.</translation>
    </message>
    <message id="store.notSaved.notAFile">
        <source></source>
        <translation>Ten, kur grotuvas laiko savo nustatymus, yra kažkas, kas nėra failas.</translation>
    </message>
    <message id="store.notSaved.other">
        <source></source>
        <translation>Sistemos pranešimas: %1</translation>
    </message>
    <message id="store.notSaved.readOnly">
        <source></source>
        <translation>Grotuvui neleidžiama rašyti į savo aplanką.</translation>
    </message>
    <message id="store.notSaved.unreadable">
        <source></source>
        <translation>Failo, kuriame grotuvas laiko savo nustatymus, negalima perskaityti (%1), todėl grotuvas jo nekeičia.</translation>
    </message>
    <message id="yesLabel">
        <source></source>
        <translation>Taip</translation>
    </message>
</context>
</TS>
