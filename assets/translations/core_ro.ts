<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="alert.header.error">
        <source></source>
        <translation>Eroare</translation>
    </message>
</context>
</TS>
