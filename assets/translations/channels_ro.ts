<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="co.default">
        <source></source>
        <translation>Implicit</translation>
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
