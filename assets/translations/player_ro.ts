<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="alert.header.bookmarks">
        <source></source>
        <translation>Marcaje</translation>
    </message>
    <message id="alert.header.facebook">
        <source></source>
        <translation>Distribuire</translation>
    </message>
    <message id="lmp.bmk.register">
        <source></source>
        <translation>Pentru a salva marcaje, înregistrați-vă sau autentificați-vă.</translation>
    </message>
    <message id="lmp.fcb.disabled">
        <source></source>
        <translation>Emisiunea nu poate fi distribuită acum.</translation>
    </message>
    <message id="lmp.fcb.register">
        <source></source>
        <translation>Pentru a distribui emisiuni, înregistrați-vă sau autentificați-vă.</translation>
    </message>
    <message id="lmp.keepScreenOnFailed">
        <source></source>
        <translation>Dispozitivul nu a permis playerului să controleze economizorul de ecran.</translation>
    </message>
    <message id="lmp.message1">
        <source></source>
        <translation>Serverul video nu poate fi contactat. Verificați conexiunea la internet și încercați din nou.</translation>
    </message>
    <message id="lmp.message10">
        <source></source>
        <translation>Emisiunea nu poate fi redată acum. Verificați conexiunea la internet sau încercați mai târziu.</translation>
    </message>
    <message id="lmp.message12">
        <source></source>
        <translation>Sesiunea a expirat. Playerul va reporni.</translation>
    </message>
    <message id="lmp.message13">
        <source></source>
        <translation>Serviciul a fost actualizat. Playerul va reporni.</translation>
    </message>
    <message id="lmp.message14">
        <source></source>
        <translation>Abonamentul a expirat. Playerul va reporni.</translation>
    </message>
    <message id="lmp.message15">
        <source></source>
        <translation>Vizionarea de la adresa dumneavoastră IP nu este permisă. Contactați serviciul de asistență.</translation>
    </message>
    <message id="lmp.message16">
        <source></source>
        <translation>Serverul nu recunoaște această sesiune. Playerul va reporni.</translation>
    </message>
    <message id="lmp.message17">
        <source></source>
        <translation>Adresa IP s-a schimbat după autentificare. Playerul va reporni.</translation>
    </message>
    <message id="lmp.message2a">
        <source></source>
        <translation>Serverul video a refuzat conexiunea</translation>
    </message>
    <message id="lmp.message2b">
        <source></source>
        <translation>Este posibil ca timpul de vizionare să fi expirat sau ca un firewall să blocheze transmisia.</translation>
    </message>
    <message id="lmp.message8">
        <source></source>
        <translation>Contul este folosit pe mai multe dispozitive decât permite abonamentul. Veți fi deconectat de pe acest dispozitiv.</translation>
    </message>
    <message id="lmp.message9">
        <source></source>
        <translation>Serverul video nu acceptă această sesiune. Verificați data și ora dispozitivului. Playerul va reporni.</translation>
    </message>
    <message id="lmp.playError">
        <source></source>
        <translation>Eroare de redare</translation>
    </message>
    <message id="lmp.status.EOS">
        <source></source>
        <translation>Înregistrarea s-a încheiat. Alegeți altă emisiune.</translation>
    </message>
</context>
</TS>
