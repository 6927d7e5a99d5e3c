<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="about.loggedInUser">
        <source></source>
        <translation>Учётная запись</translation>
    </message>
    <message id="about.loggedInUserID">
        <source></source>
        <translation>Номер пользователя</translation>
    </message>
    <message id="about.runtime">
        <source></source>
        <translation>Среда выполнения</translation>
    </message>
    <message id="about.screen">
        <source></source>
        <translation>Экран</translation>
    </message>
    <message id="about.speedTest">
        <source></source>
        <translation>Тест скорости интернета</translation>
    </message>
    <message id="about.version">
        <source></source>
        <translation>Версия</translation>
    </message>
    <message id="about.webSite">
        <source></source>
        <translation>Веб-сайт</translation>
    </message>
    <message id="app.aboutTitle">
        <source></source>
        <translation>ТВ-плеер</translation>
    </message>
    <message id="settings.auto">
        <source></source>
        <translation>Авто</translation>
    </message>
    <message id="settings.autoClose">
        <source></source>
        <translation>Прятать панели при просмотре</translation>
    </message>
    <message id="settings.buffer">
        <source></source>
        <translation>Буфер, в секундах</translation>
    </message>
    <message id="settings.changePassword">
        <source></source>
        <translation>Сменить пароль</translation>
    </message>
    <message id="settings.changePassword.toolTip">
        <source></source>
        <translation>Сменить пароль учётной записи</translation>
    </message>
    <message id="settings.changePin">
        <source></source>
        <translation>Сменить PIN-код</translation>
    </message>
    <message id="settings.close">
        <source></source>
        <translation>Закрыть</translation>
    </message>
    <message id="settings.controlSize">
        <source></source>
        <translation>Размер кнопок плеера</translation>
    </message>
    <message id="settings.epgTime">
        <source></source>
        <translation>Время в телепрограмме</translation>
    </message>
    <message id="settings.epgTime.difference">
        <source></source>
        <translation>Разница во времени</translation>
    </message>
    <message id="settings.epgTime.off">
        <source></source>
        <translation>Эфирное</translation>
    </message>
    <message id="settings.epgTimeDeltaLocation.toolTip">
        <source></source>
        <translation>Название вашего города</translation>
    </message>
    <message id="settings.fontSize">
        <source></source>
        <translation>Шрифт телепрограммы</translation>
    </message>
    <message id="settings.fullScreenInteractive">
        <source></source>
        <translation>Клавиатура в полном экране</translation>
    </message>
    <message id="settings.keyFrames">
        <source></source>
        <translation>Только ключевые кадры</translation>
    </message>
    <message id="settings.language">
        <source></source>
        <translation>Язык</translation>
    </message>
    <message id="settings.liveByLocation">
        <source></source>
        <translation>Эфир по местному времени</translation>
    </message>
    <message id="settings.logout">
        <source></source>
        <translation>Выйти из аккаунта</translation>
    </message>
    <message id="settings.logout.toolTip">
        <source></source>
        <translation>Забыть данные входа на этом устройстве</translation>
    </message>
    <message id="settings.need113Flash">
        <source></source>
        <translation>Нужна среда выполнения версии 11.3 или новее</translation>
    </message>
    <message id="settings.oneClick">
        <source></source>
        <translation>Канал одним нажатием</translation>
    </message>
    <message id="settings.protocol">
        <source></source>
        <translation>Протокол соединения</translation>
    </message>
    <message id="settings.protocolAutoFind">
        <source></source>
        <translation>Подбирать автоматически</translation>
    </message>
    <message id="settings.restore">
        <source></source>
        <translation>Вернуть настройки по умолчанию</translation>
    </message>
    <message id="settings.restore.toolTip">
        <source></source>
        <translation>Показывает настройки по умолчанию. Они вступят в силу после сохранения.</translation>
    </message>
    <message id="settings.save">
        <source></source>
        <translation>Сохранить</translation>
    </message>
    <message id="settings.streamChannel">
        <source></source>
        <translation>Канал потока</translation>
    </message>
    <message id="settings.streamCount">
        <source></source>
        <translation>Параллельные соединения</translation>
    </message>
    <message id="settings.style">
        <source></source>
        <translation>Интерфейс</translation>
    </message>
    <message id="settings.style.classic">
        <source></source>
        <translation>Классический</translation>
    </message>
    <message id="settings.style.modern">
        <source></source>
        <translation>Современный</translation>
    </message>
    <message id="settings.style.touch">
        <source></source>
        <translation>Сенсорный</translation>
    </message>
    <message id="settings.theme">
        <source></source>
        <translation>Цветовая тема</translation>
    </message>
    <message id="settings.theme.dark">
        <source></source>
        <translation>Тёмная</translation>
    </message>
    <message id="settings.theme.light">
        <source></source>
        <translation>Светлая</translation>
    </message>
    <message id="settings.value.noEmpty">
        <source></source>
        <translation>Введите название своего города.</translation>
    </message>
    <message id="settings.value.notAllowed">
        <source></source>
        <translation>В телепрограмме и так указано время этого города. Введите название своего города.</translation>
    </message>
    <message id="settings.value.notAllowed2">
        <source></source>
        <translation>Это название использовать нельзя</translation>
    </message>
    <message id="userpanel.tab.about">
        <source></source>
        <translation>О программе</translation>
    </message>
    <message id="userpanel.tab.settings">
        <source></source>
        <translation>Настройки</translation>
    </message>
    <message id="userpanel.tab.speedtest">
        <source></source>
        <translation>Тест скорости</translation>
    </message>
    <message id="userpanel.tab.subscription">
        <source></source>
        <translation>Подписка</translation>
    </message>
</context>
</TS>
