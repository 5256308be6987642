<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Die Datei %1 lässt sich nicht öffnen: zu groß</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>Die Datei %1 lässt sich nicht anlegen: ein anderes Programm hat sie während des Speicherns immer wieder geändert</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>Nicht gespeichert: Keine Einstellungsdatei ist geöffnet, und Speichern würde den ganzen Inhalt von %1 durch den Namen allein ersetzen. Öffnen Sie zuerst die Einstellungsdatei des Spiels mit Datei &gt; Öffnen</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>Nicht gespeichert: Speichern schreibt in %1, aber die Einstellungen, die Sie speichern, stammen aus %2 und würden die von %1 ersetzen. Um in %2 zu speichern, wählen Sie die Datei mit Datei &gt; Speichern unter</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>Nicht gespeichert: Speichern schreibt in %1, aber die Einstellungen, die Sie speichern, stammen aus %2 und würden die von %1 ersetzen. Damit Speichern in eine Datei schreibt, öffnen Sie diese mit Datei &gt; Öffnen</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>Nicht gespeichert: Speichern schreibt in die Datei, die %1 nennt, und dort ist keine genannt. Um in %2 zu speichern, wählen Sie die Datei mit Datei &gt; Speichern unter</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>Nicht gespeichert: Speichern schreibt in die Datei, die %1 nennt, und %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>Nicht gespeichert: Speichern schreibt in die Datei, die %1 nennt, und %1 lässt sich nicht lesen: %2. Um in %3 zu speichern, wählen Sie die Datei mit Datei &gt; Speichern unter</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>%1 lässt sich nicht schreiben: ein Dateiname mit Zeilenumbruch lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Ein Speichervorgang von %1 wurde vor dem Ende abgebrochen; er wurde jetzt abgeschlossen, und die Datei enthält den damals gespeicherten Namen</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Ein Speichervorgang von %1 wurde vor dem Ende abgebrochen; er wurde rückgängig gemacht, und die Datei enthält wieder ihren vorherigen Inhalt</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>Die Datei hatte keine Zeile mit „name=“; der Name wurde als letzte Zeile angefügt</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>Die Datei wurde seit dem Laden von einem anderen Programm geändert; diese Änderungen blieben erhalten</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>Nicht vollständig gespeichert: Ein anderes Programm hat während des Speicherns in %1 geschrieben, daher enthält die Datei keine der beiden Fassungen</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>Nicht vollständig gespeichert: Ein anderes Programm hat während des Speicherns in %1 geschrieben, daher enthält die Datei keine der beiden Fassungen; ihr Inhalt vor dem Speichern liegt in %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>sie hat weitere Namen</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>andere Benutzer können sie ändern</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>sie wurde für eine andere Datei angelegt</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>sie ist unvollständig</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Eine Kopie neben %1 blieb unangetastet, da sie womöglich keine Kopie dieser Datei ist: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>Prozess %1 hält die Sperre der Datei seit %n Sekunde</numerusform>
            <numerusform>Prozess %1 hält die Sperre der Datei seit %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>Prozess %1 (%2) hält die Sperre der Datei seit %n Sekunde</numerusform>
            <numerusform>Prozess %1 (%2) hält die Sperre der Datei seit %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>ein anderes Programm hat sie inzwischen geändert</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>sie wurde während des Öffnens immer wieder ersetzt</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>ein anderes Programm hat während des Speicherns hineingeschrieben</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>ein anderes Programm hält sie zum Schreiben geöffnet</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>ein Speichervorgang der Datei wurde abgebrochen</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>ein Speichervorgang der Datei wurde abgebrochen, und keiner der Kopien, die er angelegt hat, ist zu trauen: %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>ein Speichervorgang der Datei wurde abgebrochen, und die Markierung, die er hinterlassen hat, nennt keine Kopien dieses Programms: %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>ein Speichervorgang der Datei wurde abgebrochen und ließ sich nicht rückgängig machen (%1); ihre alte Fassung liegt vollständig in %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1; der alte Inhalt liegt vollständig in %2, der neue in %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1; der neue Inhalt liegt vollständig in %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>ihr Ordner ließ sich nicht synchronisieren: %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>ein anderes Programm hält die alte Fassung noch zum Schreiben geöffnet, und was es jetzt dort hineinschreibt, geht verloren</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>ein anderes Programm hat sie während des Speicherns geändert</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>ein anderes Programm hat sie während des Speicherns immer wieder geändert, und die Bytes, die es in eine vom Speichern ersetzte Fassung geschrieben hat, sind verloren (insgesamt %1)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>der Inhalt ließ sich nicht erzeugen</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>ihre Größe lässt sich nicht ermitteln</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>ein Inode-Flag ließ sich nicht kopieren</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>ihre Set-User-ID- oder Set-Group-ID-Bits würden verloren gehen: Dieser Benutzer darf sie nicht setzen</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>ihre Set-User-ID- oder Set-Group-ID-Bits ließen sich nicht wiederherstellen</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>ihre Datei-Capabilities würden verloren gehen: Dieser Benutzer darf sie nicht setzen</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>nicht alle Attribute ließen sich lesen</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>Besitzer, Gruppe oder Zugriffsrechte ließen sich nicht setzen</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>die neue Fassung hat die alte ersetzt, aber %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Ein Speichervorgang von %1 wurde vor dem Ende abgebrochen; das nächste Speichern oder Laden der Datei schließt ihn ab</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>die Zeile „%1“ wurde ersetzt: Der Schlüssel dieser Zeile ist nicht name, aber sie ist die letzte Zeile mit „name=“</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>Steuerzeichen %1 im Text</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>nicht geschlossene Klammer „{“ im Text</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>unbekannter Farbcode %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>Zeile %1: ihre Nummer ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>Zeile %1: eine frühere Zeile hat dieselbe Nummer, %2</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>Zeile %1: derselbe Name wie Nummer %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>Zeile %1: sie enthält keine Zeichen</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>Zeile %1: für sie ist keine Nummer mehr frei; alle Nummern bis %2 sind vergeben</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>alle Nummern bis %1 sind schon an behaltene Namen vergeben</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>ein anderes Programm hält die Sperre der Datei seit %n Sekunde</numerusform>
            <numerusform>ein anderes Programm hält die Sperre der Datei seit %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>ein anderes Programm hat während des Speicherns eine eigene Fassung an ihre Stelle gesetzt, und sie ließ sich nicht zurücksetzen (%1): sie liegt in %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>was das Speichern daneben zurückließ, %1, ließ sich nicht entfernen; es schadet nicht, und das nächste Laden der Datei entfernt es</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>ein anderes Programm hält die Sperre der Datei, und sie änderte sich ständig, während sie gelesen wurde</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>sie ist eine Verknüpfung, und Hueloom öffnet seine eigenen Dateien nie über eine Verknüpfung</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>sie hat weitere Namen (harte Links), und Hueloom-eigene Dateien dürfen keine haben</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>sie gehört einem anderen Benutzer, und Hueloom verwendet nur Ihre eigenen Dateien</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Ein Speichervorgang von %1 wurde vor dem Ende abgebrochen, und die Datei ist nicht mehr so, wie der Abbruch sie hinterließ: Ein anderes Programm hat sie wohl seither geschrieben, daher blieb sie unverändert</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>Die Kopie dieses Speichervorgangs, %1, bleibt erhalten; das nächste Laden der Datei entfernt sie</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 enthält ein NUL-Byte, das in keiner Einstellungsdatei im Textformat vorkommt, und ist daher vermutlich keine Einstellungsdatei: Beim Speichern wird der Name hineingeschrieben, und die Zeilenumbrüche werden neu geschrieben</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Hueloom-Hilfe</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>Die Anleitung</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden. Gesucht wurde:
%2</translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n Stelle</numerusform>
            <numerusform>%n Stellen</numerusform>
        </translation>
    </message>
    <message>
        <source>#%1</source>
        <comment>a kept name&apos;s number, as the command line takes it</comment>
        <translation>#%1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a kept name for a screen reader: the name, its length</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Number %1</source>
        <comment>a kept name&apos;s number for a screen reader</comment>
        <translation>Nummer %1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>NameStatusBar</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>Die Längengrenze des Spiels und der Name in der geladenen Einstellungsdatei</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Wie viel der Namensgrenze des Spiels die Vorschau belegt</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>Die Zeichen der Vorschau, die das Spiel anders zeigt</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Öffnen Sie eine Einstellungsdatei, um den Namen darin zu sehen</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>Beim Speichern kommt der Name als letzte Zeile in die Datei</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Keine Einstellungsdatei geladen</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>%1 hat keine Namenszeile</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>%1 von %2 Stellen belegt</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>ein Farbwechsel belegt eine Stelle</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>%1 erscheint im Spiel als %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>%1 kann nicht gespeichert werden: Das Spiel zeigt %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n Zeichen weggelassen</numerusform>
            <numerusform>%n Zeichen weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Markierte Zeichen: %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>Diese Zeichen der Vorschau zeigt das Spiel anders an:</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>%n Zeichen wird gespeichert</numerusform>
            <numerusform>%n Zeichen werden gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n weggelassen</numerusform>
            <numerusform>%n weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was deleted; Save creates it again</source>
        <translation>Die Datei wurde gelöscht; Speichern legt sie neu an</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 wurde gelöscht</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Gemerkte Namen</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Gemerkte Namen</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Noch keine Namen gemerkt. Mit Namen &gt; Namen merken (%1) nehmen Sie den Namen aus dem Eingabefeld in diese Liste auf.</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Zeilen, die sich nicht lesen lassen</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>Gemerkte &amp;Namen:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Übernimmt den Namen ins Eingabefeld (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Entfernt den Namen aus den gemerkten Namen (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Schiebt den Namen in der Liste nach oben (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Schiebt den Namen in der Liste nach unten (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Nimmt das letzte Entfernen oder Verschieben zurück (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Diese Zeilen in %1 enthalten keinen Namen, den Hueloom lesen kann. Sie bleiben unverändert in der Datei:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © die Hueloom-Entwickler</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Namenseditor</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Alles, um den Namen zu gestalten</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Rahmen des Hinweises</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Umrahmt den Hinweis</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Rahmen der Zeichenliste</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Umrahmt die Zeichenliste</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Rahmen der Farbschaltflächen</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Umrahmt die fünf Farbschaltflächen</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Rahmen der Schaltfläche „Zeichen einfügen“</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Umrahmt die Schaltfläche „Zeichen einfügen“</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Titel des Namensfelds</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Namen hier eingeben</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Das gewählte Zeichen oben in den Namen einfügen.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Zeichen einfügen</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Markierten Text schwarz färben</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Markierten Text grau färben</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Markierten Text rot färben</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Markierten Text gelb färben</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Markierten Text weiß färben</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Titel des Vorschaufelds</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>So erscheint der Name im Spiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Geben Sie hier Ihren Namen ein; markieren Sie einen Teil und wählen Sie eine Farbe</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Namen hier eingeben</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Gewähltes Zeichen</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>Das Zeichen, das die Schaltfläche „Zeichen einfügen“ in den Namen setzt</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>So erscheint der Name im Spiel; Speichern schreibt, was hier steht</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>So erscheint der Name im Spiel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>Über Hueloom und wie Sie uns erreichen</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Schreiben Sie uns, wie wir die Software verbessern können.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>Hueloom färbt Ihren Spielernamen für das Spiel.
Geben Sie den Namen links ein, markieren Sie einen Teil
und klicken Sie auf eine Farbe; Buchstaben mit Akzent
finden Sie in der Liste. Rechts sehen Sie, was das Spiel
zeigt; Datei &gt; Speichern schreibt es in die Einstellungsdatei.
Andere Zeilen bleiben, Zeilenenden werden zu CR LF.

Schreiben Sie uns Ihre Ideen, wie Hueloom besser wird.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Gewählter Eintrag</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>Der zuletzt gewählte Eintrag der Zeichenliste</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Wählen Sie die Zeichen, die Sie Ihrem Namen hinzufügen möchten; die Eingabetaste fügt das gewählte ein</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Wählen Sie die Zeichen, die Sie Ihrem Namen hinzufügen möchten.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>&amp;Aktuellen Namen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>Namen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Einstellungsdatei des Spiels wechseln</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Sprache…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>Hilfe&amp;inhalt</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Die Einstellungsdatei des Spiels wählen</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Hueloom-Namenseditor – %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>&amp;Zeichen des Spiels verwenden</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>Der Name kommt in die letzte Zeile mit „name=“, und der Schlüssel dieser Zeile ist nicht name:

%1

Diese Zeile durch den Namen ersetzen?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>Der Name kommt in die letzte Zeile mit „name=“, obwohl ihr Schlüssel nicht name ist. Speichern ersetzt diese Zeile:

%1

Diese Zeile mit dem Schlüssel name bleibt, wie sie ist:

%2

Die erste angezeigte Zeile durch den Namen ersetzen?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Kein Zeichen</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>Das Spiel hat den Namen zurückgesetzt: Beenden Sie das Spiel und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>Als Namen &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>Namen &amp;merken</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>Gemerkte &amp;Namen…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Nichts zu merken: Speichern würde keine Zeichen schreiben</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Als Nr. %1 gemerkt</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Bereits als Nr. %1 gemerkt</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>Die gemerkten Namen lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Noch keine Namen gemerkt</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Namen importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>%n Name aus %1 importiert.</numerusform>
            <numerusform>%n Namen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n Name war schon dabei oder enthält keine Zeichen, die das Spiel schreibt.</numerusform>
            <numerusform>%n Namen waren schon dabei oder enthalten keine Zeichen, die das Spiel schreibt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n Zeile ließ sich nicht als Name lesen:</numerusform>
            <numerusform>%n Zeilen ließen sich nicht als Name lesen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Gemerkte Namen.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>%n Name nach %1 exportiert</numerusform>
            <numerusform>%n Namen nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>Als Name einfügen nicht möglich: %1.

Um den Text unverändert einzufügen, verwenden Sie Einfügen (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Nicht behalten: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>Nichts importiert: Die Datei enthält mehr neue Namen, als noch Nummern für behaltene Namen frei sind (die letzte ist %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>Keine Einstellungsdatei geöffnet: Wählen Sie eine über Datei &gt; Öffnen (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>Den Namen trotzdem darin speichern?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>%1 war gelöscht und wurde neu angelegt</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>Meinen Namen in der Datei &amp;beibehalten</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Damit Ihr Name jedes Mal erneut geschrieben wird, wenn das Spiel einen anderen zurücksetzt, schalten Sie Einstellungen &gt; Meinen Namen in der Datei beibehalten ein.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Ihr Name wurde nicht erneut geschrieben: Ein anderes Programm hielt die Datei belegt</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>Das Spiel hat „%1“ zurückgesetzt. Nicht erneut geschrieben: Der Name im Fenster wurde seit dem Speichern geändert</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>Der Name wurde innerhalb einer Minute dreimal zurückgesetzt; ein anderes Programm schreibt dort seinen eigenen Namen. Hueloom schreibt Ihren Namen erst nach dem nächsten Speichern wieder</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>Ihr Name konnte nicht erneut geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Ihr Name wurde um %1 erneut geschrieben; das Spiel hatte „%2“ geschrieben</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Gibt diesen Text aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Gibt die Version aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Gestalten Sie einen farbigen Spielernamen und speichern Sie ihn in der
Einstellungsdatei des Spiels. DATEI wird geöffnet wie mit Datei &gt; Öffnen:
Hueloom merkt sie sich in Hueloom.INI, und Speichern schreibt dorthin. Ohne
DATEI lädt das Fenster die gemerkte Datei oder fragt beim ersten Start nach
einer.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>Die Einstellungsdatei des Spiels.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Es lässt sich nur eine DATEI öffnen, angegeben ist %n.</numerusform>
            <numerusform>Es lässt sich nur eine DATEI öffnen, angegeben sind %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
</context>
</TS>
