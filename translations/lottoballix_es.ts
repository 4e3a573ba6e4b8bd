<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source> and </source>
        <comment>before the last entry of a list</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the entries of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>In the window, the File menu holds %1.</source>
        <extracomment>%1: the File menu&apos;s entries with their keys, as &quot;New Lotto Sets (Ctrl+N), ... and Exit&quot;.</extracomment>
        <translation>En la ventana, el menú Archivo contiene %1.</translation>
    </message>
    <message>
        <source>only one file can be opened, &apos;%1&apos; is one too many</source>
        <extracomment>%1: the argument as typed.</extracomment>
        <translation>solo se puede abrir un archivo, «%1» sobra</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1: the option as typed.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1: the option as typed.</extracomment>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>every argument after it is a FILE, even one that starts with -</source>
        <translation>todo argumento posterior es un ARCHIVO, aunque empiece por -</translation>
    </message>
    <message>
        <source>Usage: LottoBallix [OPTION]... [FILE]
Draws %1 sets of six lotto numbers from 1 to %2 and matches them against
the six numbers and the bonus of a real draw.
</source>
        <extracomment>%1: how many sets; %2: the highest number. Lines of at most 72 characters.</extracomment>
        <translation>Uso: LottoBallix [OPCIÓN]... [ARCHIVO]
Genera %1 combinaciones de seis números de lotería del 1 al %2 y las
compara con los seis números y el complementario de un sorteo real.
</translation>
    </message>
    <message>
        <source>With FILE, a sets file saved by File &gt; Save Lotto Sets, the window opens
with its sets, as after File &gt; Open Lotto Sets...
</source>
        <extracomment>Lines of at most 72 characters; the menu entries as the File menu names them.</extracomment>
        <translation>Con ARCHIVO, un archivo de combinaciones guardado con Archivo &gt; Guardar
combinaciones, la ventana se abre con sus combinaciones, como tras
Archivo &gt; Abrir combinaciones...
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform and -style, are taken too.
</source>
        <translation>También se aceptan las opciones estándar de Qt, como -platform y -style.
</translation>
    </message>
    <message>
        <source>Check Prizes pays the tiers of the game chosen: Canada&apos;s Lotto 6/49, Czech
Sportka, German Lotto 6 aus 49 (to May 2013), Hong Kong&apos;s Mark Six, Singapore
TOTO, Spanish La Primitiva and Bonoloto, or UK Lotto (to October 2015).
</source>
        <extracomment>Lines of at most 72 characters; the games as Check Prizes lists them.</extracomment>
        <translation>Comprobar premios aplica las categorías de premios del juego elegido:
Lotto 6/49 de Canadá, Sportka checa, Lotto 6 aus 49 alemán (hasta mayo
de 2013), Mark Six de Hong Kong, TOTO de Singapur, La Primitiva y
Bonoloto de España o Lotto del Reino Unido (hasta octubre de 2015).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or the help or version shown;
1 when no display could be opened; 2 for a wrong command line.
See LottoBallix(1) for the pages, the keys and the sets file.
</source>
        <translation>Estado de salida: 0 si se cerró la ventana o se mostró la ayuda o la
versión; 1 si no se pudo abrir ninguna pantalla; 2 si la línea de
órdenes es incorrecta.
Véase LottoBallix(1) para las páginas, las teclas y el archivo de
combinaciones.
</translation>
    </message>
    <message>
        <source>Try &apos;LottoBallix --help&apos;.</source>
        <translation>Pruebe «LottoBallix --help».</translation>
    </message>
