<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="alert.header.couponInfo">
        <source></source>
        <translation>Cupon</translation>
    </message>
    <message id="cancrecsub.btnCancel">
        <source></source>
        <translation>Oprește plata</translation>
    </message>
    <message id="cancrecsub.canceledSuccess">
        <source></source>
        <translation>Plata recurentă a fost anulată.</translation>
    </message>
    <message id="cancrecsub.explanation">
        <source></source>
        <translation>Nu veți mai fi taxat și puteți viziona până la sfârșitul perioadei plătite. Introduceți parola contului pentru a confirma.</translation>
    </message>
    <message id="cancrecsub.haveQuestions">
        <source></source>
        <translation>Aveți întrebări? Scrieți-ne la</translation>
    </message>
    <message id="cancrecsub.password">
        <source></source>
        <translation>Parolă</translation>
    </message>
    <message id="cancrecsub.title">
        <source></source>
        <translation>Anularea plății recurente</translation>
    </message>
    <message id="cancrecsub.wrongPassword">
        <source></source>
        <translation>Parola este greșită.</translation>
    </message>
    <message id="pay.aMonth">
        <source></source>
        <translation>pe lună</translation>
    </message>
    <message id="pay.aMonthPerPlayer">
        <source></source>
        <translation>pe lună per player</translation>
    </message>
    <message id="pay.activate">
        <source></source>
        <translation>Activează</translation>
    </message>
    <message id="pay.agree">
        <source></source>
        <translation>Accept condițiile de utilizare</translation>
    </message>
    <message id="pay.alreadySubscribed">
        <source></source>
        <translation>Aveți deja un abonament. Comandați încă unul?</translation>
    </message>
    <message id="pay.autoSubExists">
        <source></source>
        <translation>O plată recurentă este deja activă. Anulați-o înainte de a face o comandă nouă.</translation>
    </message>
    <message id="pay.cancelRecurr">
        <source></source>
        <translation>Oprește plata</translation>
    </message>
    <message id="pay.changePlayerCount">
        <source></source>
        <translation>Numărul de playere nu poate fi schimbat cât timp abonamentul este activ.</translation>
    </message>
    <message id="pay.coupon">
        <source></source>
        <translation>Cupon</translation>
    </message>
    <message id="pay.coupon.error">
        <source></source>
        <translation>Cuponul nu a putut fi aplicat.</translation>
    </message>
    <message id="pay.coupon.success">
        <source></source>
        <translation>Cuponul a fost aplicat. Playerul va reporni acum.</translation>
    </message>
    <message id="pay.couponInfo">
        <source></source>
        <translation>Despre cupoane</translation>
    </message>
    <message id="pay.currency">
        <source></source>
        <translation>Monedă</translation>
    </message>
    <message id="pay.deactivate">
        <source></source>
        <translation>Dezactivează</translation>
    </message>
    <message id="pay.duration">
        <source></source>
        <translation>Durată</translation>
    </message>
    <message id="pay.duration.1month">
        <source></source>
        <translation>1 lună</translation>
    </message>
    <message id="pay.duration.1week">
        <source></source>
        <translation>1 săptămână</translation>
    </message>
    <message id="pay.duration.3months">
        <source></source>
        <translation>3 luni</translation>
    </message>
    <message id="pay.duration.6months">
        <source></source>
        <translation>6 luni</translation>
    </message>
    <message id="pay.error">
        <source></source>
        <translation>eroare</translation>
    </message>
    <message id="pay.failedCouponTerms">
        <source></source>
        <translation>Acest cupon nu este valabil pentru oferta aleasă.</translation>
    </message>
    <message id="pay.failure1">
        <source></source>
        <translation>Plata nu a reușit.

</translation>
    </message>
    <message id="pay.failure3">
        <source></source>
        <translation>Plata nu a putut fi confirmată.

