<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FormControls</name>
    <message>
        <source>Bonus</source>
        <extracomment>Above the box of the bonus number, the seventh number of a draw.</extracomment>
        <translation>Complementario</translation>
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
        <translation>Este es un sencillo generador de números de lotería. Pulse el botón «Generar» y el programa crea 100 combinaciones de números, que luego puede guardar y jugar usted mismo o comparar con los números ganadores del sorteo.</translation>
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
</TS>
