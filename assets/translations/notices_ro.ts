<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name></name>
    <message id="alert.header.missingData">
        <source></source>
        <translation>Date lipsă</translation>
    </message>
    <message id="bmk.btnSave">
        <source></source>
        <translation>Salvează marcajul</translation>
    </message>
    <message id="bmk.deleteEmail">
        <source></source>
        <translation>Șterge această adresă din listă</translation>
    </message>
    <message id="bmk.emailSubject">
        <source></source>
        <translation>Un marcaj TV pentru tine</translation>
    </message>
    <message id="bmk.emailSubject1">
        <source></source>
        <translation>Un marcaj</translation>
    </message>
    <message id="bmk.emailSubject2">
        <source></source>
        <translation>pentru tine</translation>
    </message>
    <message id="bmk.enterEmail">
        <source></source>
        <translation>Introduceți adresa de e-mail a celuilalt utilizator.</translation>
    </message>
    <message id="bmk.enterEmail2">
        <source></source>
        <translation>Introduceți adresa de e-mail a destinatarului.</translation>
    </message>
    <message id="bmk.link">
        <source></source>
        <translation>Link:</translation>
    </message>
    <message id="bmk.name">
        <source></source>
        <translation>Titlu:</translation>
    </message>
    <message id="bmk.otherUserEmail">
        <source></source>
        <translation>E-mailul utilizatorului:</translation>
    </message>
    <message id="bmk.saveForOtherUser">
        <source></source>
        <translation>Salvează pentru alt utilizator</translation>
    </message>
    <message id="bmk.saveForSelf">
        <source></source>
        <translation>Salvează în marcajele mele</translation>
    </message>
    <message id="bmk.selectCheckBox">
        <source></source>
        <translation>Bifați cel puțin o casetă pentru a alege destinatarul marcajului.</translation>
    </message>
    <message id="bmk.sendEmail">
        <source></source>
        <translation>E-mailul destinatarului:</translation>
    </message>
    <message id="bmk.sendThroughEmail">
        <source></source>
        <translation>Trimite prin e-mail</translation>
    </message>
    <message id="bmk.subject">
        <source></source>
        <translation>Subiect:</translation>
    </message>
    <message id="bmk.title">
        <source></source>
        <translation>Marcaj</translation>
    </message>
    <message id="lin.continue">
        <source></source>
        <translation>Continuă</translation>
    </message>
    <message id="lin.startOver">
        <source></source>
        <translation>De la început</translation>
    </message>
    <message id="lin.title">
        <source></source>
        <translation>Continuați vizionarea?</translation>
    </message>
    <message id="lin.watched">
        <source></source>
        <translation>Ați vizionat</translation>
    </message>
    <message id="lin.watched.outOf">
        <source></source>
        <translation>din</translation>
    </message>
    <message id="notif.btnLogout">
        <source></source>
        <translation>Deconectează-te</translation>
    </message>
    <message id="notif.btnRegister">
        <source></source>
        <translation>Înregistrare</translation>
    </message>
    <message id="notif.btnRestart">
        <source></source>
        <translation>Repornește playerul</translation>
    </message>
    <message id="notif.btnSubscribe">
        <source></source>
        <translation>Abonează-te</translation>
    </message>
    <message id="notif.connected">
        <source></source>
        <translation>Sunteți conectat cu adresa</translation>
    </message>
    <message id="notif.connectedUsing">
        <source></source>
        <translation>în contul dvs.</translation>
    </message>
    <message id="notif.noActiveSubsription">
        <source></source>
        <translation>Nu aveți un abonament activ</translation>
    </message>
    <message id="notif.subEnded">
        <source></source>
        <translation>Abonamentul dvs. a expirat la</translation>
    </message>
    <message id="notif.subEndedOn">
        <source></source>
        <translation>– reînnoiți-l</translation>
    </message>
    <message id="posttofb.btnPost">
        <source></source>
        <translation>Publică</translation>
    </message>
    <message id="posttofb.disabled">
        <source></source>
        <translation>Publicarea funcționează doar când playerul rulează într-o pagină web.</translation>
    </message>
    <message id="posttofb.error1">
        <source></source>
        <translation>Pagina nu a putut începe publicarea.</translation>
    </message>
    <message id="posttofb.error2">
        <source></source>
        <translation>Postarea nu a putut fi publicată</translation>
    </message>
    <message id="posttofb.error3">
        <source></source>
        <translation>Conectarea la rețeaua socială a eșuat.</translation>
    </message>
    <message id="posttofb.link">
        <source></source>
        <translation>
Urmărește aici:</translation>
    </message>
    <message id="posttofb.loaded">
        <source></source>
        <translation>Postarea dvs. a fost publicată.</translation>
    </message>
    <message id="posttofb.message">
        <source></source>
        <translation>Mesaj:</translation>
    </message>
    <message id="posttofb.note">
        <source></source>
        <translation>La mesaj se adaugă un link către acest moment al emisiunii.</translation>
    </message>
    <message id="posttofb.title">
        <source></source>
        <translation>Distribuie acest moment</translation>
    </message>
    <message id="posttofb.tryAgain">
        <source></source>
        <translation>Încercați din nou.</translation>
    </message>
    <message id="promo.header">
        <source></source>
        <translation>O ofertă pentru tine</translation>
    </message>
    <message id="promo.hide">
        <source></source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
</context>
</TS>
