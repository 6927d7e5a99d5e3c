<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert.header.bookmarks">
        <source></source>
        <translation>Bookmarks</translation>
    </message>
    <message id="alert.header.facebook">
        <source></source>
        <translation>Sharing</translation>
    </message>
    <message id="lmp.bmk.register">
        <source></source>
        <translation>Please register or log in to save bookmarks.</translation>
    </message>
    <message id="lmp.fcb.disabled">
        <source></source>
        <translation>This programme cannot be shared at the moment.</translation>
    </message>
    <message id="lmp.fcb.register">
        <source></source>
        <translation>Please register or log in to share programmes.</translation>
    </message>
    <message id="lmp.keepScreenOnFailed">
        <source></source>
        <translation>The device did not let the player control its screen saver.</translation>
    </message>
    <message id="lmp.message1">
        <source></source>
        <translation>The video server cannot be reached. Please check your internet connection and try again.</translation>
    </message>
    <message id="lmp.message10">
        <source></source>
        <translation>This programme cannot be played at the moment. Please check your internet connection or try again later.</translation>
    </message>
    <message id="lmp.message12">
        <source></source>
        <translation>Your session has expired. The player will restart.</translation>
    </message>
    <message id="lmp.message13">
        <source></source>
        <translation>The service has been updated. The player will restart.</translation>
    </message>
    <message id="lmp.message14">
        <source></source>
        <translation>Your subscription has ended. The player will restart.</translation>
    </message>
    <message id="lmp.message15">
        <source></source>
        <translation>Viewing from your IP address is not allowed. Please contact support.</translation>
    </message>
    <message id="lmp.message16">
        <source></source>
        <translation>The server does not know this session. The player will restart.</translation>
    </message>
    <message id="lmp.message17">
        <source></source>
        <translation>Your IP address has changed since you logged in. The player will restart.</translation>
    </message>
    <message id="lmp.message2a">
        <source></source>
        <translation>The video server has refused the connection</translation>
    </message>
    <message id="lmp.message2b">
        <source></source>
        <translation>Your viewing time may have ended, or a firewall may be blocking the stream.</translation>
    </message>
    <message id="lmp.message8">
        <source></source>
        <translation>Your account is being used on more devices than your subscription allows. You will be logged out here.</translation>
    </message>
    <message id="lmp.message9">
        <source></source>
        <translation>The video server does not accept this session. Please check the device's date and time. The player will restart.</translation>
    </message>
    <message id="lmp.playError">
        <source></source>
        <translation>Playback error</translation>
    </message>
    <message id="lmp.status.EOS">
        <source></source>
        <translation>The recording has ended. Please choose another programme.</translation>
    </message>
</context>
</TS>
