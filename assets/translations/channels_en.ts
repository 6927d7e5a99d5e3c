<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="co.default">
        <source></source>
        <translation>Default</translation>
    </message>
    <message id="cu.btnUnlock">
        <source></source>
        <translation>Unlock</translation>
    </message>
    <message id="cu.errorMsg">
        <source></source>
        <translation>The PIN is not correct.</translation>
    </message>
    <message id="cu.pin">
        <source></source>
        <translation>PIN</translation>
    </message>
    <message id="cu.title">
        <source></source>
        <translation>Locked channel</translation>
    </message>
    <message id="loading.splashMessage.wait">
        <source></source>
        <translation>Please wait…</translation>
    </message>
</context>
</TS>
