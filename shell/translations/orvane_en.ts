<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
