<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="alert.header.bookmarks">
        <source></source>
        <translation>Закладки</translation>
    </message>
    <message id="alert.header.facebook">
        <source></source>
        <translation>Поделиться</translation>
    </message>
    <message id="lmp.bmk.register">
        <source></source>
        <translation>Чтобы сохранять закладки, зарегистрируйтесь или войдите.</translation>
    </message>
    <message id="lmp.fcb.disabled">
        <source></source>
        <translation>Сейчас этой передачей поделиться нельзя.</translation>
    </message>
    <message id="lmp.fcb.register">
        <source></source>
        <translation>Чтобы делиться передачами, зарегистрируйтесь или войдите.</translation>
    </message>
    <message id="lmp.keepScreenOnFailed">
        <source></source>
        <translation>Устройство не позволило плееру управлять заставкой.</translation>
    </message>
    <message id="lmp.message1">
        <source></source>
        <translation>Видеосервер недоступен. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="lmp.message10">
        <source></source>
        <translation>Сейчас не удаётся воспроизвести эту передачу. Проверьте подключение к интернету или повторите попытку позже.</translation>
    </message>
    <message id="lmp.message12">
        <source></source>
        <translation>Время сеанса истекло. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.message13">
        <source></source>
        <translation>Сервис обновлён. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.message14">
        <source></source>
        <translation>Срок вашей подписки истёк. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.message15">
        <source></source>
        <translation>Просмотр с вашего IP-адреса запрещён. Обратитесь в службу поддержки.</translation>
    </message>
    <message id="lmp.message16">
        <source></source>
        <translation>Сервер не распознал этот сеанс. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.message17">
        <source></source>
        <translation>После входа ваш IP-адрес изменился. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.message2a">
        <source></source>
        <translation>Видеосервер отклонил подключение</translation>
    </message>
    <message id="lmp.message2b">
        <source></source>
        <translation>Возможно, время просмотра истекло или поток блокирует брандмауэр.</translation>
    </message>
    <message id="lmp.message8">
        <source></source>
        <translation>Ваша учётная запись используется на большем числе устройств, чем позволяет подписка. На этом устройстве будет выполнен выход.</translation>
    </message>
    <message id="lmp.message9">
        <source></source>
        <translation>Видеосервер не принимает этот сеанс. Проверьте дату и время на устройстве. Плеер будет перезапущен.</translation>
    </message>
    <message id="lmp.playError">
        <source></source>
        <translation>Ошибка воспроизведения</translation>
    </message>
    <message id="lmp.status.EOS">
        <source></source>
        <translation>Запись закончилась. Выберите другую передачу.</translation>
    </message>
</context>
</TS>
