<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="co.default">
        <source></source>
        <translation>Стандартный</translation>
    </message>
    <message id="cu.btnUnlock">
        <source></source>
        <translation>Открыть</translation>
    </message>
    <message id="cu.errorMsg">
        <source></source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message id="cu.pin">
        <source></source>
        <translation>PIN-код</translation>
    </message>
    <message id="cu.title">
        <source></source>
        <translation>Канал заблокирован</translation>
    </message>
    <message id="loading.splashMessage.wait">
        <source></source>
        <translation>Подождите…</translation>
    </message>
</context>
</TS>
