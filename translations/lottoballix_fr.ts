<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source> and </source>
        <comment>before the last entry of a list</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the entries of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>In the window, the File menu holds %1.</source>
        <extracomment>%1: the File menu&apos;s entries with their keys, as &quot;New Lotto Sets (Ctrl+N), ... and Exit&quot;.</extracomment>
        <translation>Dans la fenêtre, le menu Fichier contient %1.</translation>
    </message>
    <message>
        <source>only one file can be opened, &apos;%1&apos; is one too many</source>
        <extracomment>%1: the argument as typed.</extracomment>
        <translation>un seul fichier peut être ouvert, «&#xa0;%1&#xa0;» est de trop</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1: the option as typed.</extracomment>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1: the option as typed.</extracomment>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>afficher cette aide et terminer</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>afficher la version et terminer</translation>
    </message>
    <message>
        <source>every argument after it is a FILE, even one that starts with -</source>
        <translation>chaque argument qui suit est un FICHIER, même commençant par -</translation>
    </message>
    <message>
        <source>Usage: LottoBallix [OPTION]... [FILE]
Draws %1 sets of six lotto numbers from 1 to %2 and matches them against
the six numbers and the bonus of a real draw.
</source>
        <extracomment>%1: how many sets; %2: the highest number. Lines of at most 72 characters.</extracomment>
        <translation>Utilisation&#xa0;: LottoBallix [OPTION]... [FICHIER]
Tire %1 combinaisons de six numéros de loto de 1 à %2 et les compare
aux six numéros et au numéro complémentaire d’un vrai tirage.
</translation>
    </message>
    <message>
        <source>With FILE, a sets file saved by File &gt; Save Lotto Sets, the window opens
with its sets, as after File &gt; Open Lotto Sets...
</source>
        <extracomment>Lines of at most 72 characters; the menu entries as the File menu names them.</extracomment>
        <translation>Avec FICHIER, un fichier de combinaisons enregistré par Fichier &gt;
Enregistrer les combinaisons, la fenêtre s’ouvre avec ses combinaisons,
comme après Fichier &gt; Ouvrir des combinaisons...
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options, such as -platform and -style, are taken too.
</source>
        <translation>Les options habituelles de Qt, comme -platform et -style, sont admises.
</translation>
    </message>
    <message>
        <source>Check Prizes pays the tiers of the game chosen: Canada&apos;s Lotto 6/49, Czech
Sportka, German Lotto 6 aus 49 (to May 2013), Hong Kong&apos;s Mark Six, Singapore
TOTO, Spanish La Primitiva and Bonoloto, or UK Lotto (to October 2015).
</source>
        <extracomment>Lines of at most 72 characters; the games as Check Prizes lists them.</extracomment>
        <translation>Vérifier les gains suit les rangs de gains du jeu choisi&#xa0;: Lotto 6/49
du Canada, Sportka tchèque, Lotto 6 aus 49 allemand (jusqu’en mai 2013),
Mark Six de Hong Kong, TOTO de Singapour, La Primitiva et Bonoloto
d’Espagne, ou Lotto du Royaume-Uni (jusqu’en octobre 2015).
</translation>
    </message>
    <message>
        <source>Exit status: 0 when the window was closed or the help or version shown;
1 when no display could be opened; 2 for a wrong command line.
See LottoBallix(1) for the pages, the keys and the sets file.
</source>
        <translation>État de sortie&#xa0;: 0 si la fenêtre a été fermée ou l’aide ou la version
affichée&#xa0;; 1 si aucun affichage n’a pu être ouvert&#xa0;; 2 pour une ligne
de commande erronée.
Voir LottoBallix(1) pour les pages, les touches et le fichier de
combinaisons.
</translation>
    </message>
    <message>
        <source>Try &apos;LottoBallix --help&apos;.</source>
        <translation>Essayez «&#xa0;LottoBallix --help&#xa0;».</translation>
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
    <name>MenuCommands</name>
    <message>
        <source>New Lotto Sets</source>
        <translation>Nouvelles combinaisons</translation>
    </message>
    <message>
        <source>Open Lotto Sets...</source>
        <translation>Ouvrir des combinaisons...</translation>
    </message>
    <message>
        <source>Save Lotto Sets</source>
        <translation>Enregistrer les combinaisons</translation>
    </message>
    <message>
        <source>Check Prizes...</source>
        <translation>Vérifier les gains...</translation>
    </message>
    <message>
        <source>Print Lotto Sets...</source>
        <translation>Imprimer les combinaisons...</translation>
    </message>
    <message>
        <source>Copy Lotto Sets</source>
        <translation>Copier les combinaisons</translation>
    </message>
    <message>
        <source>Export Lotto sets as a Web Page</source>
        <translation>Exporter les combinaisons en page Web</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Lotto Ballix</source>
        <translation>Lotto Ballix</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check Tickets...</source>
        <translation>Vérifier les billets...</translation>
    </message>
