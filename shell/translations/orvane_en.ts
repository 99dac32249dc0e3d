<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>orv::CalculatorBlock</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator: type a number, or open the calculator with the button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::CalculatorPopup</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::ClockBlock</name>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::CommandLineBlock</name>
    <message>
        <source>Command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line: type a program with its arguments and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::HostNameBlock</name>
    <message>
        <source>Computer and user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer name, user name and IP address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::KeyStateBlock</name>
    <message>
        <source>Lock keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock, Caps Lock and Scroll Lock</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageFloatingWindow</name>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small,Normal,Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageGroups</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit existing group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move group up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move group down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageMain</name>
    <message>
        <source>Icon in tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey to menu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageMainPanel</name>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::PageShortcuts</name>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available shortcuts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit existing shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move shortcut up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move shortcut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move shortcut to another group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ShortCut</source>
        <translation type="unfinished"></translation>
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
        <translation>version</translation>
    </message>
    <message>
        <source>Orvane starts programs, documents, web addresses and commands from a bar at the edge of the screen.

Built with Qt and libjpeg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the manual (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmAppBar</name>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips... (russian)</source>
        <translation>Tips...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmGroupSettings</name>
    <message>
        <source>Group settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmIconPicker</name>
    <message>
        <source>Change Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons in &amp;file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons of the desktop theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon files (*.ico *.exe *.dll *.desktop *.png *.svg *.xpm *.bmp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmPreferences</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of the sub-items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmRunDialog</name>
    <message>
        <source>Type the name of a program, folder, document or web address to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmShortCutMove</name>
    <message>
        <source>Select Destination Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmShortCutSettings</name>
    <message>
        <source>Shortcut settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::TfrmWin</name>
    <message>
        <source>Drag to move; right click for the groups and shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orv::UptimeBlock</name>
    <message>
        <source>Uptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time since the computer started (hours within the day)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
