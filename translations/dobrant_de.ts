<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Würfel %1: nicht geworfen</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Würfel %1: %2, markiert</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Markierte Würfel werden neu geworfen; %1 markiert oder hebt die Markierung auf</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Wurfanzeige</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 für jeden Wurf des Zuges</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Würfeln; Leertaste gedrückt halten, um weiter zu schütteln</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Neues Spiel mit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Namen der Menschen</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Namen der Computer</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 oder Eingabe benennt den Spieler um</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Pfeiltasten bewegen, Eingabe oder Leertaste trägt die Punkte der Würfel in das aktuelle Feld ein</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Die Bestenliste wird gerade von einem anderen Dobrant benutzt (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Die Sperrdatei %1 konnte nicht angelegt werden: Es fehlt die Schreibberechtigung für %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Die Sperrdatei %1 konnte nicht angelegt werden: Der Datenträger mit %2 ist voll.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Die Sperrdatei %1 konnte in %2 nicht angelegt werden (ist der Datenträger voll?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Die Bestenliste in %1 ist nicht lesbar, und die Datei konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Die Bestenliste in %1 war nicht lesbar. Die Datei wurde als %2 aufbewahrt und eine neue Liste begonnen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Die neuen Ergebnisse wurden nicht eingetragen, damit nichts verloren geht.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 konnte nicht vollständig geschrieben werden; ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Deine Bestenliste konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>neu, aus dem letzten Spiel</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Noch keine beendeten Spiele. Jedes beendete Spiel trägt hier das Ergebnis jedes Spielers ein.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Die zehn besten Endstände. Hervorgehoben: Ergebnisse des eben gespielten Spiels.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Die zehn besten Endstände.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerplätze</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>Computer, Optimal</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>Computer, Locker</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Von diesen Spielern gibt es noch keine Ergebnisse.</translation>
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
        <translation>Mit den anderen Rechnern des Spiels chatten</translation>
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
        <translation>Senden</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Nicht angehakt: Die Zeilen der anderen werden nicht angezeigt, und sie erfahren das</translation>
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
        <translation>dobrant: keine Anzeige: Das Spiel braucht eine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)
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
        <translation>Aufruf: dobrant [--help | --version | --check-install | --dice-test]
Ein Würfelspiel mit gemeinsamem Spielblock für einen bis fünfzehn Spieler, an
einem Rechner, im lokalen Netz oder über das Internet mit einem Relay-Broker.
Es öffnet ein Fenster: Es braucht eine grafische Sitzung (X11 oder Wayland).

  -h, --help         diese Hilfe ausgeben und beenden
  -v, --version      die Version ausgeben und beenden
  --check-install    ausgeben, wo das Spiel seine Bilder und Module fand
  --dice-test        den Würfel-Prüfstand öffnen: viele Würfe ziehen, zeigen, speichern

Spielanleitung: F1 im Spiel drücken oder dobrant(6) lesen.
Einstellungen (Relay-Broker, Online-Bestenliste, Ton, Sprache): die Schaltfläche
Einstellungen oder Strg+, im Spiel; sie stehen in ~/.config/Dobrant/Dobrant.conf.
Der Strategieberater auf der Kommandozeile: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>Im Netzwerkspiel führt jeder Rechner seinen eigenen Block, darum werden Computerplätze von Hand gespielt.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Computer spielen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Spielstärke der Computer</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Tempo der Computer</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Wie schnell die Computerplätze spielen</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Spielregeln (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>Zeile 1: Kopfzeile „%1“ erwartet</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>Zeile %1: „%2“ ist keine Augenzahl von 1 bis 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrant-Würfelprüfstand</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Anzahl:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Anzahl der zu ziehenden Würfe</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern …</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Gezogene Werte</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Auf „Würfeln“ drücken, um zu würfeln.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 Würfe. Chi-Quadrat %2 bei %3 Freiheitsgraden, p-Wert %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>unwahrscheinlich für faire Würfel</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>wie faire Würfel es ergeben</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 Werte in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Häufigkeit der Augenzahlen</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Noch keine Würfe</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Augenzahl %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>erwartet je %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Augenzahl</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - erwartet %1 je Augenzahl</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Wurf %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Der FTP-Teil von Dobrant konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Anmeldung am FTP-Server %1 nicht möglich</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Keine zu sendende Datei angegeben</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Die Datei „%1“ ist nicht lesbar: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>%1 kann auf dem FTP-Server %2 nicht als %3 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Das unterbrochene Spiel fortsetzen</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Das Spiel konnte nicht für später gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Das gespeicherte Spiel konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Ein neues Spiel beginnen? Das unterbrochene Spiel geht dann verloren.</translation>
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
        <translation>&lt;h2&gt;So wird Dobrant gespielt&lt;/h2&gt;
&lt;p&gt;Ein bis fünfzehn Spieler sind reihum am Zug. In jedem Zug wirfst du die fünf Würfel bis zu
dreimal und trägst dann die Punkte der Würfel in eine freie Zeile deiner Spalte auf dem
Spielblock ein. Das Spiel endet, wenn jeder Spieler alle dreizehn Zeilen gefüllt hat; die
höchste Endsumme gewinnt.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Ein Zug&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Drücke &lt;b&gt;Würfeln&lt;/b&gt; (oder Leertaste bzw. Eingabe darauf). Solange du es hältst, werden die Würfel geschüttelt.&lt;/li&gt;
&lt;li&gt;Klicke nach dem ersten oder zweiten Wurf die Würfel an, die du &lt;b&gt;neu würfeln&lt;/b&gt;
willst (oder drücke 1&amp;ndash;5). Eine Markierung auf einem Würfel heißt &amp;bdquo;diesen neu würfeln&amp;ldquo;: Der nächste Wurf
wirft nur die markierten Würfel. Ohne Markierung werden alle fünf geworfen.&lt;/li&gt;
&lt;li&gt;Klicke ein freies Feld in deiner Spalte an (oder gehe mit den Pfeiltasten dorthin und drücke
Eingabe oder Leertaste), um die Punkte einzutragen. Erfüllen die Würfel die Regel einer Zeile nicht, zählt sie 0.&lt;/li&gt;
&lt;li&gt;Die Anzeige unter den Würfeln zeigt die Würfe des Zuges. Nach dem dritten Wurf erinnert
&amp;bdquo;Würfeln&amp;ldquo; nur noch ans Eintragen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Zurück&lt;/b&gt; nimmt den eben gemachten Eintrag zurück; du bist mit denselben Würfeln wieder am Zug.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Die Tooltips des Blocks zeigen, was die aktuellen Würfel in der Zeile unter dem Mauszeiger bringen würden.
Die Zeile unten im Fenster sagt immer, wer am Zug ist und was er tun kann.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Computerplätze, Tipp und Rückblick&lt;/h3&gt;
&lt;p&gt;Computerplätze werden wie die anderen von Hand gespielt, außer &lt;b&gt;Computer spielen&lt;/b&gt; ist
angehakt (nur beim lokalen Spiel: im Netzwerkspiel führt jeder Rechner seinen eigenen
Block). Dann würfeln, markieren und tragen sie selbst ein. Neben dem Kästchen wählst du ihre
&lt;b&gt;Spielstärke&lt;/b&gt; (&lt;i&gt;Optimal&lt;/i&gt; spielt auf die höchste erwartete Endsumme, &lt;i&gt;Locker&lt;/i&gt;
wählt zufällig unter den guten Zügen) und ihr &lt;b&gt;Tempo&lt;/b&gt; (&lt;i&gt;Langsam&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Schnell&lt;/i&gt; oder &lt;i&gt;Sofort&lt;/i&gt;). Solange ein Computerplatz spielt, nehmen Würfeln, die Würfel, der Block
und Zurück deine Eingaben nicht an. Die Wahl wird gespeichert.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tipp&lt;/b&gt; (oder &lt;b&gt;H&lt;/b&gt;) nach einem Wurf: der beste Zug in Worten, die Würfel benannt nach
ihrem Platz von oben und ihrer Augenzahl (&amp;bdquo;Würfel 4 und 5 neu würfeln, die 2 und
die 1&amp;ldquo;: drücke 4 und 5, um sie zu markieren) und die Zeilen nach den Beschriftungen des Blocks;
die erwarteten Endsummen der drei besten Züge; und ein Rahmen um die neu zu würfelnden Würfel
oder um das zu wählende Feld. Der Hinweis erscheint neben den Würfeln; drücke Tipp oder H noch einmal,
um ihn zu schließen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Rückblick&lt;/b&gt; erscheint, wenn ein Spiel vorbei ist: für jeden menschlichen Spieler die Punkte, die seine
Entscheidungen gegenüber dem besten Spiel gekostet haben, und seine drei teuersten Entscheidungen. Schließe ihn mit
seinem Knopf &lt;i&gt;Schließen&lt;/i&gt; oder mit Escape.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Die dreizehn Zeilen&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Zeile&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Wann sie zählt&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Punkte&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Nur Einser! &amp;hellip; Nur Sechser!&lt;/td&gt;&lt;td&gt;immer&lt;/td&gt;&lt;td&gt;die Summe der Würfel mit dieser Augenzahl&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dreierpasch&lt;/td&gt;&lt;td&gt;mindestens drei gleiche Würfel&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Viererpasch&lt;/td&gt;&lt;td&gt;mindestens vier gleiche Würfel&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;drei gleiche und ein Paar einer anderen Zahl&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kleine Straße&lt;/td&gt;&lt;td&gt;vier Zahlen in Folge (1-2-3-4, 2-3-4-5 oder 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Große Straße&lt;/td&gt;&lt;td&gt;fünf in Folge (1-2-3-4-5 oder 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;alle fünf Würfel gleich&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;immer&lt;/td&gt;&lt;td&gt;die Summe aller fünf Würfel&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus und Summen&lt;/h3&gt;
&lt;p&gt;Die sechs oberen Zeilen ergeben die &lt;i&gt;Summe&lt;/i&gt;. Erreichen sie &lt;b&gt;63&lt;/b&gt; oder mehr
(zum Beispiel drei von jeder Zahl), gibt &lt;i&gt;plus 35&lt;/i&gt; einen Bonus von &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Summe oben&lt;/i&gt; ist der obere Teil mit Bonus, &lt;i&gt;Summe unten&lt;/i&gt; die Summe
der sieben unteren Zeilen und &lt;i&gt;Endsumme&lt;/i&gt; beides zusammen.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Das Ende des Spiels&lt;/h3&gt;
&lt;p&gt;Der Eintrag, der das letzte Feld des Blocks füllt, beendet das Spiel: &amp;bdquo;Das Spiel ist
aus!&amp;ldquo;, dann ordnet das Ergebnisfenster die Spieler nach ihren Endsummen, die höchste
zuerst. Von dort sendet &lt;i&gt;Hochladen&lt;/i&gt; die Ergebnisse an die Online-Bestenliste,
wenn eine eingerichtet ist (siehe Einstellungen). Das Ergebnis jedes Spielers kommt außerdem in deine
&lt;b&gt;Bestenliste&lt;/b&gt; (der Knopf unter dem Block, oder Strg+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Neues Spiel&lt;/i&gt; beginnt von vorn: mit &amp;bdquo;Gleiche Spieler&amp;ldquo; sofort, mit
&amp;bdquo;Neue Spieler&amp;ldquo; über die Spielvorbereitung.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Im Netzwerk spielen&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Auf jedem Rechner: Start, dann &lt;b&gt;Im LAN&lt;/b&gt; wählen.&lt;/li&gt;
&lt;li&gt;Auf einem Rechner die Rolle &lt;b&gt;Server&lt;/b&gt; wählen, den Port prüfen (1024, wenn du keinen
anderen wählst) und im Netzwerkbereich &lt;b&gt;Erstellen&lt;/b&gt; drücken.&lt;/li&gt;
&lt;li&gt;Auf den anderen &lt;b&gt;Client&lt;/b&gt; wählen (oder &lt;b&gt;Zusehen&lt;/b&gt;, um nur zuzuschauen), Adresse und
Port des Servers und einen Spitznamen eingeben und &lt;b&gt;Verbinden&lt;/b&gt; drücken.&lt;/li&gt;
&lt;li&gt;Sind alle verbunden, stellt der Server die Spielerzahlen ein und drückt
&lt;b&gt;Erstellen&lt;/b&gt;; jeder Rechner bekommt dasselbe Spiel.&lt;/li&gt;
&lt;li&gt;Jeder Wurf wird auf allen Rechnern gezeigt. Nur die Würfel werden übertragen: Jeder Rechner
führt seinen eigenen Spielblock mit den dort eingetragenen Punkten. Der Chat läuft neben dem Spiel; das
&lt;i&gt;Chat an&lt;/i&gt; des Servers reicht Zeilen zwischen den Clients weiter.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Fortsetzen und das gespeicherte Spiel&lt;/h3&gt;
&lt;p&gt;Ein unfertiges Spiel geht nie verloren: Nach jedem Wurf, jeder Markierung, jedem Eintrag und jedem Zurück wird es gespeichert,
darum übersteht es Schließen, einen Absturz oder einen Stromausfall. Der Titelbildschirm zeigt dann &lt;b&gt;Fortsetzen&lt;/b&gt; neben
&lt;b&gt;Start&lt;/b&gt;; es holt das Spiel zurück, wie es war: Block, Würfel und Markierungen, Würfe, wer dran ist,
Zurück und die Computerplätze. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Neues Spiel&lt;/b&gt; und das Spielende verwerfen es.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Im Internet&lt;/h3&gt;
&lt;p&gt;Freunde in anderen Netzen spielen über einen &lt;b&gt;Relay-Broker&lt;/b&gt; (einen MQTT-Server), so muss niemand
einen Port öffnen. Trage ihn einmal in den &lt;b&gt;Einstellungen&lt;/b&gt; ein (das Feld &lt;i&gt;Relay-Broker&lt;/i&gt;, etwa
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, dazu CA-Datei, Benutzer und Passwort, wenn dein Broker
danach fragt; &lt;i&gt;Relay testen&lt;/i&gt; probiert die Anmeldung). Dann wähle &lt;b&gt;Im Internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Der &lt;b&gt;Server&lt;/b&gt; drückt &lt;b&gt;Erstellen&lt;/b&gt;; das Feld zeigt einen &lt;b&gt;Einladungscode&lt;/b&gt; wie
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Kopieren&lt;/b&gt; legt ihn in die Zwischenablage: Schick ihn deinen Freunden.&lt;/li&gt;
&lt;li&gt;Ein &lt;b&gt;Client&lt;/b&gt; (oder &lt;b&gt;Zusehen&lt;/b&gt;) tippt oder fügt den Code ein (Kleinbuchstaben, Leerzeichen und Striche
spielen keine Rolle) und drückt &lt;b&gt;Verbinden&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Ab dann ist alles wie im LAN. Eine abgerissene Verbindung zum Broker wird zwei Minuten lang
von selbst wieder aufgebaut (&amp;bdquo;Verbindung zum Relay wird wiederhergestellt&amp;hellip;&amp;ldquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Was der Broker sieht.&lt;/b&gt; Jeder Datensatz reist versiegelt mit Schlüsseln aus dem Code, den
der Broker nie sieht. Sein Betreiber sieht die Themen (zufällige Namen), Größe und Zeit jeder
Nachricht und die Netzadresse jedes Spielers, nie einen Spitznamen, eine Chatzeile, einen Würfel oder den Code.
Wer den Code hat, kann beitreten, wie jeder im LAN: Um die Tür zu schließen, beende den Server
und drücke erneut Erstellen für einen neuen Code.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tasten&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Umschalt+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zwischen den Bedienelementen wechseln, von links nach rechts und von oben nach unten&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Leertaste&lt;/b&gt;, &lt;b&gt;Eingabe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;auf Würfeln: würfeln (Leertaste halten, um weiter zu schütteln); auf einer Schaltfläche: sie drücken
(auch die Eingabetaste des Ziffernblocks)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Würfel 1 bis 5 markieren oder die Markierung aufheben&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Pfeiltasten&lt;/b&gt;&lt;/td&gt;&lt;td&gt;im Spielblock: das aktuelle Feld bewegen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Eingabe&lt;/b&gt;, &lt;b&gt;Leertaste&lt;/b&gt;&lt;/td&gt;&lt;td&gt;im Spielblock: die Punkte ins aktuelle Feld eintragen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Eingabe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;auf dem Namen eines Spielers in der Aufstellung: umbenennen (der alte Name ist
markiert, Tippen ersetzt ihn also); Eingabe bestätigt, Escape bricht ab&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tipp: der beste Zug für diesen Wurf&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zurück&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Neues Spiel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Bestenliste&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strg+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Einstellungen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;diese Hilfe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;das Fenster Ergebnisse, Hochladen, Rückblick, Hilfe, Bestenliste oder Einstellungen schließen;
ein Umbenennen abbrechen&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Einstellungen&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Einstellungen&lt;/b&gt; (auf dem Titelbildschirm, unter dem Block oder Strg+,) enthält alle Einstellungen in
vier Gruppen: &lt;i&gt;Im Internet&lt;/i&gt;, &lt;i&gt;Online-Bestenliste&lt;/i&gt;, &lt;i&gt;Spiel&lt;/i&gt; (Ton und Lautstärke, Stärke und Tempo
der Computerplätze, die Sprache) und &lt;i&gt;Verstecktes Bild&lt;/i&gt;. Jedes Feld wird geprüft, wenn du es
verlässt, mit dem Grund daneben, und OK wartet, bis alle Felder stimmen. OK schreibt nur,
was du geändert hast. &lt;i&gt;Relay testen&lt;/i&gt; meldet sich beim Broker an; &lt;i&gt;Bestenliste testen&lt;/i&gt; meldet sich per FTP an
und schreibt, benennt um und löscht eine winzige Datei in &lt;code&gt;/dobran/&lt;/code&gt;. Beide laufen im Hintergrund
höchstens 30 Sekunden; ein erneuter Druck auf die Schaltfläche bricht ab.&lt;/p&gt;
&lt;p&gt;Passwörter kommen in den Schlüsselbund des Desktops, wenn es einen gibt (ein Passwort aus der Einstellungsdatei
wird dorthin verschoben); ohne ihn bleiben sie in der Einstellungsdatei, die dann nur für dich
lesbar gemacht wird, und das Fenster sagt es. Ein Passwort wird nie angezeigt oder protokolliert.&lt;/p&gt;
&lt;p&gt;Die Einstellungen stehen in &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), eine Zeile &lt;code&gt;Key=value&lt;/code&gt; je Eintrag, die
du auch von Hand schreiben kannst: Zeilen, die mit &lt;code&gt;#&lt;/code&gt; oder &lt;code&gt;;&lt;/code&gt; beginnen, sind Kommentare und
bleiben, wie sie sind.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Schlüssel&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Bedeutung&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Wenn er fehlt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;der Relay-Broker, mqtt:// oder mqtts://host[:port]&lt;/td&gt;&lt;td&gt;kein Spiel im Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;ein Zertifikat, dem für den Broker vertraut wird&lt;/td&gt;&lt;td&gt;die des Systems&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;die Anmeldung beim Broker&lt;/td&gt;&lt;td&gt;keine&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;der Server der Online-Bestenliste&lt;/td&gt;&lt;td&gt;kein Hochladen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;sein FTP-Port&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;das FTP-Konto zum Hochladen&lt;/td&gt;&lt;td&gt;keines&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive oder active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try oder require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;ein Zertifikat, dem für die Online-Bestenliste vertraut wird&lt;/td&gt;&lt;td&gt;die des Systems&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;die Seite, die nach dem Hochladen geöffnet wird&lt;/td&gt;&lt;td&gt;auf ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;der Rechner, der vor dem Hochladen gefragt wird, ob das Internet da ist&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on oder off; 0 bis 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;leer für die des Desktops oder ein Code wie de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;die des Desktops&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;ein Bild für eine kleine Überraschung&lt;/td&gt;&lt;td&gt;das des Spiels&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;stehen in ComputerSeats.conf daneben&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Sprachen&lt;/h3&gt;
&lt;p&gt;Das Spiel spricht die Sprache deines Desktops (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Sprache&lt;/i&gt; in den Einstellungen wählt eine andere; sie
gilt ab dem nächsten Start. Was zwischen Rechnern reist und was gespeichert wird (die Würfel, Spitznamen,
die Datei der Online-Bestenliste, das gespeicherte Spiel, die Schlüssel der Einstellungen), wird nie übersetzt.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Sind die Würfel fair?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; öffnet den Würfel-Prüfstand: Er zieht so viele Würfel, wie du willst, aus
dem eigenen Zufallsgenerator des Spiels, zeigt, wie oft jede Augenzahl kam, gegenüber dem, was faire Würfel ergäben, mit
der Chi-Quadrat-Statistik und ihrem p-Wert, und speichert die Werte als CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; tut dasselbe auf der
Kommandozeile; es endet mit 0, wenn es fertig ist, mit 1, wenn die CSV-Datei nicht geschrieben werden kann, und mit 2 bei falschen Argumenten.&lt;/p&gt;
&lt;p&gt;Deine besten Ergebnisse stehen in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), die Wahl der Computerplätze in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt; und die Wertetabelle der Strategie, die
Tipp, Rückblick und die Computerplätze nutzen, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(im Hintergrund erstellt, wenn ein Spiel beginnt, beim ersten Mal in etwa zwei Sekunden).&lt;/p&gt;
&lt;p&gt;Auf der Kommandozeile listet &lt;code&gt;dobrant --help&lt;/code&gt; die Optionen des Programms auf, und
&lt;code&gt;dobrant-advisor&lt;/code&gt; beantwortet Fragen zum besten Spiel (siehe ihre Handbuchseiten).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Der beste Zug für diesen Wurf (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Erwarteter Endstand:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Der beste Zug wird berechnet …</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Das beendete Spiel konnte nicht in den Spielverlauf aufgenommen werden: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Der Rechnername „%1“ lässt sich nicht auflösen</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Unerwartete Antwort auf die Echo-Anfrage</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Die Würfel werden stattdessen schlicht gezeichnet.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>Würfel von Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Gleiche Spieler</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Neue Spieler</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Das war’s! Du musst das Ergebnis irgendwo eintragen!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Hast Du die erste Meldung nicht gelesen! DU MUSST DAS ERGEBNIS IRGENDWO EINTRAGEN!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Spiel nicht mit mir, oder ich beende das Spiel!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Ich mache es wirklich!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! Du bist entweder dumm oder blöd!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Oooh! Jetzt hab ich’s! Du kannst nicht lesen!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Das Spiel ist aus!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>%1 in „%2“ eintragen</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Alle fünf neu würfeln</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Würfel %1 neu würfeln, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Würfel %1 neu würfeln, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Bitte eine Portnummer von 1 bis 65535 eingeben!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Verbindungen schließen</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Chat an</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Einladung:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Einladungscode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Kopiert den Einladungscode für deine Freunde</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 getrennt: Die Gegenstelle liest nicht, was ihr gesendet wird</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Der Server</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Zeitüberschreitung!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Der Server antwortet nicht!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Diesen Server gibt es nicht!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Allgemeiner TCP-Fehler!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP-Sendefehler!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP-Empfangsfehler!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP-Verbindungsfehler!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP-Fehler beim Trennen!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP-Fehler beim Annehmen!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Unbekannter TCP-Fehler (Code = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Der Relay-Broker %1 hat die Anmeldung abgelehnt. Prüfe RelayUser und RelayPassword in %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Das Zertifikat des Relay-Brokers %1 ließ sich nicht prüfen, darum wurde nichts gesendet. Hat der Broker ein eigenes Zertifikat, setze RelayCaFile in %2 auf dieses Zertifikat.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Die Verbindung zum Relay-Broker %1 ist abgerissen und ließ sich zwei Minuten lang nicht wiederherstellen. Prüfe RelayBroker in %2 und das Netzwerk und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Auf diesen Einladungscode antwortet kein Spiel. Prüfe den Code und ob der Server mit demselben RelayBroker (in %1) auf „Erstellen“ gedrückt hat.</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Die Relay-Broker-Adresse „%1“ ist nicht lesbar. RelayBroker in %2 sollte so aussehen: mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Der Relay-Broker %1 war nicht erreichbar. Prüfe RelayBroker in %2 und das Netzwerk.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>kommt von „Erstellen“</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>Code des Servers</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Bitte den Einladungscode eingeben, den der Server anzeigt: 16 Buchstaben und Ziffern, etwa K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Die Spielerzahlen vom Server waren nicht lesbar!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Diese Chatzeile kann nicht gesendet werden: „ask:“, „HowManyPlayers“ und Zeilen, die mit „ThePlayersAre:“ beginnen, sind Wörter des Spiels selbst!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Im Internet spielen braucht einen Relay-Broker, und es ist keiner eingestellt. Öffne die Einstellungen (die Schaltfläche auf dem Titelbildschirm oder Strg+,) und trage ihn in das Feld Relay-Broker ein, etwa

mqtts://relay.example.org:8883

mit Benutzer und Passwort, wenn dein Broker danach fragt, oder schreibe eine Zeile RelayBroker= in %1. Dann drücke die Schaltfläche noch einmal.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 ist zurück</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Erneuter Beitritt zum Spiel fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Die Gegenseite</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 hat den Chat ausgeschaltet und deine Zeile nicht gesehen.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Bild „%1“ ist nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Wer am Zug ist und was er tun kann</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Für ein neues Spiel „Gleiche Spieler“ oder „Neue Spieler“ wählen und dann „Neues Spiel“ drücken.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Verbinde erneut mit dem Relay …</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Die Relay-Broker-Adresse ist nicht lesbar.</translation>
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
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Keine Internetverbindung vorhanden!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Was die Entscheidungen jedes Spielers gegenüber optimalem Spiel gekostet haben</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punkte, die jeder Platz gegenüber optimalem Spiel verloren hat (erwartet), und seine teuersten Entscheidungen:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Die besten Züge werden berechnet …</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (Wurf %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punkte, die jeder Platz gegenüber optimalem Spiel verloren hat (erwartet), und seine teuersten Entscheidungen:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Am besten</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Jede Entscheidung war die beste.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Das gespeicherte Spiel %1 ist unbrauchbar (%2) und konnte nicht beiseitegelegt werden: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Das gespeicherte Spiel %1 war unbrauchbar (%2). Es wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Das gespeicherte Spiel %1 ist nicht lesbar: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Die lokale Datendatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Die lokale Datendatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>das Bild %1 von %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>die Kopie der Ergebnisse dieses Uploads (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>die Ergebnisdatei dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Große Straße</translation>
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
        <translation>Nur Einser!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Nur Zweier!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Nur Dreier!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Nur Vierer!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Nur Fünfer!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Nur Sechser!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Summe oben</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Alle Augen</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 Punkte</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 Punkte</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 Punkte</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 Punkte</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Alle Augen</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Summe unten</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Endsumme</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>fehlt %n!</numerusform>
            <numerusform>fehlen %n!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Zeilenumbrüche und andere Steuerzeichen sind hier nicht erlaubt.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Die Adresse muss mit mqtt:// oder mqtts:// beginnen, etwa mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Das ist keine Broker-Adresse wie mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Diese Datei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Nur ein Rechnername oder eine Adresse wie scores.example.org, ohne ftp:// oder Pfad.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Die Lautstärke muss eine Zahl von 0 bis 100 sein.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Die Seite muss eine vollständige http://- oder https://-Adresse sein.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Erlaubt ist nur: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Diese Sprache wird nicht angeboten.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Type the relay broker&apos;s address first.</source>
        <translation>Gib zuerst die Adresse des Relay-Brokers ein.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Berichtige zuerst die oben markierten Felder.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Der Teil von Dobrant für das Spiel im Internet konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Relay testen</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Bei %1 angemeldet: Das Spiel im Internet kann diesen Broker nutzen.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Test abgebrochen.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 hat in %2 Sekunden nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 hat die Anmeldung abgelehnt: Prüfe Benutzer und Passwort.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Das Zertifikat von %1 ließ sich nicht prüfen: Setze die CA-Datei auf das Zertifikat des Brokers.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Die Adresse %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 war nicht erreichbar: Prüfe die Adresse und das Netz.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Breche ab …</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Gib zuerst den Server der Online-Bestenliste ein.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Melde mich bei %1 an …</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Bestenliste testen</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Bei %1 angemeldet und eine Testdatei in /dobran/ geschrieben, umbenannt und gelöscht: Das Hochladen kann klappen.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 ist in %2 Sekunden nicht fertig geworden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>wird gelesen …</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Im Internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Relay-Broker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA-Datei:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>keiner: kein Hochladen</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP-Port:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP-Modus:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Wenn der Server es anbietet</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Seitenadresse:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping-Rechner:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Spielstärke:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Verstecktes Bild</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>das des Spiels</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Bilder (*.gif *.png *.jpg *.jpeg *.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Passwörter liegen im Schlüsselbund des Desktops.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Kein Schlüsselbund antwortet, darum liegen die Passwörter in der Einstellungsdatei %1, die nur du lesen kannst.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Frage den Schlüsselbund des Desktops nach den Passwörtern …</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Im LAN</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Im Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zusehen</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Höchstens 15 Spieler!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Computer </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation> Menschen </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Der Netzwerkteil von Dobrant konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Der Internetspiel-Teil von Dobrant konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Socket-Fehler %1 (Art %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Port %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>ein Würfelspiel von Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Jedes beendete Spiel: deine Endsummen, Diagramme, Können und Glück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Der Statistikteil von Dobrant konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 als Tabelle</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>über das Netzwerk</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>&amp;Computerplätze zeigen</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Kennzahlen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Endsummen</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Endsummen</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Endsummen im Verlauf</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>K&amp;ategorien</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Können und Glück</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>Können und &amp;Glück</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Der Spielverlauf wird gelesen …</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Der Spielverlauf ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Noch keine beendeten Spiele. Jedes beendete Spiel wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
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
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Am besten</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Schlechteste</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Bonusquote</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Null in „%1“</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Durch eigene Entscheidungen verlorene Punkte je Spiel</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Glück je Spiel</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Mittelwert der optimalen Strategie</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Endsummen von %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Keine Spiele zum Anzeigen.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, Anteil der Spiele (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Optimale Strategie (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Endsumme (jeder Balken: %1 Punkte ab seiner Zahl)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Anteil der Spiele (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Balkendiagramm der %2 Endsummen von %1 in Schritten von %3 Punkten; am häufigsten %4 bis %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Neben jedem Balken der Anteil der Spiele der optimalen Strategie (Mittelwert %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Wie oft jede Endsumme vorkam, neben der Häufigkeit bei optimaler Strategie.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Wie oft jede Endsumme vorkam. Die Endsummen der optimalen Strategie werden berechnet …</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Anteil (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Endsummen von %1 im Verlauf</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Durchschnitt der letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Liniendiagramm der Endsummen von %1 Spiel für Spiel, das älteste zuerst, von %2 bis %3, mit dem Durchschnitt der letzten %4 Spiele; der jüngste Durchschnitt ist %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Die Endsumme jedes Spiels und der Durchschnitt der letzten %1 Spiele, der die Entwicklung zeigt.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Durchschnitt der letzten %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Durchschnitt je Kategorie von %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Optimale Strategie</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Durchschnittliche Punkte</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Balkendiagramm der durchschnittlichen Punkte von %1 in jeder der 13 Kategorien</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, neben denen der optimalen Strategie; am weitesten darunter: „%1“ (%2 gegen %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Die durchschnittlichen Punkte in jeder Kategorie, neben dem Durchschnitt der optimalen Strategie dort.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Null (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Keine Spiele mit aufgezeichneten Entscheidungen zum Anzeigen.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Verlorene Punkte, Durchschnitt der letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Glück, Durchschnitt der letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Liniendiagramm der durch eigene Entscheidungen verlorenen Punkte und des Glücks von %1, Spiel für Spiel; im Durchschnitt %2 Punkte verloren und Glück %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Können: die Punkte, die deine eigenen Entscheidungen gegenüber dem besten Spiel verschenkt haben, über ein Spiel zusammengezählt; weniger ist besser.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Glück: was die Würfel über den Durchschnitt des besten Spiels von %1 hinaus gaben, wenn die verschenkten Punkte mitgezählt sind (Endsumme - (%1 - verlorene Punkte)); über null waren die Würfel gnädig.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>Im Durchschnitt verlor %1 durch eigene Entscheidungen %2 Punkte je Spiel, und die Würfel gaben %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Die Spiele von %1 wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Die Statistik konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 spielt …</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: Trage deine Punkte erneut ein</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: Wurf 1 von 3. Drücke „Würfeln“, um zu würfeln.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: Wurf %2 von 3. Klicke die Würfel zum Neuwürfeln an oder ein Feld zum Eintragen.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: Wurf 3 von 3. Klicke ein Feld zum Eintragen an.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: Diese Würfel kommen von einem anderen Rechner. Drücke „Würfeln“ für eigene.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: Diese Würfel kommen von einem anderen Rechner; klicke ein Feld zum Eintragen.</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>Fertig in: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Hochzuladende Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Bild für %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>%1 hochladen</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Bildpfad für %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Die Datei ist zu groß! Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>sie trägt den Namen einer Datei der Bestenliste selbst</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>nur Bilder mit der Endung .jpg, .jpeg, .gif, .png oder .bmp werden gesendet</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Die Einstellungsdatei %1 enthält das FTP-Passwort und ist für andere Benutzer lesbar. Schütze sie, zum Beispiel mit: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls in der Einstellungsdatei %1 muss off, try oder require sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode in der Einstellungsdatei %1 muss passive oder active sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage in der Einstellungsdatei %1 muss eine vollständige http://- oder https://-Adresse sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Das Hochladen dauerte länger als %1 und wurde abgebrochen. Die Online-Bestenliste behält ihre bisherigen Ergebnisse, sofern nicht schon alles angekommen war; versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Das Hochladen ist fehlgeschlagen. %1
Dem TLS-Zertifikat der Online-Bestenliste wird nicht vertraut, darum wurde nichts gesendet. Um ihm zu vertrauen, setze FtpCaFile in der Einstellungsdatei %2 auf seine Zertifikatsdatei; FtpTls=off sendet dort ohne Verschlüsselung.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Das Hochladen ist fehlgeschlagen. %1
Der FTP-Server bietet kein TLS an, und FtpTls=require in der Einstellungsdatei %2 erlaubt ohne TLS kein Hochladen.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Das Hochladen ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Für %1 ist keine Bilddatei angegeben. Wähle ein Bild oder entferne den Haken beim Bild. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Das Bild „%1“ für %2 kann nicht gesendet werden: %3. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>sein Dateiname enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>es ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Download: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Upload: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Lade herunter …</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Lade hoch …</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Die Ergebnisse wurden gesendet. Es ließ sich kein Webbrowser starten, um die Online-Bestenliste zu zeigen; sie ist unter %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Die Online-Bestenliste ist nicht eingerichtet. Trage Server, Benutzer und Passwort in den Einstellungen ein (Strg+, im Spiel) oder ScoreBoardHost, FtpUserName und FtpPassword in der Einstellungsdatei %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>unbekannter Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert (Debian-Paket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>der Verlauf wurde von einem neueren Dobrant geschrieben</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>die Datei enthält etwas anderes als einen Dobrant-Verlauf</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>der beschädigte Verlauf %1 konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>Der Spielverlauf in %1 war beschädigt. Er wurde als %2 aufbewahrt und ein neuer Verlauf begonnen.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>die Datei ist kein Dobrant-Verlauf</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>der Verlauf ist nicht geöffnet</translation>
    </message>
</context>
</TS>