</context>
<context>
    <name>NoDisplayReport</name>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1: the name of an environment variable.</extracomment>
        <translation>%1 n’est pas défini</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which could not be reached</source>
        <extracomment>%1: the name of an environment variable; %2: its value.</extracomment>
        <translation>%1 vaut «&#xa0;%2&#xa0;», qui n’a pas pu être atteint</translation>
    </message>
    <message>
        <source>no display could be opened (%1)</source>
        <extracomment>%1: what was looked at, as &quot;DISPLAY is not set&quot;.</extracomment>
        <translation>aucun affichage n’a pu être ouvert (%1)</translation>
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
    <name>lotto::MatchPage</name>
    <message>
        <source>There were %1 numbers in set -&gt; %2</source>
        <extracomment>One line of the search report. %1: how many numbers the set shares with the draw, 3 to 7; %2: the set&apos;s line in the list, counted from 0.</extracomment>
        <translation>Il y avait %1 numéros dans la combinaison -&gt; %2</translation>
    </message>
    <message>
        <source>Search Results: %1 /%2 found!</source>
        <extracomment>%1: how many sets the search found; %2: how many sets there are.</extracomment>
        <translation>Résultats&#xa0;: %1 /%2 trouvées&#xa0;!</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>A button: search the sets for the draw&apos;s numbers.</extracomment>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Winning number %1</source>
        <translation>Numéro gagnant %1</translation>
    </message>
    <message>
        <source>A drawn number below %1</source>
        <translation>Un numéro tiré, inférieur à %1</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>The name a screen reader speaks for the box of the draw&apos;s bonus number.</extracomment>
        <translation>Numéro complémentaire</translation>
    </message>
    <message>
        <source>The drawn bonus number, below %1</source>
        <translation>Le numéro complémentaire tiré, inférieur à %1</translation>
    </message>
    <message>
        <source>Lists the sets that share more than two numbers with the draw</source>
        <translation>Liste les combinaisons qui ont plus de deux numéros en commun avec le tirage</translation>
    </message>
    <message>
        <source>Summary of the last search</source>
        <translation>Résumé de la dernière recherche</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation>Rapport de recherche</translation>
    </message>
    <message>
        <source>One line for each set with more than two matching numbers</source>
        <translation>Une ligne par combinaison ayant plus de deux numéros en commun</translation>
    </message>
