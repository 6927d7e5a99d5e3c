<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="alert.header.attention">
        <source></source>
        <translation>Atenție</translation>
    </message>
    <message id="alert.header.error">
        <source></source>
        <translation>Eroare</translation>
    </message>
    <message id="alert.header.information">
        <source></source>
        <translation>Informație</translation>
    </message>
    <message id="app.autoClosingIn">
        <source></source>
        <translation>se închide în</translation>
    </message>
    <message id="app.autoRestartSecs">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="app.connectionError">
        <source></source>
        <translation>Eroare de conexiune</translation>
    </message>
    <message id="app.connectionError.msg">
        <source></source>
        <translation>Serviciul nu poate fi contactat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message id="app.dialogWillClose">
        <source></source>
        <translation>se închide în</translation>
    </message>
    <message id="app.ifYouHaveQuests">
        <source></source>
        <translation>

Dacă aveți întrebări, contactați serviciul nostru de asistență.</translation>
    </message>
    <message id="app.letUsKnow">
        <source></source>
        <translation>Dacă problema se repetă, anunțați-ne la adresa</translation>
    </message>
    <message id="app.noBrowser">
        <source></source>
        <translation>Niciun browser nu a deschis pagina:
%1</translation>
    </message>
    <message id="app.tryAgainLater">
        <source></source>
        <translation>Încercați din nou mai târziu.</translation>
    </message>
    <message id="cancelLabel">
        <source></source>
        <translation>Anulează</translation>
    </message>
    <message id="noLabel">
        <source></source>
        <translation>Nu</translation>
    </message>
    <message id="okLabel">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="pu.downloading">
        <source></source>
        <translation>Se descarcă noua versiune a playerului…</translation>
    </message>
    <message id="pu.noAddress">
        <source></source>
        <translation>Serviciul nu a indicat adresa noii versiuni.</translation>
    </message>
    <message id="pu.title">
        <source></source>
        <translation>Actualizarea playerului</translation>
    </message>
    <message id="pu.unavailable">
        <source></source>
        <translation>Playerul nu poate fi actualizat pe acest dispozitiv.</translation>
    </message>
    <message id="settings.no">
        <source></source>
        <translation>Nu</translation>
    </message>
    <message id="settings.yes">
        <source></source>
        <translation>Da</translation>
    </message>
    <message id="store.notSaved">
        <source></source>
        <translation>Modificarea dumneavoastră nu a putut fi salvată, așa că playerul nu și-o va aminti data viitoare.</translation>
    </message>
    <message id="store.notSaved.folder">
        <source></source>
        <translation>Dosar: %1</translation>
    </message>
    <message id="store.notSaved.full">
        <source></source>
        <translation>Nu mai există spațiu liber pe disc.</translation>
    </message>
    <message id="store.notSaved.notAFile">
        <source></source>
        <translation>Acolo unde playerul își păstrează setările se află ceva ce nu este un fișier.</translation>
    </message>
    <message id="store.notSaved.other">
        <source></source>
        <translation>Sistemul raportează: %1</translation>
    </message>
    <message id="store.notSaved.readOnly">
        <source></source>
        <translation>Playerul nu are voie să scrie în dosarul său.</translation>
    </message>
    <message id="store.notSaved.unreadable">
        <source></source>
        <translation>Un fișier în care playerul își păstrează setările nu poate fi citit (%1), așa că playerul îl lasă neschimbat.</translation>
    </message>
    <message id="yesLabel">
        <source></source>
        <translation>Da</translation>
    </message>
</context>
</TS>
