<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="chrome.aspect">
        <source></source>
        <translation>Vaizdo formatas</translation>
    </message>
    <message id="chrome.audioLanguage">
        <source></source>
        <translation>Garso kalba</translation>
    </message>
    <message id="chrome.bookmark">
        <source></source>
        <translation>Pažymėti šią vietą</translation>
    </message>
    <message id="chrome.error.generic">
        <source></source>
        <translation>Rodymas nutrūko dėl klaidos. Pasirinkite laidą dar kartą.</translation>
    </message>
    <message id="chrome.error.load">
        <source></source>
        <translation>Nepavyko įkelti šios laidos. Bandykite vėliau.</translation>
    </message>
    <message id="chrome.fastForward">
        <source></source>
        <translation>Sukti pirmyn</translation>
    </message>
    <message id="chrome.fill">
        <source></source>
        <translation>Užpildyti ekraną</translation>
    </message>
    <message id="chrome.fullScreen">
        <source></source>
        <translation>Visas ekranas</translation>
    </message>
    <message id="chrome.help">
        <source></source>
        <translation>Pagalba</translation>
    </message>
    <message id="chrome.information">
        <source></source>
        <translation>Kanalai ir programa</translation>
    </message>
    <message id="chrome.jumpBack10s">
        <source></source>
        <translation>10 sekundžių atgal</translation>
    </message>
    <message id="chrome.jumpBack1m">
        <source></source>
        <translation>1 minutę atgal</translation>
    </message>
    <message id="chrome.jumpForward30s">
        <source></source>
        <translation>30 sekundžių pirmyn</translation>
    </message>
    <message id="chrome.jumpForward3m">
        <source></source>
        <translation>3 minutes pirmyn</translation>
    </message>
    <message id="chrome.live">
        <source></source>
        <translation>TIESIOGIAI</translation>
    </message>
    <message id="chrome.mute">
        <source></source>
        <translation>Įjungti / išjungti garsą</translation>
    </message>
    <message id="chrome.playPause">
        <source></source>
        <translation>Leisti / pristabdyti</translation>
    </message>
    <message id="chrome.quality">
        <source></source>
        <translation>Perjungti SD / HD</translation>
    </message>
    <message id="chrome.rewind">
        <source></source>
        <translation>Sukti atgal</translation>
    </message>
    <message id="chrome.share">
        <source></source>
        <translation>Pasidalyti šia akimirka</translation>
    </message>
    <message id="chrome.videoInfo">
        <source></source>
        <translation>Vaizdas: %1 × %2
Kadrai per sekundę: %3
Buferis: %4 s
Atvaizdavimas: %5</translation>
    </message>
    <message id="chrome.volume">
        <source></source>
        <translation>Garsumas</translation>
    </message>
</context>
</TS>
