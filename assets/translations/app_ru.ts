<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="app.autoRestart">
        <source></source>
        <translation>Перезапуск через</translation>
    </message>
    <message id="app.playerWillRestart">
        <source></source>
        <translation>Плеер сейчас перезапустится.</translation>
    </message>
    <message id="channels.notSubscribed">
        <source></source>
        <translation>Этот канал не входит в вашу подписку.</translation>
    </message>
    <message id="channels.onlyToRegistered">
        <source></source>
        <translation>Этот канал доступен только зарегистрированным пользователям.</translation>
    </message>
    <message id="channels.onlyToSubscribed">
        <source></source>
        <translation>Этот канал доступен только подписчикам.</translation>
    </message>
    <message id="cmenu.aspectRatio">
        <source></source>
        <translation>Формат изображения...</translation>
    </message>
    <message id="cmenu.aspectRatio.16_9">
        <source></source>
        <translation>16:9</translation>
    </message>
    <message id="cmenu.aspectRatio.4_3">
        <source></source>
        <translation>4:3</translation>
    </message>
    <message id="cmenu.aspectRatio.4_3_zoom">
        <source></source>
        <translation>4:3 с увеличением</translation>
    </message>
    <message id="cmenu.aspectRatio.menuTitle">
        <source></source>
        <translation>Формат изображения</translation>
    </message>
    <message id="cmenu.aspectRatio.streched">
        <source></source>
        <translation>Растянутый</translation>
    </message>
    <message id="cmenu.closeMenu">
        <source></source>
        <translation>Закрыть меню</translation>
    </message>
    <message id="cmenu.createBookmark">
        <source></source>
        <translation>Создать закладку</translation>
    </message>
    <message id="cmenu.epgControl">
        <source></source>
        <translation>Поиск и закладки...</translation>
    </message>
    <message id="cmenu.epgControl.bookmarks">
        <source></source>
        <translation>Закладки</translation>
    </message>
    <message id="cmenu.epgControl.calendar">
        <source></source>
        <translation>Календарь архива</translation>
    </message>
    <message id="cmenu.epgControl.itemSearch">
        <source></source>
        <translation>Найти другие выпуски передачи</translation>
    </message>
    <message id="cmenu.epgControl.menuTitle">
        <source></source>
        <translation>Поиск и закладки</translation>
    </message>
    <message id="cmenu.epgControl.search">
        <source></source>
        <translation>Поиск</translation>
    </message>
    <message id="cmenu.language.title">
        <source></source>
        <translation>Язык звука</translation>
    </message>
    <message id="cmenu.lastViewedItems">
        <source></source>
        <translation>Недавно просмотренные</translation>
    </message>
    <message id="cmenu.other.about">
        <source></source>
        <translation>О программе</translation>
    </message>
    <message id="cmenu.other.changeRxZone">
        <source></source>
        <translation>Сменить зону приёма</translation>
    </message>
    <message id="cmenu.other.settings">
        <source></source>
        <translation>Настройки</translation>
    </message>
    <message id="cmenu.other.speedtest">
        <source></source>
        <translation>Тест скорости</translation>
    </message>
    <message id="cmenu.other.subscription">
        <source></source>
        <translation>Подписка</translation>
    </message>
    <message id="cmenu.other.terminatePlayer">
        <source></source>
        <translation>Выйти</translation>
    </message>
    <message id="cmenu.other.title">
        <source></source>
        <translation>Настройки и прочее</translation>
    </message>
    <message id="cmenu.other.toggleBufferInfo">
        <source></source>
        <translation>Показать или скрыть данные буфера</translation>
    </message>
    <message id="cmenu.otherMenus">
        <source></source>
        <translation>Настройки и прочее...</translation>
    </message>
    <message id="cmenu.playControl">
        <source></source>
        <translation>Управление просмотром...</translation>
    </message>
    <message id="cmenu.playControl.jumpBack10S">
        <source></source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message id="cmenu.playControl.jumpBack1M">
        <source></source>
        <translation>Назад на 1 минуту</translation>
    </message>
    <message id="cmenu.playControl.jumpForth30S">
        <source></source>
        <translation>Вперёд на 30 секунд</translation>
    </message>
    <message id="cmenu.playControl.jumpForth3M">
        <source></source>
        <translation>Вперёд на 3 минуты</translation>
    </message>
    <message id="cmenu.playControl.menuTitle">
        <source></source>
        <translation>Управление просмотром</translation>
    </message>
    <message id="cmenu.playControl.playLive">
        <source></source>
        <translation>Смотреть прямой эфир</translation>
    </message>
    <message id="cmenu.playControl.playPause">
        <source></source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message id="cmenu.playControl.sdquality">
        <source></source>
        <translation>Качество изображения</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ1toQ2">
        <source></source>
        <translation>Переключить с SD на HD</translation>
    </message>
    <message id="cmenu.playControl.sdqualityQ2toQ1">
        <source></source>
        <translation>Переключить с HD на SD</translation>
    </message>
    <message id="cmenu.showEPG">
        <source></source>
        <translation>Программа передач</translation>
    </message>
    <message id="cmenu.showNowOn">
        <source></source>
        <translation>Сейчас в эфире</translation>
    </message>
    <message id="cmenu.splash.onAboutOpen">
        <source></source>
        <translation>Открываются сведения</translation>
    </message>
    <message id="cmenu.splash.onChannelListOpen">
        <source></source>
        <translation>Открывается список каналов</translation>
    </message>
    <message id="cmenu.splash.onMainMenuOpen">
        <source></source>
        <translation>Открывается меню</translation>
    </message>
    <message id="cmenu.splash.onSpeedtestOpen">
        <source></source>
        <translation>Открывается тест скорости</translation>
    </message>
    <message id="cmenu.splash.onSubscriptionOpen">
        <source></source>
        <translation>Открывается подписка</translation>
    </message>
    <message id="cmenu.splash.onUserPanelOpen">
        <source></source>
        <translation>Открываются настройки</translation>
    </message>
    <message id="cmenu.testMenu">
        <source></source>
        <translation>Проверить обновление</translation>
    </message>
    <message id="dmenu.hint">
        <source></source>
        <translation>Это меню открывается клавишей Menu, M или двойным нажатием Back</translation>
    </message>
    <message id="dmenu.showChannelList">
        <source></source>
        <translation>Список каналов</translation>
    </message>
    <message id="dmenu.startup">
        <source></source>
        <translation>При запуске:</translation>
    </message>
    <message id="dmenu.startup.channels">
        <source></source>
        <translation>Каналы</translation>
    </message>
    <message id="dmenu.startup.menu">
        <source></source>
        <translation>Меню</translation>
    </message>
    <message id="dmenu.startup.none">
        <source></source>
        <translation>Ничего</translation>
    </message>
    <message id="dmenu.title.main">
        <source></source>
        <translation>Главное меню</translation>
    </message>
    <message id="loading.splashMessage.loading">
        <source></source>
        <translation>Загрузка</translation>
    </message>
    <message id="loading.splashMessage.qivLoading">
        <source></source>
        <translation>Загружается Orvelin</translation>
    </message>
    <message id="login.closePlayerMsg">
        <source></source>
        <translation>Плеер закрывается</translation>
    </message>
    <message id="logout.message">
        <source></source>
        <translation>Выйти из учётной записи?</translation>
    </message>
    <message id="logout.title">
        <source></source>
        <translation>Выход из учётной записи</translation>
    </message>
    <message id="menu.clearBrowserCache">
        <source></source>
        <translation>Плеер будет перезагружен. Если сообщение появится снова, очистите кеш браузера.</translation>
    </message>
    <message id="menu.demoMsg.1">
        <source></source>
        <translation>Без учётной записи можно смотреть &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.2">
        <source></source>
        <translation>&lt;/b&gt; мин</translation>
    </message>
    <message id="menu.demoMsg.3">
        <source></source>
        <translation>каждые &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.4">
        <source></source>
        <translation>.</translation>
    </message>
    <message id="menu.demoMsg.5">
        <source></source>
        <translation>Зарегистрированные пользователи могут смотреть &lt;b&gt;</translation>
    </message>
    <message id="menu.demoMsg.7">
        <source></source>
        <translation>; подписчики смотрят без ограничений.</translation>
    </message>
    <message id="menu.errorMsg.1">
        <source></source>
        <translation>Выйти не удалось:</translation>
    </message>
    <message id="menu.errorMsg.2">
        <source></source>
        <translation>не удалось удалить сохранённые данные входа. </translation>
    </message>
    <message id="menu.errorMsg.3">
        <source></source>
        <translation>Очистите сохранённые данные и файлы cookie плеера. </translation>
    </message>
    <message id="menu.errorMsg.4">
        <source></source>
        <translation>Очистите сохранённые данные и файлы cookie Orvelin. </translation>
    </message>
    <message id="menu.errorMsg.5">
        <source></source>
        <translation>Если это не поможет, напишите на</translation>
    </message>
    <message id="menu.hour">
        <source></source>
        <translation>ч</translation>
    </message>
    <message id="menu.jump.back10S">
        <source></source>
        <translation>10 с</translation>
    </message>
    <message id="menu.jump.back1M">
        <source></source>
        <translation>1 мин</translation>
    </message>
    <message id="menu.jump.forth30S">
        <source></source>
        <translation>30 с</translation>
    </message>
    <message id="menu.jump.forth3M">
        <source></source>
        <translation>3 мин</translation>
    </message>
    <message id="menu.mandatoryRestart.1">
        <source></source>
        <translation>Плеер работает дольше</translation>
    </message>
    <message id="menu.mandatoryRestart.2">
        <source></source>
        <translation>ч и должен перезапуститься.</translation>
    </message>
    <message id="menu.minute">
        <source></source>
        <translation>мин</translation>
    </message>
    <message id="menu.playLink">
        <source></source>
        <translation>Открыть ссылку</translation>
    </message>
    <message id="menu.playerVersionMismatch">
        <source></source>
        <translation>Эта версия плеера устарела</translation>
    </message>
    <message id="menu.previewMsg.1">
        <source></source>
        <translation>Это ознакомительный канал. Его можно смотреть</translation>
    </message>
    <message id="menu.previewMsg.2">
        <source></source>
        <translation>секунд.</translation>
    </message>
    <message id="menu.updateSaved">
        <source></source>
        <translation>Обновление сохранено в каталоге данных как «update.package». Установите его и запустите плеер снова.</translation>
    </message>
    <message id="menu.whatsNew">
        <source></source>
        <translation>Что нового</translation>
    </message>
    <message id="nid.message">
        <source></source>
        <translation>Классический удобен для мыши, современный — для пульта, сенсорный — для телефона или планшета. Выбор можно изменить позже в настройках.</translation>
    </message>
    <message id="nid.style">
        <source></source>
        <translation>Интерфейс</translation>
    </message>
    <message id="nid.style.classic">
        <source></source>
        <translation>Классический</translation>
    </message>
    <message id="nid.style.modern">
        <source></source>
        <translation>Современный</translation>
    </message>
    <message id="nid.style.touch">
        <source></source>
        <translation>Сенсорный</translation>
    </message>
    <message id="nid.theme">
        <source></source>
        <translation>Цвета</translation>
    </message>
    <message id="nid.theme.dark">
        <source></source>
        <translation>Тёмные</translation>
    </message>
    <message id="nid.theme.light">
        <source></source>
        <translation>Светлые</translation>
    </message>
    <message id="nid.title">
        <source></source>
        <translation>Выберите интерфейс</translation>
    </message>
</context>
</TS>
