<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileMessages</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não foi possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Não foi possível abrir o arquivo %1: grande demais</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Não foi possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: another program kept changing it while it was saved</source>
        <translation>Não foi possível criar o arquivo %1: outro programa o alterou repetidamente enquanto era salvo</translation>
    </message>
    <message>
        <source>Not saved: no settings file is open, and saving would replace everything in %1 with the name alone. Open the game&apos;s settings file with File &gt; Open first</source>
        <translation>Não foi salvo: nenhum arquivo de configuração está aberto, e salvar substituiria todo o conteúdo de %1 apenas pelo nome. Abra primeiro o arquivo de configuração do jogo com Arquivo &gt; Abrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To save into %2, choose it with File &gt; Save As</source>
        <translation>Não foi salvo: o comando Salvar grava em %1, mas a configuração que você está salvando vem de %2 e substituiria a de %1. Para salvar em %2, escolha-o com Arquivo &gt; Salvar como</translation>
    </message>
    <message>
        <source>Not saved: Save writes to %1, but the settings you are saving come from %2, and they would replace those of %1. To make Save write to a file, open that file with File &gt; Open</source>
        <translation>Não foi salvo: o comando Salvar grava em %1, mas a configuração que você está salvando vem de %2 e substituiria a de %1. Para que o comando Salvar grave em um arquivo, abra-o com Arquivo &gt; Abrir</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose it with File &gt; Save As</source>
        <translation>Não foi salvo: o comando Salvar grava no arquivo indicado em %1, e %1 não indica nenhum. Para salvar em %2, escolha-o com Arquivo &gt; Salvar como</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2</source>
        <translation>Não foi salvo: o comando Salvar grava no arquivo indicado em %1, e %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, choose it with File &gt; Save As</source>
        <translation>Não foi salvo: o comando Salvar grava no arquivo indicado em %1, e %1 não pode ser lido: %2. Para salvar em %3, escolha-o com Arquivo &gt; Salvar como</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não foi possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: a file name with a line break cannot be stored</source>
        <translation>Não foi possível gravar em %1: um nome de arquivo com quebra de linha não pode ser salvo</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been finished, and the file holds that save&apos;s name</source>
        <translation>Um salvamento de %1 foi interrompido antes do fim; ele foi concluído, e o arquivo contém o nome desse salvamento</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; it has been undone, and the file holds what it held before</source>
        <translation>Um salvamento de %1 foi interrompido antes do fim; ele foi desfeito, e o arquivo contém o que continha antes</translation>
    </message>
    <message>
        <source>The file had no line with &quot;name=&quot;; the name was added as its last line</source>
        <translation>O arquivo não tinha linha com &quot;name=&quot;; o nome foi adicionado como última linha</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was loaded; those changes were kept</source>
        <translation>O arquivo foi alterado por outro programa desde que foi carregado; essas alterações foram mantidas</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version</source>
        <translation>Não foi salvo por inteiro: outro programa gravou em %1 durante o salvamento, então o arquivo não contém nenhuma das duas versões</translation>
    </message>
    <message>
        <source>Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; what it held before the save is kept in %2</source>
        <translation>Não foi salvo por inteiro: outro programa gravou em %1 durante o salvamento, então o arquivo não contém nenhuma das duas versões; o que ele continha antes de salvar foi mantido em %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não pode ser lida</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>tem outros nomes</translation>
    </message>
    <message>
        <source>other users may change it</source>
        <translation>outros usuários podem alterá-la</translation>
    </message>
    <message>
        <source>another user owns it</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>it was made for another file</source>
        <translation>foi criada para outro arquivo</translation>
    </message>
    <message>
        <source>it is not whole</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>ela não existe</translation>
    </message>
    <message>
        <source>A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)</source>
        <translation>Uma cópia ao lado de %1 foi deixada como está, pois talvez não seja uma cópia deste arquivo: %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>process %1 has held its lock for %n seconds</source>
        <translation>
            <numerusform>o processo %1 mantém o arquivo bloqueado há %n segundo</numerusform>
            <numerusform>o processo %1 mantém o arquivo bloqueado há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>process %1 (%2) has held its lock for %n seconds</source>
        <translation>
            <numerusform>o processo %1 (%2) mantém o arquivo bloqueado há %n segundo</numerusform>
            <numerusform>o processo %1 (%2) mantém o arquivo bloqueado há %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>outro programa o alterou nesse meio-tempo</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was opened</source>
        <translation>ele foi substituído repetidamente enquanto era aberto</translation>
    </message>
    <message>
        <source>another program wrote into it while it was saved</source>
        <translation>outro programa gravou nele durante o salvamento</translation>
    </message>
    <message>
        <source>another program keeps it open for writing</source>
        <translation>outro programa o mantém aberto para gravação</translation>
    </message>
    <message>
        <source>a save of it was cut off</source>
        <translation>um salvamento do arquivo foi interrompido</translation>
    </message>
    <message>
        <source>a save of it was cut off, and no copy it kept can be trusted: %1 (%2), %3 (%4)</source>
        <translation>um salvamento do arquivo foi interrompido, e nenhuma das cópias que ele manteve é confiável: %1 (%2), %3 (%4)</translation>
    </message>
    <message>
        <source>a save of it was cut off, and the mark it left names no copies of ours: %1</source>
        <translation>um salvamento do arquivo foi interrompido, e a marca que ele deixou não indica nenhuma cópia deste programa: %1</translation>
    </message>
    <message>
        <source>a save of it was cut off and could not be undone (%1); its old version is whole in %2</source>
        <translation>um salvamento do arquivo foi interrompido e não pôde ser desfeito (%1); a versão antiga está inteira em %2</translation>
    </message>
    <message>
        <source>%1; the old content is whole in %2, the new in %3</source>
        <translation>%1; o conteúdo antigo está inteiro em %2, e o novo, em %3</translation>
    </message>
    <message>
        <source>%1; the new content is whole in %2</source>
        <translation>%1; o conteúdo novo está inteiro em %2</translation>
    </message>
    <message>
        <source>its folder could not be synced: %1</source>
        <translation>não foi possível sincronizar a pasta do arquivo: %1</translation>
    </message>
    <message>
        <source>another program still has the old one open for writing, and what it writes there now is lost</source>
        <translation>outro programa ainda mantém a versão antiga aberta para gravação, e o que ele gravar nela agora será perdido</translation>
    </message>
    <message>
        <source>another program changed it while it was saved</source>
        <translation>outro programa o alterou durante o salvamento</translation>
    </message>
    <message>
        <source>another program kept changing it while it was saved, and the bytes it wrote into a version the save replaced are lost (%1 in all)</source>
        <translation>outro programa o alterou repetidamente durante o salvamento, e os bytes que ele gravou em uma versão substituída pelo salvamento foram perdidos (%1 ao todo)</translation>
    </message>
    <message>
        <source>the content could not be produced</source>
        <translation>não foi possível gerar o conteúdo</translation>
    </message>
    <message>
        <source>its size cannot be told</source>
        <translation>não é possível determinar o tamanho do arquivo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>an inode flag could not be copied</source>
        <translation>não foi possível copiar uma flag do inode</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits would be lost: this user may not set them</source>
        <translation>os bits set-user-ID ou set-group-ID do arquivo seriam perdidos: este usuário não tem permissão para defini-los</translation>
    </message>
    <message>
        <source>its set-user-ID or set-group-ID bits could not be given back</source>
        <translation>não foi possível restaurar os bits set-user-ID ou set-group-ID do arquivo</translation>
    </message>
    <message>
        <source>its file capabilities would be lost: this user may not set them</source>
        <translation>as capacidades do arquivo seriam perdidas: este usuário não tem permissão para defini-las</translation>
    </message>
    <message>
        <source>not every attribute could be read</source>
        <translation>nem todos os atributos puderam ser lidos</translation>
    </message>
    <message>
        <source>the owner, group or mode could not be given</source>
        <translation>não foi possível definir o proprietário, o grupo ou as permissões</translation>
    </message>
    <message>
        <source>the new version is in place, but %1</source>
        <translation>a nova versão já está no lugar, mas %1</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended; the next save or load of it finishes it</source>
        <translation>Um salvamento de %1 foi interrompido antes do fim; o próximo salvamento ou carregamento do arquivo o concluirá</translation>
    </message>
    <message>
        <source>replaced the line &quot;%1&quot;: its key is not name, but it is the last line that contains &quot;name=&quot;</source>
        <translation>a linha &quot;%1&quot; foi substituída: a chave dela não é name, mas ela é a última linha que contém &quot;name=&quot;</translation>
    </message>
    <message>
        <source>markup is not valid UTF-8</source>
        <translation>o texto não é UTF-8 válido</translation>
    </message>
    <message>
        <source>control character %1 in markup</source>
        <translation>caractere de controle %1 no texto</translation>
    </message>
    <message>
        <source>unclosed &apos;{&apos; in markup</source>
        <translation>chave &quot;{&quot; não fechada no texto</translation>
    </message>
    <message>
        <source>unknown tag %1</source>
        <translation>tag desconhecida %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>line %1: its number is not a whole number from 1 up</source>
        <translation>linha %1: o número dela não é um inteiro a partir de 1</translation>
    </message>
    <message>
        <source>line %1: an earlier line has its number, %2</source>
        <translation>linha %1: uma linha anterior já tem o mesmo número, %2</translation>
    </message>
    <message>
        <source>line %1: the same name as number %2</source>
        <translation>linha %1: o mesmo nome do número %2</translation>
    </message>
    <message>
        <source>line %1: it holds no letters</source>
        <translation>linha %1: não contém letras</translation>
    </message>
    <message>
        <source>line %1: no number is left for it; every number up to %2 has been given</source>
        <translation>linha %1: não resta nenhum número para ela; todos os números até %2 já foram atribuídos</translation>
    </message>
    <message>
        <source>every number up to %1 has been given to a kept name</source>
        <translation>todos os números até %1 já foram atribuídos a nomes guardados</translation>
    </message>
    <message numerus="yes">
        <source>another program has held its lock for %n seconds</source>
        <translation>
            <numerusform>outro programa mantém o arquivo bloqueado há %n segundo</numerusform>
            <numerusform>outro programa mantém o arquivo bloqueado há %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>another program put its own version in place during the save, and it could not be put back (%1): it is kept in %2</source>
        <translation>outro programa colocou a própria versão no lugar dele durante o salvamento, e ela não pôde ser devolvida (%1): está guardada em %2</translation>
    </message>
    <message>
        <source>what the save left beside it, %1, could not be removed; it is harmless, and the next load of the file removes it</source>
        <translation>o que o salvamento deixou ao lado dele, %1, não pôde ser removido; é inofensivo, e o próximo carregamento do arquivo o remove</translation>
    </message>
    <message>
        <source>another program holds its lock, and it kept changing while it was read</source>
        <translation>outro programa o mantém bloqueado, e ele não parou de mudar enquanto era lido</translation>
    </message>
    <message>
        <source>it is a link, and Hueloom&apos;s own files are never reached through one</source>
        <translation>é um link, e o Hueloom nunca acessa os próprios arquivos por meio de um</translation>
    </message>
    <message>
        <source>it has other names (hard links), and Hueloom&apos;s own files must have none</source>
        <translation>ele tem outros nomes (links físicos), e os arquivos do Hueloom não podem ter nenhum</translation>
    </message>
    <message>
        <source>another user owns it, and Hueloom uses only your own files</source>
        <translation>ele pertence a outro usuário, e o Hueloom usa apenas os seus próprios arquivos</translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it ended, and the file is not what that cut left: another program may have written it since, so it was left as it is</source>
        <translation>Um salvamento de %1 foi interrompido antes do fim, e o arquivo não está como a interrupção o deixou: outro programa pode tê-lo gravado desde então, por isso ele foi deixado como está</translation>
    </message>
    <message>
        <source>That save&apos;s copy %1 is kept; the next load of the file removes it</source>
        <translation>A cópia desse salvamento, %1, foi mantida; o próximo carregamento do arquivo a remove</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte, which no text settings file does, so it may not be a settings file: saving writes the name into it and rewrites its line breaks</source>
        <translation>%1 contém um byte NUL, o que nenhum arquivo de configuração em texto tem, então talvez não seja um arquivo de configuração: salvar grava o nome nele e reescreve suas quebras de linha</translation>
    </message>
</context>
<context>
    <name>GameColour</name>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Hueloom Help</source>
        <translation>Ajuda do Hueloom</translation>
    </message>
    <message>
        <source>The user&apos;s guide</source>
        <translation>O guia de uso</translation>
    </message>
    <message>
        <source>Cannot find the help file %1. Looked for it as:
%2</source>
        <translation>Não foi possível encontrar o arquivo de ajuda %1. Procurado em:
%2</translation>
    </message>
</context>
<context>
    <name>KeptNamesModel</name>
    <message numerus="yes">
        <source>%n place(s)</source>
        <comment>a kept name&apos;s length in the game</comment>
        <translation>
            <numerusform>%n posição</numerusform>
            <numerusform>%n posições</numerusform>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>The new language takes effect when Hueloom restarts.</source>
        <translation>O idioma escolhido será aplicado quando o Hueloom for reiniciado.</translation>
    </message>
</context>
<context>
    <name>NameStatusBar</name>
    <message>
        <source>%1 in %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The game&apos;s length budget, and the name in the loaded settings file</source>
        <translation>O limite de tamanho do jogo e o nome no arquivo de configuração carregado</translation>
    </message>
    <message>
        <source>How much of the game&apos;s name limit the preview takes</source>
        <translation>Quanto do limite do nome a prévia ocupa</translation>
    </message>
    <message>
        <source>The letters of the preview that the game shows as others</source>
        <translation>As letras da prévia que o jogo mostra como outras</translation>
    </message>
    <message>
        <source>Open a settings file to see the name it holds</source>
        <translation>Abra um arquivo de configuração para ver o nome que ele contém</translation>
    </message>
    <message>
        <source>Saving adds the name as the file&apos;s last line</source>
        <translation>Ao salvar, o nome é adicionado como última linha do arquivo</translation>
    </message>
    <message>
        <source>The name is empty</source>
        <translation>O nome está vazio</translation>
    </message>
    <message>
        <source>No settings file loaded</source>
        <translation>Nenhum arquivo de configuração carregado</translation>
    </message>
    <message>
        <source>%1 has no name line</source>
        <translation>%1 não tem linha de nome</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 places used</source>
        <extracomment>Both numbers take any value: word it so that it reads right for each.</extracomment>
        <translation>Posições usadas: %1 de %2</translation>
    </message>
    <message>
        <source>a colour change takes one place</source>
        <translation>uma mudança de cor ocupa uma posição</translation>
    </message>
    <message>
        <source>%1 shows as %2 in the game</source>
        <translation>%1 aparece como %2 no jogo</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the game shows %2</source>
        <translation>%1 não pode ser escrito: o jogo mostra %2</translation>
    </message>
    <message numerus="yes">
        <source>%n characters left out</source>
        <translation>
            <numerusform>%n caractere omitido</numerusform>
            <numerusform>%n caracteres omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked letters: %1</source>
        <translation>Letras marcadas: %1</translation>
    </message>
    <message>
        <source>The game shows these letters of the preview differently:</source>
        <translation>O jogo mostra de outro jeito estas letras da prévia:</translation>
    </message>
    <message numerus="yes">
        <source>%n letters will be saved</source>
        <translation>
            <numerusform>%n letra será salva</numerusform>
            <numerusform>%n letras serão salvas</numerusform>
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
        <translation>O arquivo foi excluído; Salvar o cria novamente</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 foi excluído</translation>
    </message>
</context>
<context>
    <name>NamesWindow</name>
    <message>
        <source>Kept Names</source>
        <translation>Nomes guardados</translation>
    </message>
    <message>
        <source>Kept names</source>
        <translation>Nomes guardados</translation>
    </message>
    <message>
        <source>No names kept yet. Use Names &gt; Keep This Name (%1) to keep the name in the entry box.</source>
        <translation>Nenhum nome guardado ainda. Use Nomes &gt; Guardar este nome (%1) para guardar o nome da caixa de entrada.</translation>
    </message>
    <message>
        <source>Lines that cannot be read</source>
        <translation>Linhas que não podem ser lidas</translation>
    </message>
    <message>
        <source>&amp;Kept names:</source>
        <translation>&amp;Nomes guardados:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>D&amp;escer</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Puts the name into the entry box (%1)</source>
        <translation>Coloca o nome na caixa de entrada (%1)</translation>
    </message>
    <message>
        <source>Removes the name from the kept names (%1)</source>
        <translation>Remove o nome da lista de nomes guardados (%1)</translation>
    </message>
    <message>
        <source>Moves the name up the list (%1)</source>
        <translation>Sobe o nome na lista (%1)</translation>
    </message>
    <message>
        <source>Moves the name down the list (%1)</source>
        <translation>Desce o nome na lista (%1)</translation>
    </message>
    <message>
        <source>Takes back the last removal or move (%1)</source>
        <translation>Desfaz a última remoção ou mudança de lugar (%1)</translation>
    </message>
    <message>
        <source>These lines of %1 hold no name Hueloom can read. They stay in the file as they are:</source>
        <translation>Estas linhas de %1 não contêm nenhum nome que o Hueloom consiga ler. Elas ficam no arquivo como estão:</translation>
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
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hueloom                                               Copyright © the Hueloom developers</source>
        <translation>Hueloom                                               Copyright © os desenvolvedores do Hueloom</translation>
    </message>
    <message>
        <source>Name editor</source>
        <translation>Editor de nome</translation>
    </message>
    <message>
        <source>Everything for composing the name</source>
        <translation>Tudo para compor o nome</translation>
    </message>
    <message>
        <source>Notice frame</source>
        <translation>Moldura do aviso</translation>
    </message>
    <message>
        <source>Frames the notice</source>
        <translation>Emoldura o aviso</translation>
    </message>
    <message>
        <source>Character list frame</source>
        <translation>Moldura da lista de caracteres</translation>
    </message>
    <message>
        <source>Frames the character list</source>
        <translation>Emoldura a lista de caracteres</translation>
    </message>
    <message>
        <source>Colour buttons frame</source>
        <translation>Moldura dos botões de cor</translation>
    </message>
    <message>
        <source>Frames the five colour buttons</source>
        <translation>Emoldura os cinco botões de cor</translation>
    </message>
    <message>
        <source>Add Character frame</source>
        <translation>Moldura do botão &quot;Adicionar caractere&quot;</translation>
    </message>
    <message>
        <source>Frames the Add Character button</source>
        <translation>Emoldura o botão &quot;Adicionar caractere&quot;</translation>
    </message>
    <message>
        <source>Title of the name box</source>
        <translation>Título da caixa do nome</translation>
    </message>
    <message>
        <source>Enter Your Name Here</source>
        <translation>Digite seu nome aqui</translation>
    </message>
    <message>
        <source>Add the selected character to Name above.</source>
        <translation>Adiciona o caractere escolhido ao nome acima.</translation>
    </message>
    <message>
        <source>Add Character</source>
        <translation>Adicionar caractere</translation>
    </message>
    <message>
        <source>Change selected text to Black</source>
        <translation>Colorir de preto o texto selecionado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Change selected text to Gray</source>
        <translation>Colorir de cinza o texto selecionado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Change selected text to Red</source>
        <translation>Colorir de vermelho o texto selecionado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Change selected text to Yellow</source>
        <translation>Colorir de amarelo o texto selecionado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Change selected text to White</source>
        <translation>Colorir de branco o texto selecionado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Title of the preview box</source>
        <translation>Título da caixa de prévia</translation>
    </message>
    <message>
        <source>How It Will Appear In The Game</source>
        <translation>Como vai aparecer no jogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type your name here; select part of it and choose a colour</source>
        <translation>Digite seu nome aqui; selecione uma parte e escolha uma cor</translation>
    </message>
    <message>
        <source>Type Your Name Here</source>
        <translation>Digite seu nome aqui</translation>
    </message>
    <message>
        <source>Picked character</source>
        <translation>Caractere escolhido</translation>
    </message>
    <message>
        <source>The character that Add Character puts into the name</source>
        <translation>O caractere que o botão &quot;Adicionar caractere&quot; coloca no nome</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>How the name will appear in the game; Save writes what it holds</source>
        <translation>Como o nome vai aparecer no jogo; o comando Salvar grava o que está aqui</translation>
    </message>
    <message>
        <source>This is how it will appear in the game</source>
        <translation>É assim que vai aparecer no jogo</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>About Hueloom, and how to reach us</source>
        <translation>Sobre o Hueloom e como falar conosco</translation>
    </message>
    <message>
        <source>Contact us on how to improve the software.</source>
        <translation>Fale conosco sobre como melhorar o programa.</translation>
    </message>
    <message>
        <source>Hueloom colours your player name for the game.
Type the name in the box on the left, select part of it
and click a colour; add accented letters from the list.
The box on the right shows what the game will show,
and File &gt; Save writes it into the game settings file.
Other lines keep their text; line ends become CR LF.

Write to us with ideas on how to improve the software.</source>
        <translation>O Hueloom colore seu nome de jogador para o jogo.
Digite o nome na caixa da esquerda, selecione uma
parte e clique em uma cor; a lista tem letras acentuadas.
A caixa da direita mostra como o nome vai aparecer no jogo,
e Arquivo &gt; Salvar grava isso na configuração do jogo.
As outras linhas não mudam; as quebras viram CR LF.

Escreva para nós com ideias para melhorar o programa.</translation>
    </message>
    <message>
        <source>Picked item</source>
        <translation>Item escolhido</translation>
    </message>
    <message>
        <source>The item of the character list chosen last</source>
        <translation>O último item escolhido na lista de caracteres</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Caracteres especiais</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name; Enter adds the chosen one</source>
        <translation>Escolha os caracteres que quer adicionar ao seu nome; Enter adiciona o escolhido</translation>
    </message>
    <message>
        <source>Choose the characters you would like to add to your name.</source>
        <translation>Escolha os caracteres que quer adicionar ao seu nome.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Edit &amp;Current Name</source>
        <translation>Editar nome a&amp;tual</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy Name</source>
        <translation>&amp;Copiar nome</translation>
    </message>
    <message>
        <source>&amp;Change Ini Directory</source>
        <translation>&amp;Alterar o arquivo de configuração do jogo</translation>
    </message>
    <message>
        <source>&amp;Language…</source>
        <translation>&amp;Idioma…</translation>
    </message>
    <message>
        <source>Help &amp;Contents</source>
        <translation>&amp;Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Choose the game&apos;s settings file</source>
        <translation>Escolha o arquivo de configuração do jogo</translation>
    </message>
    <message>
        <source>Hueloom Name Editor - %1</source>
        <translation>Editor de nome Hueloom – %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Use the Game&apos;s &amp;Letters</source>
        <translation>Usar as &amp;letras do jogo</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, and the key of that line is not name:

%1

Replace this line with the name?</source>
        <translation>O nome vai na última linha que contém &quot;name=&quot;, e a chave dessa linha não é name:

%1

Substituir essa linha pelo nome?</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>The name goes into the last line that contains &quot;name=&quot;, though its key is not name. Save replaces this line:

%1

This line, whose key is name, stays as it is:

%2

Replace the line shown first with the name?</source>
        <translation>O nome vai na última linha que contém &quot;name=&quot;, embora a chave dela não seja name. O comando Salvar substitui esta linha:

%1

Esta linha, cuja chave é name, fica como está:

%2

Substituir pelo nome a primeira linha exibida?</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Nenhum caractere</translation>
    </message>
    <message>
        <source>The game changed the name back: close the game, then save again.</source>
        <translation>O jogo restaurou o nome antigo: feche o jogo e salve de novo.</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nomes</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Paste as Name</source>
        <translation>Colar como &amp;nome</translation>
    </message>
    <message>
        <source>&amp;Keep This Name</source>
        <translation>&amp;Guardar este nome</translation>
    </message>
    <message>
        <source>Kept &amp;Names…</source>
        <translation>&amp;Nomes guardados…</translation>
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
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Nothing to keep: Save would write no letters</source>
        <translation>Nada para guardar: Salvar não gravaria nenhuma letra</translation>
    </message>
    <message>
        <source>Kept as number %1</source>
        <translation>Guardado com o número %1</translation>
    </message>
    <message>
        <source>Already kept as number %1</source>
        <translation>Já estava guardado com o número %1</translation>
    </message>
    <message>
        <source>The kept names cannot be read</source>
        <translation>Não foi possível ler os nomes guardados</translation>
    </message>
    <message>
        <source>No names kept yet</source>
        <translation>Nenhum nome guardado ainda</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importar nomes</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) imported from %1.</source>
        <translation>
            <numerusform>%n nome importado de %1.</numerusform>
            <numerusform>%n nomes importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were kept already, or hold no letters the game writes.</source>
        <translation>
            <numerusform>%n nome já estava guardado ou não tem letras que o jogo grave.</numerusform>
            <numerusform>%n nomes já estavam guardados ou não têm letras que o jogo grave.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be read as a name:</source>
        <translation>
            <numerusform>%n linha não pôde ser lida como nome:</numerusform>
            <numerusform>%n linhas não puderam ser lidas como nomes:</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportar nomes</translation>
    </message>
    <message>
        <source>Kept names.txt</source>
        <translation>Nomes guardados.txt</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) exported to %1</source>
        <translation>
            <numerusform>%n nome exportado para %1</numerusform>
            <numerusform>%n nomes exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the clipboard holds no text</source>
        <translation>a área de transferência não contém texto</translation>
    </message>
    <message>
        <source>Not pasted as a name: %1.

