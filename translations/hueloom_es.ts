<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>No se puede abrir el archivo %1: demasiado grande</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>No se puede crear el archivo %1: otro programa lo modificó una y otra vez mientras se guardaba</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>No se guardó: no hay ningún archivo de configuración abierto, y guardar reemplazaría todo el contenido de %1 solo por el nombre. Abra primero el archivo de configuración del juego con Archivo &gt; Abrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>No se guardó: el comando Guardar escribe en %1, pero la configuración que guarda viene de %2 y reemplazaría la de %1. Para guardar en %2, elíjalo con Archivo &gt; Guardar como</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>No se guardó: el comando Guardar escribe en %1, pero la configuración que guarda viene de %2 y reemplazaría la de %1. Para que el comando Guardar escriba en un archivo, ábralo con Archivo &gt; Abrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>No se guardó: el comando Guardar escribe en el archivo que indica %1, y %1 no indica ninguno. Para guardar en %2, elíjalo con Archivo &gt; Guardar como</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>No se guardó: el comando Guardar escribe en el archivo que indica %1, y %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>No se guardó: el comando Guardar escribe en el archivo que indica %1, y %1 no se puede leer: %2. Para guardar en %3, elíjalo con Archivo &gt; Guardar como</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>No se puede escribir en %1: no se puede guardar un nombre de archivo con un salto de línea</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Un guardado de %1 se interrumpió antes de terminar; se ha completado, y el archivo contiene el nombre de ese guardado</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Un guardado de %1 se interrumpió antes de terminar; se ha deshecho, y el archivo contiene lo que contenía antes</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>El archivo no tenía ninguna línea con «name=»; el nombre se añadió como última línea</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>Otro programa modificó el archivo desde que se cargó; esos cambios se conservaron</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>No se guardó por completo: otro programa escribió en %1 mientras se guardaba, así que no contiene ninguna de las dos versiones</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>No se guardó por completo: otro programa escribió en %1 mientras se guardaba, así que no contiene ninguna de las dos versiones; lo que contenía antes de guardar se conserva en %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>tiene otros nombres</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>otros usuarios pueden modificarla</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>se creó para otro archivo</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Se dejó sin tocar una copia junto a %1, porque puede que no sea una copia de este archivo: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>el proceso %1 lo mantiene bloqueado desde hace %n segundo</numerusform>
            <numerusform>el proceso %1 lo mantiene bloqueado desde hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>el proceso %1 (%2) lo mantiene bloqueado desde hace %n segundo</numerusform>
            <numerusform>el proceso %1 (%2) lo mantiene bloqueado desde hace %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>otro programa lo modificó mientras tanto</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>se reemplazó una y otra vez mientras se abría</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>otro programa escribió en él mientras se guardaba</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>otro programa lo mantiene abierto para escritura</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>un guardado del archivo se interrumpió</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>un guardado del archivo se interrumpió, y no se puede confiar en ninguna de las copias que dejó: %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>un guardado del archivo se interrumpió, y la marca que dejó no indica ninguna copia de este programa: %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>un guardado del archivo se interrumpió y no se pudo deshacer (%1); su versión anterior está completa en %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1; el contenido anterior está completo en %2, y el nuevo, en %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1; el contenido nuevo está completo en %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>no se pudo sincronizar su carpeta: %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>otro programa aún tiene abierta para escritura la versión anterior, y lo que escriba ahora en ella se pierde</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>otro programa lo modificó mientras se guardaba</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>otro programa lo modificó una y otra vez mientras se guardaba, y los bytes que escribió en una versión que el guardado reemplazó se perdieron (%1 en total)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>no se pudo generar el contenido</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>no se puede determinar su tamaño</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>no se pudo copiar un indicador del inodo</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>sus bits set-user-ID o set-group-ID se perderían: este usuario no puede establecerlos</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>no se pudieron restaurar sus bits set-user-ID o set-group-ID</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>sus capacidades de archivo se perderían: este usuario no puede establecerlas</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>no se pudieron leer todos los atributos</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>no se pudieron asignar el propietario, el grupo o los permisos</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>la nueva versión ya está en su lugar, pero %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Un guardado de %1 se interrumpió antes de terminar; lo completará el próximo guardado o la próxima carga del archivo</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>se reemplazó la línea «%1»: su clave no es name, pero es la última línea que contiene «name=»</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>carácter de control %1 en el texto</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>llave «{» sin cerrar en el texto</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>etiqueta desconocida %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>línea %1: su número no es un entero a partir de 1</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>línea %1: una línea anterior ya tiene su número, %2</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>línea %1: el mismo nombre que el número %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>línea %1: no contiene ninguna letra</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>línea %1: no queda ningún número para ella; ya se asignaron todos los números hasta %2</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>ya se asignaron todos los números hasta %1 a nombres conservados</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>otro programa lo mantiene bloqueado desde hace %n segundo</numerusform>
            <numerusform>otro programa lo mantiene bloqueado desde hace %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>otro programa puso su propia versión en su lugar durante el guardado y no se pudo restituir (%1): se conserva en %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>lo que el guardado dejó a su lado, %1, no se pudo eliminar; es inofensivo, y la próxima carga del archivo lo eliminará</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>otro programa lo mantiene bloqueado, y no dejó de cambiar mientras se leía</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>es un enlace, y Hueloom nunca accede a sus propios archivos a través de uno</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>tiene otros nombres (enlaces duros), y los archivos propios de Hueloom no deben tener ninguno</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>pertenece a otro usuario, y Hueloom solo usa sus propios archivos</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Un guardado de %1 se interrumpió antes de terminar, y el archivo ya no está como lo dejó la interrupción: puede que otro programa lo haya escrito desde entonces, así que se dejó como está</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>La copia de ese guardado, %1, se conserva; la próxima carga del archivo la eliminará</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 contiene un byte NUL, algo que no tiene ningún archivo de configuración de texto, así que puede que no sea un archivo de configuración: al guardar se escribe el nombre en él y se reescriben sus saltos de línea</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Ayuda de Hueloom</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>La guía de uso</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>No se encuentra el archivo de ayuda %1. Se buscó en:
%2</translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n posición</numerusform>
            <numerusform>%n posiciones</numerusform>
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
        <translation>Número %1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>El idioma elegido se aplicará cuando Hueloom se reinicie.</translation>
    </message>
</context>
<context>
    <name>NameStatusBar</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>El límite de longitud del juego y el nombre que contiene el archivo de configuración cargado</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Qué parte del límite del nombre ocupa la vista previa</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>Las letras de la vista previa que el juego muestra de otra forma</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Abra un archivo de configuración para ver el nombre que contiene</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>Al guardar, el nombre se añade como última línea del archivo</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>El nombre está vacío</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Ningún archivo de configuración cargado</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>%1 no tiene línea de nombre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>Posiciones usadas: %1 de %2</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>un cambio de color ocupa una posición</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>%1 se ve como %2 en el juego</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>%1 no se puede escribir: el juego muestra %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n carácter omitido</numerusform>
            <numerusform>%n caracteres omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Letras marcadas: %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>El juego muestra de otra forma estas letras de la vista previa:</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>Se guardará %n letra</numerusform>
            <numerusform>Se guardarán %n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was deleted; Save creates it again</source>
        <translation>El archivo se eliminó; Guardar lo vuelve a crear</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Se eliminó %1</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Nombres conservados</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Nombres conservados</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Aún no hay nombres conservados. Use Nombres &gt; Conservar este nombre (%1) para conservar el nombre del cuadro de entrada.</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Líneas que no se pueden leer</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>&amp;Nombres conservados:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Pone el nombre en el cuadro de entrada (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Elimina el nombre de la lista de nombres conservados (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Sube el nombre en la lista (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Baja el nombre en la lista (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Deshace la última eliminación o el último cambio de lugar (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Estas líneas de %1 no contienen ningún nombre que Hueloom pueda leer. Se quedan tal cual en el archivo:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © los desarrolladores de Hueloom</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Editor de nombre</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Todo para componer el nombre</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Marco del aviso</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Enmarca el aviso</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Marco de la lista de caracteres</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Enmarca la lista de caracteres</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Marco de los botones de color</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Enmarca los cinco botones de color</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Marco del botón «Añadir carácter»</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Enmarca el botón «Añadir carácter»</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Título del cuadro del nombre</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Añade el carácter elegido al nombre de arriba.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Añadir carácter</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Poner el texto seleccionado en negro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Poner el texto seleccionado en gris</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Poner el texto seleccionado en rojo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Poner el texto seleccionado en amarillo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Poner el texto seleccionado en blanco</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Título del cuadro de vista previa</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>Así se verá en el juego</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Escriba aquí su nombre; seleccione una parte y elija un color</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Escriba su nombre aquí</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Carácter elegido</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>El carácter que el botón «Añadir carácter» pone en el nombre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>Cómo se verá el nombre en el juego; el comando Guardar escribe lo que contiene</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>Así se verá en el juego</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>Acerca de Hueloom y cómo contactarnos</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Escríbanos para mejorar el programa.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>Hueloom colorea su nombre de jugador para el juego.
Escriba el nombre a la izquierda, seleccione una parte
y haga clic en un color; la lista tiene letras acentuadas.
El cuadro de la derecha muestra cómo se verá en el juego,
y Archivo &gt; Guardar lo escribe en su configuración.
Las demás líneas no cambian; los saltos pasan a CR LF.

Escríbanos con ideas para mejorar el programa.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Elemento elegido</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>El último elemento elegido de la lista de caracteres</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caracteres especiales</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Elija los caracteres que quiere añadir a su nombre; Intro añade el elegido</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Elija los caracteres que quiere añadir a su nombre.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>Editar el nombre ac&amp;tual</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>&amp;Copiar nombre</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Cambiar el archivo de configuración del juego</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Idioma…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Elija el archivo de configuración del juego</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Editor de nombre Hueloom – %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>Usar las &amp;letras del juego</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>El nombre va en la última línea que contiene «name=», y la clave de esa línea no es name:

%1

¿Reemplazar esta línea por el nombre?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>El nombre va en la última línea que contiene «name=», aunque su clave no es name. El comando Guardar reemplaza esta línea:

%1

Esta línea, cuya clave es name, se queda como está:

%2

¿Reemplazar por el nombre la primera línea mostrada?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Ningún carácter</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>El juego ha vuelto a poner el nombre anterior: cierre el juego y luego guarde de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>&amp;Pegar como nombre</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>&amp;Conservar este nombre</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>&amp;Nombres conservados…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Nada que conservar: Guardar no escribiría ninguna letra</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Añadido a la lista con el número %1</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Ya está en la lista con el número %1</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>No se pueden leer los nombres conservados</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Aún no hay nombres conservados</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importar nombres</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>Se importó %n nombre desde %1.</numerusform>
            <numerusform>Se importaron %n nombres desde %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n nombre ya estaba conservado o no contiene letras que el juego escriba.</numerusform>
            <numerusform>%n nombres ya estaban conservados o no contienen letras que el juego escriba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n línea no se pudo leer como nombre:</numerusform>
            <numerusform>%n líneas no se pudieron leer como nombres:</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Nombres conservados.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>Se exportó %n nombre a %1</numerusform>
            <numerusform>Se exportaron %n nombres a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>el portapapeles no contiene texto</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>No se pudo pegar como nombre: %1.

Para pegar el texto tal cual, use Pegar (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>No se conservó: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>No se importó nada: el archivo tiene más nombres nuevos que números libres para nombres conservados (el último es %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>No hay ningún archivo de configuración abierto: elija uno con Archivo &gt; Abrir (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>¿Guardar el nombre en él de todos modos?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>%1 se había eliminado: se ha vuelto a crear</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>&amp;Mantener mi nombre en el archivo</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Para que su nombre se vuelva a escribir cada vez que el juego ponga otro, active Preferencias &gt; Mantener mi nombre en el archivo.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Su nombre no se volvió a escribir: otro programa mantenía ocupado el archivo</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>El juego volvió a poner «%1». No se volvió a escribir: el nombre de la ventana cambió desde que se guardó</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>El nombre se cambió tres veces en un minuto; otro programa escribe allí su propio nombre. Hueloom no volverá a escribir el suyo hasta que guarde</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>No se pudo volver a escribir su nombre: %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Su nombre se volvió a escribir a las %1; el juego había escrito «%2»</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Muestra este texto y sale.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Componga un nombre de jugador en colores y guárdelo en el archivo de
configuración del juego. ARCHIVO se abre como con Archivo &gt; Abrir: Hueloom
lo recuerda en Hueloom.INI, y el comando Guardar escribe en él. Sin ARCHIVO,
la ventana carga el archivo recordado, o pide uno la primera vez que se inicia.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>El archivo de configuración del juego.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Solo se puede abrir un ARCHIVO, no %n.</numerusform>
            <numerusform>Solo se puede abrir un ARCHIVO, no %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (pruebe con --help)</translation>
    </message>
</context>
</TS>
