<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Dé %1 : pas lancé</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Dé %1 : %2, marqué</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1 : %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Les dés marqués sont relancés ; appuyez sur %1 pour marquer ou démarquer</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Jauge des lancers</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 pour chaque lancer du tour</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Lancer les dés ; maintenir Espace pour continuer à secouer</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nouvelle partie avec</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Noms des humains</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Noms des ordinateurs</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 ou Entrée renomme le joueur</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Les flèches déplacent, Entrée ou Espace inscrit les points des dés dans la case courante</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Les meilleurs résultats sont utilisés par un autre Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Impossible de créer le fichier de verrou %1 : pas de droit d’écriture dans %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Impossible de créer le fichier de verrou %1 : le disque contenant %2 est plein.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Impossible de créer le fichier de verrou %1 dans %2 (le disque est-il plein ?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Les meilleurs résultats de %1 sont illisibles, et le fichier n’a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Les meilleurs résultats de %1 étaient illisibles. Le fichier a été conservé sous %2 et une nouvelle liste a été commencée.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Les nouveaux résultats n’ont pas été ajoutés, pour que rien ne soit perdu.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 n’a pas pu être écrit entièrement ; le disque est-il plein ?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Vos meilleurs résultats n’ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Meilleurs résultats</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>human</source>
        <translation>humain</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nouveau, de la dernière partie</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Aucune partie terminée pour l’instant. Chaque partie terminée ajoute ici le résultat de chaque joueur.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Les dix meilleurs totaux. En surbrillance : les résultats de la partie qui vient de se jouer.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Les dix meilleurs totaux.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Humains</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Ordinateurs</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>ordinateur, Optimal</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>ordinateur, Détendu</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Pas encore de résultats pour ces joueurs.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Discuter avec les autres machines de la partie</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Chat (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chat (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Décoché : les lignes des autres ne s&apos;affichent pas, et ils en sont avertis</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>dobrant %1
</source>
        <translation>dobrant %1
</translation>
    </message>
    <message>
        <source>dobrant: no display: the game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</source>
        <translation>dobrant : pas d’affichage : le jeu a besoin d’une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)
</translation>
    </message>
    <message>
        <source>Usage: dobrant [--help | --version | --check-install | --dice-test]
A dice game with a shared score sheet for one to fifteen players, on one
computer, over a local network or over the Internet through a relay broker.
It opens a window: it needs a graphical session (X11 or Wayland).

  -h, --help         print this help and exit
  -v, --version      print the version and exit
  --check-install    print where the game found its pictures and modules
  --dice-test        open the dice test bed: draw many dice, chart and save them

How to play: press F1 in the game, or see dobrant(6).
Settings (relay broker, score board, sound, language): the Settings button
or Ctrl+, in the game; they are kept in ~/.config/Dobrant/Dobrant.conf.
The strategy advisor on the command line: dobrant-advisor(6).
</source>
        <translation>Usage : dobrant [--help | --version | --check-install | --dice-test]
Un jeu de dés avec une feuille de marque commune pour un à quinze joueurs, sur un
ordinateur, en réseau local ou par Internet via un broker relais.
Il ouvre une fenêtre : il lui faut une session graphique (X11 ou Wayland).

  -h, --help         affiche cette aide et quitte
  -v, --version      affiche la version et quitte
  --check-install    affiche où le jeu a trouvé ses images et ses modules
  --dice-test        ouvre le banc d’essai des dés : tire beaucoup de dés, les trace, les enregistre

Comment jouer : appuyez sur F1 dans le jeu, ou voyez dobrant(6).
Réglages (broker relais, tableau des scores, son, langue) : le bouton Réglages
ou Ctrl+, dans le jeu ; ils sont gardés dans ~/.config/Dobrant/Dobrant.conf.
Le conseiller de stratégie en ligne de commande : dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>En réseau, chaque machine tient sa propre feuille : les places d’ordinateur se jouent donc à la main.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Ordis jouent</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Détendu</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Niveau des ordinateurs</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Rythme des ordinateurs</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>À quelle vitesse jouent les ordinateurs</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Règles du jeu (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Règles du jeu</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>ligne 1 : en-tête « %1 » attendu</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>ligne %1 : « %2 » n’est pas une face de 1 à 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Banc d’essai des dés Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Nombre de dés à tirer</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tirer</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Valeurs tirées</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Appuyez sur Tirer pour tirer les dés.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 tirages. Khi-deux %2 à %3 degrés de liberté, valeur p %4 : %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>improbable pour des dés équilibrés</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>comme le donneraient des dés équilibrés</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 valeurs enregistrées dans %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Nombre par face</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Aucun tirage</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Face %1 : %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>attendu %1 chacune</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - attendu %1 par face</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Tirage %1 : %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Le module FTP de Dobrant n’a pas pu être chargé : %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Connexion impossible au serveur FTP %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Aucun fichier à envoyer n’a été donné</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Impossible de lire le fichier « %1 » : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Impossible d’enregistrer %1 sur le serveur FTP %2 sous %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Reprendre la partie laissée inachevée</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>La partie n’a pas pu être sauvegardée pour plus tard : %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>La partie sauvegardée n’a pas pu être supprimée : %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Commencer une nouvelle partie ? La partie inachevée sera perdue.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h2&gt;How to play Dobrant&lt;/h2&gt;
&lt;p&gt;One to fifteen players take turns. Each turn, throw the five dice up to three
times, then enter the score of the dice in one empty row of your column of the
score sheet. The game ends when every player has filled all thirteen rows; the
highest total wins.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Comment jouer à Dobrant&lt;/h2&gt;
&lt;p&gt;De un à quinze joueurs jouent chacun à leur tour. À chaque tour, lancez les cinq dés jusqu’à trois
fois, puis inscrivez les points des dés dans une ligne vide de votre colonne de la
feuille de marque. La partie se termine quand chaque joueur a rempli ses treize lignes ; le
plus haut total l’emporte.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A turn&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Press &lt;b&gt;Throw&lt;/b&gt; (or Space or Enter on it). Holding it keeps the dice shaking.&lt;/li&gt;
&lt;li&gt;After the first or second throw, click the dice you want to &lt;b&gt;throw again&lt;/b&gt;
(or press 1&amp;ndash;5). A mark on a die means &amp;ldquo;throw this one again&amp;rdquo;: the next throw
throws only the marked dice. With no mark, all five are thrown.&lt;/li&gt;
&lt;li&gt;Click an empty cell in your column (or move there with the arrow keys and press
Enter or Space) to enter the score. A row whose rule the dice do not meet scores 0.&lt;/li&gt;
&lt;li&gt;The meter under the dice shows the throws of the turn. After the third throw,
Throw only reminds you to enter a score.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Undo&lt;/b&gt; takes back the entry you just made; the turn is yours again with the same dice.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;The sheet&apos;s tooltips show what the current dice would score in the row under the pointer.
The line at the bottom of the window always says whose turn it is and what they may do.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Un tour&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Appuyez sur &lt;b&gt;Lancer&lt;/b&gt; (ou Espace ou Entrée dessus). En le maintenant, les dés continuent à rouler.&lt;/li&gt;
&lt;li&gt;Après le premier ou le deuxième lancer, cliquez sur les dés que vous voulez &lt;b&gt;relancer&lt;/b&gt;
(ou appuyez sur 1&amp;ndash;5). Une marque sur un dé signifie &amp;laquo;&amp;nbsp;relancer celui-ci&amp;nbsp;&amp;raquo; : le lancer suivant
ne lance que les dés marqués. Sans marque, les cinq sont lancés.&lt;/li&gt;
&lt;li&gt;Cliquez sur une case vide de votre colonne (ou allez-y avec les flèches et appuyez sur
Entrée ou Espace) pour inscrire les points. Une ligne dont les dés ne remplissent pas la règle vaut 0.&lt;/li&gt;
&lt;li&gt;La jauge sous les dés montre les lancers du tour. Après le troisième lancer,
Lancer ne fait que rappeler d’inscrire les points.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Annuler&lt;/b&gt; reprend l’inscription que vous venez de faire ; c’est de nouveau votre tour avec les mêmes dés.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Les bulles d’aide de la feuille montrent ce que vaudraient les dés actuels dans la ligne sous le pointeur.
La ligne au bas de la fenêtre dit toujours à qui c’est le tour et ce qu’il peut faire.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Computer seats, Hint and Review&lt;/h3&gt;
&lt;p&gt;Computer seats are played by hand like the others unless &lt;b&gt;Computers play&lt;/b&gt; is
ticked in the set-up (Local Play only: in a network game every computer keeps its own
sheet). Then they throw, mark and enter by themselves. Beside the box choose their
&lt;b&gt;strength&lt;/b&gt; (&lt;i&gt;Optimal&lt;/i&gt; plays for the highest expected total, &lt;i&gt;Casual&lt;/i&gt;
picks among the good moves at random) and their &lt;b&gt;pace&lt;/b&gt; (&lt;i&gt;Slow&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Fast&lt;/i&gt; or &lt;i&gt;Instant&lt;/i&gt;). While a computer seat plays, Throw, the dice, the sheet
and Undo do not take your presses. The choice is remembered.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Hint&lt;/b&gt; (or &lt;b&gt;H&lt;/b&gt;), after a throw: the best move in words, with the dice named by
their place from the top and what they show (&amp;ldquo;Throw again dice 4 and 5, the 2 and
the 1&amp;rdquo;: press 4 and 5 to mark them) and the rows by the sheet&apos;s own labels; the
expected final totals of the three best moves; and an outline on the dice to throw again
or on the cell to choose. The note appears beside the dice; press Hint or H again to
hide it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Review&lt;/b&gt; appears when a game is over: for each human player, the points their
choices lost against the best play and their three costliest decisions. Close it with
its &lt;i&gt;Close&lt;/i&gt; button or Escape.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Places d’ordinateur, Conseil et Bilan&lt;/h3&gt;
&lt;p&gt;Les places d’ordinateur se jouent à la main comme les autres, sauf si &lt;b&gt;Ordis jouent&lt;/b&gt; est
coché dans la préparation (jeu local seulement : en réseau, chaque ordinateur tient sa propre
feuille). Ils lancent, marquent et inscrivent alors eux-mêmes. À côté de la case, choisissez leur
&lt;b&gt;niveau&lt;/b&gt; (&lt;i&gt;Optimal&lt;/i&gt; joue pour le plus haut total espéré, &lt;i&gt;Détendu&lt;/i&gt;
choisit au hasard parmi les bons coups) et leur &lt;b&gt;rythme&lt;/b&gt; (&lt;i&gt;Lent&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Rapide&lt;/i&gt; ou &lt;i&gt;Immédiat&lt;/i&gt;). Pendant qu’un ordinateur joue, Lancer, les dés, la feuille
et Annuler n’acceptent pas vos actions. Le choix est mémorisé.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Conseil&lt;/b&gt; (ou &lt;b&gt;H&lt;/b&gt;), après un lancer : le meilleur coup en toutes lettres, les dés désignés par
leur place depuis le haut et leur valeur (&amp;laquo;&amp;nbsp;Relancer les dés 4 et 5, le 2 et
le 1&amp;nbsp;&amp;raquo; : appuyez sur 4 et 5 pour les marquer) et les lignes par les noms de la feuille ; les
totaux finaux espérés des trois meilleurs coups ; et un contour sur les dés à relancer
ou sur la case à choisir. La note apparaît à côté des dés ; appuyez de nouveau sur Conseil ou H pour
la cacher.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Bilan&lt;/b&gt; apparaît quand une partie est finie : pour chaque joueur humain, les points que ses
choix ont perdus face au meilleur jeu et ses trois décisions les plus coûteuses. Fermez-le avec
son bouton &lt;i&gt;Fermer&lt;/i&gt; ou Échap.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The thirteen rows&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Row&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;When it counts&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Score&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Only one! &amp;hellip; Only six!&lt;/td&gt;&lt;td&gt;always&lt;/td&gt;&lt;td&gt;the sum of the dice showing that number&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 the Same&lt;/td&gt;&lt;td&gt;at least three dice alike&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 the Same&lt;/td&gt;&lt;td&gt;at least four dice alike&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full-House&lt;/td&gt;&lt;td&gt;three alike and a pair of another number&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Small Straigth&lt;/td&gt;&lt;td&gt;four numbers in a row (1-2-3-4, 2-3-4-5 or 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Big Straigth&lt;/td&gt;&lt;td&gt;five in a row (1-2-3-4-5 or 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;all five dice alike&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;always&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Les treize lignes&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Ligne&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Quand elle compte&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Points&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Les as ! &amp;hellip; Les six !&lt;/td&gt;&lt;td&gt;toujours&lt;/td&gt;&lt;td&gt;la somme des dés montrant ce chiffre&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Brelan&lt;/td&gt;&lt;td&gt;au moins trois dés identiques&lt;/td&gt;&lt;td&gt;la somme des cinq dés&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Carré&lt;/td&gt;&lt;td&gt;au moins quatre dés identiques&lt;/td&gt;&lt;td&gt;la somme des cinq dés&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;trois identiques et une paire d’un autre chiffre&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Petite suite&lt;/td&gt;&lt;td&gt;quatre chiffres qui se suivent (1-2-3-4, 2-3-4-5 ou 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Grande suite&lt;/td&gt;&lt;td&gt;cinq qui se suivent (1-2-3-4-5 ou 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;les cinq dés identiques&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;toujours&lt;/td&gt;&lt;td&gt;la somme des cinq dés&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bonus and totals&lt;/h3&gt;
&lt;p&gt;The six upper rows add up to &lt;i&gt;Result&lt;/i&gt;. When they reach &lt;b&gt;63&lt;/b&gt; or more
(three of each number, for instance), &lt;i&gt;Plus 35&lt;/i&gt; adds a bonus of &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;ResultTop&lt;/i&gt; is the upper part with its bonus, &lt;i&gt;ResultDown&lt;/i&gt; the sum of
the seven lower rows, and &lt;i&gt;Total&lt;/i&gt; both together.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Prime et totaux&lt;/h3&gt;
&lt;p&gt;Les six lignes du haut s’additionnent dans &lt;i&gt;Somme&lt;/i&gt;. Si elles atteignent &lt;b&gt;63&lt;/b&gt; ou plus
(trois de chaque chiffre, par exemple), &lt;i&gt;plus 35&lt;/i&gt; ajoute une prime de &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Total haut&lt;/i&gt; est la partie haute avec sa prime, &lt;i&gt;Total bas&lt;/i&gt; la somme
des sept lignes du bas, et &lt;i&gt;Total&lt;/i&gt; les deux ensemble.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The end of the game&lt;/h3&gt;
&lt;p&gt;The entry that fills the last cell of the sheet ends the game: &amp;ldquo;The Game Is
Over!&amp;rdquo;, then the results window ranks the players by their totals, highest
first. From there, &lt;i&gt;Upload Results&lt;/i&gt; can send the results to the score board
when one is set up (see Settings). Every player&apos;s result also goes into your
&lt;b&gt;Best Results&lt;/b&gt; (the button below the sheet, or Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;New Game&lt;/i&gt; starts again: with &amp;ldquo;Same players&amp;rdquo; at once, with
&amp;ldquo;New players&amp;rdquo; through the set-up.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;La fin de la partie&lt;/h3&gt;
&lt;p&gt;L’inscription qui remplit la dernière case de la feuille termine la partie : &amp;laquo;&amp;nbsp;La partie est
terminée&amp;nbsp;!&amp;nbsp;&amp;raquo;, puis la fenêtre des résultats classe les joueurs par total, le plus haut
en premier. De là, &lt;i&gt;Envoyer résultats&lt;/i&gt; peut envoyer les résultats au tableau des scores
s’il est configuré (voir Réglages). Le résultat de chaque joueur va aussi dans vos
&lt;b&gt;Records&lt;/b&gt; (le bouton sous la feuille, ou Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nouvelle partie&lt;/i&gt; recommence : avec &amp;laquo;&amp;nbsp;Mêmes joueurs&amp;nbsp;&amp;raquo; tout de suite, avec
&amp;laquo;&amp;nbsp;Nouveaux joueurs&amp;nbsp;&amp;raquo; en passant par la préparation.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Playing over a network&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;On every computer: Start, then choose &lt;b&gt;LAN Play&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;On one computer choose the role &lt;b&gt;Server&lt;/b&gt;, check the port (1024 unless you
choose another) and press &lt;b&gt;Create&lt;/b&gt; on the network panel.&lt;/li&gt;
&lt;li&gt;On the others choose &lt;b&gt;Client&lt;/b&gt; (or &lt;b&gt;Watch&lt;/b&gt; to look on), type the server&apos;s
address and port and a nickname, and press &lt;b&gt;Connect&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;When everyone is connected, the server sets the numbers of players and presses
&lt;b&gt;Create&lt;/b&gt;; every computer gets the same game.&lt;/li&gt;
&lt;li&gt;Every throw is shown on all computers. Only the dice travel: each computer
keeps its own score sheet, with the scores entered on it. The chat runs beside the game; the server&apos;s
&lt;i&gt;Enable Chat&lt;/i&gt; passes lines between the clients.&lt;/li&gt;
&lt;/ol&gt;
</source>
        <translation>&lt;h3&gt;Jouer en réseau&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Sur chaque ordinateur : Jouer, puis choisissez &lt;b&gt;Réseau local&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Sur un ordinateur, choisissez le rôle &lt;b&gt;Serveur&lt;/b&gt;, vérifiez le port (1024 sauf si vous
en choisissez un autre) et appuyez sur &lt;b&gt;Créer&lt;/b&gt; dans le panneau réseau.&lt;/li&gt;
&lt;li&gt;Sur les autres, choisissez &lt;b&gt;Client&lt;/b&gt; (ou &lt;b&gt;Regarder&lt;/b&gt; pour observer), saisissez l’adresse
et le port du serveur et un pseudo, puis appuyez sur &lt;b&gt;Connexion&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Quand tout le monde est connecté, le serveur fixe le nombre de joueurs et appuie sur
&lt;b&gt;Créer&lt;/b&gt; ; chaque ordinateur reçoit la même partie.&lt;/li&gt;
&lt;li&gt;Chaque lancer s’affiche sur tous les ordinateurs. Seuls les dés circulent : chaque ordinateur
tient sa propre feuille de marque, avec les points qui y sont inscrits. Le chat tourne à côté de la partie ; le
&lt;i&gt;Chat actif&lt;/i&gt; du serveur transmet les lignes entre les clients.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Reprendre et la partie enregistrée&lt;/h3&gt;
&lt;p&gt;Une partie inachevée n’est jamais perdue : après chaque lancer, marque, inscription et Annuler, elle est enregistrée,
si bien que Fermer, un plantage ou une coupure de courant la conservent. L’écran titre affiche alors &lt;b&gt;Reprendre&lt;/b&gt; à côté de
&lt;b&gt;Jouer&lt;/b&gt; ; ce bouton rend la partie telle qu’elle était : feuille, dés et marques, lancers, à qui le tour,
Annuler et les places d’ordinateur. &lt;b&gt;Jouer&lt;/b&gt;, &lt;b&gt;Nouvelle partie&lt;/b&gt; et la fin de la partie l’effacent.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Internet Play&lt;/h3&gt;
&lt;p&gt;Friends on other networks play through a &lt;b&gt;relay broker&lt;/b&gt; (an MQTT server), so nobody has to
open a port. Set it once in &lt;b&gt;Settings&lt;/b&gt; (the &lt;i&gt;Relay broker&lt;/i&gt; field, such as
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, with the CA file, user and password when your broker
asks for them; &lt;i&gt;Test relay&lt;/i&gt; tries the log-in). Then choose &lt;b&gt;Internet Play&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;The &lt;b&gt;Server&lt;/b&gt; presses &lt;b&gt;Create&lt;/b&gt;; the panel shows an &lt;b&gt;invite code&lt;/b&gt; such as
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copy&lt;/b&gt; puts it on the clipboard: send it to your friends.&lt;/li&gt;
&lt;li&gt;A &lt;b&gt;Client&lt;/b&gt; (or &lt;b&gt;Watch&lt;/b&gt;) types or pastes the code (small letters, blanks and dashes
do not matter) and presses &lt;b&gt;Connect&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;From then on everything is as in LAN Play. A dropped link to the broker is made again by
itself for two minutes (&amp;ldquo;Reconnecting to the relay&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;What the broker sees.&lt;/b&gt; Every record travels sealed with keys made from the code, which
the broker never sees. Its operator sees the topics (random names), the size and time of each
message and the network address of each player, never a nickname, chat line, die or the code.
Anyone who holds the code can join, as anyone on a LAN can: to shut the door, close the server
and press Create again for a new code.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Internet&lt;/h3&gt;
&lt;p&gt;Des amis sur d’autres réseaux jouent via un &lt;b&gt;broker relais&lt;/b&gt; (un serveur MQTT) : personne n’a besoin
d’ouvrir un port. Indiquez-le une fois dans les &lt;b&gt;Réglages&lt;/b&gt; (le champ &lt;i&gt;Broker relais&lt;/i&gt;, par exemple
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, avec le fichier CA, l’utilisateur et le mot de passe si votre broker
les demande ; &lt;i&gt;Tester le relais&lt;/i&gt; essaie la connexion). Choisissez ensuite &lt;b&gt;Internet&lt;/b&gt; :&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Le &lt;b&gt;Serveur&lt;/b&gt; appuie sur &lt;b&gt;Créer&lt;/b&gt; ; le panneau affiche un &lt;b&gt;code d’invitation&lt;/b&gt; comme
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copier&lt;/b&gt; le met dans le presse-papiers : envoyez-le à vos amis.&lt;/li&gt;
&lt;li&gt;Un &lt;b&gt;Client&lt;/b&gt; (ou &lt;b&gt;Regarder&lt;/b&gt;) tape ou colle le code (minuscules, espaces et tirets
ne comptent pas) et appuie sur &lt;b&gt;Connexion&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Dès lors tout se passe comme en réseau local. Un lien coupé avec le broker est rétabli
tout seul pendant deux minutes (&amp;laquo;&amp;nbsp;Reconnexion au relais&amp;hellip;&amp;nbsp;&amp;raquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Ce que voit le broker.&lt;/b&gt; Chaque message voyage scellé avec des clés tirées du code, que
le broker ne voit jamais. Son exploitant voit les sujets (des noms aléatoires), la taille et l’heure de chaque
message et l’adresse réseau de chaque joueur, jamais un pseudo, une ligne de discussion, un dé ou le code.
Quiconque a le code peut se joindre à la partie, comme n’importe qui sur un réseau local : pour fermer la porte, fermez le serveur
et appuyez de nouveau sur Créer pour obtenir un nouveau code.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;move between the controls, left to right and top to bottom&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on Throw: throw (hold Space to keep shaking); on a button: press it
(the keypad&apos;s Enter too)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mark or unmark die 1 to 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrow keys&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the score sheet: move the current cell&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the score sheet: enter the score in the current cell&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on a player&apos;s name in the set-up: rename (the old name is
selected, so typing replaces it); Enter confirms, Escape cancels&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hint: the best move for this throw&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Best Results&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Settings&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the results, upload, review, help, best-results or Settings window;
cancel a rename&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Touches&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Maj+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;passer d’une commande à l’autre, de gauche à droite et de haut en bas&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Espace&lt;/b&gt;, &lt;b&gt;Entrée&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sur Lancer : lancer (gardez Espace enfoncée pour continuer à secouer) ; sur un bouton : l’actionner
(l’Entrée du pavé numérique aussi)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;marquer ou démarquer le dé 1 à 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Flèches&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sur la feuille de marque : déplacer la case courante&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Entrée&lt;/b&gt;, &lt;b&gt;Espace&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sur la feuille de marque : inscrire les points dans la case courante&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Entrée&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sur le nom d’un joueur dans la préparation : renommer (l’ancien nom est
sélectionné, la frappe le remplace donc) ; Entrée confirme, Échap annule&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Conseil : le meilleur coup pour ce lancer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Annuler&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nouvelle partie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Records&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Réglages&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;cette aide&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Échap&lt;/b&gt;&lt;/td&gt;&lt;td&gt;fermer la fenêtre des résultats, de l’envoi, du bilan, de l’aide, des records ou des réglages ;
annuler un renommage&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Settings&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Settings&lt;/b&gt; (on the title screen, below the sheet, or Ctrl+,) holds every setting in
four groups: &lt;i&gt;Internet Play&lt;/i&gt;, &lt;i&gt;Score board&lt;/i&gt;, &lt;i&gt;Game&lt;/i&gt; (sound and volume, the computer
seats&apos; strength and pace, the language) and &lt;i&gt;Hidden picture&lt;/i&gt;. Each field is checked as you
leave it, with the reason beside it, and OK waits until every field is right. OK writes only
what you changed. &lt;i&gt;Test relay&lt;/i&gt; logs in to the broker; &lt;i&gt;Test score board&lt;/i&gt; logs in by FTP
and writes, renames and removes a tiny file in &lt;code&gt;/dobran/&lt;/code&gt;. Both run in the background
for at most 30 seconds; press the button again to cancel.&lt;/p&gt;
&lt;p&gt;Passwords go to the desktop&apos;s keyring when there is one (a password found in the settings file
is moved there); without one they stay in the settings file, which is then made readable by you
only, and the window says so. A password is never shown or logged.&lt;/p&gt;
&lt;p&gt;The settings live in &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), one &lt;code&gt;Key=value&lt;/code&gt; a line, which
you may also write by hand: lines starting with &lt;code&gt;#&lt;/code&gt; or &lt;code&gt;;&lt;/code&gt; are comments and
stay as they are.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Key&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Meaning&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;When absent&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;the relay broker, mqtt:// or mqtts://host[:port]&lt;/td&gt;&lt;td&gt;no Internet Play&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;a certificate to trust for the broker&lt;/td&gt;&lt;td&gt;the system&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;the log-in at the broker&lt;/td&gt;&lt;td&gt;none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;the score board&apos;s server&lt;/td&gt;&lt;td&gt;no upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;its FTP port&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;the FTP account for the upload&lt;/td&gt;&lt;td&gt;none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive or active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try or require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;a certificate to trust for the score board&lt;/td&gt;&lt;td&gt;the system&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;the page opened after an upload&lt;/td&gt;&lt;td&gt;on ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;the host asked before an upload whether the Internet is there&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on or off; 0 to 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;empty for the desktop&apos;s, or a code such as de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;the desktop&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;a picture for a little surprise&lt;/td&gt;&lt;td&gt;the game&apos;s own&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;kept in ComputerSeats.conf beside it&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Réglages&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Réglages&lt;/b&gt; (sur l’écran titre, sous la feuille, ou Ctrl+,) réunit tous les réglages en
quatre groupes : &lt;i&gt;Internet&lt;/i&gt;, &lt;i&gt;Tableau des scores&lt;/i&gt;, &lt;i&gt;Jeu&lt;/i&gt; (son et volume, niveau et rythme des
ordinateurs, langue) et &lt;i&gt;Image cachée&lt;/i&gt;. Chaque champ est vérifié quand vous le
quittez, avec la raison à côté, et OK attend que tous les champs soient justes. OK n’écrit que
ce que vous avez changé. &lt;i&gt;Tester le relais&lt;/i&gt; se connecte au broker ; &lt;i&gt;Tester le tableau&lt;/i&gt; se connecte en FTP
et écrit, renomme puis supprime un petit fichier dans &lt;code&gt;/dobran/&lt;/code&gt;. Les deux tournent en arrière-plan
30 secondes au plus ; appuyez de nouveau sur le bouton pour annuler.&lt;/p&gt;
&lt;p&gt;Les mots de passe vont dans le trousseau du bureau s’il y en a un (un mot de passe trouvé dans le fichier de réglages
y est déplacé) ; sinon ils restent dans le fichier de réglages, qui est alors rendu lisible par vous
seul, et la fenêtre le signale. Un mot de passe n’est jamais affiché ni journalisé.&lt;/p&gt;
&lt;p&gt;Les réglages se trouvent dans &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), une ligne &lt;code&gt;Key=value&lt;/code&gt; par réglage, que
vous pouvez aussi écrire à la main : les lignes commençant par &lt;code&gt;#&lt;/code&gt; ou &lt;code&gt;;&lt;/code&gt; sont des commentaires et
restent telles quelles.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Clé&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Sens&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;En son absence&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;le broker relais, mqtt:// ou mqtts://hôte[:port]&lt;/td&gt;&lt;td&gt;pas de jeu par Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;un certificat de confiance pour le broker&lt;/td&gt;&lt;td&gt;ceux du système&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;l’identifiant auprès du broker&lt;/td&gt;&lt;td&gt;aucun&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;le serveur du tableau des scores&lt;/td&gt;&lt;td&gt;pas d’envoi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;son port FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;le compte FTP pour l’envoi&lt;/td&gt;&lt;td&gt;aucun&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive ou active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try ou require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;un certificat de confiance pour le tableau des scores&lt;/td&gt;&lt;td&gt;ceux du système&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;la page ouverte après un envoi&lt;/td&gt;&lt;td&gt;sur ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;l’hôte interrogé avant un envoi pour savoir si Internet répond&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on ou off ; 0 à 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;vide pour celle du bureau, ou un code comme de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;celle du bureau&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;une image pour une petite surprise&lt;/td&gt;&lt;td&gt;celle du jeu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;gardés dans ComputerSeats.conf, à côté&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Languages&lt;/h3&gt;
&lt;p&gt;The game speaks your desktop&apos;s language (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Language&lt;/i&gt; in Settings chooses another; it
applies at the next start. What travels between computers and what is stored (the dice, nicknames,
the score board&apos;s file, the saved game, the settings keys) is never translated.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Langues&lt;/h3&gt;
&lt;p&gt;Le jeu parle la langue de votre bureau (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Langue&lt;/i&gt; dans les Réglages en choisit une autre ; elle
s’applique au prochain démarrage. Ce qui circule entre ordinateurs et ce qui est enregistré (les dés, les pseudos,
le fichier du tableau des scores, la partie enregistrée, les clés des réglages) n’est jamais traduit.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Are the dice fair?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; opens the dice test bed: it draws as many dice as you ask from
the game&apos;s own generator, charts how often each face came against what fair dice would give, with
the chi-square statistic and its p-value, and saves the values as CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; does the same on the command
line; it exits with 0 when done, 1 when the CSV file cannot be written and 2 on bad arguments.&lt;/p&gt;
&lt;p&gt;Your best results are kept in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), the computer seats&apos; choice in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, and the strategy&apos;s table of values, which
Hint, Review and the computer seats use, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(made in the background when a game starts, the first time in about two seconds).&lt;/p&gt;
&lt;p&gt;On the command line, &lt;code&gt;dobrant --help&lt;/code&gt; lists the program&apos;s options and
&lt;code&gt;dobrant-advisor&lt;/code&gt; answers questions about the best play (see their manual pages).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Les dés sont-ils équitables ?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; ouvre le banc d’essai des dés : il tire autant de dés que vous le demandez avec
le générateur du jeu lui-même, montre sur un graphique la fréquence de chaque face face à celle de dés équitables, avec
la statistique du khi-deux et sa valeur p, et enregistre les valeurs en CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; fait de même en ligne de
commande ; il sort avec 0 une fois terminé, 1 si le fichier CSV ne peut pas être écrit et 2 sur de mauvais arguments.&lt;/p&gt;
&lt;p&gt;Vos records sont gardés dans &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), le choix des places d’ordinateur dans
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, et la table de valeurs de la stratégie, qu’utilisent
Conseil, Bilan et les places d’ordinateur, dans &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(calculée en arrière-plan au début d’une partie, la première fois en deux secondes environ).&lt;/p&gt;
&lt;p&gt;En ligne de commande, &lt;code&gt;dobrant --help&lt;/code&gt; liste les options du programme et
&lt;code&gt;dobrant-advisor&lt;/code&gt; répond aux questions sur le meilleur jeu (voir leurs pages de manuel).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Le meilleur coup pour ce lancer (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Total final attendu :</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Calcul du meilleur coup…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>La partie terminée n’a pas pu être ajoutée à l’historique des parties : %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Impossible de résoudre le nom d’hôte « %1 »</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Réponse inattendue à la demande d’écho</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Les dés sont dessinés simplement à la place.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>dés de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Mêmes joueurs</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nouveaux joueurs</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Somme : %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>C’est fini ! Vous devez inscrire le résultat quelque part !</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Vous n’avez pas lu le premier message ! VOUS DEVEZ INSCRIRE LE RÉSULTAT QUELQUE PART !</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Ne jouez pas avec moi ou j’arrête la partie !</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Je vais vraiment le faire !</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK ! Vous êtes soit bête, soit idiot !</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Oooh ! J’ai compris ! Vous ne savez pas lire !!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>La partie est terminée !</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Inscrire %1 dans « %2 »</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>le %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Relancer les cinq dés</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Relancer le dé %1, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Relancer les dés %1, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Veuillez saisir un numéro de port de 1 à 65535 !</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Créer serveur</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Fermer les connexions</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Chat actif</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Code d’invitation</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Copie le code d’invitation pour vos amis</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 fermé : il ne lit pas ce qu’on lui envoie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connectés : %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Le serveur</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 a quitté la partie</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Délai dépassé !</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Le serveur ne répond pas !</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Serveur introuvable !</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Erreur TCP générale !</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Erreur d’envoi TCP !</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Erreur de réception TCP !</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Erreur de connexion TCP !</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Erreur de déconnexion TCP !</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Erreur d’acceptation TCP !</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Erreur TCP inconnue (code = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Le broker relais %1 a refusé la connexion. Vérifiez RelayUser et RelayPassword dans %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Le certificat du broker relais %1 n’a pas pu être vérifié, rien n’a donc été envoyé. Si le broker a son propre certificat, indiquez-le dans RelayCaFile dans %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>La connexion au broker relais %1 a été perdue et n’a pas pu être rétablie pendant deux minutes. Vérifiez RelayBroker dans %2 et le réseau, puis relancez la partie.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Aucune partie ne répond à ce code d’invitation. Vérifiez le code, et que le serveur a appuyé sur Créer avec le même RelayBroker (dans %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>L’adresse du broker relais « %1 » est illisible. RelayBroker dans %2 doit ressembler à mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Le broker relais %1 est injoignable. Vérifiez RelayBroker dans %2 et le réseau.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>donné par Créer</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>le code du serveur</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Saisissez le code d’invitation affiché par le serveur : 16 lettres et chiffres, comme K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Les nombres de joueurs envoyés par le serveur sont illisibles !</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Cette ligne ne peut pas être envoyée : « ask: », « HowManyPlayers » et les lignes commençant par « ThePlayersAre: » sont des mots du jeu lui-même !</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Le jeu par Internet a besoin d’un broker relais, et aucun n’est indiqué. Ouvrez les Réglages (le bouton de l’écran titre, ou Ctrl+,) et saisissez-le dans le champ Broker relais, par exemple

mqtts://relay.example.org:8883

avec l’utilisateur et le mot de passe si votre broker les demande, ou mettez une ligne RelayBroker= dans %1. Puis appuyez de nouveau sur le bouton.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 est de retour</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Impossible de rejoindre la partie : %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>L&apos;autre joueur</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 a désactivé le chat et n&apos;a pas vu votre message.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». Aucun fichier ou dossier de ce nom.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Impossible de lire l’image « %1 ».</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>À qui c’est le tour et ce qu’il peut faire</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Pour une nouvelle partie, choisissez « Mêmes joueurs » ou « Nouveaux joueurs », puis appuyez sur Nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Reconnexion au relais…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>L’adresse du broker relais est illisible.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Envoyer résultats</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Pas de connexion Internet !</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Ce que les choix de chaque joueur ont coûté face au jeu optimal</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Points perdus par les choix de chaque place face au jeu optimal (espérance), et ses décisions les plus coûteuses :</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Calcul des meilleurs coups…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (lancer %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Points perdus par les choix de chaque place face au jeu optimal (espérance), et ses décisions les plus coûteuses :</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Joué</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Chaque choix était le meilleur.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>La partie sauvegardée %1 est inutilisable (%2) et n’a pas pu être mise de côté : %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>La partie sauvegardée %1 était inutilisable (%2). Elle a été mise de côté sous %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>La partie sauvegardée %1 est illisible : %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’image « %1 » : %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Impossible de créer le fichier de données local : %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Impossible d’écrire le fichier de données local : %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>l’image %1 de %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>la copie des résultats de cet envoi (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>le fichier de résultats dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Les as !</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Les deux !</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Les trois !</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Les quatre !</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Les cinq !</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Les six !</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Tous les dés</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 points</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 points</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 points</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 points</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Tous les dés</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Total bas</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Total</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>%n de plus !</numerusform>
            <numerusform>%n de plus !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Les sauts de ligne et autres caractères de contrôle ne sont pas permis ici.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>L’adresse doit commencer par mqtt:// ou mqtts://, par exemple mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Ce n’est pas une adresse de broker comme mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Ce fichier est illisible.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Seulement un nom d’hôte ou une adresse, comme scores.example.org, sans ftp:// ni chemin.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Le volume doit être un nombre de 0 à 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>La page doit être une adresse http:// ou https:// complète.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Valeurs possibles : %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Cette langue n’est pas proposée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Type the relay broker&apos;s address first.</source>
        <translation>Saisissez d’abord l’adresse du broker relais.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Corrigez d’abord les champs signalés ci-dessus.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Le module de jeu par Internet de Dobrant n’a pas pu être chargé : %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Tester le relais</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Connecté à %1 : le jeu par Internet peut utiliser ce broker.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Test annulé.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 n’a pas répondu en %2 secondes.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 a refusé la connexion : vérifiez l’utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Le certificat de %1 n’a pas pu être vérifié : indiquez comme fichier CA le certificat du broker.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>L’adresse %1 est illisible.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 est injoignable : vérifiez l’adresse et le réseau.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Saisissez d’abord l’hôte du tableau des scores.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Tester le tableau</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Connecté à %1, un fichier de test a été écrit, renommé et supprimé dans /dobran/ : les envois peuvent fonctionner.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 n’a pas fini en %2 secondes.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lecture…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Broker relais :</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Fichier CA :</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>les certificats du système</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>aucun : pas d’envoi</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Port FTP :</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Mode FTP :</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS :</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Si le serveur le propose</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Exigé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Adresse de la page :</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Hôte de ping :</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Niveau des ordis :</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Détendu</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Rythme des ordis :</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Image cachée</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>celle du jeu</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Images (*.gif *.png *.jpg *.jpeg *.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Les mots de passe sont gardés dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Aucun trousseau ne répond : les mots de passe sont donc gardés dans le fichier de réglages %1, lisible par vous seul.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Demande des mots de passe au trousseau du bureau…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Humains</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Ordinateurs</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>15 joueurs au maximum !</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Ordinateurs </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>  Humains  </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Rôle</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Le module réseau de Dobrant n’a pas pu être chargé : %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Le module de jeu par Internet de Dobrant n’a pas pu être chargé : %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Erreur de socket %1 (type %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossible d’écouter sur le port %1 : %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>un jeu de dés de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Chaque partie terminée : vos totaux, graphiques, adresse et chance</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Le module de statistiques de Dobrant n’a pas pu être chargé : %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 sous forme de tableau</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>en réseau</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Afficher les &amp;ordinateurs</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Chiffres</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totaux</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totaux dans le temps</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Dans le temps</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>C&amp;atégories</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Adresse et chance</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>Adre&amp;sse et chance</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Lecture de l’historique des parties…</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>L’historique des parties est illisible : %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Pas encore de partie terminée. Chaque partie terminée est gardée ici.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Taux de prime</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Zéro en « %1 »</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Points perdus par ses propres choix, par partie</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Chance, par partie</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Moyenne de la stratégie optimale</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Détendu</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Totaux de %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Aucune partie à afficher.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, part des parties (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Stratégie optimale (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Total (chaque barre : %1 points à partir de son nombre)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Part des parties (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Diagramme en barres des totaux %2 de %1 par pas de %3 points ; le plus souvent de %4 à %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>À côté de chaque barre, la part des parties de la stratégie optimale (moyenne %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>La fréquence de chaque total, à côté de celle de la stratégie optimale.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>La fréquence de chaque total. Calcul des totaux de la stratégie optimale…</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Part (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Totaux de %1 dans le temps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Moyenne des %1 dernières parties</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Courbe des totaux de %1 partie par partie, de la plus ancienne à la plus récente, de %2 à %3, avec la moyenne des %4 dernières parties ; la dernière moyenne est %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Le total de chaque partie, et la moyenne des %1 dernières parties, qui montre la tendance.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Moyenne des %1 dernières</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Moyenne par catégorie de %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Stratégie optimale</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Points moyens</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Diagramme en barres du score moyen de %1 dans chacune des 13 catégories</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, à côté de celui de la stratégie optimale ; le plus en dessous : « %1 » (%2 contre %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Le score moyen dans chaque catégorie, à côté de la moyenne de la stratégie optimale.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Zéro (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Aucune partie avec des choix enregistrés à afficher.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Points perdus, moyenne des %1 dernières parties</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Chance, moyenne des %1 dernières parties</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Courbe des points perdus par les choix de %1 et de la chance, partie par partie ; en moyenne %2 points perdus et une chance de %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Adresse : les points que vos propres choix ont cédés face au meilleur jeu, cumulés sur une partie ; plus c’est bas, mieux c’est.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Chance : ce que les dés ont donné au-delà de la moyenne du meilleur jeu, %1, une fois comptés les points cédés (total - (%1 - points perdus)) ; au-dessus de zéro, les dés ont été cléments.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>En moyenne, %1 a perdu %2 points par partie par ses choix, et les dés ont donné %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Les parties de %1 ont été écrites dans %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Les statistiques n’ont pas pu être écrites dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 joue…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1 : inscrivez de nouveau vos points</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1 : lancer 1 sur 3. Appuyez sur Lancer pour lancer les dés.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1 : lancer %2 sur 3. Cliquez sur les dés à relancer, ou sur une case pour marquer.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1 : lancer 3 sur 3. Cliquez sur une case pour marquer.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1 : ces dés viennent d&apos;une autre machine. Appuyez sur Lancer pour les vôtres.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1 : ces dés viennent d&apos;une autre machine ; cliquez sur une case pour marquer.</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> Ko/s</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>Terminé en : </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Envoyer résultats</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Résultats à envoyer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Image pour %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Envoyer %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Chemin de l’image pour %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Le fichier est trop gros ! Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>il porte le nom d’un fichier du tableau des scores</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>seules les images en .jpg, .jpeg, .gif, .png ou .bmp sont envoyées</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Le fichier de réglages %1 contient le mot de passe FTP et est lisible par d’autres utilisateurs. Rendez-le privé, par exemple avec : chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls dans le fichier de réglages %1 doit valoir off, try ou require, et non « %2 ».</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode dans le fichier de réglages %1 doit valoir passive ou active, et non « %2 ».</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage dans le fichier de réglages %1 doit être une adresse http:// ou https:// complète, et non « %2 ».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>L’envoi a pris plus de %1 et a été arrêté. Le tableau des scores garde ses résultats précédents, sauf si tout était déjà arrivé ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>L’envoi a échoué. %1
Le certificat TLS du tableau des scores n’est pas reconnu, rien n’a donc été envoyé. Pour lui faire confiance, indiquez son fichier de certificat dans FtpCaFile dans le fichier de réglages %2 ; FtpTls=off y envoie sans chiffrement.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>L’envoi a échoué. %1
Le serveur FTP ne propose pas TLS, et FtpTls=require dans le fichier de réglages %2 n’autorise aucun envoi sans lui.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>L’envoi a échoué. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Aucun fichier image n’est indiqué pour %1. Choisissez une image ou décochez sa case image. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>L’image « %1 » pour %2 ne peut pas être envoyée : %3. Rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>son nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Réception : </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Envoi : </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Réception…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Les résultats ont été envoyés. Aucun navigateur n’a pu être lancé pour afficher le tableau des scores ; il se trouve à %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Le tableau des scores n’est pas configuré. Indiquez son hôte, l’utilisateur et le mot de passe dans les Réglages (Ctrl+, dans le jeu), ou ScoreBoardHost, FtpUserName et FtpPassword dans le fichier de réglages %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>erreur de base de données inconnue</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>le pilote SQLite de Qt n’est pas installé (paquet Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>l’historique a été écrit par un Dobrant plus récent</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>le fichier contient autre chose qu’un historique Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>l’historique endommagé %1 n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>L’historique des parties dans %1 était endommagé. Il a été gardé sous %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>le fichier n’est pas un historique Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>l’historique n’est pas ouvert</translation>
    </message>
</context>
</TS>
