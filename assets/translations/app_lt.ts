<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="app.autoRestart">
        <source></source>
        <translation>Paleidimas iš naujo po</translation>
    </message>
    <message id="app.playerWillRestart">
        <source></source>
        <translation>Grotuvas tuoj bus paleistas iš naujo.</translation>
    </message>
    <message id="channels.notSubscribed">
        <source></source>
        <translation>Šis kanalas neįeina į jūsų prenumeratą.</translation>
    </message>
    <message id="channels.onlyToRegistered">
        <source></source>
        <translation>Šis kanalas skirtas tik registruotiems naudotojams.</translation>
    </message>
    <message id="channels.onlyToSubscribed">
        <source></source>
        <translation>Šis kanalas skirtas tik prenumeratoriams.</translation>
    </message>
    <message id="cmenu.aspectRatio">
        <source></source>
        <translation>Vaizdo formatas...</translation>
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
        <translation>4:3 padidintas</translation>
    </message>
    <message id="cmenu.aspectRatio.menuTitle">
        <source></source>
        <translation>Vaizdo formatas</translation>
    </message>
    <message id="cmenu.aspectRatio.streched">
        <source></source>
        <translation>Ištemptas</translation>
    </message>
    <message id="cmenu.closeMenu">
        <source></source>
        <translation>Uždaryti meniu</translation>
    </message>
    <message id="cmenu.createBookmark">
        <source></source>
        <translation>Sukurti žymę</translation>
    </message>
    <message id="cmenu.epgControl">
        <source></source>
        <translation>Paieška ir žymės...</translation>
    </message>
    <message id="cmenu.epgControl.bookmarks">
        <source></source>
        <translation>Žymės</translation>
    </message>
    <message id="cmenu.epgControl.calendar">
        <source></source>
        <translation>Archyvo kalendorius</translation>
    </message>
    <message id="cmenu.epgControl.itemSearch">
        <source></source>
        <translation>Ieškoti daugiau šios laidos</translation>
    </message>
    <message id="cmenu.epgControl.menuTitle">
        <source></source>
        <translation>Paieška ir žymės</translation>
    </message>
    <message id="cmenu.epgControl.search">
        <source></source>
        <translation>Paieška</translation>
    </message>
    <message id="cmenu.language.title">
        <source></source>
        <translation>Garso kalba</translation>
    </message>
    <message id="cmenu.lastViewedItems">
        <source></source>
        <translation>Neseniai žiūrėta</translation>
    </message>
    <message id="cmenu.other.about">
        <source></source>
        <translation>Apie</translation>
    </message>
    <message id="cmenu.other.changeRxZone">
        <source></source>
        <translation>Keisti priėmimo zoną</translation>
    </message>
    <message id="cmenu.other.settings">
        <source></source>
        <translation>Nustatymai</translation>
    </message>
    <message id="cmenu.other.speedtest">
        <source></source>
        <translation>Greičio testas</translation>
    </message>
    <message id="cmenu.other.subscription">
        <source></source>
        <translation>Prenumerata</translation>
    </message>
    <message id="cmenu.other.terminatePlayer">
        <source></source>
        <translation>Išeiti</translation>
    </message>
    <message id="cmenu.other.title">
        <source></source>
        <translation>Nustatymai ir kita</translation>
    </message>
    <message id="cmenu.other.toggleBufferInfo">
        <source></source>
        <translation>Rodyti ar slėpti buferio informaciją</translation>
    </message>
    <message id="cmenu.otherMenus">
        <source></source>
        <translation>Nustatymai ir kita...</translation>
    </message>
    <message id="cmenu.playControl">
        <source></source>
        <translation>Peržiūros valdymas...</translation>
    </message>
    <message id="cmenu.playControl.jumpBack10S">
        <source></source>
        <translation>10 sekundžių atgal</translation>
    </message>
    <message id="cmenu.playControl.jumpBack1M">
        <source></source>
        <translation>1 minutę atgal</translation>
    </message>
    <message id="cmenu.playControl.jumpForth30S">
        <source></source>
        <translation>30 sekundžių pirmyn</translation>
    </message>
    <message id="cmenu.playControl.jumpForth3M">
        <source></source>
        <translation>3 minutes pirmyn</translation>
    </message>
    <message id="cmenu.playControl.menuTitle">
        <source></source>
        <translation>Peržiūros valdymas</translation>
    </message>
    <message id="cmenu.playControl.playLive">
        <source></source>
        <translation>Žiūrėti tiesiogiai</translation>
    </message>
    <message id="cmenu.playControl.playPause">
        <source></source>
        <translation>Leisti / pristabdyti</translation>
    </message>
    <message id="cmenu.playControl.sdquality">
        <source></source>
        <translation>Vaizdo kokybė</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ1toQ2">
        <source></source>
        <translation>Perjungti iš SD į HD</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ2toQ1">
        <source></source>
        <translation>Perjungti iš HD į SD</translation>
    </message>
    <message id="cmenu.showEPG">
        <source></source>
        <translation>TV programa</translation>
    </message>
    <message id="cmenu.showNowOn">
        <source></source>
        <translation>Dabar rodoma</translation>
    </message>
    <message id="cmenu.splash.onAboutOpen">
        <source></source>
        <translation>Atveriama informacija</translation>
    </message>
    <message id="cmenu.splash.onChannelListOpen">
        <source></source>
        <translation>Atveriamas kanalų sąrašas</translation>
    </message>
    <message id="cmenu.splash.onMainMenuOpen">
        <source></source>
        <translation>Atveriamas meniu</translation>
    </message>
    <message id="cmenu.splash.onSpeedtestOpen">
        <source></source>
        <translation>Atveriamas greičio testas</translation>
    </message>
    <message id="cmenu.splash.onSubscriptionOpen">
        <source></source>
        <translation>Atveriama prenumerata</translation>
    </message>
    <message id="cmenu.splash.onUserPanelOpen">
        <source></source>
        <translation>Atveriami nustatymai</translation>
    </message>
    <message id="cmenu.testMenu">
        <source></source>
        <translation>Išbandyti atnaujinimą</translation>
    </message>
    <message id="dmenu.hint">
        <source></source>
        <translation>Šį meniu bet kada atversite paspaudę Menu, M arba dukart Back</translation>
    </message>
    <message id="dmenu.showChannelList">
        <source></source>
        <translation>Kanalų sąrašas</translation>
    </message>
    <message id="dmenu.startup">
        <source></source>
        <translation>Paleidus rodyti:</translation>
    </message>
    <message id="dmenu.startup.channels">
        <source></source>
        <translation>Kanalus</translation>
    </message>
    <message id="dmenu.startup.menu">
        <source></source>
        <translation>Meniu</translation>
    </message>
    <message id="dmenu.startup.none">
        <source></source>
        <translation>Nieko</translation>
    </message>
    <message id="dmenu.title.main">
        <source></source>
        <translation>Pagrindinis meniu</translation>
    </message>
    <message id="loading.splashMessage.loading">
        <source></source>
        <translation>Įkeliama</translation>
    </message>
    <message id="loading.splashMessage.qivLoading">
        <source></source>
        <translation>Įkeliama „Orvelin“</translation>
    </message>
    <message id="login.closePlayerMsg">
        <source></source>
        <translation>Grotuvas uždaromas</translation>
    </message>
    <message id="logout.message">
        <source></source>
        <translation>Ar norite atsijungti nuo paskyros?</translation>
    </message>
    <message id="logout.title">
        <source></source>
        <translation>Atsijungti</translation>
    </message>
    <message id="menu.clearBrowserCache">
        <source></source>
        <translation>Grotuvas bus įkeltas iš naujo. Jei šis pranešimas pasikartos, išvalykite naršyklės talpyklą.</translation>
    </message>
    <message id="menu.demoMsg.1">
        <source></source>
        <translation>Be paskyros galite žiūrėti &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.2">
        <source></source>
        <translation>&lt;/b&gt; min.</translation>
    </message>
    <message id="menu.demoMsg.3">
        <source></source>
        <translation>kas &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.4">
        <source></source>
        <translation> </translation>
    </message>
    <message id="menu.demoMsg.5">
        <source></source>
        <translation>Registruoti naudotojai gali žiūrėti &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.7">
        <source></source>
        <translation>; prenumeratoriai žiūri neribotai.</translation>
    </message>
    <message id="menu.errorMsg.1">
        <source></source>
        <translation>Atsijungti nepavyko:</translation>
    </message>
    <message id="menu.errorMsg.2">
        <source></source>
        <translation>nepavyko ištrinti įsiminto prisijungimo. </translation>
    </message>
    <message id="menu.errorMsg.3">
        <source></source>
        <translation>Išvalykite grotuvo įrašytus duomenis ir slapukus. </translation>
    </message>
    <message id="menu.errorMsg.4">
        <source></source>
        <translation>Išvalykite „Orvelin“ įrašytus duomenis ir slapukus. </translation>
    </message>
    <message id="menu.errorMsg.5">
        <source></source>
        <translation>Jei tai nepadės, rašykite adresu</translation>
    </message>
    <message id="menu.hour">
        <source></source>
        <translation>val.</translation>
    </message>
    <message id="menu.jump.back10S">
        <source></source>
        <translation>10 s</translation>
    </message>
    <message id="menu.jump.back1M">
        <source></source>
        <translation>1 min.</translation>
    </message>
    <message id="menu.jump.forth30S">
        <source></source>
        <translation>30 s</translation>
    </message>
    <message id="menu.jump.forth3M">
        <source></source>
        <translation>3 min.</translation>
    </message>
    <message id="menu.mandatoryRestart.1">
        <source></source>
        <translation>Grotuvas veikia ilgiau nei</translation>
    </message>
    <message id="menu.mandatoryRestart.2">
        <source></source>
        <translation>val., todėl bus paleistas iš naujo.</translation>
    </message>
    <message id="menu.minute">
        <source></source>
        <translation>min.</translation>
    </message>
    <message id="menu.playLink">
        <source></source>
        <translation>Leisti nuorodą</translation>
    </message>
    <message id="menu.playerVersionMismatch">
        <source></source>
        <translation>Ši grotuvo versija paseno</translation>
    </message>
    <message id="menu.previewMsg.1">
        <source></source>
        <translation>Tai peržiūros kanalas. Jį galite žiūrėti</translation>
    </message>
    <message id="menu.previewMsg.2">
        <source></source>
        <translation>sekundžių.</translation>
    </message>
    <message id="menu.updateSaved">
        <source></source>
        <translation>Atnaujinimas įrašytas duomenų aplanke kaip „update.package“. Įdiekite jį ir paleiskite grotuvą iš naujo.</translation>
    </message>
    <message id="menu.whatsNew">
        <source></source>
        <translation>Kas naujo</translation>
    </message>
    <message id="nid.message">
        <source></source>
        <translation>Klasikinė tinka pelei, moderni – nuotolinio valdymo pultui, jutiklinė – telefonui ar planšetei. Pasirinkimą vėliau galėsite pakeisti nustatymuose.</translation>
    </message>
    <message id="nid.style">
        <source></source>
        <translation>Sąsaja</translation>
    </message>
    <message id="nid.style.classic">
        <source></source>
        <translation>Klasikinė</translation>
    </message>
    <message id="nid.style.modern">
        <source></source>
        <translation>Moderni</translation>
    </message>
    <message id="nid.style.touch">
        <source></source>
        <translation>Jutiklinė</translation>
    </message>
    <message id="nid.theme">
        <source></source>
        <translation>Spalvos</translation>
    </message>
    <message id="nid.theme.dark">
        <source></source>
        <translation>Tamsios</translation>
    </message>
    <message id="nid.theme.light">
        <source></source>
        <translation>Šviesios</translation>
    </message>
    <message id="nid.title">
        <source></source>
        <translation>Pasirinkite sąsają</translation>
    </message>
</context>
</TS>
