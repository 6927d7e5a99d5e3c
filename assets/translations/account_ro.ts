<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="app.btnClose">
        <source></source>
        <translation>Închide</translation>
    </message>
    <message id="app.btnLogin">
        <source></source>
        <translation>Conectare</translation>
    </message>
    <message id="app.nextField">
        <source></source>
        <translation>Următorul</translation>
    </message>
    <message id="changepass.btnChange">
        <source></source>
        <translation>Schimbă</translation>
    </message>
    <message id="changepass.changeSuccess">
        <source></source>
        <translation>Parola a fost schimbată.</translation>
    </message>
    <message id="changepass.enterOldPass">
        <source></source>
        <translation>Introduceți parola actuală.</translation>
    </message>
    <message id="changepass.footer">
        <source></source>
        <translation>Dacă ați uitat parola actuală, scrieți la</translation>
    </message>
    <message id="changepass.new">
        <source></source>
        <translation>Parola nouă</translation>
    </message>
    <message id="changepass.newPassDoNotMach">
        <source></source>
        <translation>Parolele noi nu coincid.</translation>
    </message>
    <message id="changepass.old">
        <source></source>
        <translation>Parola actuală</translation>
    </message>
    <message id="changepass.title">
        <source></source>
        <translation>Schimbarea parolei</translation>
    </message>
    <message id="changepass.wrongOldPassword">
        <source></source>
        <translation>Parola actuală este incorectă.</translation>
    </message>
    <message id="changepin.changeSuccess">
        <source></source>
        <translation>Codul PIN a fost schimbat.</translation>
    </message>
    <message id="changepin.enterOldPin">
        <source></source>
        <translation>Introduceți codul PIN actual.</translation>
    </message>
    <message id="changepin.new">
        <source></source>
        <translation>PIN nou</translation>
    </message>
    <message id="changepin.newPinDoNotMach">
        <source></source>
        <translation>Codurile PIN noi nu coincid.</translation>
    </message>
    <message id="changepin.old">
        <source></source>
        <translation>PIN actual</translation>
    </message>
    <message id="changepin.pinLengthError">
        <source></source>
        <translation>Codul PIN trebuie să aibă 4 cifre.</translation>
    </message>
    <message id="changepin.repeat">
        <source></source>
        <translation>Repetați PIN-ul</translation>
    </message>
    <message id="changepin.title">
        <source></source>
        <translation>Schimbarea codului PIN</translation>
    </message>
    <message id="changepin.wrongOldPin">
        <source></source>
        <translation>Codul PIN actual este incorect.</translation>
    </message>
    <message id="login.bookmark.1">
        <source></source>
        <translation>Ați primit un marcaj.</translation>
    </message>
    <message id="login.bookmark.2">
        <source></source>
        <translation>Conectați-vă pentru a-l viziona.</translation>
    </message>
    <message id="login.btnClosePlayer">
        <source></source>
        <translation>Închide playerul</translation>
    </message>
    <message id="login.btnDemo">
        <source></source>
        <translation>Vezi demo</translation>
    </message>
    <message id="login.btnRemind">
        <source></source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message id="login.demo">
        <source></source>
        <translation>Doriți să încercați mai întâi?</translation>
    </message>
    <message id="login.email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="login.enterEmail">
        <source></source>
        <translation>Introduceți adresa de e-mail.</translation>
    </message>
    <message id="login.enterPassword">
        <source></source>
        <translation>Introduceți parola.</translation>
    </message>
    <message id="login.enterUserID">
        <source></source>
        <translation>Introduceți ID-ul de utilizator.</translation>
    </message>
    <message id="login.failed">
        <source></source>
        <translation>Adresa de e-mail sau parola este incorectă.</translation>
    </message>
    <message id="login.failed2">
        <source></source>
        <translation>ID-ul de utilizator sau parola este incorectă.</translation>
    </message>
    <message id="login.noAccount">
        <source></source>
        <translation>Nu aveți încă un cont?</translation>
    </message>
    <message id="login.password">
        <source></source>
        <translation>Parolă</translation>
    </message>
    <message id="login.remember">
        <source></source>
        <translation>Ține-mă minte pe acest dispozitiv</translation>
    </message>
    <message id="login.title">
        <source></source>
        <translation>Conectare</translation>
    </message>
    <message id="login.userID">
        <source></source>
        <translation>ID utilizator</translation>
    </message>
    <message id="register.agree">
        <source></source>
        <translation>Sunt de acord cu termenii</translation>
    </message>
    <message id="register.agreeToTerms">
        <source></source>
        <translation>Pentru înregistrare trebuie să acceptați termenii.</translation>
    </message>
    <message id="register.btnRegister">
        <source></source>
        <translation>Înregistrare</translation>
    </message>
    <message id="register.email.alreadyExist">
        <source></source>
        <translation>Această adresă de e-mail este deja înregistrată. Pentru ajutor, scrieți la</translation>
    </message>
    <message id="register.email.doesNotExist">
        <source></source>
        <translation>Această adresă de e-mail nu există.</translation>
    </message>
    <message id="register.email.errorSending">
        <source></source>
        <translation>Nu am putut trimite un mesaj la această adresă. Pentru ajutor, scrieți la</translation>
    </message>
    <message id="register.invalidCharError">
        <source></source>
        <translation>Adresa de e-mail conține un caracter nepermis.</translation>
    </message>
    <message id="register.invalidDomainError">
        <source></source>
        <translation>Domeniul adresei de e-mail nu este valid.</translation>
    </message>
    <message id="register.invalidIPDomainError">
        <source></source>
        <translation>Adresa IP din adresa de e-mail nu este validă.</translation>
    </message>
    <message id="register.invalidPrdsInDomain">
        <source></source>
        <translation>Domeniul are două puncte consecutive.</translation>
    </message>
    <message id="register.missingAtSignError">
        <source></source>
        <translation>Din adresa de e-mail lipsește semnul @.</translation>
    </message>
    <message id="register.missingPrdInDomain">
        <source></source>
        <translation>Din domeniul adresei de e-mail lipsește punctul.</translation>
    </message>
    <message id="register.missingUsernameError">
        <source></source>
        <translation>Din adresa de e-mail lipsește numele dinaintea semnului @.</translation>
    </message>
    <message id="register.password.notAllowed">
        <source></source>
        <translation>Această adresă de e-mail nu poate fi folosită.</translation>
    </message>
    <message id="register.password.notMatch">
        <source></source>
        <translation>Parolele nu coincid.</translation>
    </message>
    <message id="register.password2">
        <source></source>
        <translation>Repetați parola</translation>
    </message>
    <message id="register.requiredError">
        <source></source>
        <translation>Acest câmp este obligatoriu.</translation>
    </message>
    <message id="register.title">
        <source></source>
        <translation>Înregistrare</translation>
    </message>
    <message id="register.tooLongError">
        <source></source>
        <translation>Parola poate avea cel mult 20 de caractere.</translation>
    </message>
    <message id="register.tooManyAtSignsError">
        <source></source>
        <translation>Adresa de e-mail are mai multe semne @.</translation>
    </message>
    <message id="register.tooShortError">
        <source></source>
        <translation>Parola trebuie să aibă cel puțin 6 caractere.</translation>
    </message>
    <message id="rempass.btnRemind">
        <source></source>
        <translation>Trimite</translation>
    </message>
    <message id="rempass.sent">
        <source></source>
        <translation>Un mesaj de recuperare a fost trimis la adresa dvs. de e-mail.</translation>
    </message>
    <message id="rempass.title">
        <source></source>
        <translation>Recuperarea parolei</translation>
    </message>
    <message id="settings.deactivated">
        <source></source>
        <translation>Contul dvs. a fost dezactivat. Pentru ajutor, scrieți la</translation>
    </message>
    <message id="settings.nonactivated">
        <source></source>
        <translation>Contul dvs. nu este activ. Pentru ajutor, scrieți la</translation>
    </message>
    <message id="settings.notActivated">
        <source></source>
        <translation>Contul dvs. nu a fost încă activat. Pentru ajutor, scrieți la</translation>
    </message>
    <message id="settings.notConfirmed">
        <source></source>
        <translation>Adresa dvs. de e-mail nu a fost încă confirmată. Urmați linkul din mesajul trimis sau scrieți la</translation>
    </message>
    <message id="settings.registration">
        <source></source>
        <translation>Contul a fost creat. Confirmați-l prin linkul din mesajul trimis. Dacă nu primiți mesajul, scrieți la</translation>
    </message>
</context>
</TS>
