<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="about.loggedInUser">
        <source></source>
        <translation>Utilizator conectat</translation>
    </message>
    <message id="about.loggedInUserID">
        <source></source>
        <translation>ID de utilizator</translation>
    </message>
    <message id="about.runtime">
        <source></source>
        <translation>Mediu de execuție</translation>
    </message>
    <message id="about.screen">
        <source></source>
        <translation>Ecran</translation>
    </message>
    <message id="about.speedTest">
        <source></source>
        <translation>Test de viteză la internet</translation>
    </message>
    <message id="about.version">
        <source></source>
        <translation>Versiune</translation>
    </message>
    <message id="about.webSite">
        <source></source>
        <translation>Site web</translation>
    </message>
    <message id="app.aboutTitle">
        <source></source>
        <translation>player TV</translation>
    </message>
    <message id="settings.auto">
        <source></source>
        <translation>Automat</translation>
    </message>
    <message id="settings.autoClose">
        <source></source>
        <translation>Ascunde panourile la redare</translation>
    </message>
    <message id="settings.buffer">
        <source></source>
        <translation>Memorie tampon, secunde</translation>
    </message>
    <message id="settings.changePassword">
        <source></source>
        <translation>Schimbă parola</translation>
    </message>
    <message id="settings.changePassword.toolTip">
        <source></source>
        <translation>Schimbă parola contului</translation>
    </message>
    <message id="settings.changePin">
        <source></source>
        <translation>Schimbă codul PIN</translation>
    </message>
    <message id="settings.close">
        <source></source>
        <translation>Închide</translation>
    </message>
    <message id="settings.controlSize">
        <source></source>
        <translation>Mărimea butoanelor</translation>
    </message>
    <message id="settings.epgTime">
        <source></source>
        <translation>Ora din ghid</translation>
    </message>
    <message id="settings.epgTime.difference">
        <source></source>
        <translation>Diferența de oră</translation>
    </message>
    <message id="settings.epgTime.off">
        <source></source>
        <translation>De difuzare</translation>
    </message>
    <message id="settings.epgTimeDeltaLocation.toolTip">
        <source></source>
        <translation>Numele localității dvs.</translation>
    </message>
    <message id="settings.fontSize">
        <source></source>
        <translation>Mărimea textului din ghid</translation>
    </message>
    <message id="settings.fullScreenInteractive">
        <source></source>
        <translation>Tastatură pe tot ecranul</translation>
    </message>
    <message id="settings.keyFrames">
        <source></source>
        <translation>Doar cadre-cheie</translation>
    </message>
    <message id="settings.language">
        <source></source>
        <translation>Limbă</translation>
    </message>
    <message id="settings.liveByLocation">
        <source></source>
        <translation>Direct după ora locală</translation>
    </message>
    <message id="settings.logout">
        <source></source>
        <translation>Deconectare</translation>
    </message>
    <message id="settings.logout.toolTip">
        <source></source>
        <translation>Uită autentificarea pe acest dispozitiv</translation>
    </message>
    <message id="settings.need113Flash">
        <source></source>
        <translation>Necesită mediul de execuție 11.3 sau mai nou</translation>
    </message>
    <message id="settings.oneClick">
        <source></source>
        <translation>Pornire canal dintr-un clic</translation>
    </message>
    <message id="settings.protocol">
        <source></source>
        <translation>Protocol de conexiune</translation>
    </message>
    <message id="settings.protocolAutoFind">
        <source></source>
        <translation>Alege automat</translation>
    </message>
    <message id="settings.restore">
        <source></source>
        <translation>Restabilește setările implicite</translation>
    </message>
    <message id="settings.restore.toolTip">
        <source></source>
        <translation>Afișează setările implicite. Se aplică după ce le salvați.</translation>
    </message>
    <message id="settings.save">
        <source></source>
        <translation>Salvează</translation>
    </message>
    <message id="settings.streamChannel">
        <source></source>
        <translation>Canalul fluxului</translation>
    </message>
    <message id="settings.streamCount">
        <source></source>
        <translation>Conexiuni paralele</translation>
    </message>
    <message id="settings.style">
        <source></source>
        <translation>Interfață</translation>
    </message>
    <message id="settings.style.classic">
        <source></source>
        <translation>Clasică</translation>
    </message>
    <message id="settings.style.modern">
        <source></source>
        <translation>Modernă</translation>
    </message>
    <message id="settings.style.touch">
        <source></source>
        <translation>Tactilă</translation>
    </message>
    <message id="settings.theme">
        <source></source>
        <translation>Temă de culori</translation>
    </message>
    <message id="settings.theme.dark">
        <source></source>
        <translation>Întunecată</translation>
    </message>
    <message id="settings.theme.light">
        <source></source>
        <translation>Luminoasă</translation>
    </message>
    <message id="settings.value.noEmpty">
        <source></source>
        <translation>Introduceți numele localității dvs.</translation>
    </message>
    <message id="settings.value.notAllowed">
        <source></source>
        <translation>Ghidul afișează deja ora acestei localități. Introduceți numele localității dvs.</translation>
    </message>
    <message id="settings.value.notAllowed2">
        <source></source>
        <translation>Acest nume nu poate fi folosit</translation>
    </message>
    <message id="userpanel.tab.about">
        <source></source>
        <translation>Despre</translation>
    </message>
    <message id="userpanel.tab.settings">
        <source></source>
        <translation>Setări</translation>
    </message>
    <message id="userpanel.tab.speedtest">
        <source></source>
        <translation>Test de viteză</translation>
    </message>
    <message id="userpanel.tab.subscription">
        <source></source>
        <translation>Abonament</translation>
    </message>
</context>
</TS>
