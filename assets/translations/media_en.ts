<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="chrome.aspect">
        <source></source>
        <translation>Picture format</translation>
    </message>
    <message id="chrome.audioLanguage">
        <source></source>
        <translation>Audio language</translation>
    </message>
    <message id="chrome.bookmark">
        <source></source>
        <translation>Bookmark this moment</translation>
    </message>
    <message id="chrome.error.generic">
        <source></source>
        <translation>Playback has stopped because of an error. Please choose the programme again.</translation>
    </message>
    <message id="chrome.error.load">
        <source></source>
        <translation>This programme cannot be loaded. Please try again later.</translation>
    </message>
    <message id="chrome.fastForward">
        <source></source>
        <translation>Fast forward</translation>
    </message>
    <message id="chrome.fill">
        <source></source>
        <translation>Fill the screen</translation>
    </message>
    <message id="chrome.fullScreen">
        <source></source>
        <translation>Full screen</translation>
    </message>
    <message id="chrome.help">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="chrome.information">
        <source></source>
        <translation>Channels and programme guide</translation>
    </message>
    <message id="chrome.jumpBack10s">
        <source></source>
        <translation>Back 10 seconds</translation>
    </message>
    <message id="chrome.jumpBack1m">
        <source></source>
        <translation>Back 1 minute</translation>
    </message>
    <message id="chrome.jumpForward30s">
        <source></source>
        <translation>Forward 30 seconds</translation>
    </message>
    <message id="chrome.jumpForward3m">
        <source></source>
        <translation>Forward 3 minutes</translation>
    </message>
    <message id="chrome.live">
        <source></source>
        <translation>LIVE</translation>
    </message>
    <message id="chrome.mute">
        <source></source>
        <translation>Sound on / off</translation>
    </message>
    <message id="chrome.playPause">
        <source></source>
        <translation>Play / pause</translation>
    </message>
    <message id="chrome.quality">
        <source></source>
        <translation>Switch between SD and HD</translation>
    </message>
    <message id="chrome.rewind">
        <source></source>
        <translation>Rewind</translation>
    </message>
    <message id="chrome.share">
        <source></source>
        <translation>Share this moment</translation>
    </message>
    <message id="chrome.videoInfo">
        <source></source>
        <translation>Picture: %1 × %2
Frames per second: %3
Buffer: %4 s
Rendering: %5</translation>
    </message>
    <message id="chrome.volume">
        <source></source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
