<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="combo.grid.noData">
        <source></source>
        <translation>No data</translation>
    </message>
    <message id="vk.close">
        <source></source>
        <translation>Close</translation>
    </message>
</context>
</TS>