</context>
<context>
    <name>FormControls</name>
    <message>
        <source>Bonus</source>
        <extracomment>Above the box of the bonus number, the seventh number of a draw.</extracomment>
        <translation>Compl.</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>Canada: Lotto 6/49</source>
        <translation>Canadá: Lotto 6/49</translation>
    </message>
    <message>
        <source>Czech Republic: Sportka</source>
        <translation>República Checa: Sportka</translation>
    </message>
    <message>
        <source>Germany: Lotto 6 aus 49 (until May 2013)</source>
        <translation>Alemania: Lotto 6 aus 49 (hasta mayo de 2013)</translation>
    </message>
    <message>
        <source>Hong Kong: Mark Six</source>
        <translation>Hong Kong: Mark Six</translation>
    </message>
    <message>
        <source>Singapore: TOTO</source>
        <translation>Singapur: TOTO</translation>
    </message>
    <message>
        <source>Spain: La Primitiva and Bonoloto</source>
        <translation>España: La Primitiva y Bonoloto</translation>
    </message>
    <message>
        <source>United Kingdom: Lotto (until October 2015)</source>
        <translation>Reino Unido: Lotto (hasta octubre de 2015)</translation>
    </message>
    <message>
        <source>%1 numbers + bonus</source>
        <translation>%1 aciertos + complementario</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 aciertos</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>New Lotto Sets</source>
        <translation>Nuevas combinaciones</translation>
    </message>
    <message>
        <source>Open Lotto Sets...</source>
        <translation>Abrir combinaciones...</translation>
    </message>
    <message>
        <source>Save Lotto Sets</source>
        <translation>Guardar combinaciones</translation>
    </message>
    <message>
        <source>Check Prizes...</source>
        <translation>Comprobar premios...</translation>
    </message>
    <message>
        <source>Print Lotto Sets...</source>
        <translation>Imprimir combinaciones...</translation>
    </message>
    <message>
        <source>Copy Lotto Sets</source>
        <translation>Copiar combinaciones</translation>
    </message>
    <message>
        <source>Export Lotto sets as a Web Page</source>
        <translation>Exportar combinaciones como página web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Lotto Ballix</source>
        <translation>Lotto Ballix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check Tickets...</source>
        <translation>Comprobar boletos...</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1: the name of an environment variable.</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which could not be reached</source>
        <extracomment>%1: the name of an environment variable; %2: its value.</extracomment>
        <translation>%1 es «%2», que no se pudo alcanzar</translation>
    </message>
    <message>
        <source>no display could be opened (%1)</source>
        <extracomment>%1: what was looked at, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>no se pudo abrir ninguna pantalla (%1)</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Lotto sets</source>
        <extracomment>The name of the print job in the system&apos;s printer queue.</extracomment>
        <translation>Combinaciones de lotería</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 es un directorio.
Elija un nombre de fichero diferente.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>No se puede escribir en el fichero %1.
Elija un nombre de fichero diferente.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>SetsPrintout</name>
    <message>
        <source>B</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>lotto::GeneratePage</name>
    <message>
        <source>Generate!</source>
        <translation>¡Generar!</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation>Número complementario</translation>
    </message>
    <message>
        <source>Generated sets</source>
        <translation>Combinaciones generadas</translation>
    </message>
    <message>
        <source>Select a set to show its numbers</source>
        <translation>Seleccione una combinación para ver sus números</translation>
    </message>
    <message>
        <source>Draws %1 sets of six numbers</source>
        <translation>Genera %1 combinaciones de seis números</translation>
    </message>
    <message>
        <source>File &gt; New Lotto Sets starts a new run</source>
        <translation>Archivo &gt; Nuevas combinaciones empieza una nueva serie</translation>
    </message>
</context>
<context>
    <name>lotto::MatchPage</name>
    <message>
        <source>There were %1 numbers in set -&gt; %2</source>
        <extracomment>One line of the search report. %1: how many numbers the set shares with the draw, 3 to 7; %2: the set&apos;s line in the list, counted from 0.</extracomment>
        <translation>Había %1 números en la combinación -&gt; %2</translation>
    </message>
    <message>
        <source>Search Results: %1 /%2 found!</source>
        <extracomment>%1: how many sets the search found; %2: how many sets there are.</extracomment>
        <translation>Resultados: ¡%1 /%2 halladas!</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>A button: search the sets for the draw&apos;s numbers.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Winning number %1</source>
        <translation>Número ganador %1</translation>
    </message>
    <message>
        <source>A drawn number below %1</source>
        <translation>Un número del sorteo, menor que %1</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The name a screen reader speaks for the box of the draw&apos;s bonus number.</extracomment>
        <translation>Número complementario</translation>
    </message>
    <message>
        <source>The drawn bonus number, below %1</source>
        <translation>El complementario del sorteo, menor que %1</translation>
    </message>
    <message>
        <source>Lists the sets that share more than two numbers with the draw</source>
        <translation>Muestra las combinaciones con más de dos números en común con el sorteo</translation>
    </message>
    <message>
        <source>Summary of the last search</source>
        <translation>Resumen de la última búsqueda</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation>Informe de la búsqueda</translation>
    </message>
    <message>
        <source>One line for each set with more than two matching numbers</source>
        <translation>Una línea por cada combinación con más de dos aciertos</translation>
    </message>
