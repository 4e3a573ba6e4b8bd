<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FormControls</name>
    <message>
        <source>Bonus</source>
        <extracomment>Above the box of the bonus number, the seventh number of a draw.</extracomment>
        <translation>Complémentaire</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>Canada: Lotto 6/49</source>
        <translation>Canada&#xa0;: Lotto 6/49</translation>
    </message>
    <message>
        <source>Czech Republic: Sportka</source>
        <translation>République tchèque&#xa0;: Sportka</translation>
    </message>
    <message>
        <source>Germany: Lotto 6 aus 49 (until May 2013)</source>
        <translation>Allemagne&#xa0;: Lotto 6 aus 49 (jusqu’en mai 2013)</translation>
    </message>
    <message>
        <source>Hong Kong: Mark Six</source>
        <translation>Hong Kong&#xa0;: Mark Six</translation>
    </message>
    <message>
        <source>Singapore: TOTO</source>
        <translation>Singapour&#xa0;: TOTO</translation>
    </message>
    <message>
        <source>Spain: La Primitiva and Bonoloto</source>
        <translation>Espagne&#xa0;: La Primitiva et Bonoloto</translation>
    </message>
    <message>
        <source>United Kingdom: Lotto (until October 2015)</source>
        <translation>Royaume-Uni&#xa0;: Lotto (jusqu’en octobre 2015)</translation>
    </message>
    <message>
        <source>%1 numbers + bonus</source>
        <translation>%1 bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 bons numéros</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Lotto sets</source>
        <extracomment>The name of the print job in the system&apos;s printer queue.</extracomment>
        <translation>Combinaisons de loto</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 est un dossier.
Veuillez choisir un nom de fichier différent.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Impossible d&apos;écrire dans le fichier %1.
Veuillez choisir un nom de fichier différent.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 existe.
Voulez-vous l&apos;écraser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>lotto::GeneratePage</name>
    <message>
        <source>Generate!</source>
        <translation>Générer&#xa0;!</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Numéro %1</translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation>Numéro complémentaire</translation>
    </message>
    <message>
        <source>Generated sets</source>
        <translation>Combinaisons générées</translation>
    </message>
    <message>
        <source>Select a set to show its numbers</source>
        <translation>Choisissez une combinaison pour afficher ses numéros</translation>
    </message>
    <message>
        <source>Draws %1 sets of six numbers</source>
        <translation>Génère %1 combinaisons de six numéros</translation>
    </message>
    <message>
        <source>File &gt; New Lotto Sets starts a new run</source>
        <translation>Fichier &gt; Nouvelles combinaisons commence une nouvelle série</translation>
    </message>
</context>
<context>
    <name>lotto::frmAbout</name>
    <message>
        <source>About Lotto Ballix</source>
        <translation>À propos de Lotto Ballix</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>This is a simple lotto number generator. Click on the &quot;Generate&quot; button and the program creates a 100 sets of lotto numbers which you can then save and play yourself or match the up with the winning lotto numbers. </source>
        <translation>Ceci est un simple générateur de numéros de loto. Cliquez sur le bouton «&#xa0;Générer&#xa0;» et le programme crée 100 combinaisons de numéros de loto, que vous pouvez ensuite enregistrer et jouer vous-même, ou comparer aux numéros gagnants du tirage.</translation>
    </message>
    <message>
        <source>Programmed by the Ballix team</source>
        <translation>Programmé par l’équipe Ballix</translation>
    </message>
    <message>
        <source>Drawing of a face</source>
        <translation>Dessin d’un visage</translation>
    </message>
</context>
<context>
    <name>lotto::frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>lotto::frmPrizes</name>
    <message>
        <source>none</source>
        <extracomment>No set of the list reaches this prize tier.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>1 set, line %1</source>
        <extracomment>%1: the line of the list that holds the set.</extracomment>
        <translation>1 combinaison, ligne %1</translation>
    </message>
    <message>
        <source>%1 sets, lines %2</source>
        <extracomment>%1: how many sets, at least 2; %2: their lines in the list, as &quot;4, 17, 62&quot;.</extracomment>
        <translation>%1 combinaisons, lignes %2</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Draw: %1 + bonus %2</source>
        <extracomment>%1: the six drawn numbers, as &quot;3 11 19 27 38 45&quot;; %2: the bonus number.</extracomment>
        <translation>Tirage&#xa0;: %1 + complémentaire %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: a prize tier, as &quot;5 numbers + bonus&quot;; %2: the sets that reach it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Winning sets: %1 of %2</source>
        <translation>Combinaisons gagnantes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>What each set wins against the draw, by the lines of the list</source>
        <translation>Ce que gagne chaque combinaison au tirage, par ligne de la liste</translation>
    </message>
</context>
</TS>
