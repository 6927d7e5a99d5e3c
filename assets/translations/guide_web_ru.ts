<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="app.btnDelete">
        <source></source>
        <translation>Удалить</translation>
    </message>
    <message id="app.btnSearchByName">
        <source></source>
        <translation>Искать по этому названию</translation>
    </message>
    <message id="bmk.linkFrom">
        <source></source>
        <translation>Отправитель:</translation>
    </message>
    <message id="cal.apr">
        <source></source>
        <translation>Апрель</translation>
    </message>
    <message id="cal.aug">
        <source></source>
        <translation>Август</translation>
    </message>
    <message id="cal.dec">
        <source></source>
        <translation>Декабрь</translation>
    </message>
    <message id="cal.feb">
        <source></source>
        <translation>Февраль</translation>
    </message>
    <message id="cal.fri">
        <source></source>
        <translation>Пт</translation>
    </message>
    <message id="cal.jan">
        <source></source>
        <translation>Январь</translation>
    </message>
    <message id="cal.jul">
        <source></source>
        <translation>Июль</translation>
    </message>
    <message id="cal.jun">
        <source></source>
        <translation>Июнь</translation>
    </message>
    <message id="cal.mar">
        <source></source>
        <translation>Март</translation>
    </message>
    <message id="cal.may">
        <source></source>
        <translation>Май</translation>
    </message>
    <message id="cal.mon">
        <source></source>
        <translation>Пн</translation>
    </message>
    <message id="cal.nov">
        <source></source>
        <translation>Ноябрь</translation>
    </message>
    <message id="cal.oct">
        <source></source>
        <translation>Октябрь</translation>
    </message>
    <message id="cal.sat">
        <source></source>
        <translation>Сб</translation>
    </message>
    <message id="cal.sep">
        <source></source>
        <translation>Сентябрь</translation>
    </message>
    <message id="cal.sun">
        <source></source>
        <translation>Вс</translation>
    </message>
    <message id="cal.thu">
        <source></source>
        <translation>Чт</translation>
    </message>
    <message id="cal.title">
        <source></source>
        <translation>Архив</translation>
    </message>
    <message id="cal.tue">
        <source></source>
        <translation>Вт</translation>
    </message>
    <message id="cal.wed">
        <source></source>
        <translation>Ср</translation>
    </message>
    <message id="chanlist.fullScreenSearchText">
        <source></source>
        <translation>Используйте экранную клавиатуру</translation>
    </message>
    <message id="epg.audioLang">
        <source></source>
        <translation>Звук</translation>
    </message>
    <message id="epg.audioLang.toolTip">
        <source></source>
        <translation>Язык звука</translation>
    </message>
    <message id="epg.audioLangCount">
        <source></source>
        <translation>языков: %1</translation>
    </message>
    <message id="epg.btnShowCalendar.toolTip">
        <source></source>
        <translation>Выбрать день в календаре</translation>
    </message>
    <message id="epg.filter.toolTip">
        <source></source>
        <translation>Фильтр по названию</translation>
    </message>
    <message id="epg.inDescriptions">
        <source></source>
        <translation>В описаниях</translation>
    </message>
    <message id="epg.noBookmarks">
        <source></source>
        <translation>У вас пока нет закладок</translation>
    </message>
    <message id="epg.noLastViewed">
        <source></source>
        <translation>Здесь появятся недосмотренные передачи</translation>
    </message>
    <message id="epg.noProgrammes">
        <source></source>
        <translation>На этот день передач нет</translation>
    </message>
    <message id="epg.nothingFound">
        <source></source>
        <translation>Ничего не найдено</translation>
    </message>
    <message id="epg.refresh.toolTip">
        <source></source>
        <translation>Обновить список</translation>
    </message>
    <message id="epg.tab.bookmarks">
        <source></source>
        <translation>Закладки</translation>
    </message>
    <message id="epg.tab.guide">
        <source></source>
        <translation>Программа</translation>
    </message>
    <message id="epg.tab.lastViewed">
        <source></source>
        <translation>История</translation>
    </message>
    <message id="epg.tab.nowOn">
        <source></source>
        <translation>Сейчас</translation>
    </message>
    <message id="epg.tab.search">
        <source></source>
        <translation>Поиск</translation>
    </message>
    <message id="epg.time">
        <source></source>
        <translation>Время</translation>
    </message>
    <message id="epg.timeLabel.toolTip">
        <source></source>
        <translation>Переключить время вещателя на ваше и обратно</translation>
    </message>
    <message id="epgnav.btnNextDay">
        <source></source>
        <translation>Следующий день</translation>
    </message>
    <message id="epgnav.btnNextWeek">
        <source></source>
        <translation>На неделю вперёд</translation>
    </message>
    <message id="epgnav.btnPrevDay">
        <source></source>
        <translation>Предыдущий день</translation>
    </message>
    <message id="epgnav.btnPrevWeek">
        <source></source>
        <translation>На неделю назад</translation>
    </message>
    <message id="epgnav.btnToday">
        <source></source>
        <translation>Сегодня</translation>
    </message>
    <message id="settings.notSet">
        <source></source>
        <translation>не задано</translation>
    </message>
</context>
</TS>
