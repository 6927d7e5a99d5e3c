<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="combo.grid.noData">
        <source></source>
        <translation>Nėra duomenų</translation>
    </message>
    <message id="vk.close">
        <source></source>
        <translation>Uždaryti</translation>
    </message>
</context>
</TS>
