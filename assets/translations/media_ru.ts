<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="chrome.aspect">
        <source></source>
        <translation>Формат изображения</translation>
    </message>
    <message id="chrome.audioLanguage">
        <source></source>
        <translation>Язык звука</translation>
    </message>
    <message id="chrome.bookmark">
        <source></source>
        <translation>Добавить закладку</translation>
    </message>
    <message id="chrome.error.generic">
        <source></source>
        <translation>Воспроизведение остановлено из-за ошибки. Выберите передачу ещё раз.</translation>
    </message>
    <message id="chrome.error.load">
        <source></source>
        <translation>Не удалось загрузить передачу. Повторите попытку позже.</translation>
    </message>
    <message id="chrome.fastForward">
        <source></source>
        <translation>Перемотка вперёд</translation>
    </message>
    <message id="chrome.fill">
        <source></source>
        <translation>Заполнить экран</translation>
    </message>
    <message id="chrome.fullScreen">
        <source></source>
        <translation>Во весь экран</translation>
    </message>
    <message id="chrome.help">
        <source></source>
        <translation>Справка</translation>
    </message>
    <message id="chrome.information">
        <source></source>
        <translation>Каналы и программа передач</translation>
    </message>
    <message id="chrome.jumpBack10s">
        <source></source>
        <translation>На 10 секунд назад</translation>
    </message>
    <message id="chrome.jumpBack1m">
        <source></source>
        <translation>На 1 минуту назад</translation>
    </message>
    <message id="chrome.jumpForward30s">
        <source></source>
        <translation>На 30 секунд вперёд</translation>
    </message>
    <message id="chrome.jumpForward3m">
        <source></source>
        <translation>На 3 минуты вперёд</translation>
    </message>
    <message id="chrome.live">
        <source></source>
        <translation>ЭФИР</translation>
    </message>
    <message id="chrome.mute">
        <source></source>
        <translation>Включить / выключить звук</translation>
    </message>
    <message id="chrome.playPause">
        <source></source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message id="chrome.quality">
        <source></source>
        <translation>Переключение между SD и HD</translation>
    </message>
    <message id="chrome.rewind">
        <source></source>
        <translation>Перемотка назад</translation>
    </message>
    <message id="chrome.share">
        <source></source>
        <translation>Поделиться этим моментом</translation>
    </message>
    <message id="chrome.videoInfo">
        <source></source>
        <translation>Изображение: %1 × %2
Кадров в секунду: %3
Буфер: %4 с
Вывод: %5</translation>
    </message>
    <message id="chrome.volume">
        <source></source>
        <translation>Громкость</translation>
    </message>
</context>
</TS>
