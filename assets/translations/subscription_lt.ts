<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="alert.header.couponInfo">
        <source></source>
        <translation>Kuponas</translation>
    </message>
    <message id="cancrecsub.btnCancel">
        <source></source>
        <translation>Nutraukti</translation>
    </message>
    <message id="cancrecsub.canceledSuccess">
        <source></source>
        <translation>Periodinis mokėjimas atšauktas.</translation>
    </message>
    <message id="cancrecsub.explanation">
        <source></source>
        <translation>Daugiau mokėti nereikės, o žiūrėti galėsite iki apmokėto laikotarpio pabaigos. Patvirtinkite įvesdami paskyros slaptažodį.</translation>
    </message>
    <message id="cancrecsub.haveQuestions">
        <source></source>
        <translation>Turite klausimų? Rašykite mums adresu</translation>
    </message>
    <message id="cancrecsub.password">
        <source></source>
        <translation>Slaptažodis</translation>
    </message>
    <message id="cancrecsub.title">
        <source></source>
        <translation>Periodinio mokėjimo atšaukimas</translation>
    </message>
    <message id="cancrecsub.wrongPassword">
        <source></source>
        <translation>Neteisingas slaptažodis.</translation>
    </message>
    <message id="pay.aMonth">
        <source></source>
        <translation>per mėnesį</translation>
    </message>
    <message id="pay.aMonthPerPlayer">
        <source></source>
        <translation>per mėnesį už grotuvą</translation>
    </message>
    <message id="pay.activate">
        <source></source>
        <translation>Aktyvuoti</translation>
    </message>
    <message id="pay.agree">
        <source></source>
        <translation>Sutinku su naudojimo sąlygomis</translation>
    </message>
    <message id="pay.alreadySubscribed">
        <source></source>
        <translation>Jūs jau turite prenumeratą. Užsakyti dar vieną?</translation>
    </message>
    <message id="pay.autoSubExists">
        <source></source>
        <translation>Periodinis mokėjimas jau įjungtas. Prieš užsakydami iš naujo, jį atšaukite.</translation>
    </message>
    <message id="pay.cancelRecurr">
        <source></source>
        <translation>Nutraukti</translation>
    </message>
    <message id="pay.changePlayerCount">
        <source></source>
        <translation>Kol prenumerata galioja, grotuvų skaičiaus keisti negalima.</translation>
    </message>
    <message id="pay.coupon">
        <source></source>
        <translation>Kuponas</translation>
    </message>
    <message id="pay.coupon.error">
        <source></source>
        <translation>Kupono pritaikyti nepavyko.</translation>
    </message>
    <message id="pay.coupon.success">
        <source></source>
        <translation>Kuponas pritaikytas. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="pay.couponInfo">
        <source></source>
        <translation>Apie kuponus</translation>
    </message>
    <message id="pay.currency">
        <source></source>
        <translation>Valiuta</translation>
    </message>
    <message id="pay.deactivate">
        <source></source>
        <translation>Atšaukti</translation>
    </message>
    <message id="pay.duration">
        <source></source>
        <translation>Trukmė</translation>
    </message>
    <message id="pay.duration.1month">
        <source></source>
        <translation>1 mėnuo</translation>
    </message>
    <message id="pay.duration.1week">
        <source></source>
        <translation>1 savaitė</translation>
    </message>
    <message id="pay.duration.3months">
        <source></source>
        <translation>3 mėnesiai</translation>
    </message>
    <message id="pay.duration.6months">
        <source></source>
        <translation>6 mėnesiai</translation>
    </message>
    <message id="pay.error">
        <source></source>
        <translation>klaida</translation>
    </message>
    <message id="pay.failedCouponTerms">
        <source></source>
        <translation>Šis kuponas pasirinktam pasiūlymui negalioja.</translation>
    </message>
    <message id="pay.failure1">
        <source></source>
        <translation>Mokėjimas nepavyko.

</translation>
    </message>
    <message id="pay.failure3">
        <source></source>
        <translation>Nepavyko patvirtinti mokėjimo.

