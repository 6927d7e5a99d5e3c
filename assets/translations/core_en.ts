<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert.header.attention">
        <source></source>
        <translation>Attention</translation>
    </message>
    <message id="alert.header.error">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="alert.header.information">
        <source></source>
        <translation>Information</translation>
    </message>
    <message id="app.autoClosingIn">
        <source></source>
        <translation>closing in</translation>
    </message>
    <message id="app.autoRestartSecs">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="app.connectionError">
        <source></source>
        <translation>Connection error</translation>
    </message>
    <message id="app.connectionError.msg">
        <source></source>
        <translation>The service cannot be reached. Check your internet connection and try again.</translation>
    </message>
    <message id="app.dialogWillClose">
        <source></source>
        <translation>closes in</translation>
    </message>
    <message id="app.ifYouHaveQuests">
        <source></source>
        <translation>

If you have any questions, please contact our support.</translation>
    </message>
    <message id="app.letUsKnow">
        <source></source>
        <translation>If this happens again, please let us know at</translation>
    </message>
    <message id="app.noBrowser">
        <source></source>
        <translation>No browser could open this page:
%1</translation>
    </message>
    <message id="app.tryAgainLater">
        <source></source>
        <translation>Please try again later.</translation>
    </message>
    <message id="cancelLabel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="noLabel">
        <source></source>
        <translation>No</translation>
    </message>
    <message id="okLabel">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="pu.downloading">
        <source></source>
        <translation>Downloading the new version of the player…</translation>
    </message>
    <message id="pu.noAddress">
        <source></source>
        <translation>The service gave no address for the new version.</translation>
    </message>
    <message id="pu.title">
        <source></source>
        <translation>Player update</translation>
    </message>
    <message id="pu.unavailable">
        <source></source>
        <translation>The player cannot be updated on this device.</translation>
    </message>
    <message id="settings.no">
        <source></source>
        <translation>No</translation>
    </message>
    <message id="settings.yes">
        <source></source>
        <translation>Yes</translation>
    </message>
    <message id="store.notSaved">
        <source></source>
        <translation>Your change could not be saved, so the player will not remember it next time.</translation>
    </message>
    <message id="store.notSaved.folder">
        <source></source>
        <translation>Folder: %1</translation>
    </message>
    <message id="store.notSaved.full">
        <source></source>
        <translation>There is no free space left on the disk.</translation>
    </message>
    <message id="store.notSaved.notAFile">
        <source></source>
        <translation>Where the player keeps its settings there is something that is not a file.</translation>
    </message>
    <message id="store.notSaved.other">
        <source></source>
        <translation>The system reports: %1</translation>
    </message>
    <message id="store.notSaved.readOnly">
        <source></source>
        <translation>The player is not allowed to write to its folder.</translation>
    </message>
    <message id="store.notSaved.unreadable">
        <source></source>
        <translation>A file in which the player keeps its settings cannot be read (%1), so the player leaves it as it is.</translation>
    </message>
    <message id="yesLabel">
        <source></source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