To paste the text as letters, use Paste (%2).</source>
        <translation>Não foi possível colar como nome: %1.

Para colar o texto como está, use Colar (%2).</translation>
    </message>
    <message>
        <source>Not kept: %1</source>
        <translation>Não foi guardado: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the file holds more new names than there are numbers left for kept names, which end at %1</source>
        <translation>Nada foi importado: o arquivo tem mais nomes novos do que números livres para nomes guardados (o último é %1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>No settings file is open: choose one with File &gt; Open (%1)</source>
        <translation>Nenhum arquivo de configuração aberto: escolha um em Arquivo &gt; Abrir (%1)</translation>
    </message>
    <message>
        <source>Save the name into it all the same?</source>
        <translation>Salvar o nome nele mesmo assim?</translation>
    </message>
    <message>
        <source>%1 had been deleted: created it again</source>
        <translation>%1 tinha sido excluído: foi criado novamente</translation>
    </message>
    <message>
        <source>&amp;Keep My Name in the File</source>
        <translation>&amp;Manter meu nome no arquivo</translation>
    </message>
    <message>
        <source>To have your name written again each time the game puts another one back, turn on Preferences &gt; Keep My Name in the File.</source>
        <translation>Para que seu nome seja gravado de novo sempre que o jogo restaurar outro, ative Preferências &gt; Manter meu nome no arquivo.</translation>
    </message>
    <message>
        <source>Your name was not written again: another program kept the file busy</source>
        <translation>Seu nome não foi gravado de novo: outro programa manteve o arquivo ocupado</translation>
    </message>
    <message>
        <source>The game put back &apos;%1&apos;. Not written again: the name in the window has changed since it was saved</source>
        <translation>O jogo restaurou “%1”. Nada foi gravado de novo: o nome na janela mudou desde que foi salvo</translation>
    </message>
    <message>
        <source>The name was put back three times within a minute; another program keeps its own name there. Hueloom writes yours again only after you save</source>
        <translation>O nome foi restaurado três vezes em um minuto; outro programa grava ali o próprio nome. O Hueloom só volta a gravar o seu depois que você salvar</translation>
    </message>
    <message>
        <source>Your name could not be written again: %1</source>
        <translation>Não foi possível gravar seu nome de novo: %1</translation>
    </message>
    <message>
        <source>Your name was written again at %1; the game had written &apos;%2&apos;</source>
        <translation>Seu nome foi gravado de novo às %1; o jogo tinha gravado “%2”</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>Prints this text and exits.</source>
        <translation>Mostra este texto e sai.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Compose a coloured player name and save it into the game&apos;s settings file.
FILE is opened as File &gt; Open opens it: Hueloom remembers it in
Hueloom.INI, and Save writes to it. Without FILE, the window loads the
remembered file, or asks for one at the first start.</source>
        <translation>Componha um nome de jogador colorido e salve-o no arquivo de configuração
do jogo. ARQUIVO é aberto como em Arquivo &gt; Abrir: o Hueloom se lembra dele
no Hueloom.INI, e o comando Salvar grava nele. Sem ARQUIVO, a janela carrega
o arquivo lembrado ou pede um na primeira vez que o Hueloom é aberto.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument, as the other texts of the command line write it.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The game&apos;s settings file.</source>
        <translation>O arquivo de configuração do jogo.</translation>
    </message>
    <message numerus="yes">
        <source>Only one FILE can be opened, not %n.</source>
        <translation>
            <numerusform>Só é possível abrir um ARQUIVO, não %n.</numerusform>
            <numerusform>Só é possível abrir um ARQUIVO, não %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (tente --help)</translation>
    </message>
</context>
</TS>
