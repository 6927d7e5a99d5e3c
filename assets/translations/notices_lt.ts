<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name></name>
    <message id="alert.header.missingData">
        <source></source>
        <translation>Trūksta duomenų</translation>
    </message>
    <message id="bmk.btnSave">
        <source></source>
        <translation>Išsaugoti žymę</translation>
    </message>
    <message id="bmk.deleteEmail">
        <source></source>
        <translation>Pašalinti šį adresą iš sąrašo</translation>
    </message>
    <message id="bmk.emailSubject">
        <source></source>
        <translation>Jums atsiųsta TV žymė</translation>
    </message>
    <message id="bmk.emailSubject1">
        <source></source>
        <translation>Jums atsiųsta</translation>
    </message>
    <message id="bmk.emailSubject2">
        <source></source>
        <translation>žymė</translation>
    </message>
    <message id="bmk.enterEmail">
        <source></source>
        <translation>Įveskite kito naudotojo el. pašto adresą.</translation>
    </message>
    <message id="bmk.enterEmail2">
        <source></source>
        <translation>Įveskite gavėjo el. pašto adresą.</translation>
    </message>
    <message id="bmk.link">
        <source></source>
        <translation>Nuoroda:</translation>
    </message>
    <message id="bmk.name">
        <source></source>
        <translation>Pavadinimas:</translation>
    </message>
    <message id="bmk.otherUserEmail">
        <source></source>
        <translation>Naudotojo el. paštas:</translation>
    </message>
    <message id="bmk.saveForOtherUser">
        <source></source>
        <translation>Išsaugoti kitam naudotojui</translation>
    </message>
    <message id="bmk.saveForSelf">
        <source></source>
        <translation>Išsaugoti mano žymėse</translation>
    </message>
    <message id="bmk.selectCheckBox">
        <source></source>
        <translation>Pažymėkite bent vieną langelį, kam skirta žymė.</translation>
    </message>
    <message id="bmk.sendEmail">
        <source></source>
        <translation>Gavėjo el. paštas:</translation>
    </message>
    <message id="bmk.sendThroughEmail">
        <source></source>
        <translation>Siųsti el. paštu</translation>
    </message>
    <message id="bmk.subject">
        <source></source>
        <translation>Tema:</translation>
    </message>
    <message id="bmk.title">
        <source></source>
        <translation>Žymė</translation>
    </message>
    <message id="lin.continue">
        <source></source>
        <translation>Tęsti</translation>
    </message>
    <message id="lin.startOver">
        <source></source>
        <translation>Nuo pradžios</translation>
    </message>
    <message id="lin.title">
        <source></source>
        <translation>Tęsti žiūrėjimą?</translation>
    </message>
    <message id="lin.watched">
        <source></source>
        <translation>Peržiūrėta</translation>
    </message>
    <message id="lin.watched.outOf">
        <source></source>
        <translation>iš</translation>
    </message>
    <message id="notif.btnLogout">
        <source></source>
        <translation>Atsijungti</translation>
    </message>
    <message id="notif.btnRegister">
        <source></source>
        <translation>Registruotis</translation>
    </message>
    <message id="notif.btnRestart">
        <source></source>
        <translation>Paleisti grotuvą iš naujo</translation>
    </message>
    <message id="notif.btnSubscribe">
        <source></source>
        <translation>Užsisakyti</translation>
    </message>
    <message id="notif.connected">
        <source></source>
        <translation>Esate prisijungę naudodami</translation>
    </message>
    <message id="notif.connectedUsing">
        <source></source>
        <translation>paskyrą.</translation>
    </message>
    <message id="notif.noActiveSubsription">
        <source></source>
        <translation>Neturite galiojančios prenumeratos</translation>
    </message>
    <message id="notif.subEnded">
        <source></source>
        <translation>Jūsų prenumerata baigėsi</translation>
    </message>
    <message id="notif.subEndedOn">
        <source></source>
        <translation>– pratęskite jį</translation>
    </message>
    <message id="posttofb.btnPost">
        <source></source>
        <translation>Paskelbti</translation>
    </message>
    <message id="posttofb.disabled">
        <source></source>
        <translation>Skelbti galima tik tada, kai grotuvas veikia tinklalapyje.</translation>
    </message>
    <message id="posttofb.error1">
        <source></source>
        <translation>Tinklalapiui nepavyko pradėti skelbimo.</translation>
    </message>
    <message id="posttofb.error2">
        <source></source>
        <translation>Įrašo paskelbti nepavyko</translation>
    </message>
    <message id="posttofb.error3">
        <source></source>
        <translation>Nepavyko prisijungti prie socialinio tinklo.</translation>
    </message>
    <message id="posttofb.link">
        <source></source>
        <translation>
Žiūrėkite čia:</translation>
    </message>
    <message id="posttofb.loaded">
        <source></source>
        <translation>Jūsų įrašas paskelbtas.</translation>
    </message>
    <message id="posttofb.message">
        <source></source>
        <translation>Žinutė:</translation>
    </message>
    <message id="posttofb.note">
        <source></source>
        <translation>Prie žinutės bus pridėta nuoroda į šią laidos vietą.</translation>
    </message>
    <message id="posttofb.title">
        <source></source>
        <translation>Pasidalyti šia akimirka</translation>
    </message>
    <message id="posttofb.tryAgain">
        <source></source>
        <translation>Bandykite dar kartą.</translation>
    </message>
    <message id="promo.header">
        <source></source>
        <translation>Pasiūlymas Jums</translation>
    </message>
    <message id="promo.hide">
        <source></source>
        <translation>Daugiau šio pranešimo nerodyti</translation>
    </message>
</context>
</TS>
