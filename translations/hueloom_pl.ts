<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nie można otworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Nie można otworzyć pliku %1: za duży</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>Nie można utworzyć pliku %1: inny program wciąż go zmieniał podczas zapisywania</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>Nie zapisano: żaden plik ustawień nie jest otwarty, a zapis zastąpiłby całą zawartość %1 samą nazwą. Najpierw otwórz plik ustawień gry poleceniem Plik &gt; Otwórz</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>Nie zapisano: polecenie Zapisz zapisuje do %1, ale zapisywane ustawienia pochodzą z %2 i zastąpiłyby ustawienia z %1. Aby zapisać do %2, wybierz go poleceniem Plik &gt; Zapisz jako</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>Nie zapisano: polecenie Zapisz zapisuje do %1, ale zapisywane ustawienia pochodzą z %2 i zastąpiłyby ustawienia z %1. Aby polecenie Zapisz zapisywało do pliku, otwórz go poleceniem Plik &gt; Otwórz</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>Nie zapisano: polecenie Zapisz zapisuje do pliku wskazanego w %1, a %1 nie wskazuje żadnego. Aby zapisać do %2, wybierz go poleceniem Plik &gt; Zapisz jako</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>Nie zapisano: polecenie Zapisz zapisuje do pliku wskazanego w %1, a nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>Nie zapisano: polecenie Zapisz zapisuje do pliku wskazanego w %1, a nie można odczytać %1: %2. Aby zapisać do %3, wybierz go poleceniem Plik &gt; Zapisz jako</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>Nie można zapisać do %1: nie można zachować nazwy pliku z podziałem wiersza</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Zapis %1 przerwano przed końcem; został dokończony i plik zawiera nazwę z tego zapisu</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Zapis %1 przerwano przed końcem; został wycofany i plik zawiera to, co przed nim</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>Plik nie miał wiersza z „name=”; nazwę dodano jako ostatni wiersz</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>Od wczytania plik został zmieniony przez inny program; te zmiany zachowano</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>Nie zapisano w całości: inny program zapisywał do %1 w trakcie zapisu, więc plik nie zawiera żadnej z dwóch wersji</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>Nie zapisano w całości: inny program zapisywał do %1 w trakcie zapisu, więc plik nie zawiera żadnej z dwóch wersji; jego zawartość sprzed zapisu zachowano w %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie da się jej odczytać</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>ma inne nazwy</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>inni użytkownicy mogą ją zmieniać</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>powstała dla innego pliku</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>jest niekompletna</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>jej brakuje</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Kopię obok %1 pozostawiono bez zmian, bo może nie być kopią tego pliku: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>proces %1 blokuje ten plik już %n sekundę</numerusform>
            <numerusform>proces %1 blokuje ten plik już %n sekundy</numerusform>
            <numerusform>proces %1 blokuje ten plik już %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>proces %1 (%2) blokuje ten plik już %n sekundę</numerusform>
            <numerusform>proces %1 (%2) blokuje ten plik już %n sekundy</numerusform>
            <numerusform>proces %1 (%2) blokuje ten plik już %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>inny program w międzyczasie go zmienił</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>podczas otwierania był raz po raz zastępowany</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>inny program zapisywał do niego w trakcie zapisu</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>inny program ma go otwarty do zapisu</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>zapis tego pliku przerwano</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>zapis tego pliku przerwano, a żadnej z zachowanych przez niego kopii nie można ufać: %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>zapis tego pliku przerwano, a pozostawiony przez niego znacznik nie wskazuje żadnej kopii tego programu: %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>zapis tego pliku przerwano i nie udało się go wycofać (%1); poprzednia wersja pliku w całości jest w %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1; poprzednia zawartość w całości jest w %2, a nowa w %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1; nowa zawartość w całości jest w %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>nie udało się zsynchronizować jego folderu: %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>inny program wciąż ma starą wersję otwartą do zapisu, a to, co teraz do niej zapisuje, przepada</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>inny program zmienił go w trakcie zapisu</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>inny program wciąż go zmieniał w trakcie zapisu, a bajty, które zapisał do wersji zastąpionej przez zapis, przepadły (łącznie %1)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>nie udało się przygotować zawartości</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>nie można ustalić jego rozmiaru</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>nie udało się skopiować flagi i-węzła</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>jego bity set-user-ID lub set-group-ID zostałyby utracone: ten użytkownik nie może ich ustawiać</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>nie udało się przywrócić jego bitów set-user-ID lub set-group-ID</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>jego zdolności (capabilities) zostałyby utracone: ten użytkownik nie może ich ustawiać</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>nie udało się odczytać wszystkich atrybutów</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>nie udało się nadać właściciela, grupy lub uprawnień</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>nowa wersja jest już na miejscu, ale %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Zapis %1 przerwano przed końcem; dokończy go następny zapis lub wczytanie tego pliku</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>zastąpiono wiersz „%1”: jego kluczem nie jest name, ale to ostatni wiersz zawierający „name=”</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>tekst nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>znak sterujący %1 w tekście</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>niezamknięty nawias „{” w tekście</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>nieznany znacznik %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>wiersz %1: jego numer nie jest dodatnią liczbą całkowitą</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>wiersz %1: wcześniejszy wiersz ma ten sam numer, %2</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>wiersz %1: ta sama nazwa co pod numerem %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>wiersz %1: nie zawiera żadnych liter</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>wiersz %1: nie został dla niego żaden numer; wszystkie numery do %2 są już przydzielone</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>wszystkie numery do %1 są już przydzielone zachowanym nazwom</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>inny program blokuje ten plik już %n sekundę</numerusform>
            <numerusform>inny program blokuje ten plik już %n sekundy</numerusform>
            <numerusform>inny program blokuje ten plik już %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>inny program podczas zapisu podmienił go własną wersją i nie udało się jej przywrócić (%1): jest zachowana w %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>tego, co zapis zostawił obok niego (%1), nie udało się usunąć; to nieszkodliwe, a następne wczytanie pliku to usunie</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>inny program trzyma jego blokadę, a plik ciągle się zmieniał podczas odczytu</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>to dowiązanie, a Hueloom nigdy nie otwiera swoich plików przez dowiązania</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>ma inne nazwy (twarde dowiązania), a własne pliki Hueloom nie mogą ich mieć</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>należy do innego użytkownika, a Hueloom używa tylko Twoich własnych plików</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Zapis %1 przerwano przed końcem, a plik nie jest taki, jakim zostawiło go przerwanie: mógł go od tego czasu zapisać inny program, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>Kopia tego zapisu (%1) została zachowana; następne wczytanie pliku ją usunie</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 zawiera bajt NUL, którego nie ma żaden tekstowy plik ustawień, więc może to nie być plik ustawień: zapisanie wpisze do niego nazwę i zmieni jego znaki końca wiersza</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Pomoc Hueloom</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>Nie znaleziono pliku pomocy %1. Szukano go tutaj:
%2</translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n pozycja</numerusform>
            <numerusform>%n pozycje</numerusform>
            <numerusform>%n pozycji</numerusform>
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
        <translation>Numer %1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>Wybrany język zacznie obowiązywać po ponownym uruchomieniu Hueloom.</translation>
    </message>
</context>
<context>
    <name>NameStatusBar</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>Limit długości w grze i nazwa we wczytanym pliku ustawień</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Jaką część limitu nazwy zajmuje podgląd</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>Litery podglądu, które gra pokazuje inaczej</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Otwórz plik ustawień, aby zobaczyć zapisaną w nim nazwę</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>Zapis doda nazwę jako ostatni wiersz pliku</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Nazwa jest pusta</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Nie wczytano pliku ustawień</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>%1 nie ma wiersza z nazwą</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>Zajęte pozycje: %1 z %2</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>zmiana koloru zajmuje jedną pozycję</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>w grze %1 wygląda jak %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>nie można zapisać %1: gra pokaże %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>pominięto %n znak</numerusform>
            <numerusform>pominięto %n znaki</numerusform>
            <numerusform>pominięto %n znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Zaznaczone litery: %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>Gra wyświetla inaczej te litery podglądu:</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>Zostanie zapisana %n litera</numerusform>
            <numerusform>Zostaną zapisane %n litery</numerusform>
            <numerusform>Zostanie zapisanych %n liter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n pominięta</numerusform>
            <numerusform>%n pominięte</numerusform>
            <numerusform>%n pominiętych</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was deleted; Save creates it again</source>
        <translation>Plik został usunięty; Zapisz utworzy go ponownie</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Plik %1 został usunięty</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Zachowane nazwy</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Zachowane nazwy</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Nie zachowano jeszcze żadnej nazwy. Użyj polecenia Nazwy &gt; Zachowaj tę nazwę (%1), aby zachować nazwę z pola wpisywania.</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Wiersze, których nie da się odczytać</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>Zachowane &amp;nazwy:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Wstawia nazwę do pola wpisywania (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Usuwa nazwę z listy zachowanych nazw (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Przesuwa nazwę w górę listy (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Przesuwa nazwę w dół listy (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Cofa ostatnie usunięcie lub przeniesienie (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Te wiersze pliku %1 nie zawierają nazwy, którą Hueloom umie odczytać. Zostają w pliku bez zmian:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © twórcy Hueloom</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Edytor nazwy</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Wszystko do tworzenia nazwy</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Ramka informacji</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Otacza informację</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Ramka listy znaków</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Otacza listę znaków</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Ramka przycisków kolorów</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Otacza pięć przycisków kolorów</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Ramka przycisku „Dodaj znak”</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Otacza przycisk „Dodaj znak”</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Tytuł pola nazwy</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Wpisz tu swoją nazwę</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Dodaje wybrany znak do nazwy powyżej.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Dodaj znak</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Zmień kolor zaznaczonego tekstu na czarny</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Zmień kolor zaznaczonego tekstu na szary</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Zmień kolor zaznaczonego tekstu na czerwony</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Zmień kolor zaznaczonego tekstu na żółty</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Zmień kolor zaznaczonego tekstu na biały</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Tytuł pola podglądu</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>Tak będzie wyglądać w grze</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Wpisz tu swoją nazwę; zaznacz jej część i wybierz kolor</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Wpisz tu swoją nazwę</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Wybrany znak</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>Znak, który przycisk „Dodaj znak” wstawi do nazwy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>Jak nazwa będzie wyglądać w grze; polecenie Zapisz zapisuje to, co tu jest</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>Tak będzie wyglądać w grze</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>O Hueloom i o tym, jak się z nami skontaktować</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Napisz do nas, jak ulepszyć program.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>Hueloom koloruje Twoją nazwę gracza w grze.
Wpisz nazwę w polu po lewej, zaznacz jej część
i kliknij kolor; litery z akcentami znajdziesz na liście.
Pole po prawej pokazuje nazwę tak, jak pokaże ją gra,
a Plik &gt; Zapisz zapisuje ją w pliku ustawień gry.
Inne wiersze się nie zmieniają; końce wierszy będą CR LF.

Napisz do nas, jak ulepszyć program.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Wybrana pozycja</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>Ostatnio wybrana pozycja listy znaków</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Znaki specjalne</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Wybierz znaki, które chcesz dodać do nazwy; Enter dodaje wybrany</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Wybierz znaki, które chcesz dodać do nazwy.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>Edytuj &amp;bieżącą nazwę</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>&amp;Kopiuj nazwę</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Zmień plik ustawień gry</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Język…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Spis treści pomocy</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Wybierz plik ustawień gry</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Edytor nazwy Hueloom – %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>Użyj &amp;liter gry</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>Nazwa trafia do ostatniego wiersza zawierającego „name=”, a kluczem tego wiersza nie jest name:

%1

Zastąpić ten wiersz nazwą?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>Nazwa trafia do ostatniego wiersza zawierającego „name=”, choć jego kluczem nie jest name. Polecenie Zapisz zastąpi ten wiersz:

%1

Ten wiersz, którego kluczem jest name, pozostanie bez zmian:

%2

Zastąpić nazwą pierwszy z pokazanych wierszy?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Brak znaku</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>Gra przywróciła poprzednią nazwę: zamknij grę, a potem zapisz ponownie.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nazwy</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Kopiuj jako &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>Wklej jako &amp;nazwę</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>&amp;Zachowaj tę nazwę</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>Zachowane &amp;nazwy…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Nie ma czego zachować: polecenie Zapisz nie zapisałoby żadnej litery</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Zachowano jako numer %1</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Ta nazwa jest już zachowana jako numer %1</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>Nie można odczytać zachowanych nazw</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Brak zachowanych nazw</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importuj nazwy</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>Zaimportowano %n nazwę z %1.</numerusform>
            <numerusform>Zaimportowano %n nazwy z %1.</numerusform>
            <numerusform>Zaimportowano %n nazw z %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n nazwa była już zachowana lub nie zawiera liter, które zapisuje gra.</numerusform>
            <numerusform>%n nazwy były już zachowane lub nie zawierają liter, które zapisuje gra.</numerusform>
            <numerusform>%n nazw było już zachowanych lub nie zawiera liter, które zapisuje gra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n wiersz nie dał się odczytać jako nazwa:</numerusform>
            <numerusform>%n wiersze nie dały się odczytać jako nazwy:</numerusform>
            <numerusform>%n wierszy nie dało się odczytać jako nazwy:</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Eksportuj nazwy</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Zachowane nazwy.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n nazwę do %1</numerusform>
            <numerusform>Wyeksportowano %n nazwy do %1</numerusform>
            <numerusform>Wyeksportowano %n nazw do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>schowek nie zawiera tekstu</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>Nie można wkleić jako nazwy: %1.

Aby wkleić tekst bez zmian, użyj polecenia Wklej (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Nie zachowano: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>Nic nie zaimportowano: plik zawiera więcej nowych nazw, niż pozostało numerów dla zachowanych nazw (ostatni to %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w pliku %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>Nie otwarto pliku ustawień: wybierz go poleceniem Plik &gt; Otwórz (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>Mimo to zapisać w nim nazwę?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>Plik %1 był usunięty i utworzono go ponownie</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>&amp;Przywracaj moją nazwę w pliku</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Aby Twoja nazwa była zapisywana ponownie za każdym razem, gdy gra przywróci inną, włącz Ustawienia &gt; Przywracaj moją nazwę w pliku.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Nie zapisano ponownie Twojej nazwy: inny program zajmował plik</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>Gra przywróciła „%1”. Nie zapisano ponownie: nazwa w oknie zmieniła się od zapisu</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>Nazwę przywrócono trzy razy w ciągu minuty; inny program zapisuje tam własną. Hueloom zapisze Twoją ponownie dopiero po zapisaniu</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>Nie udało się ponownie zapisać Twojej nazwy: %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Twoja nazwa została ponownie zapisana o %1; gra zapisała „%2”</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Wyświetla ten tekst i kończy działanie.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Ułóż kolorową nazwę gracza i zapisz ją w pliku ustawień gry. PLIK zostaje
otwarty tak jak poleceniem Plik &gt; Otwórz: Hueloom zapamiętuje go w
Hueloom.INI, a polecenie Zapisz zapisuje do niego. Bez PLIKU okno wczytuje
zapamiętany plik, a przy pierwszym uruchomieniu prosi o jego wskazanie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>Plik ustawień gry.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Można otworzyć tylko jeden PLIK, a podano %n plik.</numerusform>
            <numerusform>Można otworzyć tylko jeden PLIK, a podano %n pliki.</numerusform>
            <numerusform>Można otworzyć tylko jeden PLIK, a podano %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (zobacz --help)</translation>
    </message>
</context>
</TS>
