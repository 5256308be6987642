<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Не удаётся открыть файл %1: слишком большой</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>Не удаётся создать файл %1: другая программа постоянно изменяла его во время сохранения</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>Не сохранено: файл настроек не открыт, и сохранение заменило бы всё содержимое %1 одним только именем. Сначала откройте файл настроек игры через Файл &gt; Открыть</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>Не сохранено: команда «Сохранить» записывает в %1, но сохраняемые настройки взяты из %2 и заменили бы настройки %1. Чтобы сохранить в %2, выберите его через Файл &gt; Сохранить как</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>Не сохранено: команда «Сохранить» записывает в %1, но сохраняемые настройки взяты из %2 и заменили бы настройки %1. Чтобы команда «Сохранить» записывала в файл, откройте его через Файл &gt; Открыть</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>Не сохранено: команда «Сохранить» записывает в файл, указанный в %1, а там не указан ни один. Чтобы сохранить в %2, выберите его через Файл &gt; Сохранить как</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>Не сохранено: команда «Сохранить» записывает в файл, указанный в %1, а %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>Не сохранено: команда «Сохранить» записывает в файл, указанный в %1, а %1 не удаётся прочитать: %2. Чтобы сохранить в %3, выберите его через Файл &gt; Сохранить как</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>Не удаётся записать в %1: имя файла с переносом строки нельзя сохранить</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Сохранение %1 было прервано; оно завершено, и в файле имя из этого сохранения</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Сохранение %1 было прервано; оно отменено, и в файле то, что было до него</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>В файле не было строки с «name=»; имя добавлено последней строкой</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>После загрузки файл изменила другая программа; эти изменения сохранены</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>Сохранено не полностью: другая программа записывала в %1 во время сохранения, поэтому файл не содержит ни одной из двух версий</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>Сохранено не полностью: другая программа записывала в %1 во время сохранения, поэтому файл не содержит ни одной из двух версий; прежнее содержимое файла оставлено в %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>её не удаётся прочитать</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>у неё есть другие имена</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>другие пользователи могут её изменять</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>она создана для другого файла</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>она неполная</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>она отсутствует</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Копия рядом с %1 оставлена без изменений, так как это, возможно, не копия этого файла: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>процесс %1 удерживает блокировку файла уже %n секунду</numerusform>
            <numerusform>процесс %1 удерживает блокировку файла уже %n секунды</numerusform>
            <numerusform>процесс %1 удерживает блокировку файла уже %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>процесс %1 (%2) удерживает блокировку файла уже %n секунду</numerusform>
            <numerusform>процесс %1 (%2) удерживает блокировку файла уже %n секунды</numerusform>
            <numerusform>процесс %1 (%2) удерживает блокировку файла уже %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>за это время его изменила другая программа</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>пока его открывали, его раз за разом заменяли</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>другая программа записывала в него во время сохранения</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>другая программа держит его открытым для записи</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>его сохранение было прервано</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>его сохранение было прервано, и ни одной из оставленных им копий нельзя доверять: %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>его сохранение было прервано, и оставленная им метка не указывает ни на одну копию этой программы: %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>его сохранение было прервано, и отменить его не удалось (%1); прежняя версия файла целиком находится в %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1; прежнее содержимое целиком находится в %2, новое — в %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1; новое содержимое целиком находится в %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>не удалось синхронизировать его папку: %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>другая программа всё ещё держит старую версию открытой для записи, и то, что она теперь туда запишет, пропадёт</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>другая программа изменила его во время сохранения</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>другая программа постоянно изменяла его во время сохранения, и байты, которые она записала в заменённую сохранением версию, потеряны (всего %1)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>не удалось подготовить содержимое</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>не удаётся определить его размер</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>не удалось скопировать флаг inode</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>его биты set-user-ID или set-group-ID были бы потеряны: этому пользователю нельзя их устанавливать</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>не удалось вернуть его биты set-user-ID или set-group-ID</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>его возможности (capabilities) были бы потеряны: этому пользователю нельзя их устанавливать</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>не все атрибуты удалось прочитать</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>не удалось задать владельца, группу или права доступа</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>новая версия уже на месте, но %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Сохранение %1 было прервано; его завершит следующее сохранение или загрузка этого файла</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>заменена строка «%1»: её ключ — не name, но это последняя строка с «name=»</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>текст не является корректным UTF-8</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>управляющий символ %1 в тексте</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>незакрытая скобка «{» в тексте</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>неизвестный тег %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>строка %1: её номер — не целое положительное число</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>строка %1: номер %2 уже занят строкой выше</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>строка %1: то же имя, что под номером %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>строка %1: в ней нет букв</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>строка %1: для неё не осталось номера; все номера до %2 уже выданы</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>все номера до %1 уже выданы запомненным именам</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>другая программа удерживает блокировку файла уже %n секунду</numerusform>
            <numerusform>другая программа удерживает блокировку файла уже %n секунды</numerusform>
            <numerusform>другая программа удерживает блокировку файла уже %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>другая программа во время сохранения подменила его своей версией, и вернуть её не удалось (%1): она сохранена в %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>оставленное сохранением рядом с ним (%1) удалить не удалось; это безвредно, и при следующей загрузке файла оно будет удалено</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>другая программа удерживает его блокировку, а сам он всё время менялся, пока его читали</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>это ссылка, а к своим файлам Hueloom никогда не обращается через ссылки</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>у него есть другие имена (жёсткие ссылки), а у собственных файлов Hueloom их быть не должно</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>он принадлежит другому пользователю, а Hueloom использует только ваши собственные файлы</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Сохранение %1 было прервано, и файл уже не такой, каким его оставил обрыв: возможно, с тех пор его записала другая программа, поэтому он оставлен как есть</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>Копия этого сохранения (%1) сохранена; при следующей загрузке файла она будет удалена</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 содержит байт NUL, которого не бывает в текстовых файлах настроек, так что, возможно, это вовсе не файл настроек: при сохранении в него запишется имя, а переводы строк будут перезаписаны</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Справка Hueloom</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>Файл справки %1 не найден. Искали здесь:
%2</translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n позиция</numerusform>
            <numerusform>%n позиции</numerusform>
            <numerusform>%n позиций</numerusform>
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
        <translation>Номер %1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>Выбранный язык будет применён после перезапуска Hueloom.</translation>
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
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>Ограничение длины в игре и имя в загруженном файле настроек</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Какую часть допустимой длины имени занимает предпросмотр</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>Буквы предпросмотра, которые игра показывает иначе</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Откройте файл настроек, чтобы увидеть имя в нём</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>При сохранении имя добавится последней строкой файла</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Имя пустое</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Файл настроек не загружен</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>В %1 нет строки с именем</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>Занято позиций: %1 из %2</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>смена цвета занимает одну позицию</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>в игре %1 выглядит как %2</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>%1 нельзя записать: игра покажет %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n символ не вошёл</numerusform>
            <numerusform>%n символа не вошли</numerusform>
            <numerusform>%n символов не вошли</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Отмечено букв: %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>Эти буквы предпросмотра игра показывает иначе:</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>Будет сохранена %n буква</numerusform>
            <numerusform>Будут сохранены %n буквы</numerusform>
            <numerusform>Будет сохранено %n букв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n не войдёт</numerusform>
            <numerusform>%n не войдут</numerusform>
            <numerusform>%n не войдут</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was deleted; Save creates it again</source>
        <translation>Файл удалён; «Сохранить» создаст его заново</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Файл %1 удалён</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Запомненные имена</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Запомненные имена</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Запомненных имён пока нет. Чтобы запомнить имя из поля ввода, выберите Имена &gt; Запомнить это имя (%1).</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Строки, которые не удаётся прочитать</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>Запомненные и&amp;мена:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Использовать</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Помещает имя в поле ввода (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Удаляет имя из запомненных (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Перемещает имя вверх по списку (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Перемещает имя вниз по списку (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Отменяет последнее удаление или перемещение (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Эти строки файла %1 не содержат имени, которое Hueloom может прочитать. Они остаются в файле как есть:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © разработчики Hueloom</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Редактор имени</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Всё для составления имени</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Рамка информационного блока</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Обрамляет информационный блок</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Рамка списка символов</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Обрамляет список символов</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Рамка кнопок цвета</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Обрамляет пять кнопок цвета</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Рамка кнопки «Добавить символ»</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Обрамляет кнопку «Добавить символ»</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Заголовок поля имени</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Введите имя здесь</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Добавить выбранный символ к имени выше.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Добавить символ</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Сделать выделенный текст чёрным</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Сделать выделенный текст серым</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Сделать выделенный текст красным</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Сделать выделенный текст жёлтым</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Сделать выделенный текст белым</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Заголовок поля предпросмотра</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>Как это будет в игре</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Введите здесь имя; выделите его часть и выберите цвет</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Введите имя здесь</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Выбранный символ</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>Символ, который кнопка «Добавить символ» вставит в имя</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>Как имя будет выглядеть в игре; команда «Сохранить» записывает то, что здесь</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>Так это будет выглядеть в игре</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>О Hueloom и о том, как с нами связаться</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Напишите нам, как улучшить программу.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>Hueloom раскрашивает ваше имя игрока для игры.
Введите имя в поле слева, выделите его часть
и нажмите на цвет; буквы с диакритикой — в списке.
Поле справа показывает имя так, как его покажет игра,
а Файл &gt; Сохранить запишет его в файл настроек.
Прочие строки не меняются; концы строк станут CR LF.

Пишите нам, как сделать программу лучше.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Выбранный пункт</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>Последний выбранный пункт списка символов</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Специальные символы</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Выберите символы, которые хотите добавить к имени; Enter добавляет выбранный</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Выберите символы, которые хотите добавить к имени.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>На&amp;стройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>&amp;Изменить текущее имя</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>&amp;Копировать имя</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Сменить файл настроек игры</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Язык…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Содержание справки</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Выберите файл настроек игры</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Редактор имени Hueloom — %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>Использовать &amp;буквы игры</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>Имя записывается в последнюю строку с «name=», а ключ этой строки — не name:

%1

Заменить эту строку именем?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>Имя записывается в последнюю строку с «name=», хотя её ключ — не name. Сохранение заменит эту строку:

%1

Эта строка с ключом name останется как есть:

%2

Заменить именем первую из показанных строк?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Нет символа</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>Игра вернула прежнее имя: закройте игру, затем сохраните ещё раз.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Имена</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Копировать как &amp;текст</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>Вставить как &amp;имя</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>&amp;Запомнить это имя</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>&amp;Все запомненные имена…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Импорт…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Нечего запоминать: команда «Сохранить» не записала бы ни одной буквы</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Запомнено под номером %1</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Уже запомнено под номером %1</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>Не удаётся прочитать запомненные имена</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Запомненных имён пока нет</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Импорт имён</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>Импортировано %n имя из %1.</numerusform>
            <numerusform>Импортировано %n имени из %1.</numerusform>
            <numerusform>Импортировано %n имён из %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n имя уже было запомнено или не содержит букв, которые записывает игра.</numerusform>
            <numerusform>%n имени уже были запомнены или не содержат букв, которые записывает игра.</numerusform>
            <numerusform>%n имён уже были запомнены или не содержат букв, которые записывает игра.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n строку не удалось прочитать как имя:</numerusform>
            <numerusform>%n строки не удалось прочитать как имя:</numerusform>
            <numerusform>%n строк не удалось прочитать как имя:</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Экспорт имён</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Запомненные имена.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>Экспортировано %n имя в %1</numerusform>
            <numerusform>Экспортировано %n имени в %1</numerusform>
            <numerusform>Экспортировано %n имён в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>в буфере обмена нет текста</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>Не удалось вставить как имя: %1.

Чтобы вставить текст как есть, используйте «Вставить» (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Не запомнено: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>Ничего не импортировано: в файле больше новых имён, чем осталось номеров для запомненных имён (последний — %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в файл %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>Файл настроек не открыт: выберите его командой Файл &gt; Открыть (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>Всё равно сохранить имя в этот файл?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>Файл %1 был удалён и создан заново</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>&amp;Возвращать моё имя в файл</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Чтобы ваше имя записывалось снова каждый раз, когда игра возвращает другое, включите Настройки &gt; Возвращать моё имя в файл.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Имя не записано снова: файл был занят другой программой</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>Игра вернула «%1». Имя не записано снова: имя в окне изменилось после сохранения</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>Имя возвращали трижды за минуту: другая программа записывает туда своё имя. Hueloom снова запишет ваше только после сохранения</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>Не удалось снова записать ваше имя: %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Ваше имя снова записано в %1; игра записала «%2»</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Показать этот текст и выйти.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Составьте цветное имя игрока и сохраните его в файл настроек игры. ФАЙЛ
открывается так же, как через Файл &gt; Открыть: Hueloom запоминает его в
Hueloom.INI, и команда «Сохранить» записывает в него. Без ФАЙЛА окно
загружает запомненный файл или при первом запуске просит его выбрать.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>Файл настроек игры.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Можно открыть только один ФАЙЛ, а указан %n файл.</numerusform>
            <numerusform>Можно открыть только один ФАЙЛ, а указано %n файла.</numerusform>
            <numerusform>Можно открыть только один ФАЙЛ, а указано %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (см. --help)</translation>
    </message>
</context>
</TS>