</context>
<context>
    <name>lotto::TicketResults</name>
    <message>
        <source>%1 drawn</source>
        <extracomment>Spoken by a screen reader for a number of the ticket that was drawn.</extracomment>
        <translation>%1 sorteado</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The ticket holds the bonus number.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>A column&apos;s title: whether the ticket holds the bonus number.</extracomment>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
</context>
<context>
    <name>lotto::frmAbout</name>
    <message>
        <source>About Lotto Ballix</source>
        <translation>Acerca de Lotto Ballix</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>This is a simple lotto number generator. Click on the &quot;Generate&quot; button and the program creates a 100 sets of lotto numbers which you can then save and play yourself or match the up with the winning lotto numbers. </source>
        <translation>Este es un sencillo generador de números de lotería. Pulse el botón «Generar» y el programa crea 100 combinaciones, que luego puede guardar y jugar, o comparar con los números ganadores del sorteo.</translation>
    </message>
    <message>
        <source>Programmed by the Ballix team</source>
        <translation>Programado por el equipo Ballix</translation>
    </message>
    <message>
        <source>Drawing of a face</source>
        <translation>Dibujo de una cara</translation>
    </message>
</context>
<context>
    <name>lotto::frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>lotto::frmMain</name>
    <message>
        <source>Can&apos;t open that file: line %1 is not six different numbers from 1 to %2</source>
        <translation>No se puede abrir ese archivo: la línea %1 no tiene seis números distintos del 1 al %2</translation>
    </message>
    <message>
        <source>Can&apos;t open that file: line %1 is cut short</source>
        <translation>No se puede abrir ese archivo: la línea %1 está cortada</translation>
    </message>
    <message numerus="yes">
        <source>Can&apos;t open that file: it holds %n sets, not %1</source>
        <extracomment>%n: how many sets the file holds; %1: how many it must hold.</extracomment>
        <translation>
            <numerusform>No se puede abrir ese archivo: contiene %n combinación, no %1</numerusform>
            <numerusform>No se puede abrir ese archivo: contiene %n combinaciones, no %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open that file, try again</source>
        <translation>No se puede abrir ese archivo, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Generate Numbers</source>
        <extracomment>A tab: the page that draws the sets.</extracomment>
        <translation>Generar números</translation>
    </message>
    <message>
        <source>Match numbers</source>
        <extracomment>A tab: the page that compares the sets with a draw&apos;s numbers.</extracomment>
        <translation>Comparar números</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The menu that holds the About window.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Can&apos;t save that file, try again</source>
        <translation>No se puede guardar ese archivo, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings, then try again.</source>
        <translation>No hay ninguna impresora instalada. Añada una impresora en la configuración del sistema y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Can&apos;t print the sets, try again</source>
        <translation>No se pueden imprimir las combinaciones, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Lotto Ballix: %1 sets</source>
        <extracomment>The printout&apos;s title; %1: how many sets.</extracomment>
        <translation>Lotto Ballix: %1 combinaciones</translation>
    </message>
    <message>
        <source>Printed %1 at %2</source>
        <extracomment>%1: the date, written out; %2: the time of day.</extracomment>
        <translation>Impreso el %1 a las %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>There was a problem with your numbers, please check them</source>
        <translation>Hay un problema con sus números, revíselos</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the message box, in capitals as an alarm.</extracomment>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Type six different numbers from 1 to %1 and a bonus number that is not one of them</source>
        <translation>Escriba seis números distintos del 1 al %1 y un complementario que no sea ninguno de ellos</translation>
    </message>
