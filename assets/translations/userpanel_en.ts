<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="about.loggedInUser">
        <source></source>
        <translation>Logged in as</translation>
    </message>
    <message id="about.loggedInUserID">
        <source></source>
        <translation>User ID</translation>
    </message>
    <message id="about.runtime">
        <source></source>
        <translation>Runtime</translation>
    </message>
    <message id="about.screen">
        <source></source>
        <translation>Screen</translation>
    </message>
    <message id="about.speedTest">
        <source></source>
        <translation>Internet speed test</translation>
    </message>
    <message id="about.version">
        <source></source>
        <translation>Version</translation>
    </message>
    <message id="about.webSite">
        <source></source>
        <translation>Web site</translation>
    </message>
    <message id="app.aboutTitle">
        <source></source>
        <translation>TV player</translation>
    </message>
    <message id="settings.auto">
        <source></source>
        <translation>Auto</translation>
    </message>
    <message id="settings.autoClose">
        <source></source>
        <translation>Hide panels when playing</translation>
    </message>
    <message id="settings.buffer">
        <source></source>
        <translation>Buffer, seconds</translation>
    </message>
    <message id="settings.changePassword">
        <source></source>
        <translation>Change password</translation>
    </message>
    <message id="settings.changePassword.toolTip">
        <source></source>
        <translation>Change the password of your account</translation>
    </message>
    <message id="settings.changePin">
        <source></source>
        <translation>Change PIN</translation>
    </message>
    <message id="settings.close">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="settings.controlSize">
        <source></source>
        <translation>Player button size</translation>
    </message>
    <message id="settings.epgTime">
        <source></source>
        <translation>Time in the guide</translation>
    </message>
    <message id="settings.epgTime.difference">
        <source></source>
        <translation>Time difference</translation>
    </message>
    <message id="settings.epgTime.off">
        <source></source>
        <translation>As broadcast</translation>
    </message>
    <message id="settings.epgTimeDeltaLocation.toolTip">
        <source></source>
        <translation>The name of your location</translation>
    </message>
    <message id="settings.fontSize">
        <source></source>
        <translation>Guide text size</translation>
    </message>
    <message id="settings.fullScreenInteractive">
        <source></source>
        <translation>Keyboard in full screen</translation>
    </message>
    <message id="settings.keyFrames">
        <source></source>
        <translation>Key frames only</translation>
    </message>
    <message id="settings.language">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="settings.liveByLocation">
        <source></source>
        <translation>Live TV by local time</translation>
    </message>
    <message id="settings.logout">
        <source></source>
        <translation>Log out</translation>
    </message>
    <message id="settings.logout.toolTip">
        <source></source>
        <translation>Forget the login on this device</translation>
    </message>
    <message id="settings.need113Flash">
        <source></source>
        <translation>Needs runtime version 11.3 or later</translation>
    </message>
    <message id="settings.oneClick">
        <source></source>
        <translation>Start a channel with one click</translation>
    </message>
    <message id="settings.protocol">
        <source></source>
        <translation>Connection protocol</translation>
    </message>
    <message id="settings.protocolAutoFind">
        <source></source>
        <translation>Find automatically</translation>
    </message>
    <message id="settings.restore">
        <source></source>
        <translation>Restore default settings</translation>
    </message>
    <message id="settings.restore.toolTip">
        <source></source>
        <translation>Shows the default settings. They apply once you save them.</translation>
    </message>
    <message id="settings.save">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="settings.streamChannel">
        <source></source>
        <translation>Stream channel</translation>
    </message>
    <message id="settings.streamCount">
        <source></source>
        <translation>Parallel connections</translation>
    </message>
    <message id="settings.style">
        <source></source>
        <translation>Interface</translation>
    </message>
    <message id="settings.style.classic">
        <source></source>
        <translation>Classic</translation>
    </message>
    <message id="settings.style.modern">
        <source></source>
        <translation>Modern</translation>
    </message>
    <message id="settings.style.touch">
        <source></source>
        <translation>Touch</translation>
    </message>
    <message id="settings.theme">
        <source></source>
        <translation>Colour theme</translation>
    </message>
    <message id="settings.theme.dark">
        <source></source>
        <translation>Dark</translation>
    </message>
    <message id="settings.theme.light">
        <source></source>
        <translation>Light</translation>
    </message>
    <message id="settings.value.noEmpty">
        <source></source>
        <translation>Enter the name of your location.</translation>
    </message>
    <message id="settings.value.notAllowed">
        <source></source>
        <translation>The guide already shows the time of this place. Enter the name of your own location.</translation>
    </message>
    <message id="settings.value.notAllowed2">
        <source></source>
        <translation>This name cannot be used</translation>
    </message>
    <message id="userpanel.tab.about">
        <source></source>
        <translation>About</translation>
    </message>
    <message id="userpanel.tab.settings">
        <source></source>
        <translation>Settings</translation>
    </message>
    <message id="userpanel.tab.speedtest">
        <source></source>
        <translation>Speed test</translation>
    </message>
    <message id="userpanel.tab.subscription">
        <source></source>
        <translation>Subscription</translation>
    </message>
</context>
</TS>
