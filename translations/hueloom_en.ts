<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FileMessages</name>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>process %1 has held its lock for %n second</numerusform>
            <numerusform>process %1 has held its lock for %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>process %1 (%2) has held its lock for %n second</numerusform>
            <numerusform>process %1 (%2) has held its lock for %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>another program has held its lock for %n second</numerusform>
            <numerusform>another program has held its lock for %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameStatusBar</name>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n character left out</numerusform>
            <numerusform>%n characters left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>%n letter will be saved</numerusform>
            <numerusform>%n letters will be saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n left out</numerusform>
            <numerusform>%n left out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>%n name imported from %1.</numerusform>
            <numerusform>%n names imported from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n name was kept already, or holds no letters the game writes.</numerusform>
            <numerusform>%n names were kept already, or hold no letters the game writes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n line could not be read as a name:</numerusform>
            <numerusform>%n lines could not be read as a name:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>%n name exported to %1</numerusform>
            <numerusform>%n names exported to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Only one FILE can be opened, not %n.</numerusform>
            <numerusform>Only one FILE can be opened, not %n.</numerusform>
        </translation>
    </message>
</context>
</TS>
