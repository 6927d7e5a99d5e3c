<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="combo.grid.noData">
        <source></source>
        <translation>Nu există date</translation>
    </message>
    <message id="vk.close">
        <source></source>
        <translation>Închide</translation>
    </message>
</context>
</TS>
