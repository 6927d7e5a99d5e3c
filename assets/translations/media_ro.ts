<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="chrome.aspect">
        <source></source>
        <translation>Formatul imaginii</translation>
    </message>
    <message id="chrome.audioLanguage">
        <source></source>
        <translation>Limba sunetului</translation>
    </message>
    <message id="chrome.bookmark">
        <source></source>
        <translation>Adaugă un marcaj</translation>
    </message>
    <message id="chrome.error.generic">
        <source></source>
        <translation>Redarea s-a oprit din cauza unei erori. Alegeți din nou emisiunea.</translation>
    </message>
    <message id="chrome.error.load">
        <source></source>
        <translation>Emisiunea nu poate fi încărcată. Încercați mai târziu.</translation>
    </message>
    <message id="chrome.fastForward">
        <source></source>
        <translation>Derulare înainte</translation>
    </message>
    <message id="chrome.fill">
        <source></source>
        <translation>Umple ecranul</translation>
    </message>
    <message id="chrome.fullScreen">
        <source></source>
        <translation>Ecran complet</translation>
    </message>
    <message id="chrome.help">
        <source></source>
        <translation>Ajutor</translation>
    </message>
    <message id="chrome.information">
        <source></source>
        <translation>Canale și ghid TV</translation>
    </message>
    <message id="chrome.jumpBack10s">
        <source></source>
        <translation>Înapoi 10 secunde</translation>
    </message>
    <message id="chrome.jumpBack1m">
        <source></source>
        <translation>Înapoi 1 minut</translation>
    </message>
    <message id="chrome.jumpForward30s">
        <source></source>
        <translation>Înainte 30 de secunde</translation>
    </message>
    <message id="chrome.jumpForward3m">
        <source></source>
        <translation>Înainte 3 minute</translation>
    </message>
    <message id="chrome.live">
        <source></source>
        <translation>ÎN DIRECT</translation>
    </message>
    <message id="chrome.mute">
        <source></source>
        <translation>Sunet pornit / oprit</translation>
    </message>
    <message id="chrome.playPause">
        <source></source>
        <translation>Redare / pauză</translation>
    </message>
    <message id="chrome.quality">
        <source></source>
        <translation>Comută între SD și HD</translation>
    </message>
    <message id="chrome.rewind">
        <source></source>
        <translation>Derulare înapoi</translation>
    </message>
    <message id="chrome.share">
        <source></source>
        <translation>Distribuie acest moment</translation>
    </message>
    <message id="chrome.videoInfo">
        <source></source>
        <translation>Imagine: %1 × %2
Cadre pe secundă: %3
Memorie tampon: %4 s
Randare: %5</translation>
    </message>
    <message id="chrome.volume">
        <source></source>
        <translation>Volum</translation>
    </message>
</context>
</TS>