</context>
<context>
    <name>lotto::frmPrizes</name>
    <message>
        <source>none</source>
        <extracomment>No set of the list reaches this prize tier.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>1 set, line %1</source>
        <extracomment>%1: the line of the list that holds the set.</extracomment>
        <translation>1 combinación, línea %1</translation>
    </message>
    <message>
        <source>%1 sets, lines %2</source>
        <extracomment>%1: how many sets, at least 2; %2: their lines in the list, as &quot;4, 17, 62&quot;.</extracomment>
        <translation>%1 combinaciones, líneas %2</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Juego: %1</translation>
    </message>
    <message>
        <source>Draw: %1 + bonus %2</source>
        <extracomment>%1: the six drawn numbers, as &quot;3 11 19 27 38 45&quot;; %2: the bonus number.</extracomment>
        <translation>Sorteo: %1 + complementario %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a prize tier, as &quot;5 numbers + bonus&quot;; %2: the sets that reach it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Winning sets: %1 of %2</source>
        <translation>Combinaciones premiadas: %1 de %2</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Juego:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>What each set wins against the draw, by the lines of the list</source>
        <translation>Lo que gana cada combinación en el sorteo, por líneas de la lista</translation>
    </message>
</context>
<context>
    <name>lotto::frmTickets</name>
    <message>
        <source>line %1: </source>
        <extracomment>Begins the reason a line of tickets was not checked; %1: the line.</extracomment>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>%1 is not from 1 to %2</source>
        <translation>%1 no está entre 1 y %2</translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>ningún número</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 número</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 números</translation>
    </message>
    <message>
        <source>%1, a ticket has %2</source>
        <extracomment>%1: how many numbers the line holds, as &quot;5 numbers&quot;; %2: six.</extracomment>
        <translation>%1, un boleto tiene %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>Can&apos;t open that file: %1</source>
        <extracomment>%1: the reason, as &quot;it is a folder&quot;.</extracomment>
        <translation>No se puede abrir ese archivo: %1</translation>
    </message>
    <message>
        <source>Check Tickets</source>
        <translation>Comprobar boletos</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Listed sets</source>
        <translation>Combinaciones de la lista</translation>
    </message>
    <message>
        <source>From Match numbers</source>
        <extracomment>Takes the draw typed on the page &quot;Match numbers&quot;.</extracomment>
        <translation>Desde Comparar números</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Tickets:</source>
        <translation>&amp;Boletos:</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Juego:</translation>
    </message>
    <message>
        <source>&amp;Draw:</source>
        <translation>&amp;Sorteo:</translation>
    </message>
    <message>
        <source>&amp;Bonus:</source>
        <translation>&amp;Complementario:</translation>
    </message>
    <message>
        <source>Lines not checked:</source>
        <translation>Líneas sin comprobar:</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Boletos</translation>
    </message>
    <message>
        <source>One ticket a line: six numbers from 1 to %1</source>
        <translation>Un boleto por línea: seis números del 1 al %1</translation>
    </message>
    <message>
        <source>Drawn number %1</source>
        <translation>Número del sorteo %1</translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation>Número complementario</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Winning tickets</source>
        <translation>Boletos premiados</translation>
    </message>
    <message>
        <source>Lines not checked</source>
        <translation>Líneas sin comprobar</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Type six different numbers from 1 to %1 and a bonus number that is not one of them</source>
        <translation>Escriba seis números distintos del 1 al %1 y un complementario que no sea ninguno de ellos</translation>
    </message>
    <message>
        <source>Check at most %1 tickets at once</source>
        <translation>Compruebe como máximo %1 boletos a la vez</translation>
    </message>
    <message>
        <source>Winning tickets: %1 of %2</source>
        <translation>Boletos premiados: %1 de %2</translation>
    </message>
    <message>
        <source>Your tickets could not be kept for next time</source>
        <translation>No se pudieron guardar sus boletos para la próxima vez</translation>
    </message>
</context>
</TS>
