<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="alert.header.missingData">
        <source></source>
        <translation>Не хватает данных</translation>
    </message>
    <message id="bmk.btnSave">
        <source></source>
        <translation>Сохранить закладку</translation>
    </message>
    <message id="bmk.deleteEmail">
        <source></source>
        <translation>Удалить этот адрес из списка</translation>
    </message>
    <message id="bmk.emailSubject">
        <source></source>
        <translation>Вам отправлена ТВ-закладка</translation>
    </message>
    <message id="bmk.emailSubject1">
        <source></source>
        <translation>Закладка</translation>
    </message>
    <message id="bmk.emailSubject2">
        <source></source>
        <translation>для вас</translation>
    </message>
    <message id="bmk.enterEmail">
        <source></source>
        <translation>Введите адрес электронной почты другого пользователя.</translation>
    </message>
    <message id="bmk.enterEmail2">
        <source></source>
        <translation>Введите адрес электронной почты получателя.</translation>
    </message>
    <message id="bmk.link">
        <source></source>
        <translation>Ссылка:</translation>
    </message>
    <message id="bmk.name">
        <source></source>
        <translation>Название:</translation>
    </message>
    <message id="bmk.otherUserEmail">
        <source></source>
        <translation>Эл. почта пользователя:</translation>
    </message>
    <message id="bmk.saveForOtherUser">
        <source></source>
        <translation>Сохранить для другого пользователя</translation>
    </message>
    <message id="bmk.saveForSelf">
        <source></source>
        <translation>Сохранить в моих закладках</translation>
    </message>
    <message id="bmk.selectCheckBox">
        <source></source>
        <translation>Отметьте хотя бы один пункт: для кого сохранить закладку.</translation>
    </message>
    <message id="bmk.sendEmail">
        <source></source>
        <translation>Эл. почта получателя:</translation>
    </message>
    <message id="bmk.sendThroughEmail">
        <source></source>
        <translation>Отправить по электронной почте</translation>
    </message>
    <message id="bmk.subject">
        <source></source>
        <translation>Тема:</translation>
    </message>
    <message id="bmk.title">
        <source></source>
        <translation>Закладка</translation>
    </message>
    <message id="lin.continue">
        <source></source>
        <translation>Продолжить</translation>
    </message>
    <message id="lin.startOver">
        <source></source>
        <translation>Смотреть сначала</translation>
    </message>
    <message id="lin.title">
        <source></source>
        <translation>Продолжить просмотр?</translation>
    </message>
    <message id="lin.watched">
        <source></source>
        <translation>Вы посмотрели</translation>
    </message>
    <message id="lin.watched.outOf">
        <source></source>
        <translation>из</translation>
    </message>
    <message id="notif.btnLogout">
        <source></source>
        <translation>Выйти из учётной записи</translation>
    </message>
    <message id="notif.btnRegister">
        <source></source>
        <translation>Регистрация</translation>
    </message>
    <message id="notif.btnRestart">
        <source></source>
        <translation>Перезапустить плеер</translation>
    </message>
    <message id="notif.btnSubscribe">
        <source></source>
        <translation>Оформить подписку</translation>
    </message>
    <message id="notif.connected">
        <source></source>
        <translation>Вы вошли с адресом</translation>
    </message>
    <message id="notif.connectedUsing">
        <source></source>
        <translation>в свою учётную запись.</translation>
    </message>
    <message id="notif.noActiveSubsription">
        <source></source>
        <translation>У вас нет действующей подписки</translation>
    </message>
    <message id="notif.subEnded">
        <source></source>
        <translation>Ваша подписка закончилась</translation>
    </message>
    <message id="notif.subEndedOn">
        <source></source>
        <translation>— продлите её</translation>
    </message>
    <message id="posttofb.btnPost">
        <source></source>
        <translation>Опубликовать</translation>
    </message>
    <message id="posttofb.disabled">
        <source></source>
        <translation>Публикация доступна, только когда плеер открыт на веб-странице.</translation>
    </message>
    <message id="posttofb.error1">
        <source></source>
        <translation>Странице не удалось начать публикацию.</translation>
    </message>
    <message id="posttofb.error2">
        <source></source>
        <translation>Не удалось опубликовать запись</translation>
    </message>
    <message id="posttofb.error3">
        <source></source>
        <translation>Не удалось войти в социальную сеть.</translation>
    </message>
    <message id="posttofb.link">
        <source></source>
        <translation>
Смотрите здесь:</translation>
    </message>
    <message id="posttofb.loaded">
        <source></source>
        <translation>Ваша запись опубликована.</translation>
    </message>
    <message id="posttofb.message">
        <source></source>
        <translation>Сообщение:</translation>
    </message>
    <message id="posttofb.note">
        <source></source>
        <translation>К сообщению будет добавлена ссылка на этот момент передачи.</translation>
    </message>
    <message id="posttofb.title">
        <source></source>
        <translation>Поделиться этим моментом</translation>
    </message>
    <message id="posttofb.tryAgain">
        <source></source>
        <translation>Попробуйте ещё раз.</translation>
    </message>
    <message id="promo.header">
        <source></source>
        <translation>Предложение для вас</translation>
    </message>
    <message id="promo.hide">
        <source></source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
</context>
</TS>
