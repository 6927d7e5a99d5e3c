<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="app.btnCloseUC">
        <source></source>
        <translation>UŽDARYTI</translation>
    </message>
    <message id="chanlist.editMode">
        <source></source>
        <translation>Pasirinkite naują vietą</translation>
    </message>
    <message id="chanlist.expandList">
        <source></source>
        <translation>Visi kanalai</translation>
    </message>
    <message id="channels.group">
        <source></source>
        <translation>Grupė</translation>
    </message>
    <message id="channels.tip.close">
        <source></source>
        <translation>Paslėpti skydelius</translation>
    </message>
    <message id="channels.tip.groups">
        <source></source>
        <translation>Kanalų grupės</translation>
    </message>
    <message id="channels.tip.help">
        <source></source>
        <translation>Pagalba</translation>
    </message>
    <message id="channels.tip.list">
        <source></source>
        <translation>Kanalų sąrašas</translation>
    </message>
    <message id="channels.tip.menu">
        <source></source>
        <translation>Meniu</translation>
    </message>
    <message id="channels.tip.setup">
        <source></source>
        <translation>Nustatymai ir paskyra</translation>
    </message>
    <message id="co.calcel">
        <source></source>
        <translation>Atšaukti</translation>
    </message>
    <message id="co.create">
        <source></source>
        <translation>Sukurti</translation>
    </message>
    <message id="co.createFormTitle">
        <source></source>
        <translation>Naujas kanalų tvarkos profilis</translation>
    </message>
    <message id="co.default">
        <source></source>
        <translation>Numatytasis</translation>
    </message>
    <message id="co.deleteFormTitle">
        <source></source>
        <translation>Ištrinti profilį</translation>
    </message>
    <message id="co.deleteProfileMsg">
        <source></source>
        <translation>Ar ištrinti šį profilį ir jo kanalų tvarką?</translation>
    </message>
    <message id="co.editFormTitle">
        <source></source>
        <translation>Pervadinti profilį</translation>
    </message>
    <message id="co.profile">
        <source></source>
        <translation>Profilis</translation>
    </message>
    <message id="co.profileName">
        <source></source>
        <translation>Pavadinimas</translation>
    </message>
    <message id="co.save">
        <source></source>
        <translation>Išsaugoti</translation>
    </message>
    <message id="cu.btnUnlock">
        <source></source>
        <translation>Atrakinti</translation>
    </message>
    <message id="cu.errorMsg">
        <source></source>
        <translation>Neteisingas PIN kodas.</translation>
    </message>
    <message id="cu.pin">
        <source></source>
        <translation>PIN kodas</translation>
    </message>
    <message id="cu.title">
        <source></source>
        <translation>Užrakintas kanalas</translation>
    </message>
    <message id="loading.splashMessage.wait">
        <source></source>
        <translation>Palaukite…</translation>
    </message>
</context>
</TS>
