<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="co.default">
        <source></source>
        <translation>Numatytasis</translation>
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
