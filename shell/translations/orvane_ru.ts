<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>orv::CalculatorBlock</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Calculator: type a number, or open the calculator with the button</source>
        <translation>Калькулятор: введите число или откройте калькулятор кнопкой</translation>
    </message>
    <message>
        <source>Calculator value</source>
        <translation>Значение калькулятора</translation>
    </message>
    <message>
        <source>Open the calculator</source>
        <translation>Открыть калькулятор</translation>
    </message>
</context>
<context>
    <name>orv::CalculatorPopup</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation>Дисплей калькулятора</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Стереть последнюю цифру</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное число</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичная запятая</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложить</translation>
    </message>
</context>
<context>
    <name>orv::ClockBlock</name>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
</context>
<context>
    <name>orv::CommandLineBlock</name>
    <message>
        <source>Command line</source>
        <translation>Командная строка</translation>
    </message>
    <message>
        <source>Command line: type a program with its arguments and press Enter</source>
        <translation>Командная строка: введите программу с её аргументами и нажмите Enter</translation>
    </message>
    <message>
        <source>Command history</source>
        <translation>История команд</translation>
    </message>
</context>
<context>
    <name>orv::HostNameBlock</name>
    <message>
        <source>Computer and user name</source>
        <translation>Имя компьютера и пользователя</translation>
    </message>
    <message>
        <source>Computer name, user name and IP address</source>
        <translation>Имя компьютера, имя пользователя и IP-адрес</translation>
    </message>
</context>
<context>
    <name>orv::KeyStateBlock</name>
    <message>
        <source>Lock keys</source>
        <translation>Клавиши-переключатели</translation>
    </message>
    <message>
        <source>Num Lock, Caps Lock and Scroll Lock</source>
        <translation>Num Lock, Caps Lock и Scroll Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::LockLight</name>
    <message>
        <source>off</source>
        <translation>выключен</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включён</translation>
    </message>
</context>
<context>
    <name>orv::PageFloatingWindow</name>
    <message>
        <source>Visible</source>
        <translation>Видимо</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Всегда сверху</translation>
    </message>
    <message>
        <source>Floating window size</source>
        <translation>Размер плав. окошка</translation>
    </message>
    <message>
        <source>Small,Normal,Large</source>
        <translation>Маленький,Нормальный,Большой</translation>
    </message>
</context>
<context>
    <name>orv::PageGroups</name>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Available groups:</source>
        <translation>Доступные группы:</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Edit existing group</source>
        <translation>Редактировать существующую группу</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation>Переместить группу вверх</translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation>Переместить группу вниз</translation>
    </message>
    <message>
        <source>Remove group content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current group</source>
        <translation>Редактировать текущую группу</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
</context>
<context>
    <name>orv::PageMain</name>
    <message>
        <source>Icon in tray</source>
        <translation>Иконка в трее</translation>
    </message>
    <message>
        <source>Hotkey to menu:</source>
        <translation>Хоткей меню:</translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation>Автозапуск</translation>
    </message>
</context>
<context>
    <name>orv::PageMainPanel</name>
    <message>
        <source>Visible</source>
        <translation>Видимая</translation>
    </message>
    <message>
        <source>Automatically hide</source>
        <translation>Автоматически скрывать</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Всегда сверху</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Show groups &amp;&amp; shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageMode2</name>
    <message>
        <source>Use &apos;Mode 2&apos; for showing shortcuts (only on Main Panel)</source>
        <translation>Использовать &apos;Режим 2&apos; для показа ярлыков</translation>
    </message>
</context>
<context>
    <name>orv::PageShortcuts</name>
    <message>
        <source>Shortcuts</source>
        <translation>Ярлыки</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Available shortcuts:</source>
        <translation>Доступные ярлыки:</translation>
    </message>
    <message>
        <source>New shortcut</source>
        <translation>Новый ярлык</translation>
    </message>
    <message>
        <source>Edit existing shortcut</source>
        <translation>Редактировать существующий ярлык</translation>
    </message>
    <message>
        <source>Remove shortcut</source>
        <translation>Удалить ярлык</translation>
    </message>
    <message>
        <source>Move shortcut up</source>
        <translation>Переместить ярлык вверх</translation>
    </message>
    <message>
        <source>Move shortcut down</source>
        <translation>Переместить ярлык вниз</translation>
    </message>
    <message>
        <source>Move shortcut to another group</source>
        <translation>Переместить ярлык в другую группу</translation>
    </message>
    <message>
        <source>Remove group content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current shortcut</source>
        <translation>Редактировать текущий ярлык</translation>
    </message>
    <message>
        <source>New ShortCut</source>
        <translation>Новый ярлык</translation>
    </message>
</context>
<context>
    <name>orv::THotKeyEdit</name>
    <message>
        <source>%1 switches to another console: no program ever receives it, so this hot key will not work. Choose another combination.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>orv::TfrmGroupSettings</name>
    <message>
        <source>Group settings</source>
        <translation>Настройки группы</translation>
    </message>
</context>
<context>
    <name>orv::TfrmIconPicker</name>
    <message>
        <source>Change Icon</source>
        <translation>Выбор значка</translation>
    </message>
    <message>
        <source>Icon file</source>
        <translation>Файл значков</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>Icons in the file</source>
        <translation>Значки в файле</translation>
    </message>
    <message>
        <source>Icons in &amp;file:</source>
        <translation>Значки в &amp;файле:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Icon name</source>
        <translation>Имя значка</translation>
    </message>
    <message>
        <source>Icons of the desktop theme</source>
        <translation>Значки темы рабочего стола</translation>
    </message>
    <message>
        <source>Icon &amp;name:</source>
        <translation>&amp;Имя значка:</translation>
    </message>
    <message>
        <source>Desktop theme</source>
        <translation>Тема рабочего стола</translation>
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
        <source>Icon %1</source>
        <translation>Значок %1</translation>
    </message>
    <message>
        <source>Icon files (*.ico *.exe *.dll *.desktop *.png *.svg *.xpm *.bmp);;All files (*)</source>
        <translation>Файлы значков (*.ico *.exe *.dll *.desktop *.png *.svg *.xpm *.bmp);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>orv::TfrmPreferences</name>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Ярлыки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Общая</translation>
    </message>
    <message>
        <source>Main Panel</source>
        <translation>Гл. панель</translation>
    </message>
    <message>
        <source>Floating window</source>
        <translation>Плав. окошко</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Авто-выключение</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Select one of the sub-items</source>
        <translation>Выберите один из под-элементов</translation>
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
<context>
    <name>orv::TfrmShortCutMove</name>
    <message>
        <source>Select Destination Group</source>
        <translation>Выберите группу для действия</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
<context>
    <name>orv::TfrmShortCutSettings</name>
    <message>
        <source>Shortcut settings</source>
        <translation>Настройки ярлыка</translation>
    </message>
    <message>
        <source>Common properties</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>orv::TfrmWin</name>
    <message>
        <source>Drag to move; right click for the groups and shortcuts</source>
        <translation>Перетащите, чтобы переместить; правый щелчок открывает группы и ярлыки</translation>
    </message>
</context>
<context>
    <name>orv::UptimeBlock</name>
    <message>
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Time since the computer started (hours within the day)</source>
        <translation>Время с запуска компьютера (часы в пределах суток)</translation>
    </message>
</context>
</TS>
