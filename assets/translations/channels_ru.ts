<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="app.btnCloseUC">
        <source></source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message id="chanlist.editMode">
        <source></source>
        <translation>Выберите новое место</translation>
    </message>
    <message id="chanlist.expandList">
        <source></source>
        <translation>Все каналы</translation>
    </message>
    <message id="channels.group">
        <source></source>
        <translation>Группа</translation>
    </message>
    <message id="channels.tip.close">
        <source></source>
        <translation>Скрыть панели</translation>
    </message>
    <message id="channels.tip.groups">
        <source></source>
        <translation>Группы каналов</translation>
    </message>
    <message id="channels.tip.help">
        <source></source>
        <translation>Справка</translation>
    </message>
    <message id="channels.tip.list">
        <source></source>
        <translation>Список каналов</translation>
    </message>
    <message id="channels.tip.menu">
        <source></source>
        <translation>Меню</translation>
    </message>
    <message id="channels.tip.setup">
        <source></source>
        <translation>Настройки и учётная запись</translation>
    </message>
    <message id="co.calcel">
        <source></source>
        <translation>Отмена</translation>
    </message>
    <message id="co.create">
        <source></source>
        <translation>Создать</translation>
    </message>
    <message id="co.createFormTitle">
        <source></source>
        <translation>Новый профиль порядка каналов</translation>
    </message>
    <message id="co.default">
        <source></source>
        <translation>Стандартный</translation>
    </message>
    <message id="co.deleteFormTitle">
        <source></source>
        <translation>Удаление профиля</translation>
    </message>
    <message id="co.deleteProfileMsg">
        <source></source>
        <translation>Удалить этот профиль и его порядок каналов?</translation>
    </message>
    <message id="co.editFormTitle">
        <source></source>
        <translation>Переименование профиля</translation>
    </message>
    <message id="co.profile">
        <source></source>
        <translation>Профиль</translation>
    </message>
    <message id="co.profileName">
        <source></source>
        <translation>Название</translation>
    </message>
    <message id="co.save">
        <source></source>
        <translation>Сохранить</translation>
    </message>
    <message id="cu.btnUnlock">
        <source></source>
        <translation>Открыть</translation>
    </message>
    <message id="cu.errorMsg">
        <source></source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message id="cu.pin">
        <source></source>
        <translation>PIN-код</translation>
    </message>
    <message id="cu.title">
        <source></source>
        <translation>Канал заблокирован</translation>
    </message>
    <message id="loading.splashMessage.wait">
        <source></source>
        <translation>Подождите…</translation>
    </message>
</context>
</TS>
