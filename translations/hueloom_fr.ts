<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : trop volumineux</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>Impossible de créer le fichier %1 : un autre programme l&apos;a modifié sans cesse pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>Non enregistré : aucun fichier de configuration n&apos;est ouvert, et enregistrer remplacerait tout le contenu de %1 par le nom seul. Ouvrez d&apos;abord le fichier de configuration du jeu avec Fichier &gt; Ouvrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>Non enregistré : la commande Enregistrer écrit dans %1, mais la configuration que vous enregistrez vient de %2 et remplacerait celle de %1. Pour enregistrer dans %2, choisissez-le avec Fichier &gt; Enregistrer sous</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>Non enregistré : la commande Enregistrer écrit dans %1, mais la configuration que vous enregistrez vient de %2 et remplacerait celle de %1. Pour que la commande Enregistrer écrive dans un fichier, ouvrez-le avec Fichier &gt; Ouvrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>Non enregistré : la commande Enregistrer écrit dans le fichier que nomme %1, et %1 n&apos;en nomme aucun. Pour enregistrer dans %2, choisissez-le avec Fichier &gt; Enregistrer sous</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>Non enregistré : la commande Enregistrer écrit dans le fichier que nomme %1, et %1 est illisible : %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>Non enregistré : la commande Enregistrer écrit dans le fichier que nomme %1, et %1 est illisible : %2. Pour enregistrer dans %3, choisissez-le avec Fichier &gt; Enregistrer sous</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>Impossible d&apos;écrire dans %1 : un nom de fichier contenant un saut de ligne ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Un enregistrement de %1 a été interrompu avant la fin ; il a été terminé, et le fichier contient le nom de cet enregistrement</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Un enregistrement de %1 a été interrompu avant la fin ; il a été annulé, et le fichier contient ce qu&apos;il contenait avant</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>Le fichier n&apos;avait pas de ligne « name= » ; le nom a été ajouté en dernière ligne</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>Le fichier a été modifié par un autre programme depuis son chargement ; ces modifications ont été conservées</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>Enregistrement incomplet : un autre programme a écrit dans %1 pendant l’enregistrement, le fichier ne contient donc aucune des deux versions</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>Enregistrement incomplet : un autre programme a écrit dans %1 pendant l’enregistrement, le fichier ne contient donc aucune des deux versions ; son contenu d’avant l’enregistrement est conservé dans %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>elle est illisible</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>elle porte d’autres noms</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>d’autres utilisateurs peuvent la modifier</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>elle appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>elle a été créée pour un autre fichier</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>elle est incomplète</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>elle est absente</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Une copie à côté de %1 a été laissée telle quelle, car ce n’est peut-être pas une copie de ce fichier : %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>le processus %1 garde le fichier verrouillé depuis %n seconde</numerusform>
            <numerusform>le processus %1 garde le fichier verrouillé depuis %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>le processus %1 (%2) garde le fichier verrouillé depuis %n seconde</numerusform>
            <numerusform>le processus %1 (%2) garde le fichier verrouillé depuis %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>un autre programme l&apos;a modifié entre-temps</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>il a été remplacé sans cesse pendant son ouverture</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>un autre programme y a écrit pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>un autre programme le garde ouvert en écriture</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>un enregistrement du fichier a été interrompu</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>un enregistrement du fichier a été interrompu, et aucune des copies qu&apos;il a gardées n&apos;est fiable : %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>un enregistrement du fichier a été interrompu, et la marque qu&apos;il a laissée ne désigne aucune copie de ce programme : %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>un enregistrement du fichier a été interrompu et n&apos;a pas pu être annulé (%1) ; son ancienne version est intacte dans %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1 ; l&apos;ancien contenu est intact dans %2, le nouveau dans %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1 ; le nouveau contenu est intact dans %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>son dossier n&apos;a pas pu être synchronisé : %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>un autre programme garde encore l&apos;ancienne version ouverte en écriture, et ce qu&apos;il y écrit désormais est perdu</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>un autre programme l&apos;a modifié pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>un autre programme l&apos;a modifié sans cesse pendant l&apos;enregistrement, et les octets qu&apos;il a écrits dans une version remplacée par l&apos;enregistrement sont perdus (%1 au total)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>le contenu n&apos;a pas pu être produit</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>impossible de déterminer sa taille</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>un indicateur d&apos;inode n&apos;a pas pu être copié</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>ses bits set-user-ID ou set-group-ID seraient perdus : cet utilisateur n&apos;a pas le droit de les définir</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>ses bits set-user-ID ou set-group-ID n&apos;ont pas pu être rétablis</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>ses capacités de fichier seraient perdues : cet utilisateur n&apos;a pas le droit de les définir</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>certains attributs n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>le propriétaire, le groupe ou les droits d&apos;accès n&apos;ont pas pu être attribués</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>la nouvelle version est en place, mais %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Un enregistrement de %1 a été interrompu avant la fin ; le prochain enregistrement ou chargement du fichier le terminera</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>la ligne « %1 » a été remplacée : sa clé n&apos;est pas name, mais c&apos;est la dernière ligne qui contient « name= »</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>caractère de contrôle %1 dans le texte</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>accolade « { » non fermée dans le texte</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>balise inconnue %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>ligne %1 : son numéro n&apos;est pas un entier à partir de 1</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>ligne %1 : une ligne précédente a déjà son numéro, %2</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>ligne %1 : le même nom que le numéro %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>ligne %1 : elle ne contient aucune lettre</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>ligne %1 : plus aucun numéro n&apos;est libre pour elle ; tous les numéros jusqu&apos;à %2 ont été attribués</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>tous les numéros jusqu&apos;à %1 ont déjà été attribués à des noms gardés</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>un autre programme garde le fichier verrouillé depuis %n seconde</numerusform>
            <numerusform>un autre programme garde le fichier verrouillé depuis %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>un autre programme a mis sa propre version à sa place pendant l’enregistrement, et elle n’a pas pu être remise (%1) : elle est conservée dans %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>ce que l’enregistrement a laissé à côté, %1, n’a pas pu être supprimé ; c’est sans danger, et le prochain chargement du fichier le supprimera</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>un autre programme le garde verrouillé, et il n’a cessé de changer pendant sa lecture</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>c’est un lien, et Hueloom n’accède jamais à ses propres fichiers par un lien</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>il a d’autres noms (liens physiques), et les fichiers de Hueloom ne doivent en avoir aucun</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>il appartient à un autre utilisateur, et Hueloom n’utilise que vos propres fichiers</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Un enregistrement de %1 a été interrompu avant la fin, et le fichier n’est plus tel que l’interruption l’a laissé : un autre programme l’a peut-être écrit depuis, il a donc été laissé tel quel</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>La copie de cet enregistrement, %1, est conservée ; le prochain chargement du fichier la supprimera</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 contient un octet NUL, ce qu&apos;aucun fichier de configuration texte ne contient : ce n&apos;est peut-être pas un fichier de configuration. L&apos;enregistrement y écrit le nom et réécrit ses sauts de ligne</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Aide de Hueloom</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>Le guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>Impossible de trouver le fichier d&apos;aide %1. Emplacements essayés :
%2</translation>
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
        <translation>Numéro %1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>La langue choisie s&apos;appliquera au prochain démarrage.</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>La limite de longueur du jeu et le nom que contient le fichier de configuration chargé</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Quelle part de la limite du nom l&apos;aperçu occupe</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>Les lettres de l&apos;aperçu que le jeu affiche autrement</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Ouvrez un fichier de configuration pour voir le nom qu&apos;il contient</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>L&apos;enregistrement ajoutera le nom en dernière ligne du fichier</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>Le nom est vide</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Aucun fichier de configuration chargé</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>%1 n&apos;a pas de ligne de nom</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>Places utilisées : %1 sur %2</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>un changement de couleur prend une place</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>%1 s&apos;affiche comme %2 dans le jeu</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>%1 ne peut pas être écrit : le jeu affiche %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n caractère omis</numerusform>
            <numerusform>%n caractères omis</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Lettres marquées : %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>Le jeu affiche autrement ces lettres de l&apos;aperçu :</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>%n lettre sera enregistrée</numerusform>
            <numerusform>%n lettres seront enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n omise</numerusform>
            <numerusform>%n omises</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was deleted; Save creates it again</source>
        <translation>Le fichier a été supprimé ; Enregistrer le recrée</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 a été supprimé</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Noms mémorisés</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Noms mémorisés</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Aucun nom mémorisé pour l&apos;instant. Utilisez Noms &gt; Mémoriser ce nom (%1) pour mémoriser le nom de la zone de saisie.</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Lignes illisibles</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>&amp;Noms mémorisés :</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Enlever</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Place le nom dans la zone de saisie (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Enlève le nom de la liste des noms mémorisés (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Monte le nom dans la liste (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Descend le nom dans la liste (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Annule le dernier retrait ou déplacement (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Ces lignes de %1 ne contiennent aucun nom que Hueloom sache lire. Elles restent telles quelles dans le fichier :</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © les développeurs de Hueloom</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Éditeur de nom</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Tout pour composer le nom</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Cadre de l&apos;avis</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Encadre l&apos;avis</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Cadre de la liste de caractères</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Encadre la liste de caractères</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Cadre des boutons de couleur</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Encadre les cinq boutons de couleur</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Cadre du bouton « Ajouter le caractère »</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Encadre le bouton « Ajouter le caractère »</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Titre de la zone du nom</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Entrez votre nom ici</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Ajoute le caractère choisi au nom ci-dessus.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Ajouter le caractère</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Mettre le texte sélectionné en noir</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Mettre le texte sélectionné en gris</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Mettre le texte sélectionné en rouge</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Mettre le texte sélectionné en jaune</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Mettre le texte sélectionné en blanc</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Titre de la zone d&apos;aperçu</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>Ce que le jeu affichera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Tapez votre nom ici ; sélectionnez-en une partie et choisissez une couleur</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Tapez votre nom ici</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Caractère choisi</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>Le caractère que le bouton « Ajouter le caractère » insère dans le nom</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>Le nom tel que le jeu l&apos;affichera ; la commande Enregistrer écrit ce qu&apos;il contient</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>Voici ce que le jeu affichera</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>À propos de Hueloom, et comment nous joindre</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Écrivez-nous pour améliorer le logiciel.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>Hueloom colore votre nom de joueur pour le jeu.
Tapez le nom à gauche, sélectionnez-en une partie et
cliquez sur une couleur ; les lettres accentuées sont
dans la liste. La zone de droite montre ce que le jeu
affichera ; Fichier &gt; Enregistrer l&apos;écrit dans sa configuration.
Les autres lignes restent ; les fins de ligne passent en CR LF.

Écrivez-nous vos idées pour améliorer le logiciel.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Élément choisi</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>Le dernier élément choisi dans la liste de caractères</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Choisissez les caractères à ajouter à votre nom ; Entrée ajoute celui qui est choisi</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Choisissez les caractères à ajouter à votre nom.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>&amp;Modifier le nom actuel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>&amp;Copier le nom</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Changer de fichier de configuration du jeu</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Langue…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Choisir le fichier de configuration du jeu</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Éditeur de nom Hueloom – %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>Utiliser les &amp;lettres du jeu</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>Le nom va dans la dernière ligne qui contient « name= », et la clé de cette ligne n&apos;est pas name :

%1

Remplacer cette ligne par le nom ?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>Le nom va dans la dernière ligne qui contient « name= », bien que sa clé ne soit pas name. La commande Enregistrer remplace cette ligne :

%1

Cette ligne, dont la clé est name, reste telle quelle :

%2

Remplacer par le nom la première ligne affichée ?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Aucun caractère</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>Le jeu a remis l&apos;ancien nom : fermez le jeu, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copier comme &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>Coller comme &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>&amp;Mémoriser ce nom</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>&amp;Noms mémorisés…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Rien à mémoriser : Enregistrer n&apos;écrirait aucune lettre</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Mémorisé sous le numéro %1</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Déjà mémorisé sous le numéro %1</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>Impossible de lire les noms mémorisés</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Aucun nom mémorisé pour l&apos;instant</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importer des noms</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>%n nom importé depuis %1.</numerusform>
            <numerusform>%n noms importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n nom était déjà mémorisé ou ne contient aucune lettre que le jeu écrive.</numerusform>
            <numerusform>%n noms étaient déjà mémorisés ou ne contiennent aucune lettre que le jeu écrive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être lue comme un nom :</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être lues comme des noms :</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Noms mémorisés.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>%n nom exporté vers %1</numerusform>
            <numerusform>%n noms exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>Impossible de coller comme nom : %1.

Pour coller le texte tel quel, utilisez Coller (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Non gardé : %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>Rien n&apos;a été importé : le fichier contient plus de nouveaux noms qu&apos;il ne reste de numéros pour les noms gardés (le dernier est %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>Aucun fichier de configuration ouvert : choisissez-en un avec Fichier &gt; Ouvrir (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>Y enregistrer le nom malgré tout ?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>%1 avait été supprimé : il a été recréé</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>&amp;Maintenir mon nom dans le fichier</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Pour que votre nom soit réécrit chaque fois que le jeu en remet un autre, activez Préférences &gt; Maintenir mon nom dans le fichier.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Votre nom n&apos;a pas été réécrit : un autre programme occupait le fichier</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>Le jeu a remis « %1 ». Rien n&apos;a été réécrit : le nom dans la fenêtre a changé depuis l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>Le nom a été remis trois fois en une minute ; un autre programme y écrit son propre nom. Hueloom ne réécrira le vôtre qu&apos;après le prochain enregistrement</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>Votre nom n&apos;a pas pu être réécrit : %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Votre nom a été réécrit à %1 ; le jeu avait écrit « %2 »</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Affiche ce texte et quitte.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Composez un nom de joueur en couleurs et enregistrez-le dans le fichier de
configuration du jeu. FICHIER est ouvert comme avec Fichier &gt; Ouvrir :
Hueloom le retient dans Hueloom.INI, et la commande Enregistrer y écrit.
Sans FICHIER, la fenêtre charge le fichier retenu, ou en demande un au
premier démarrage.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>Le fichier de configuration du jeu.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>On ne peut ouvrir qu&apos;un seul FICHIER, pas %n.</numerusform>
            <numerusform>On ne peut ouvrir qu&apos;un seul FICHIER, pas %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (essayez --help)</translation>
    </message>
</context>
</TS>
