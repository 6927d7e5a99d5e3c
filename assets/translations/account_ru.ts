<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="app.btnClose">
        <source></source>
        <translation>Закрыть</translation>
    </message>
    <message id="app.btnLogin">
        <source></source>
        <translation>Войти</translation>
    </message>
    <message id="app.nextField">
        <source></source>
        <translation>Далее</translation>
    </message>
    <message id="changepass.btnChange">
        <source></source>
        <translation>Изменить</translation>
    </message>
    <message id="changepass.changeSuccess">
        <source></source>
        <translation>Пароль изменён.</translation>
    </message>
    <message id="changepass.enterOldPass">
        <source></source>
        <translation>Введите текущий пароль.</translation>
    </message>
    <message id="changepass.footer">
        <source></source>
        <translation>Если вы забыли текущий пароль, напишите на</translation>
    </message>
    <message id="changepass.new">
        <source></source>
        <translation>Новый пароль</translation>
    </message>
    <message id="changepass.newPassDoNotMach">
        <source></source>
        <translation>Новые пароли не совпадают.</translation>
    </message>
    <message id="changepass.old">
        <source></source>
        <translation>Текущий пароль</translation>
    </message>
    <message id="changepass.title">
        <source></source>
        <translation>Смена пароля</translation>
    </message>
    <message id="changepass.wrongOldPassword">
        <source></source>
        <translation>Текущий пароль указан неверно.</translation>
    </message>
    <message id="changepin.changeSuccess">
        <source></source>
        <translation>PIN-код изменён.</translation>
    </message>
    <message id="changepin.enterOldPin">
        <source></source>
        <translation>Введите текущий PIN-код.</translation>
    </message>
    <message id="changepin.new">
        <source></source>
        <translation>Новый PIN</translation>
    </message>
    <message id="changepin.newPinDoNotMach">
        <source></source>
        <translation>Новые PIN-коды не совпадают.</translation>
    </message>
    <message id="changepin.old">
        <source></source>
        <translation>Текущий PIN</translation>
    </message>
    <message id="changepin.pinLengthError">
        <source></source>
        <translation>PIN-код должен состоять из 4 цифр.</translation>
    </message>
    <message id="changepin.repeat">
        <source></source>
        <translation>Повторите PIN</translation>
    </message>
    <message id="changepin.title">
        <source></source>
        <translation>Смена PIN-кода</translation>
    </message>
    <message id="changepin.wrongOldPin">
        <source></source>
        <translation>Текущий PIN-код указан неверно.</translation>
    </message>
    <message id="login.bookmark.1">
        <source></source>
        <translation>С вами поделились закладкой.</translation>
    </message>
    <message id="login.bookmark.2">
        <source></source>
        <translation>Войдите, чтобы её посмотреть.</translation>
    </message>
    <message id="login.btnClosePlayer">
        <source></source>
        <translation>Закрыть плеер</translation>
    </message>
    <message id="login.btnDemo">
        <source></source>
        <translation>Смотреть демо</translation>
    </message>
    <message id="login.btnRemind">
        <source></source>
        <translation>Забыли пароль?</translation>
    </message>
    <message id="login.demo">
        <source></source>
        <translation>Хотите сначала попробовать?</translation>
    </message>
    <message id="login.email">
        <source></source>
        <translation>Эл. почта</translation>
    </message>
    <message id="login.enterEmail">
        <source></source>
        <translation>Введите адрес электронной почты.</translation>
    </message>
    <message id="login.enterPassword">
        <source></source>
        <translation>Введите пароль.</translation>
    </message>
    <message id="login.enterUserID">
        <source></source>
        <translation>Введите ID пользователя.</translation>
    </message>
    <message id="login.failed">
        <source></source>
        <translation>Неверный адрес электронной почты или пароль.</translation>
    </message>
    <message id="login.failed2">
        <source></source>
        <translation>Неверный ID пользователя или пароль.</translation>
    </message>
    <message id="login.noAccount">
        <source></source>
        <translation>Ещё нет учётной записи?</translation>
    </message>
    <message id="login.password">
        <source></source>
        <translation>Пароль</translation>
    </message>
    <message id="login.remember">
        <source></source>
        <translation>Запомнить меня на этом устройстве</translation>
    </message>
    <message id="login.title">
        <source></source>
        <translation>Вход</translation>
    </message>
    <message id="login.userID">
        <source></source>
        <translation>ID пользователя</translation>
    </message>
    <message id="register.agree">
        <source></source>
        <translation>Я принимаю условия</translation>
    </message>
    <message id="register.agreeToTerms">
        <source></source>
        <translation>Для регистрации необходимо принять условия.</translation>
    </message>
    <message id="register.btnRegister">
        <source></source>
        <translation>Регистрация</translation>
    </message>
    <message id="register.email.alreadyExist">
        <source></source>
        <translation>Этот адрес уже зарегистрирован. За помощью обращайтесь по адресу</translation>
    </message>
    <message id="register.email.doesNotExist">
        <source></source>
        <translation>Такого адреса электронной почты не существует.</translation>
    </message>
    <message id="register.email.errorSending">
        <source></source>
        <translation>Не удалось отправить письмо на этот адрес. За помощью обращайтесь по адресу</translation>
    </message>
    <message id="register.invalidCharError">
        <source></source>
        <translation>В адресе электронной почты есть недопустимый символ.</translation>
    </message>
    <message id="register.invalidDomainError">
        <source></source>
        <translation>Неверный домен в адресе электронной почты.</translation>
    </message>
    <message id="register.invalidIPDomainError">
        <source></source>
        <translation>Неверный IP-адрес в адресе электронной почты.</translation>
    </message>
    <message id="register.invalidPrdsInDomain">
        <source></source>
        <translation>В домене две точки подряд.</translation>
    </message>
    <message id="register.missingAtSignError">
        <source></source>
        <translation>В адресе электронной почты нет знака @.</translation>
    </message>
    <message id="register.missingPrdInDomain">
        <source></source>
        <translation>В домене адреса электронной почты нет точки.</translation>
    </message>
    <message id="register.missingUsernameError">
        <source></source>
        <translation>В адресе электронной почты нет имени перед знаком @.</translation>
    </message>
    <message id="register.password.notAllowed">
        <source></source>
        <translation>Этот адрес электронной почты использовать нельзя.</translation>
    </message>
    <message id="register.password.notMatch">
        <source></source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message id="register.password2">
        <source></source>
        <translation>Повторите пароль</translation>
    </message>
    <message id="register.requiredError">
        <source></source>
        <translation>Это поле обязательно.</translation>
    </message>
    <message id="register.title">
        <source></source>
        <translation>Регистрация</translation>
    </message>
    <message id="register.tooLongError">
        <source></source>
        <translation>Пароль может содержать не более 20 символов.</translation>
    </message>
    <message id="register.tooManyAtSignsError">
        <source></source>
        <translation>В адресе электронной почты больше одного знака @.</translation>
    </message>
    <message id="register.tooShortError">
        <source></source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message id="rempass.btnRemind">
        <source></source>
        <translation>Напомнить</translation>
    </message>
    <message id="rempass.sent">
        <source></source>
        <translation>Напоминание отправлено на ваш адрес электронной почты.</translation>
    </message>
    <message id="rempass.title">
        <source></source>
        <translation>Напоминание пароля</translation>
    </message>
    <message id="settings.deactivated">
        <source></source>
        <translation>Ваша учётная запись отключена. За помощью обращайтесь по адресу</translation>
    </message>
    <message id="settings.nonactivated">
        <source></source>
        <translation>Ваша учётная запись неактивна. За помощью обращайтесь по адресу</translation>
    </message>
    <message id="settings.notActivated">
        <source></source>
        <translation>Ваша учётная запись ещё не активирована. За помощью обращайтесь по адресу</translation>
    </message>
    <message id="settings.notConfirmed">
        <source></source>
        <translation>Ваш адрес электронной почты ещё не подтверждён. Перейдите по ссылке из нашего письма или напишите на</translation>
    </message>
    <message id="settings.registration">
        <source></source>
        <translation>Учётная запись создана. Подтвердите её по ссылке из отправленного вам письма. Если письмо не придёт, напишите на</translation>
    </message>
</context>
</TS>
