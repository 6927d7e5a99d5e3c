<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="alert.header.bookmarks">
        <source></source>
        <translation>Žymės</translation>
    </message>
    <message id="alert.header.facebook">
        <source></source>
        <translation>Dalijimasis</translation>
    </message>
    <message id="lmp.bmk.register">
        <source></source>
        <translation>Norėdami išsaugoti žymes, užsiregistruokite arba prisijunkite.</translation>
    </message>
    <message id="lmp.fcb.disabled">
        <source></source>
        <translation>Šiuo metu šia laida pasidalyti negalima.</translation>
    </message>
    <message id="lmp.fcb.register">
        <source></source>
        <translation>Norėdami dalytis laidomis, užsiregistruokite arba prisijunkite.</translation>
    </message>
    <message id="lmp.keepScreenOnFailed">
        <source></source>
        <translation>Įrenginys neleido grotuvui valdyti ekrano užsklandos.</translation>
    </message>
    <message id="lmp.message1">
        <source></source>
        <translation>Nepavyksta pasiekti vaizdo serverio. Patikrinkite interneto ryšį ir bandykite dar kartą.</translation>
    </message>
    <message id="lmp.message10">
        <source></source>
        <translation>Šiuo metu šios laidos parodyti nepavyksta. Patikrinkite interneto ryšį arba bandykite vėliau.</translation>
    </message>
    <message id="lmp.message12">
        <source></source>
        <translation>Jūsų sesija baigėsi. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.message13">
        <source></source>
        <translation>Paslauga atnaujinta. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.message14">
        <source></source>
        <translation>Jūsų prenumerata baigėsi. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.message15">
        <source></source>
        <translation>Žiūrėti iš jūsų IP adreso neleidžiama. Kreipkitės į pagalbos tarnybą.</translation>
    </message>
    <message id="lmp.message16">
        <source></source>
        <translation>Serveris neatpažįsta šios sesijos. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.message17">
        <source></source>
        <translation>Po prisijungimo pasikeitė jūsų IP adresas. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.message2a">
        <source></source>
        <translation>Vaizdo serveris atmetė prisijungimą</translation>
    </message>
    <message id="lmp.message2b">
        <source></source>
        <translation>Galbūt baigėsi jūsų žiūrėjimo laikas arba transliaciją blokuoja užkarda.</translation>
    </message>
    <message id="lmp.message8">
        <source></source>
        <translation>Jūsų paskyra naudojama daugiau įrenginių, nei leidžia prenumerata. Šiame įrenginyje būsite atjungti.</translation>
    </message>
    <message id="lmp.message9">
        <source></source>
        <translation>Vaizdo serveris nepriima šios sesijos. Patikrinkite įrenginio datą ir laiką. Grotuvas bus paleistas iš naujo.</translation>
    </message>
    <message id="lmp.playError">
        <source></source>
        <translation>Rodymo klaida</translation>
    </message>
    <message id="lmp.status.EOS">
        <source></source>
        <translation>Įrašas baigėsi. Pasirinkite kitą laidą.</translation>
    </message>
</context>
</TS>