</translation>
    </message>
    <message id="pay.forFlashPlayer">
        <source></source>
        <translation>Orvelin grotuvui</translation>
    </message>
    <message id="pay.information">
        <source></source>
        <translation>Periodinis mokėjimas kartojamas kas mėnesį. Jį bet kada galite atšaukti čia.</translation>
    </message>
    <message id="pay.lastSubName">
        <source></source>
        <translation>Paskutinis užsakymas:</translation>
    </message>
    <message id="pay.month.6">
        <source></source>
        <translation>mėn.</translation>
    </message>
    <message id="pay.mustRegister">
        <source></source>
        <translation>Prieš prenumeruodami užsiregistruokite ir prisijunkite.</translation>
    </message>
    <message id="pay.noSubscription">
        <source></source>
        <translation>Ši paskyra neturi prenumeratos.</translation>
    </message>
    <message id="pay.oneTime">
        <source></source>
        <translation>Vienkartinis mokėjimas</translation>
    </message>
    <message id="pay.package">
        <source></source>
        <translation>paketas</translation>
    </message>
    <message id="pay.playerCount">
        <source></source>
        <translation>Grotuvai</translation>
    </message>
    <message id="pay.playerCountInfo">
        <source></source>
        <translation>Apie grotuvų skaičių</translation>
    </message>
    <message id="pay.recurrCancelInfo">
        <source></source>
        <translation>Mokėjimas bus kartojamas kas mėnesį. Jį bet kada galite atšaukti šiame skirtuke.</translation>
    </message>
    <message id="pay.recurrRunning">
        <source></source>
        <translation>Įjungtas periodinis mokėjimas</translation>
    </message>
    <message id="pay.recurrent">
        <source></source>
        <translation>Periodinis mokėjimas</translation>
    </message>
    <message id="pay.recurrent.name">
        <source></source>
        <translation>kas mėnesį</translation>
    </message>
    <message id="pay.restart">
        <source></source>
        <translation>Paleisti iš naujo</translation>
    </message>
    <message id="pay.sameIP">
        <source></source>
        <translation>1 grotuvas</translation>
    </message>
    <message id="pay.sameIPNo2">
        <source></source>
        <translation>2 grotuvai</translation>
    </message>
    <message id="pay.sameIPNo3">
        <source></source>
        <translation>3 grotuvai</translation>
    </message>
    <message id="pay.save">
        <source></source>
        <translation>sutaupote</translation>
    </message>
    <message id="pay.splash.cancel">
        <source></source>
        <translation>Atšaukti</translation>
    </message>
    <message id="pay.splash.doNotClose">
        <source></source>
        <translation>Neuždarykite grotuvo, kol nesumokėsite.</translation>
    </message>
    <message id="pay.splash.payInWindow">
        <source></source>
        <translation>Užbaikite mokėjimą PayPal lange.</translation>
    </message>
    <message id="pay.splash.waiting">
        <source></source>
        <translation>Laukiama mokėjimo…</translation>
    </message>
    <message id="pay.stoped">
        <source></source>
        <translation>Mokėjimas atšauktas.</translation>
    </message>
    <message id="pay.subDiscount">
        <source></source>
        <translation>(su nuolaida)</translation>
    </message>
    <message id="pay.subEnded">
        <source></source>
        <translation>Prenumerata%1 baigėsi</translation>
    </message>
    <message id="pay.subValidUntil">
        <source></source>
        <translation>Prenumerata%1 galioja iki</translation>
    </message>
    <message id="pay.subscribe">
        <source></source>
        <translation>Prenumeruoti</translation>
    </message>
    <message id="pay.success">
        <source></source>
        <translation>Ačiū, mokėjimas gautas. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="pay.turnOffFullScreen">
        <source></source>
        <translation>Norint prenumeruoti reikia išjungti viso ekrano režimą. Išjungti dabar?</translation>
    </message>
    <message id="pay.tvPackage">
        <source></source>
        <translation>Paketas</translation>
    </message>
    <message id="pay.tvPackageInfo">
        <source></source>
        <translation>Apie paketus</translation>
    </message>
    <message id="pay.usageInfo">
        <source></source>
        <translation>Naudojimo sąlygos</translation>
    </message>
    <message id="pay.week.4">
        <source></source>
        <translation>sav.</translation>
    </message>
</context>
</TS>
