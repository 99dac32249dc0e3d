<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>orv::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>Orvane starts programs, documents, web addresses and commands from a bar at the edge of the screen.

Built with Qt and libjpeg.</source>
        <translation>Orvane запускает программы, документы, веб-адреса и команды с панели у края экрана.

Сделано на Qt и libjpeg.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Open the manual (F1)</source>
        <translation>Открыть справку (F1)</translation>
    </message>
    <message>
        <source>Orvane logo</source>
        <translation>Логотип Orvane</translation>
    </message>
</context>
<context>
    <name>orv::TfrmAppBar</name>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Re-Initialization</source>
        <translation>Реинициализация</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Tips... (russian)</source>
        <translation>Советы...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Редактировать ярлык</translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation>Удалить ярлык</translation>
    </message>
    <message>
        <source>ORV</source>
        <translation>ORV</translation>
    </message>
</context>
<context>
    <name>orv::TfrmRunDialog</name>
    <message>
        <source>Type the name of a program, folder, document or web address to open it.</source>
        <translation>Введите имя программы, папки, документа или веб-адрес, чтобы открыть его.</translation>
    </message>
    <message>
        <source>&amp;Open:</source>
        <translation>&amp;Открыть:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
</context>
</TS>
