<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="app.autoRestart">
        <source></source>
        <translation>Restarting in</translation>
    </message>
    <message id="app.playerWillRestart">
        <source></source>
        <translation>The player is about to restart.</translation>
    </message>
    <message id="channels.notSubscribed">
        <source></source>
        <translation>This channel is not part of your subscription.</translation>
    </message>
    <message id="channels.onlyToRegistered">
        <source></source>
        <translation>This channel is for registered users only.</translation>
    </message>
    <message id="channels.onlyToSubscribed">
        <source></source>
        <translation>This channel is for subscribers only.</translation>
    </message>
    <message id="cmenu.aspectRatio">
        <source></source>
        <translation>Aspect ratio...</translation>
    </message>
    <message id="cmenu.aspectRatio.16_9">
        <source></source>
        <translation>16:9</translation>
    </message>
    <message id="cmenu.aspectRatio.4_3">
        <source></source>
        <translation>4:3</translation>
    </message>
    <message id="cmenu.aspectRatio.4_3_zoom">
        <source></source>
        <translation>4:3 zoomed</translation>
    </message>
    <message id="cmenu.aspectRatio.menuTitle">
        <source></source>
        <translation>Aspect ratio</translation>
    </message>
    <message id="cmenu.aspectRatio.streched">
        <source></source>
        <translation>Stretched</translation>
    </message>
    <message id="cmenu.closeMenu">
        <source></source>
        <translation>Close menu</translation>
    </message>
    <message id="cmenu.createBookmark">
        <source></source>
        <translation>Bookmark this moment</translation>
    </message>
    <message id="cmenu.epgControl">
        <source></source>
        <translation>Search and bookmarks...</translation>
    </message>
    <message id="cmenu.epgControl.bookmarks">
        <source></source>
        <translation>Bookmarks</translation>
    </message>
    <message id="cmenu.epgControl.calendar">
        <source></source>
        <translation>Archive calendar</translation>
    </message>
    <message id="cmenu.epgControl.itemSearch">
        <source></source>
        <translation>Find more of this programme</translation>
    </message>
    <message id="cmenu.epgControl.menuTitle">
        <source></source>
        <translation>Search and bookmarks</translation>
    </message>
    <message id="cmenu.epgControl.search">
        <source></source>
        <translation>Search</translation>
    </message>
    <message id="cmenu.language.title">
        <source></source>
        <translation>Audio language</translation>
    </message>
    <message id="cmenu.lastViewedItems">
        <source></source>
        <translation>Recently watched</translation>
    </message>
    <message id="cmenu.other.about">
        <source></source>
        <translation>About</translation>
    </message>
    <message id="cmenu.other.changeRxZone">
        <source></source>
        <translation>Change reception zone</translation>
    </message>
    <message id="cmenu.other.settings">
        <source></source>
        <translation>Settings</translation>
    </message>
    <message id="cmenu.other.speedtest">
        <source></source>
        <translation>Speed test</translation>
    </message>
    <message id="cmenu.other.subscription">
        <source></source>
        <translation>Subscription</translation>
    </message>
    <message id="cmenu.other.terminatePlayer">
        <source></source>
        <translation>Exit</translation>
    </message>
    <message id="cmenu.other.title">
        <source></source>
        <translation>Settings and more</translation>
    </message>
    <message id="cmenu.other.toggleBufferInfo">
        <source></source>
        <translation>Show or hide buffer information</translation>
    </message>
    <message id="cmenu.otherMenus">
        <source></source>
        <translation>Settings and more...</translation>
    </message>
    <message id="cmenu.playControl">
        <source></source>
        <translation>Playback...</translation>
    </message>
    <message id="cmenu.playControl.jumpBack10S">
        <source></source>
        <translation>Back 10 seconds</translation>
    </message>
    <message id="cmenu.playControl.jumpBack1M">
        <source></source>
        <translation>Back 1 minute</translation>
    </message>
    <message id="cmenu.playControl.jumpForth30S">
        <source></source>
        <translation>Forward 30 seconds</translation>
    </message>
    <message id="cmenu.playControl.jumpForth3M">
        <source></source>
        <translation>Forward 3 minutes</translation>
    </message>
    <message id="cmenu.playControl.menuTitle">
        <source></source>
        <translation>Playback</translation>
    </message>
    <message id="cmenu.playControl.playLive">
        <source></source>
        <translation>Watch live</translation>
    </message>
    <message id="cmenu.playControl.playPause">
        <source></source>
        <translation>Play / pause</translation>
    </message>
    <message id="cmenu.playControl.sdquality">
        <source></source>
        <translation>Picture quality</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ1toQ2">
        <source></source>
        <translation>Switch from SD to HD</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ2toQ1">
        <source></source>
        <translation>Switch from HD to SD</translation>
    </message>
    <message id="cmenu.showEPG">
        <source></source>
        <translation>Programme guide</translation>
    </message>
    <message id="cmenu.showNowOn">
        <source></source>
        <translation>On now</translation>
    </message>
    <message id="cmenu.splash.onAboutOpen">
        <source></source>
        <translation>Opening the information</translation>
    </message>
    <message id="cmenu.splash.onChannelListOpen">
        <source></source>
        <translation>Opening the channel list</translation>
    </message>
    <message id="cmenu.splash.onMainMenuOpen">
        <source></source>
        <translation>Opening the menu</translation>
    </message>
    <message id="cmenu.splash.onSpeedtestOpen">
        <source></source>
        <translation>Opening the speed test</translation>
    </message>
    <message id="cmenu.splash.onSubscriptionOpen">
        <source></source>
        <translation>Opening the subscription</translation>
    </message>
    <message id="cmenu.splash.onUserPanelOpen">
        <source></source>
        <translation>Opening the settings</translation>
    </message>
    <message id="cmenu.testMenu">
        <source></source>
        <translation>Test the updater</translation>
    </message>
    <message id="dmenu.hint">
        <source></source>
        <translation>Press Menu or M, or Back twice, to open this menu at any time</translation>
    </message>
    <message id="dmenu.showChannelList">
        <source></source>
        <translation>Channel list</translation>
    </message>
    <message id="dmenu.startup">
        <source></source>
        <translation>Show at start:</translation>
    </message>
    <message id="dmenu.startup.channels">
        <source></source>
        <translation>Channels</translation>
    </message>
    <message id="dmenu.startup.menu">
        <source></source>
        <translation>Menu</translation>
    </message>
    <message id="dmenu.startup.none">
        <source></source>
        <translation>Nothing</translation>
    </message>
    <message id="dmenu.title.main">
        <source></source>
        <translation>Main menu</translation>
    </message>
    <message id="loading.splashMessage.loading">
        <source></source>
        <translation>Loading</translation>
    </message>
    <message id="loading.splashMessage.qivLoading">
        <source></source>
        <translation>Orvelin is loading</translation>
    </message>
    <message id="login.closePlayerMsg">
        <source></source>
        <translation>Closing the player</translation>
    </message>
    <message id="logout.message">
        <source></source>
        <translation>Do you want to log out of your account?</translation>
    </message>
    <message id="logout.title">
        <source></source>
        <translation>Log out</translation>
    </message>
    <message id="menu.clearBrowserCache">
        <source></source>
        <translation>The player will now reload. If this message comes back, clear your browser's cache.</translation>
    </message>
    <message id="menu.demoMsg.1">
        <source></source>
        <translation>Without an account you can watch for &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.2">
        <source></source>
        <translation>&lt;/b&gt; min</translation>
    </message>
    <message id="menu.demoMsg.3">
        <source></source>
        <translation>in every &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.4">
        <source></source>
        <translation>.</translation>
    </message>
    <message id="menu.demoMsg.5">
        <source></source>
        <translation>Registered users can watch for &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.7">
        <source></source>
        <translation>; subscribers watch without limit.</translation>
    </message>
    <message id="menu.errorMsg.1">
        <source></source>
        <translation>Logging out did not work:</translation>
    </message>
    <message id="menu.errorMsg.2">
        <source></source>
        <translation>could not erase the saved login. </translation>
    </message>
    <message id="menu.errorMsg.3">
        <source></source>
        <translation>Clear the player's stored data and cookies. </translation>
    </message>
    <message id="menu.errorMsg.4">
        <source></source>
        <translation>Clear Orvelin's stored data and cookies. </translation>
    </message>
    <message id="menu.errorMsg.5">
        <source></source>
        <translation>If that does not help, write to</translation>
    </message>
    <message id="menu.hour">
        <source></source>
        <translation>h</translation>
    </message>
    <message id="menu.jump.back10S">
        <source></source>
        <translation>10 s</translation>
    </message>
    <message id="menu.jump.back1M">
        <source></source>
        <translation>1 min</translation>
    </message>
    <message id="menu.jump.forth30S">
        <source></source>
        <translation>30 s</translation>
    </message>
    <message id="menu.jump.forth3M">
        <source></source>
        <translation>3 min</translation>
    </message>
    <message id="menu.mandatoryRestart.1">
        <source></source>
        <translation>The player has been running for more than</translation>
    </message>
    <message id="menu.mandatoryRestart.2">
        <source></source>
        <translation>h and has to restart.</translation>
    </message>
    <message id="menu.minute">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="menu.playLink">
        <source></source>
        <translation>Play the link</translation>
    </message>
    <message id="menu.playerVersionMismatch">
        <source></source>
        <translation>This version of the player is out of date</translation>
    </message>
    <message id="menu.previewMsg.1">
        <source></source>
        <translation>This channel is a preview. You can watch it for</translation>
    </message>
    <message id="menu.previewMsg.2">
        <source></source>
        <translation>seconds.</translation>
    </message>
    <message id="menu.updateSaved">
        <source></source>
        <translation>The update has been saved in the data directory as "update.package". Install it and start the player again.</translation>
    </message>
    <message id="menu.whatsNew">
        <source></source>
        <translation>What's new</translation>
    </message>
    <message id="nid.message">
        <source></source>
        <translation>Classic suits a mouse, Modern a remote control, and Touch a phone or tablet. You can change this later in the settings.</translation>
    </message>
    <message id="nid.style">
        <source></source>
        <translation>Interface</translation>
    </message>
    <message id="nid.style.classic">
        <source></source>
        <translation>Classic</translation>
    </message>
    <message id="nid.style.modern">
        <source></source>
        <translation>Modern</translation>
    </message>
    <message id="nid.style.touch">
        <source></source>
        <translation>Touch</translation>
    </message>
    <message id="nid.theme">
        <source></source>
        <translation>Colours</translation>
    </message>
    <message id="nid.theme.dark">
        <source></source>
        <translation>Dark</translation>
    </message>
    <message id="nid.theme.light">
        <source></source>
        <translation>Light</translation>
    </message>
    <message id="nid.title">
        <source></source>
        <translation>Choose your interface</translation>
    </message>
</context>
</TS>
