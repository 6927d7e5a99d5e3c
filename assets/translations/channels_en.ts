<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="app.btnCloseUC">
        <source></source>
        <translation>CLOSE</translation>
    </message>
    <message id="chanlist.editMode">
        <source></source>
        <translation>Choose the new place</translation>
    </message>
    <message id="chanlist.expandList">
        <source></source>
        <translation>All channels</translation>
    </message>
    <message id="channels.group">
        <source></source>
        <translation>Group</translation>
    </message>
    <message id="channels.tip.close">
        <source></source>
        <translation>Hide the panels</translation>
    </message>
    <message id="channels.tip.groups">
        <source></source>
        <translation>Channel groups</translation>
    </message>
    <message id="channels.tip.help">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="channels.tip.list">
        <source></source>
        <translation>Channel list</translation>
    </message>
    <message id="channels.tip.menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="channels.tip.setup">
        <source></source>
        <translation>Settings and account</translation>
    </message>
    <message id="co.calcel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="co.create">
        <source></source>
        <translation>Create</translation>
    </message>
    <message id="co.createFormTitle">
        <source></source>
        <translation>Save the order as a new profile</translation>
    </message>
    <message id="co.default">
        <source></source>
        <translation>Default</translation>
    </message>
    <message id="co.deleteFormTitle">
        <source></source>
        <translation>Delete profile</translation>
    </message>
    <message id="co.deleteProfileMsg">
        <source></source>
        <translation>Delete this profile and its channel order?</translation>
    </message>
    <message id="co.editFormTitle">
        <source></source>
        <translation>Rename profile</translation>
    </message>
    <message id="co.profile">
        <source></source>
        <translation>Profile</translation>
    </message>
    <message id="co.profileName">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="co.save">
        <source></source>
        <translation>Save</translation>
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
