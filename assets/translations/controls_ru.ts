<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="combo.grid.noData">
        <source></source>
        <translation>Нет данных</translation>
    </message>
    <message id="vk.close">
        <source></source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