</translation>
    </message>
    <message id="pay.forFlashPlayer">
        <source></source>
        <translation>pentru playerul Orvelin</translation>
    </message>
    <message id="pay.information">
        <source></source>
        <translation>Plata recurentă se reînnoiește lunar. O puteți anula de aici oricând.</translation>
    </message>
    <message id="pay.lastSubName">
        <source></source>
        <translation>Ultima comandă:</translation>
    </message>
    <message id="pay.month.6">
        <source></source>
        <translation>luni</translation>
    </message>
    <message id="pay.mustRegister">
        <source></source>
        <translation>Înregistrați-vă și autentificați-vă înainte de a vă abona.</translation>
    </message>
    <message id="pay.noSubscription">
        <source></source>
        <translation>Acest cont nu are abonament.</translation>
    </message>
    <message id="pay.oneTime">
        <source></source>
        <translation>Plată unică</translation>
    </message>
    <message id="pay.package">
        <source></source>
        <translation>pachet</translation>
    </message>
    <message id="pay.playerCount">
        <source></source>
        <translation>Playere</translation>
    </message>
    <message id="pay.playerCountInfo">
        <source></source>
        <translation>Despre numărul de playere</translation>
    </message>
    <message id="pay.recurrCancelInfo">
        <source></source>
        <translation>Plata se va repeta lunar. O puteți anula oricând din această filă.</translation>
    </message>
    <message id="pay.recurrRunning">
        <source></source>
        <translation>Plata recurentă este activă</translation>
    </message>
    <message id="pay.recurrent">
        <source></source>
        <translation>Plată recurentă</translation>
    </message>
    <message id="pay.recurrent.name">
        <source></source>
        <translation>lunar</translation>
    </message>
    <message id="pay.restart">
        <source></source>
        <translation>Repornește playerul</translation>
    </message>
    <message id="pay.sameIP">
        <source></source>
        <translation>1 player</translation>
    </message>
    <message id="pay.sameIPNo2">
        <source></source>
        <translation>2 playere</translation>
    </message>
    <message id="pay.sameIPNo3">
        <source></source>
        <translation>3 playere</translation>
    </message>
    <message id="pay.save">
        <source></source>
        <translation>economisiți</translation>
    </message>
    <message id="pay.splash.cancel">
        <source></source>
        <translation>Anulează</translation>
    </message>
    <message id="pay.splash.doNotClose">
        <source></source>
        <translation>Nu închideți playerul până nu ați plătit.</translation>
    </message>
    <message id="pay.splash.payInWindow">
        <source></source>
        <translation>Finalizați plata în fereastra PayPal.</translation>
    </message>
    <message id="pay.splash.waiting">
        <source></source>
        <translation>Se așteaptă plata…</translation>
    </message>
    <message id="pay.stoped">
        <source></source>
        <translation>Plata a fost anulată.</translation>
    </message>
    <message id="pay.subDiscount">
        <source></source>
        <translation>(cu reducere)</translation>
    </message>
    <message id="pay.subEnded">
        <source></source>
        <translation>Abonamentul%1 a expirat</translation>
    </message>
    <message id="pay.subValidUntil">
        <source></source>
        <translation>Abonament%1 valabil până la</translation>
    </message>
    <message id="pay.subscribe">
        <source></source>
        <translation>Abonează-te</translation>
    </message>
    <message id="pay.success">
        <source></source>
        <translation>Vă mulțumim, plata a fost primită. Playerul va reporni acum.</translation>
    </message>
    <message id="pay.turnOffFullScreen">
        <source></source>
        <translation>Pentru abonare trebuie să ieșiți din ecranul complet. Ieșiți acum?</translation>
    </message>
    <message id="pay.tvPackage">
        <source></source>
        <translation>Pachet</translation>
    </message>
    <message id="pay.tvPackageInfo">
        <source></source>
        <translation>Despre pachete</translation>
    </message>
    <message id="pay.usageInfo">
        <source></source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message id="pay.week.4">
        <source></source>
        <translation>săptămână</translation>
    </message>
</context>
</TS>
