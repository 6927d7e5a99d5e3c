<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="alert.header.attention">
        <source></source>
        <translation>Внимание</translation>
    </message>
    <message id="alert.header.error">
        <source></source>
        <translation>Ошибка</translation>
    </message>
    <message id="alert.header.information">
        <source></source>
        <translation>Информация</translation>
    </message>
    <message id="app.autoClosingIn">
        <source></source>
        <translation>закроется через</translation>
    </message>
    <message id="app.autoRestartSecs">
        <source></source>
        <translation>с</translation>
    </message>
    <message id="app.connectionError">
        <source></source>
        <translation>Ошибка соединения</translation>
    </message>
    <message id="app.connectionError.msg">
        <source></source>
        <translation>Не удаётся связаться с сервисом. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message id="app.dialogWillClose">
        <source></source>
        <translation>закроется через</translation>
    </message>
    <message id="app.ifYouHaveQuests">
        <source></source>
        <translation>

Если у вас есть вопросы, обратитесь в нашу службу поддержки.</translation>
    </message>
    <message id="app.letUsKnow">
        <source></source>
        <translation>Если это повторится, сообщите нам по адресу</translation>
    </message>
    <message id="app.noBrowser">
        <source></source>
        <translation>Браузер не открыл эту страницу:
%1</translation>
    </message>
    <message id="app.tryAgainLater">
        <source></source>
        <translation>Попробуйте позже.</translation>
    </message>
    <message id="cancelLabel">
        <source></source>
        <translation>Отмена</translation>
    </message>
    <message id="noLabel">
        <source></source>
        <translation>Нет</translation>
    </message>
    <message id="okLabel">
        <source></source>
        <translation>ОК</translation>
    </message>
    <message id="pu.downloading">
        <source></source>
        <translation>Загружается новая версия плеера…</translation>
    </message>
    <message id="pu.noAddress">
        <source></source>
        <translation>Сервис не указал адрес новой версии.</translation>
    </message>
    <message id="pu.title">
        <source></source>
        <translation>Обновление плеера</translation>
    </message>
    <message id="pu.unavailable">
        <source></source>
        <translation>На этом устройстве обновить плеер невозможно.</translation>
    </message>
    <message id="settings.no">
        <source></source>
        <translation>Нет</translation>
    </message>
    <message id="settings.yes">
        <source></source>
        <translation>Да</translation>
    </message>
    <message id="store.notSaved">
        <source></source>
        <translation>Не удалось сохранить ваше изменение, поэтому в следующий раз плеер его не вспомнит.</translation>
    </message>
    <message id="store.notSaved.folder">
        <source></source>
        <translation>Папка: %1</translation>
    </message>
    <message id="store.notSaved.full">
        <source></source>
        <translation>На диске не осталось свободного места.</translation>
    </message>
    <message id="store.notSaved.notAFile">
        <source></source>
        <translation>Там, где плеер хранит свои настройки, находится что-то, что не является файлом.</translation>
    </message>
    <message id="store.notSaved.other">
        <source></source>
        <translation>Сообщение системы: %1</translation>
    </message>
    <message id="store.notSaved.readOnly">
        <source></source>
        <translation>Плееру не разрешено записывать в свою папку.</translation>
    </message>
    <message id="store.notSaved.unreadable">
        <source></source>
        <translation>Файл, в котором плеер хранит свои настройки, не удаётся прочитать (%1), поэтому плеер оставляет его как есть.</translation>
    </message>
    <message id="yesLabel">
        <source></source>
        <translation>Да</translation>
    </message>
</context>
</TS>
