<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert.header.error">
        <source></source>
        <translation>Error</translation>
    </message>
</context>
</TS>
