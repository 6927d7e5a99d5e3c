<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="app.btnCloseUC">
        <source></source>
        <translation>ÎNCHIDE</translation>
    </message>
    <message id="chanlist.editMode">
        <source></source>
        <translation>Alegeți noul loc</translation>
    </message>
    <message id="chanlist.expandList">
        <source></source>
        <translation>Toate canalele</translation>
    </message>
    <message id="channels.group">
        <source></source>
        <translation>Grup</translation>
    </message>
    <message id="channels.tip.close">
        <source></source>
        <translation>Ascunde panourile</translation>
    </message>
    <message id="channels.tip.groups">
        <source></source>
        <translation>Grupuri de canale</translation>
    </message>
    <message id="channels.tip.help">
        <source></source>
        <translation>Ajutor</translation>
    </message>
    <message id="channels.tip.list">
        <source></source>
        <translation>Lista canalelor</translation>
    </message>
    <message id="channels.tip.menu">
        <source></source>
        <translation>Meniu</translation>
    </message>
    <message id="channels.tip.setup">
        <source></source>
        <translation>Setări și cont</translation>
    </message>
    <message id="co.calcel">
        <source></source>
        <translation>Anulează</translation>
    </message>
    <message id="co.create">
        <source></source>
        <translation>Creează</translation>
    </message>
    <message id="co.createFormTitle">
        <source></source>
        <translation>Profil nou pentru ordinea canalelor</translation>
    </message>
    <message id="co.default">
        <source></source>
        <translation>Implicit</translation>
    </message>
    <message id="co.deleteFormTitle">
        <source></source>
        <translation>Ștergere profil</translation>
    </message>
    <message id="co.deleteProfileMsg">
        <source></source>
        <translation>Ștergeți acest profil și ordinea canalelor din el?</translation>
    </message>
    <message id="co.editFormTitle">
        <source></source>
        <translation>Redenumire profil</translation>
    </message>
    <message id="co.profile">
        <source></source>
        <translation>Profil</translation>
    </message>
    <message id="co.profileName">
        <source></source>
        <translation>Nume</translation>
    </message>
    <message id="co.save">
        <source></source>
        <translation>Salvează</translation>
    </message>
    <message id="cu.btnUnlock">
        <source></source>
        <translation>Deblochează</translation>
    </message>
    <message id="cu.errorMsg">
        <source></source>
        <translation>Codul PIN este incorect.</translation>
    </message>
    <message id="cu.pin">
        <source></source>
        <translation>Cod PIN</translation>
    </message>
    <message id="cu.title">
        <source></source>
        <translation>Canal blocat</translation>
    </message>
    <message id="loading.splashMessage.wait">
        <source></source>
        <translation>Vă rugăm să așteptați…</translation>
    </message>
</context>
</TS>
