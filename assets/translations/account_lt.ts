<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="app.btnClose">
        <source></source>
        <translation>Uždaryti</translation>
    </message>
    <message id="app.btnLogin">
        <source></source>
        <translation>Prisijungti</translation>
    </message>
    <message id="app.nextField">
        <source></source>
        <translation>Kitas laukas</translation>
    </message>
    <message id="changepass.btnChange">
        <source></source>
        <translation>Pakeisti</translation>
    </message>
    <message id="changepass.changeSuccess">
        <source></source>
        <translation>Slaptažodis pakeistas.</translation>
    </message>
    <message id="changepass.enterOldPass">
        <source></source>
        <translation>Įveskite dabartinį slaptažodį.</translation>
    </message>
    <message id="changepass.footer">
        <source></source>
        <translation>Jei pamiršote dabartinį slaptažodį, rašykite adresu</translation>
    </message>
    <message id="changepass.new">
        <source></source>
        <translation>Naujas slaptažodis</translation>
    </message>
    <message id="changepass.newPassDoNotMach">
        <source></source>
        <translation>Nauji slaptažodžiai nesutampa.</translation>
    </message>
    <message id="changepass.old">
        <source></source>
        <translation>Dabartinis slaptažodis</translation>
    </message>
    <message id="changepass.title">
        <source></source>
        <translation>Slaptažodžio keitimas</translation>
    </message>
    <message id="changepass.wrongOldPassword">
        <source></source>
        <translation>Neteisingas dabartinis slaptažodis.</translation>
    </message>
    <message id="changepin.changeSuccess">
        <source></source>
        <translation>PIN kodas pakeistas.</translation>
    </message>
    <message id="changepin.enterOldPin">
        <source></source>
        <translation>Įveskite dabartinį PIN kodą.</translation>
    </message>
    <message id="changepin.new">
        <source></source>
        <translation>Naujas PIN</translation>
    </message>
    <message id="changepin.newPinDoNotMach">
        <source></source>
        <translation>Nauji PIN kodai nesutampa.</translation>
    </message>
    <message id="changepin.old">
        <source></source>
        <translation>Dabartinis PIN</translation>
    </message>
    <message id="changepin.pinLengthError">
        <source></source>
        <translation>PIN kodą turi sudaryti 4 skaitmenys.</translation>
    </message>
    <message id="changepin.repeat">
        <source></source>
        <translation>Pakartokite PIN</translation>
    </message>
    <message id="changepin.title">
        <source></source>
        <translation>PIN kodo keitimas</translation>
    </message>
    <message id="changepin.wrongOldPin">
        <source></source>
        <translation>Neteisingas dabartinis PIN kodas.</translation>
    </message>
    <message id="login.bookmark.1">
        <source></source>
        <translation>Su jumis pasidalyta žyme.</translation>
    </message>
    <message id="login.bookmark.2">
        <source></source>
        <translation>Prisijunkite ir ją pamatysite.</translation>
    </message>
    <message id="login.btnClosePlayer">
        <source></source>
        <translation>Uždaryti grotuvą</translation>
    </message>
    <message id="login.btnDemo">
        <source></source>
        <translation>Žiūrėti demo</translation>
    </message>
    <message id="login.btnRemind">
        <source></source>
        <translation>Pamiršote slaptažodį?</translation>
    </message>
    <message id="login.demo">
        <source></source>
        <translation>Norite pirma išbandyti?</translation>
    </message>
    <message id="login.email">
        <source></source>
        <translation>El. paštas</translation>
    </message>
    <message id="login.enterEmail">
        <source></source>
        <translation>Įveskite el. pašto adresą.</translation>
    </message>
    <message id="login.enterPassword">
        <source></source>
        <translation>Įveskite slaptažodį.</translation>
    </message>
    <message id="login.enterUserID">
        <source></source>
        <translation>Įveskite naudotojo ID.</translation>
    </message>
    <message id="login.failed">
        <source></source>
        <translation>Neteisingas el. pašto adresas arba slaptažodis.</translation>
    </message>
    <message id="login.failed2">
        <source></source>
        <translation>Neteisingas naudotojo ID arba slaptažodis.</translation>
    </message>
    <message id="login.noAccount">
        <source></source>
        <translation>Dar neturite paskyros?</translation>
    </message>
    <message id="login.password">
        <source></source>
        <translation>Slaptažodis</translation>
    </message>
    <message id="login.remember">
        <source></source>
        <translation>Prisiminti mane šiame įrenginyje</translation>
    </message>
    <message id="login.title">
        <source></source>
        <translation>Prisijungimas</translation>
    </message>
    <message id="login.userID">
        <source></source>
        <translation>Naudotojo ID</translation>
    </message>
    <message id="register.agree">
        <source></source>
        <translation>Sutinku su sąlygomis</translation>
    </message>
    <message id="register.agreeToTerms">
        <source></source>
        <translation>Norėdami užsiregistruoti, turite sutikti su sąlygomis.</translation>
    </message>
    <message id="register.btnRegister">
        <source></source>
        <translation>Registruotis</translation>
    </message>
    <message id="register.email.alreadyExist">
        <source></source>
        <translation>Šis el. pašto adresas jau užregistruotas. Dėl pagalbos rašykite adresu</translation>
    </message>
    <message id="register.email.doesNotExist">
        <source></source>
        <translation>Tokio el. pašto adreso nėra.</translation>
    </message>
    <message id="register.email.errorSending">
        <source></source>
        <translation>Nepavyko išsiųsti laiško šiuo adresu. Dėl pagalbos rašykite adresu</translation>
    </message>
    <message id="register.invalidCharError">
        <source></source>
        <translation>El. pašto adrese yra neleistinas simbolis.</translation>
    </message>
    <message id="register.invalidDomainError">
        <source></source>
        <translation>Netinkamas el. pašto adreso domenas.</translation>
    </message>
    <message id="register.invalidIPDomainError">
        <source></source>
        <translation>Netinkamas IP adresas el. pašto adrese.</translation>
    </message>
    <message id="register.invalidPrdsInDomain">
        <source></source>
        <translation>Domene yra du taškai iš eilės.</translation>
    </message>
    <message id="register.missingAtSignError">
        <source></source>
        <translation>El. pašto adrese trūksta ženklo @.</translation>
    </message>
    <message id="register.missingPrdInDomain">
        <source></source>
        <translation>El. pašto adreso domene trūksta taško.</translation>
    </message>
    <message id="register.missingUsernameError">
        <source></source>
        <translation>El. pašto adrese trūksta vardo prieš ženklą @.</translation>
    </message>
    <message id="register.password.notAllowed">
        <source></source>
        <translation>Šio el. pašto adreso naudoti negalima.</translation>
    </message>
    <message id="register.password.notMatch">
        <source></source>
        <translation>Slaptažodžiai nesutampa.</translation>
    </message>
    <message id="register.password2">
        <source></source>
        <translation>Pakartokite slaptažodį</translation>
    </message>
    <message id="register.requiredError">
        <source></source>
        <translation>Šį lauką būtina užpildyti.</translation>
    </message>
    <message id="register.title">
        <source></source>
        <translation>Registracija</translation>
    </message>
    <message id="register.tooLongError">
        <source></source>
        <translation>Slaptažodį gali sudaryti ne daugiau kaip 20 simbolių.</translation>
    </message>
    <message id="register.tooManyAtSignsError">
        <source></source>
        <translation>El. pašto adrese per daug ženklų @.</translation>
    </message>
    <message id="register.tooShortError">
        <source></source>
        <translation>Slaptažodį turi sudaryti bent 6 simboliai.</translation>
    </message>
    <message id="rempass.btnRemind">
        <source></source>
        <translation>Priminti</translation>
    </message>
    <message id="rempass.sent">
        <source></source>
        <translation>Priminimas išsiųstas jūsų el. pašto adresu.</translation>
    </message>
    <message id="rempass.title">
        <source></source>
        <translation>Slaptažodžio priminimas</translation>
    </message>
    <message id="settings.deactivated">
        <source></source>
        <translation>Jūsų paskyra išjungta. Dėl pagalbos rašykite adresu</translation>
    </message>
    <message id="settings.nonactivated">
        <source></source>
        <translation>Jūsų paskyra neaktyvi. Dėl pagalbos rašykite adresu</translation>
    </message>
    <message id="settings.notActivated">
        <source></source>
        <translation>Jūsų paskyra dar neaktyvuota. Dėl pagalbos rašykite adresu</translation>
    </message>
    <message id="settings.notConfirmed">
        <source></source>
        <translation>Jūsų el. pašto adresas dar nepatvirtintas. Paspauskite nuorodą mūsų atsiųstame laiške arba rašykite adresu</translation>
    </message>
    <message id="settings.registration">
        <source></source>
        <translation>Paskyra sukurta. Patvirtinkite ją paspaudę nuorodą mūsų išsiųstame laiške. Jei laiško negausite, rašykite adresu</translation>
    </message>
</context>
</TS>
