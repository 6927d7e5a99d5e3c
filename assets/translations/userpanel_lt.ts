<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="about.loggedInUser">
        <source></source>
        <translation>Prisijungęs naudotojas</translation>
    </message>
    <message id="about.loggedInUserID">
        <source></source>
        <translation>Naudotojo ID</translation>
    </message>
    <message id="about.runtime">
        <source></source>
        <translation>Vykdymo aplinka</translation>
    </message>
    <message id="about.screen">
        <source></source>
        <translation>Ekranas</translation>
    </message>
    <message id="about.speedTest">
        <source></source>
        <translation>Interneto spartos testas</translation>
    </message>
    <message id="about.version">
        <source></source>
        <translation>Versija</translation>
    </message>
    <message id="about.webSite">
        <source></source>
        <translation>Svetainė</translation>
    </message>
    <message id="app.aboutTitle">
        <source></source>
        <translation>TV grotuvas</translation>
    </message>
    <message id="settings.auto">
        <source></source>
        <translation>Automatiškai</translation>
    </message>
    <message id="settings.autoClose">
        <source></source>
        <translation>Slėpti skydelius žiūrint</translation>
    </message>
    <message id="settings.buffer">
        <source></source>
        <translation>Buferis, sekundėmis</translation>
    </message>
    <message id="settings.changePassword">
        <source></source>
        <translation>Keisti slaptažodį</translation>
    </message>
    <message id="settings.changePassword.toolTip">
        <source></source>
        <translation>Pakeisti paskyros slaptažodį</translation>
    </message>
    <message id="settings.changePin">
        <source></source>
        <translation>Keisti PIN kodą</translation>
    </message>
    <message id="settings.close">
        <source></source>
        <translation>Uždaryti</translation>
    </message>
    <message id="settings.controlSize">
        <source></source>
        <translation>Grotuvo mygtukų dydis</translation>
    </message>
    <message id="settings.epgTime">
        <source></source>
        <translation>Laikas programoje</translation>
    </message>
    <message id="settings.epgTime.difference">
        <source></source>
        <translation>Laiko skirtumas</translation>
    </message>
    <message id="settings.epgTime.off">
        <source></source>
        <translation>Transliacijos</translation>
    </message>
    <message id="settings.epgTimeDeltaLocation.toolTip">
        <source></source>
        <translation>Jūsų vietovės pavadinimas</translation>
    </message>
    <message id="settings.fontSize">
        <source></source>
        <translation>Programos šrifto dydis</translation>
    </message>
    <message id="settings.fullScreenInteractive">
        <source></source>
        <translation>Klaviatūra visame ekrane</translation>
    </message>
    <message id="settings.keyFrames">
        <source></source>
        <translation>Tik pagrindiniai kadrai</translation>
    </message>
    <message id="settings.language">
        <source></source>
        <translation>Kalba</translation>
    </message>
    <message id="settings.liveByLocation">
        <source></source>
        <translation>Eteris vietos laiku</translation>
    </message>
    <message id="settings.logout">
        <source></source>
        <translation>Atsijungti</translation>
    </message>
    <message id="settings.logout.toolTip">
        <source></source>
        <translation>Pamiršti prisijungimą šiame įrenginyje</translation>
    </message>
    <message id="settings.need113Flash">
        <source></source>
        <translation>Reikia 11.3 arba naujesnės vykdymo aplinkos</translation>
    </message>
    <message id="settings.oneClick">
        <source></source>
        <translation>Kanalas vienu paspaudimu</translation>
    </message>
    <message id="settings.protocol">
        <source></source>
        <translation>Ryšio protokolas</translation>
    </message>
    <message id="settings.protocolAutoFind">
        <source></source>
        <translation>Parinkti automatiškai</translation>
    </message>
    <message id="settings.restore">
        <source></source>
        <translation>Atkurti numatytuosius nustatymus</translation>
    </message>
    <message id="settings.restore.toolTip">
        <source></source>
        <translation>Parodo numatytuosius nustatymus. Jie įsigalios juos išsaugojus.</translation>
    </message>
    <message id="settings.save">
        <source></source>
        <translation>Išsaugoti</translation>
    </message>
    <message id="settings.streamChannel">
        <source></source>
        <translation>Srauto kanalas</translation>
    </message>
    <message id="settings.streamCount">
        <source></source>
        <translation>Lygiagretūs ryšiai</translation>
    </message>
    <message id="settings.style">
        <source></source>
        <translation>Sąsaja</translation>
    </message>
    <message id="settings.style.classic">
        <source></source>
        <translation>Klasikinė</translation>
    </message>
    <message id="settings.style.modern">
        <source></source>
        <translation>Moderni</translation>
    </message>
    <message id="settings.style.touch">
        <source></source>
        <translation>Jutiklinė</translation>
    </message>
    <message id="settings.theme">
        <source></source>
        <translation>Spalvų tema</translation>
    </message>
    <message id="settings.theme.dark">
        <source></source>
        <translation>Tamsi</translation>
    </message>
    <message id="settings.theme.light">
        <source></source>
        <translation>Šviesi</translation>
    </message>
    <message id="settings.value.noEmpty">
        <source></source>
        <translation>Įveskite savo vietovės pavadinimą.</translation>
    </message>
    <message id="settings.value.notAllowed">
        <source></source>
        <translation>Programoje ir taip rodomas šios vietovės laikas. Įveskite savo vietovės pavadinimą.</translation>
    </message>
    <message id="settings.value.notAllowed2">
        <source></source>
        <translation>Šio pavadinimo naudoti negalima</translation>
    </message>
    <message id="userpanel.tab.about">
        <source></source>
        <translation>Apie programą</translation>
    </message>
    <message id="userpanel.tab.settings">
        <source></source>
        <translation>Nustatymai</translation>
    </message>
    <message id="userpanel.tab.speedtest">
        <source></source>
        <translation>Spartos testas</translation>
    </message>
    <message id="userpanel.tab.subscription">
        <source></source>
        <translation>Prenumerata</translation>
    </message>
</context>
</TS>
