<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alert.header.missingData">
        <source></source>
        <translation>Missing details</translation>
    </message>
    <message id="bmk.btnSave">
        <source></source>
        <translation>Save bookmark</translation>
    </message>
    <message id="bmk.deleteEmail">
        <source></source>
        <translation>Remove this address from the list</translation>
    </message>
    <message id="bmk.emailSubject">
        <source></source>
        <translation>A TV bookmark for you</translation>
    </message>
    <message id="bmk.emailSubject1">
        <source></source>
        <translation>Your</translation>
    </message>
    <message id="bmk.emailSubject2">
        <source></source>
        <translation>bookmark has arrived</translation>
    </message>
    <message id="bmk.enterEmail">
        <source></source>
        <translation>Enter the other user's e-mail address.</translation>
    </message>
    <message id="bmk.enterEmail2">
        <source></source>
        <translation>Enter the recipient's e-mail address.</translation>
    </message>
    <message id="bmk.link">
        <source></source>
        <translation>Link:</translation>
    </message>
    <message id="bmk.name">
        <source></source>
        <translation>Title:</translation>
    </message>
    <message id="bmk.otherUserEmail">
        <source></source>
        <translation>User's e-mail:</translation>
    </message>
    <message id="bmk.saveForOtherUser">
        <source></source>
        <translation>Save for another user</translation>
    </message>
    <message id="bmk.saveForSelf">
        <source></source>
        <translation>Save in my bookmarks</translation>
    </message>
    <message id="bmk.selectCheckBox">
        <source></source>
        <translation>Tick at least one box to say who the bookmark is for.</translation>
    </message>
    <message id="bmk.sendEmail">
        <source></source>
        <translation>Recipient's e-mail:</translation>
    </message>
    <message id="bmk.sendThroughEmail">
        <source></source>
        <translation>Send by e-mail</translation>
    </message>
    <message id="bmk.subject">
        <source></source>
        <translation>Subject:</translation>
    </message>
    <message id="bmk.title">
        <source></source>
        <translation>Bookmark</translation>
    </message>
    <message id="lin.continue">
        <source></source>
        <translation>Continue</translation>
    </message>
    <message id="lin.startOver">
        <source></source>
        <translation>Start over</translation>
    </message>
    <message id="lin.title">
        <source></source>
        <translation>Continue watching?</translation>
    </message>
    <message id="lin.watched">
        <source></source>
        <translation>You have watched</translation>
    </message>
    <message id="lin.watched.outOf">
        <source></source>
        <translation>of</translation>
    </message>
    <message id="notif.btnLogout">
        <source></source>
        <translation>Log out</translation>
    </message>
    <message id="notif.btnRegister">
        <source></source>
        <translation>Register</translation>
    </message>
    <message id="notif.btnRestart">
        <source></source>
        <translation>Restart the player</translation>
    </message>
    <message id="notif.btnSubscribe">
        <source></source>
        <translation>Subscribe</translation>
    </message>
    <message id="notif.connected">
        <source></source>
        <translation>You are logged in with the</translation>
    </message>
    <message id="notif.connectedUsing">
        <source></source>
        <translation>account.</translation>
    </message>
    <message id="notif.noActiveSubsription">
        <source></source>
        <translation>You have no active subscription</translation>
    </message>
    <message id="notif.subEnded">
        <source></source>
        <translation>Your subscription ended on</translation>
    </message>
    <message id="notif.subEndedOn">
        <source></source>
        <translation>– renew it to keep watching</translation>
    </message>
    <message id="posttofb.btnPost">
        <source></source>
        <translation>Post</translation>
    </message>
    <message id="posttofb.disabled">
        <source></source>
        <translation>Posting works only when the player runs in a web page.</translation>
    </message>
    <message id="posttofb.error1">
        <source></source>
        <translation>The page could not start the post.</translation>
    </message>
    <message id="posttofb.error2">
        <source></source>
        <translation>The post could not be published</translation>
    </message>
    <message id="posttofb.error3">
        <source></source>
        <translation>Logging in to the social network failed.</translation>
    </message>
    <message id="posttofb.link">
        <source></source>
        <translation>
Watch it here:</translation>
    </message>
    <message id="posttofb.loaded">
        <source></source>
        <translation>Your post has been published.</translation>
    </message>
    <message id="posttofb.message">
        <source></source>
        <translation>Message:</translation>
    </message>
    <message id="posttofb.note">
        <source></source>
        <translation>A link to this moment of the programme is added to your message.</translation>
    </message>
    <message id="posttofb.title">
        <source></source>
        <translation>Share this moment</translation>
    </message>
    <message id="posttofb.tryAgain">
        <source></source>
        <translation>Please try again.</translation>
    </message>
    <message id="promo.header">
        <source></source>
        <translation>An offer for you</translation>
    </message>
    <message id="promo.hide">
        <source></source>
        <translation>Do not show this message again</translation>
    </message>
</context>
</TS>