</context>
<context>
    <name>lotto::TicketResults</name>
    <message>
        <source>%1 drawn</source>
        <extracomment>Spoken by a screen reader for a number of the ticket that was drawn.</extracomment>
        <translation>%1 tiré</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The ticket holds the bonus number.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>A column&apos;s title: whether the ticket holds the bonus number.</extracomment>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gain</translation>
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
        <translation>Ceci est un simple générateur de numéros de loto. Cliquez sur le bouton «&#xa0;Générer&#xa0;» et le programme crée 100 combinaisons, que vous pouvez ensuite enregistrer et jouer, ou comparer aux numéros gagnants du tirage.</translation>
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
    <name>lotto::frmMain</name>
    <message>
        <source>Can&apos;t open that file: line %1 is not six different numbers from 1 to %2</source>
        <translation>Impossible d’ouvrir ce fichier&#xa0;: la ligne %1 ne contient pas six numéros différents de 1 à %2</translation>
    </message>
    <message>
        <source>Can&apos;t open that file: line %1 is cut short</source>
        <translation>Impossible d’ouvrir ce fichier&#xa0;: la ligne %1 est tronquée</translation>
    </message>
    <message numerus="yes">
        <source>Can&apos;t open that file: it holds %n sets, not %1</source>
        <extracomment>%n: how many sets the file holds; %1: how many it must hold.</extracomment>
        <translation>
            <numerusform>Impossible d’ouvrir ce fichier&#xa0;: il contient %n combinaison, et non %1</numerusform>
            <numerusform>Impossible d’ouvrir ce fichier&#xa0;: il contient %n combinaisons, et non %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open that file, try again</source>
        <translation>Impossible d’ouvrir ce fichier, réessayez</translation>
    </message>
    <message>
        <source>Generate Numbers</source>
        <extracomment>A tab: the page that draws the sets.</extracomment>
        <translation>Tirer les numéros</translation>
    </message>
    <message>
        <source>Match numbers</source>
        <extracomment>A tab: the page that compares the sets with a draw&apos;s numbers.</extracomment>
        <translation>Comparer les numéros</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The menu that holds the About window.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Can&apos;t save that file, try again</source>
        <translation>Impossible d’enregistrer ce fichier, réessayez</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Page Web</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings, then try again.</source>
        <translation>Aucune imprimante n’est installée. Ajoutez une imprimante dans les paramètres du système, puis réessayez.</translation>
    </message>
    <message>
        <source>Can&apos;t print the sets, try again</source>
        <translation>Impossible d’imprimer les combinaisons, réessayez</translation>
    </message>
    <message>
        <source>Lotto Ballix: %1 sets</source>
        <extracomment>The printout&apos;s title; %1: how many sets.</extracomment>
        <translation>Lotto Ballix&#xa0;: %1 combinaisons</translation>
    </message>
    <message>
        <source>Printed %1 at %2</source>
        <extracomment>%1: the date, written out; %2: the time of day.</extracomment>
        <translation>Imprimé le %1 à %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>There was a problem with your numbers, please check them</source>
        <translation>Vos numéros posent un problème, veuillez les vérifier</translation>
    </message>
    <message>
        <source>ERROR</source>
        <extracomment>The title of the message box, in capitals as an alarm.</extracomment>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Type six different numbers from 1 to %1 and a bonus number that is not one of them</source>
        <translation>Saisissez six numéros différents de 1 à %1 et un numéro complémentaire qui n’en fait pas partie</translation>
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
<context>
    <name>lotto::frmTickets</name>
    <message>
        <source>line %1: </source>
        <extracomment>Begins the reason a line of tickets was not checked; %1: the line.</extracomment>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>%1 is not from 1 to %2</source>
        <translation>%1 n’est pas entre 1 et %2</translation>
    </message>
    <message>
        <source>%1 is there twice</source>
        <translation>%1 y figure deux fois</translation>
    </message>
    <message>
        <source>no numbers</source>
        <translation>aucun numéro</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 numéro</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 numéros</translation>
    </message>
    <message>
        <source>%1, a ticket has %2</source>
        <extracomment>%1: how many numbers the line holds, as &quot;5 numbers&quot;; %2: six.</extracomment>
        <translation>%1, un billet en compte %2</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>Can&apos;t open that file: %1</source>
        <extracomment>%1: the reason, as &quot;it is a folder&quot;.</extracomment>
        <translation>Impossible d’ouvrir ce fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check Tickets</source>
        <translation>Vérifier les billets</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Listed sets</source>
        <translation>Combinaisons de la liste</translation>
    </message>
    <message>
        <source>From Match numbers</source>
        <extracomment>Takes the draw typed on the page &quot;Match numbers&quot;.</extracomment>
        <translation>Depuis Comparer les numéros</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Tickets:</source>
        <translation>&amp;Billets&#xa0;:</translation>
    </message>
    <message>
        <source>Game:</source>
        <translation>Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Draw:</source>
        <translation>&amp;Tirage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bonus:</source>
        <translation>&amp;Complémentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Lines not checked:</source>
        <translation>Lignes non vérifiées&#xa0;:</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Billets</translation>
    </message>
    <message>
        <source>One ticket a line: six numbers from 1 to %1</source>
        <translation>Un billet par ligne&#xa0;: six numéros de 1 à %1</translation>
    </message>
    <message>
        <source>Drawn number %1</source>
        <translation>Numéro tiré %1</translation>
    </message>
    <message>
        <source>Bonus number</source>
        <translation>Numéro complémentaire</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Winning tickets</source>
        <translation>Billets gagnants</translation>
    </message>
    <message>
        <source>Lines not checked</source>
        <translation>Lignes non vérifiées</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Type six different numbers from 1 to %1 and a bonus number that is not one of them</source>
        <translation>Saisissez six numéros différents de 1 à %1 et un numéro complémentaire qui n’en fait pas partie</translation>
    </message>
    <message>
        <source>Check at most %1 tickets at once</source>
        <translation>Vérifiez au plus %1 billets à la fois</translation>
    </message>
    <message>
        <source>Winning tickets: %1 of %2</source>
        <translation>Billets gagnants&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Your tickets could not be kept for next time</source>
        <translation>Vos billets n’ont pas pu être gardés pour la prochaine fois</translation>
    </message>
</context>
</TS>
