<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="app.autoRestart">
        <source></source>
        <translation>Repornire în</translation>
    </message>
    <message id="app.playerWillRestart">
        <source></source>
        <translation>Playerul va reporni în curând.</translation>
    </message>
    <message id="channels.notSubscribed">
        <source></source>
        <translation>Acest canal nu face parte din abonamentul dvs.</translation>
    </message>
    <message id="channels.onlyToRegistered">
        <source></source>
        <translation>Acest canal este doar pentru utilizatorii înregistrați.</translation>
    </message>
    <message id="channels.onlyToSubscribed">
        <source></source>
        <translation>Acest canal este doar pentru abonați.</translation>
    </message>
    <message id="cmenu.aspectRatio">
        <source></source>
        <translation>Formatul imaginii...</translation>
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
        <translation>4:3 mărit</translation>
    </message>
    <message id="cmenu.aspectRatio.menuTitle">
        <source></source>
        <translation>Formatul imaginii</translation>
    </message>
    <message id="cmenu.aspectRatio.streched">
        <source></source>
        <translation>Întins</translation>
    </message>
    <message id="cmenu.closeMenu">
        <source></source>
        <translation>Închide meniul</translation>
    </message>
    <message id="cmenu.createBookmark">
        <source></source>
        <translation>Creează un marcaj</translation>
    </message>
    <message id="cmenu.epgControl">
        <source></source>
        <translation>Căutare și marcaje...</translation>
    </message>
    <message id="cmenu.epgControl.bookmarks">
        <source></source>
        <translation>Marcaje</translation>
    </message>
    <message id="cmenu.epgControl.calendar">
        <source></source>
        <translation>Calendarul arhivei</translation>
    </message>
    <message id="cmenu.epgControl.itemSearch">
        <source></source>
        <translation>Caută alte ediții ale emisiunii</translation>
    </message>
    <message id="cmenu.epgControl.menuTitle">
        <source></source>
        <translation>Căutare și marcaje</translation>
    </message>
    <message id="cmenu.epgControl.search">
        <source></source>
        <translation>Căutare</translation>
    </message>
    <message id="cmenu.language.title">
        <source></source>
        <translation>Limba sunetului</translation>
    </message>
    <message id="cmenu.lastViewedItems">
        <source></source>
        <translation>Vizionate recent</translation>
    </message>
    <message id="cmenu.other.about">
        <source></source>
        <translation>Despre</translation>
    </message>
    <message id="cmenu.other.changeRxZone">
        <source></source>
        <translation>Schimbă zona de recepție</translation>
    </message>
    <message id="cmenu.other.settings">
        <source></source>
        <translation>Setări</translation>
    </message>
    <message id="cmenu.other.speedtest">
        <source></source>
        <translation>Test de viteză</translation>
    </message>
    <message id="cmenu.other.subscription">
        <source></source>
        <translation>Abonament</translation>
    </message>
    <message id="cmenu.other.terminatePlayer">
        <source></source>
        <translation>Ieșire</translation>
    </message>
    <message id="cmenu.other.title">
        <source></source>
        <translation>Setări și altele</translation>
    </message>
    <message id="cmenu.other.toggleBufferInfo">
        <source></source>
        <translation>Arată sau ascunde datele bufferului</translation>
    </message>
    <message id="cmenu.otherMenus">
        <source></source>
        <translation>Setări și altele...</translation>
    </message>
    <message id="cmenu.playControl">
        <source></source>
        <translation>Redare...</translation>
    </message>
    <message id="cmenu.playControl.jumpBack10S">
        <source></source>
        <translation>Înapoi 10 secunde</translation>
    </message>
    <message id="cmenu.playControl.jumpBack1M">
        <source></source>
        <translation>Înapoi 1 minut</translation>
    </message>
    <message id="cmenu.playControl.jumpForth30S">
        <source></source>
        <translation>Înainte 30 de secunde</translation>
    </message>
    <message id="cmenu.playControl.jumpForth3M">
        <source></source>
        <translation>Înainte 3 minute</translation>
    </message>
    <message id="cmenu.playControl.menuTitle">
        <source></source>
        <translation>Redare</translation>
    </message>
    <message id="cmenu.playControl.playLive">
        <source></source>
        <translation>Urmărește în direct</translation>
    </message>
    <message id="cmenu.playControl.playPause">
        <source></source>
        <translation>Redare / pauză</translation>
    </message>
    <message id="cmenu.playControl.sdquality">
        <source></source>
        <translation>Calitatea imaginii</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ1toQ2">
        <source></source>
        <translation>Comută de la SD la HD</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ2toQ1">
        <source></source>
        <translation>Comută de la HD la SD</translation>
    </message>
    <message id="cmenu.showEPG">
        <source></source>
        <translation>Ghid TV</translation>
    </message>
    <message id="cmenu.showNowOn">
        <source></source>
        <translation>Acum la TV</translation>
    </message>
    <message id="cmenu.splash.onAboutOpen">
        <source></source>
        <translation>Se deschid informațiile</translation>
    </message>
    <message id="cmenu.splash.onChannelListOpen">
        <source></source>
        <translation>Se deschide lista canalelor</translation>
    </message>
    <message id="cmenu.splash.onMainMenuOpen">
        <source></source>
        <translation>Se deschide meniul</translation>
    </message>
    <message id="cmenu.splash.onSpeedtestOpen">
        <source></source>
        <translation>Se deschide testul de viteză</translation>
    </message>
    <message id="cmenu.splash.onSubscriptionOpen">
        <source></source>
        <translation>Se deschide abonamentul</translation>
    </message>
    <message id="cmenu.splash.onUserPanelOpen">
        <source></source>
        <translation>Se deschid setările</translation>
    </message>
    <message id="cmenu.testMenu">
        <source></source>
        <translation>Testează actualizarea</translation>
    </message>
    <message id="dmenu.hint">
        <source></source>
        <translation>Apăsați Menu, M sau de două ori Back pentru a deschide oricând acest meniu</translation>
    </message>
    <message id="dmenu.showChannelList">
        <source></source>
        <translation>Lista canalelor</translation>
    </message>
    <message id="dmenu.startup">
        <source></source>
        <translation>La pornire:</translation>
    </message>
    <message id="dmenu.startup.channels">
        <source></source>
        <translation>Canalele</translation>
    </message>
    <message id="dmenu.startup.menu">
        <source></source>
        <translation>Meniul</translation>
    </message>
    <message id="dmenu.startup.none">
        <source></source>
        <translation>Nimic</translation>
    </message>
    <message id="dmenu.title.main">
        <source></source>
        <translation>Meniu principal</translation>
    </message>
    <message id="loading.splashMessage.loading">
        <source></source>
        <translation>Se încarcă</translation>
    </message>
    <message id="loading.splashMessage.qivLoading">
        <source></source>
        <translation>Orvelin se încarcă</translation>
    </message>
    <message id="login.closePlayerMsg">
        <source></source>
        <translation>Playerul se închide</translation>
    </message>
    <message id="logout.message">
        <source></source>
        <translation>Doriți să vă deconectați de la cont?</translation>
    </message>
    <message id="logout.title">
        <source></source>
        <translation>Deconectare</translation>
    </message>
    <message id="menu.clearBrowserCache">
        <source></source>
        <translation>Playerul se va reîncărca. Dacă mesajul reapare, goliți memoria cache a browserului.</translation>
    </message>
    <message id="menu.demoMsg.1">
        <source></source>
        <translation>Fără cont puteți viziona &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.2">
        <source></source>
        <translation>&lt;/b&gt; min</translation>
    </message>
    <message id="menu.demoMsg.3">
        <source></source>
        <translation>la fiecare &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.4">
        <source></source>
        <translation>.</translation>
    </message>
    <message id="menu.demoMsg.5">
        <source></source>
        <translation>Utilizatorii înregistrați pot viziona &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.7">
        <source></source>
        <translation>; abonații vizionează fără limită.</translation>
    </message>
    <message id="menu.errorMsg.1">
        <source></source>
        <translation>Deconectarea nu a reușit:</translation>
    </message>
    <message id="menu.errorMsg.2">
        <source></source>
        <translation>nu a putut șterge autentificarea salvată. </translation>
    </message>
    <message id="menu.errorMsg.3">
        <source></source>
        <translation>Ștergeți datele salvate și cookie-urile playerului. </translation>
    </message>
    <message id="menu.errorMsg.4">
        <source></source>
        <translation>Ștergeți datele salvate și cookie-urile Orvelin. </translation>
    </message>
    <message id="menu.errorMsg.5">
        <source></source>
        <translation>Dacă nu ajută, scrieți la</translation>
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
        <translation>Playerul rulează de peste</translation>
    </message>
    <message id="menu.mandatoryRestart.2">
        <source></source>
        <translation>h și trebuie să repornească.</translation>
    </message>
    <message id="menu.minute">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="menu.playLink">
        <source></source>
        <translation>Redă linkul</translation>
    </message>
    <message id="menu.playerVersionMismatch">
        <source></source>
        <translation>Această versiune a playerului este învechită</translation>
    </message>
    <message id="menu.previewMsg.1">
        <source></source>
        <translation>Acest canal este o previzualizare. Îl puteți urmări</translation>
    </message>
    <message id="menu.previewMsg.2">
        <source></source>
        <translation>secunde.</translation>
    </message>
    <message id="menu.updateSaved">
        <source></source>
        <translation>Actualizarea a fost salvată în directorul de date ca „update.package”. Instalați-o și porniți din nou playerul.</translation>
    </message>
    <message id="menu.whatsNew">
        <source></source>
        <translation>Noutăți</translation>
    </message>
    <message id="nid.message">
        <source></source>
        <translation>Clasică e potrivită pentru mouse, Modernă pentru telecomandă, iar Tactilă pentru telefon sau tabletă. Puteți schimba alegerea mai târziu, în setări.</translation>
    </message>
    <message id="nid.style">
        <source></source>
        <translation>Interfață</translation>
    </message>
    <message id="nid.style.classic">
        <source></source>
        <translation>Clasică</translation>
    </message>
    <message id="nid.style.modern">
        <source></source>
        <translation>Modernă</translation>
    </message>
    <message id="nid.style.touch">
        <source></source>
        <translation>Tactilă</translation>
    </message>
    <message id="nid.theme">
        <source></source>
        <translation>Culori</translation>
    </message>
    <message id="nid.theme.dark">
        <source></source>
        <translation>Întunecate</translation>
    </message>
    <message id="nid.theme.light">
        <source></source>
        <translation>Luminoase</translation>
    </message>
    <message id="nid.title">
        <source></source>
        <translation>Alegeți interfața</translation>
    </message>
</context>
</TS>
