<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Dado %1: non lanciato</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Dado %1: %2, segnato</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>I dadi segnati vengono rilanciati; premi %1 per segnare o togliere il segno</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Indicatore dei lanci</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 per ogni lancio del turno</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Lancia i dadi; tieni premuto Spazio per continuare a scuoterli</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nuova partita con</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Nomi degli umani</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Nomi dei computer</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 o Invio rinomina il giocatore</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Segnapunti</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Le frecce spostano, Invio o Spazio segna i punti dei dadi nella casella corrente</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>I migliori risultati sono in uso da un altro Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Impossibile creare il file di blocco %1: manca il permesso di scrittura in %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Impossibile creare il file di blocco %1: il disco che contiene %2 è pieno.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Impossibile creare il file di blocco %1 in %2 (il disco è pieno?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>I migliori risultati in %1 sono illeggibili e il file non è stato messo da parte.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>I migliori risultati in %1 erano illeggibili. Il file è stato conservato come %2 ed è iniziata una nuova lista.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>I nuovi risultati non sono stati aggiunti, perché nulla vada perso.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>Impossibile scrivere %1 per intero; il disco è pieno?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Impossibile salvare i tuoi migliori risultati: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Migliori risultati</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Posti</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>human</source>
        <translation>umano</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nuovo, dall’ultima partita</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Ancora nessuna partita finita. Ogni partita finita aggiunge qui il risultato di ogni giocatore.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>I dieci totali migliori. Evidenziati: i risultati della partita appena giocata.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>I dieci totali migliori.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>computer, Ottimale</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>computer, Rilassato</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Ancora nessun risultato di questi giocatori.</translation>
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
        <translation>Chatta con gli altri computer della partita</translation>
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
        <translation>Invia</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Se non spuntato, le righe degli altri non vengono mostrate e lo si comunica loro</translation>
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
        <translation>dobrant: nessuno schermo: il gioco richiede una sessione grafica (né DISPLAY né WAYLAND_DISPLAY sono impostati)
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
        <translation>Uso: dobrant [--help | --version | --check-install | --dice-test]
Un gioco di dadi con un segnapunti comune per da uno a quindici giocatori, su un
computer, in una rete locale o via Internet tramite un broker di inoltro.
Apre una finestra: richiede una sessione grafica (X11 o Wayland).

  -h, --help         mostra questo aiuto ed esce
  -v, --version      mostra la versione ed esce
  --check-install    mostra dove il gioco ha trovato immagini e moduli
  --dice-test        apre il banco di prova dei dadi: lancia molti dadi, ne fa il grafico e li salva

Come si gioca: premi F1 nel gioco, o vedi dobrant(6).
Impostazioni (broker, classifica, suono, lingua): il pulsante Impostazioni
o Ctrl+, nel gioco; sono salvate in ~/.config/Dobrant/Dobrant.conf.
Il consulente di strategia da riga di comando: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>In rete ogni computer tiene il proprio segnapunti, quindi i posti del computer si giocano a mano.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Gioca il PC</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rilassato</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Livello dei computer</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Subito</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Ritmo dei computer</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Quanto velocemente giocano i computer</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Come si gioca (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>riga 1: attesa l’intestazione «%1»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>riga %1: «%2» non è una faccia da 1 a 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Banco di prova dei dadi di Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Quantità:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Quantità di dadi da tirare</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tira</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salva come CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Valori usciti</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Premi Tira per tirare i dadi.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 tiri. Chi quadro %2 con %3 gradi di libertà, valore p %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>improbabile per dadi equi</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>come darebbero dadi equi</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 valori salvati in %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Conteggio per faccia</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Ancora nessun tiro</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Faccia %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>attesi %1 ciascuna</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Faccia</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - attesi %1 per faccia</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Tiro %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Impossibile caricare la parte FTP di Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Impossibile accedere al server FTP %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Nessun file da inviare indicato</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Impossibile leggere il file «%1»: non è un file normale</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Impossibile salvare %1 sul server FTP %2 come %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Riprendi la partita rimasta in sospeso</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Impossibile salvare la partita per dopo: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Impossibile eliminare la partita salvata: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Iniziare una nuova partita? La partita in sospeso andrà persa.</translation>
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
        <translation>&lt;h2&gt;Come si gioca a Dobrant&lt;/h2&gt;
&lt;p&gt;Da uno a quindici giocatori giocano a turno. A ogni turno lancia i cinque dadi fino a tre
volte, poi segna i punti dei dadi in una riga vuota della tua colonna del
segnapunti. La partita finisce quando tutti hanno riempito le tredici righe; vince il
totale più alto.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Un turno&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Premi &lt;b&gt;Lancia&lt;/b&gt; (o Spazio o Invio sul pulsante). Tenendolo premuto i dadi continuano a rotolare.&lt;/li&gt;
&lt;li&gt;Dopo il primo o il secondo lancio, fai clic sui dadi che vuoi &lt;b&gt;rilanciare&lt;/b&gt;
(o premi 1&amp;ndash;5). Un segno su un dado vuol dire &amp;laquo;rilancia questo&amp;raquo;: il lancio successivo
lancia solo i dadi segnati. Senza segni si lanciano tutti e cinque.&lt;/li&gt;
&lt;li&gt;Fai clic su una casella vuota della tua colonna (o raggiungila con le frecce e premi
Invio o Spazio) per segnare i punti. Una riga di cui i dadi non rispettano la regola vale 0.&lt;/li&gt;
&lt;li&gt;L’indicatore sotto i dadi mostra i lanci del turno. Dopo il terzo lancio,
Lancia ricorda soltanto di segnare.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Annulla&lt;/b&gt; toglie il punteggio appena segnato; tocca di nuovo a te con gli stessi dadi.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;I suggerimenti del segnapunti mostrano quanto varrebbero i dadi attuali nella riga sotto il puntatore.
La riga in fondo alla finestra dice sempre di chi è il turno e che cosa può fare.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Posti del computer, Consiglio e Analisi&lt;/h3&gt;
&lt;p&gt;I posti del computer si giocano a mano come gli altri, a meno che &lt;b&gt;Gioca il PC&lt;/b&gt; sia
spuntato nella preparazione (solo nel gioco locale: in rete ogni computer tiene il proprio
segnapunti). Allora lanciano, segnano e scrivono da soli. Accanto alla casella scegli il loro
&lt;b&gt;livello&lt;/b&gt; (&lt;i&gt;Ottimale&lt;/i&gt; punta al totale atteso più alto, &lt;i&gt;Rilassato&lt;/i&gt;
sceglie a caso tra le mosse buone) e il loro &lt;b&gt;ritmo&lt;/b&gt; (&lt;i&gt;Lento&lt;/i&gt;, &lt;i&gt;Normale&lt;/i&gt;,
&lt;i&gt;Veloce&lt;/i&gt; o &lt;i&gt;Subito&lt;/i&gt;). Mentre gioca un computer, Lancia, i dadi, il segnapunti
e Annulla non accettano i tuoi comandi. La scelta viene ricordata.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Consiglio&lt;/b&gt; (o &lt;b&gt;H&lt;/b&gt;), dopo un lancio: la mossa migliore a parole, con i dadi indicati dalla
loro posizione dall’alto e dal valore (&amp;laquo;Rilancia i dadi 4 e 5, il 2 e
l’1&amp;raquo;: premi 4 e 5 per segnarli) e le righe con i nomi del segnapunti; i
totali finali attesi delle tre mosse migliori; e un contorno sui dadi da rilanciare
o sulla casella da scegliere. La nota compare accanto ai dadi; premi di nuovo Consiglio o H per
nasconderla.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Analisi&lt;/b&gt; compare a fine partita: per ogni giocatore umano, i punti che le sue
scelte hanno perso rispetto al gioco migliore e le sue tre decisioni più costose. Chiudila con
il pulsante &lt;i&gt;Chiudi&lt;/i&gt; o con Esc.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Le tredici righe&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Riga&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Quando vale&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Punti&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Solo uno! &amp;hellip; Solo sei!&lt;/td&gt;&lt;td&gt;sempre&lt;/td&gt;&lt;td&gt;la somma dei dadi che mostrano quel numero&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tris&lt;/td&gt;&lt;td&gt;almeno tre dadi uguali&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Poker&lt;/td&gt;&lt;td&gt;almeno quattro dadi uguali&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;tre uguali e una coppia di un altro numero&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Scala corta&lt;/td&gt;&lt;td&gt;quattro numeri in fila (1-2-3-4, 2-3-4-5 o 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Scala lunga&lt;/td&gt;&lt;td&gt;cinque in fila (1-2-3-4-5 o 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;tutti e cinque i dadi uguali&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;sempre&lt;/td&gt;&lt;td&gt;la somma di tutti e cinque i dadi&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus e totali&lt;/h3&gt;
&lt;p&gt;Le sei righe in alto si sommano in &lt;i&gt;Somma&lt;/i&gt;. Se arrivano a &lt;b&gt;63&lt;/b&gt; o più
(per esempio tre di ogni numero), &lt;i&gt;più 35&lt;/i&gt; aggiunge un bonus di &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Totale sopra&lt;/i&gt; è la parte alta con il bonus, &lt;i&gt;Totale sotto&lt;/i&gt; la somma
delle sette righe in basso e &lt;i&gt;Totale&lt;/i&gt; le due insieme.&lt;/p&gt;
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
        <translation>&lt;h3&gt;La fine della partita&lt;/h3&gt;
&lt;p&gt;Il punteggio che riempie l’ultima casella del segnapunti chiude la partita: &amp;laquo;La partita è
finita!&amp;raquo;, poi la finestra dei risultati ordina i giocatori per totale, il più alto
per primo. Da lì, &lt;i&gt;Invia risultati&lt;/i&gt; può inviare i risultati alla classifica
se ne è configurata una (vedi Impostazioni). Il risultato di ogni giocatore finisce anche nei tuoi
&lt;b&gt;Record&lt;/b&gt; (il pulsante sotto il segnapunti, o Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nuova partita&lt;/i&gt; ricomincia: con &amp;laquo;Stessi giocatori&amp;raquo; subito, con
&amp;laquo;Nuovi giocatori&amp;raquo; passando dalla preparazione.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Giocare in rete&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Su ogni computer: Inizia, poi scegli &lt;b&gt;Rete locale&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Su un computer scegli il ruolo &lt;b&gt;Server&lt;/b&gt;, controlla la porta (1024 se non ne
scegli un’altra) e premi &lt;b&gt;Crea&lt;/b&gt; nel pannello di rete.&lt;/li&gt;
&lt;li&gt;Sugli altri scegli &lt;b&gt;Client&lt;/b&gt; (o &lt;b&gt;Guarda&lt;/b&gt; per assistere), digita indirizzo
e porta del server e un soprannome, e premi &lt;b&gt;Connetti&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Quando tutti sono connessi, il server imposta il numero di giocatori e preme
&lt;b&gt;Crea&lt;/b&gt;; ogni computer riceve la stessa partita.&lt;/li&gt;
&lt;li&gt;Ogni lancio si vede su tutti i computer. Viaggiano solo i dadi: ogni computer
tiene il proprio segnapunti, con i punti segnati lì. La chat scorre accanto alla partita; la
&lt;i&gt;Chat attiva&lt;/i&gt; del server passa le righe tra i client.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Riprendi e la partita salvata&lt;/h3&gt;
&lt;p&gt;Una partita non finita non va mai persa: dopo ogni lancio, segno, punteggio e Annulla viene salvata, quindi
Chiudi, un crash o un blackout la conservano. La schermata iniziale mostra allora &lt;b&gt;Riprendi&lt;/b&gt; accanto a
&lt;b&gt;Inizia&lt;/b&gt;; riporta la partita com’era: segnapunti, dadi e segni, lanci, di chi è il turno,
Annulla e i posti del computer. &lt;b&gt;Inizia&lt;/b&gt;, &lt;b&gt;Nuova partita&lt;/b&gt; e la fine della partita la scartano.&lt;/p&gt;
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
&lt;p&gt;Gli amici su altre reti giocano tramite un &lt;b&gt;broker di inoltro&lt;/b&gt; (un server MQTT), così nessuno deve
aprire una porta. Impostalo una volta in &lt;b&gt;Impostazioni&lt;/b&gt; (il campo &lt;i&gt;Broker&lt;/i&gt;, per esempio
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, con il file CA, l’utente e la password se il tuo broker
li chiede; &lt;i&gt;Prova broker&lt;/i&gt; tenta l’accesso). Poi scegli &lt;b&gt;Internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Il &lt;b&gt;Server&lt;/b&gt; preme &lt;b&gt;Crea&lt;/b&gt;; il pannello mostra un &lt;b&gt;codice di invito&lt;/b&gt; come
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copia&lt;/b&gt; lo mette negli appunti: mandalo ai tuoi amici.&lt;/li&gt;
&lt;li&gt;Un &lt;b&gt;Client&lt;/b&gt; (o &lt;b&gt;Guarda&lt;/b&gt;) scrive o incolla il codice (minuscole, spazi e trattini
non contano) e preme &lt;b&gt;Connetti&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Da lì in poi tutto è come in rete locale. Un collegamento al broker caduto viene ripristinato
da solo per due minuti (&amp;laquo;Riconnessione al broker&amp;hellip;&amp;raquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Che cosa vede il broker.&lt;/b&gt; Ogni messaggio viaggia sigillato con chiavi ricavate dal codice, che
il broker non vede mai. Il suo gestore vede gli argomenti (nomi casuali), la dimensione e l’ora di ogni
messaggio e l’indirizzo di rete di ogni giocatore, mai un soprannome, una riga di chat, un dado o il codice.
Chiunque abbia il codice può unirsi, come chiunque in una rete locale: per chiudere la porta, chiudi il server
e premi di nuovo Crea per un codice nuovo.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tasti&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Maiusc+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;passare da un controllo all’altro, da sinistra a destra e dall’alto in basso&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Spazio&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;&lt;/td&gt;&lt;td&gt;su Lancia: lanciare (tieni premuto Spazio per continuare a scuotere); su un pulsante: premerlo
(anche l’Invio del tastierino numerico)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;segnare o togliere il segno al dado da 1 a 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Frecce&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sul segnapunti: spostare la casella corrente&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Invio&lt;/b&gt;, &lt;b&gt;Spazio&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sul segnapunti: scrivere il punteggio nella casella corrente&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Invio&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sul nome di un giocatore nella preparazione: rinominare (il vecchio nome è
selezionato, quindi scrivendo lo sostituisci); Invio conferma, Escape annulla&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Consiglio: la mossa migliore per questo lancio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Annulla&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nuova partita&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Record&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Impostazioni&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;questo aiuto&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;chiudere la finestra dei risultati, dell’invio, dell’analisi, dell’aiuto, dei record o delle impostazioni;
annullare una rinomina&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Impostazioni&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Impostazioni&lt;/b&gt; (nella schermata iniziale, sotto il segnapunti, o Ctrl+,) raccoglie tutte le impostazioni in
quattro gruppi: &lt;i&gt;Internet&lt;/i&gt;, &lt;i&gt;Classifica&lt;/i&gt;, &lt;i&gt;Gioco&lt;/i&gt; (suono e volume, livello e ritmo dei
computer, la lingua) e &lt;i&gt;Immagine nascosta&lt;/i&gt;. Ogni campo viene controllato quando lo
lasci, con il motivo accanto, e OK aspetta finché tutti i campi sono corretti. OK scrive solo
ciò che hai cambiato. &lt;i&gt;Prova broker&lt;/i&gt; accede al broker; &lt;i&gt;Prova classifica&lt;/i&gt; accede via FTP
e scrive, rinomina e cancella un file minuscolo in &lt;code&gt;/dobran/&lt;/code&gt;. Entrambe girano in background
per al massimo 30 secondi; premi di nuovo il pulsante per annullare.&lt;/p&gt;
&lt;p&gt;Le password vanno nel portachiavi del desktop quando c’è (una password trovata nel file delle impostazioni
viene spostata lì); senza portachiavi restano nel file delle impostazioni, che allora viene reso leggibile solo
da te, e la finestra lo dice. Una password non viene mai mostrata né registrata nei log.&lt;/p&gt;
&lt;p&gt;Le impostazioni stanno in &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), una riga &lt;code&gt;Key=value&lt;/code&gt; ciascuna, che
puoi anche scrivere a mano: le righe che iniziano con &lt;code&gt;#&lt;/code&gt; o &lt;code&gt;;&lt;/code&gt; sono commenti e
restano come sono.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Chiave&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Significato&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Se manca&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;il broker di inoltro, mqtt:// o mqtts://host[:porta]&lt;/td&gt;&lt;td&gt;niente gioco via Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;un certificato di cui fidarsi per il broker&lt;/td&gt;&lt;td&gt;quelli del sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;l’accesso al broker&lt;/td&gt;&lt;td&gt;nessuno&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;il server della classifica&lt;/td&gt;&lt;td&gt;nessun invio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;la sua porta FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;l’account FTP per l’invio&lt;/td&gt;&lt;td&gt;nessuno&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive o active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try o require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;un certificato di cui fidarsi per la classifica&lt;/td&gt;&lt;td&gt;quelli del sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;la pagina aperta dopo un invio&lt;/td&gt;&lt;td&gt;su ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;l’host interrogato prima di un invio per sapere se Internet c’è&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on o off; da 0 a 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;vuoto per quella del desktop, o un codice come de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;quella del desktop&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;un’immagine per una piccola sorpresa&lt;/td&gt;&lt;td&gt;quella del gioco&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;salvati in ComputerSeats.conf, accanto&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Lingue&lt;/h3&gt;
&lt;p&gt;Il gioco parla la lingua del tuo desktop (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Lingua&lt;/i&gt; nelle Impostazioni ne sceglie un’altra; vale
dal prossimo avvio. Ciò che viaggia tra computer e ciò che viene salvato (i dadi, i soprannomi,
il file della classifica, la partita salvata, le chiavi delle impostazioni) non viene mai tradotto.&lt;/p&gt;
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
        <translation>&lt;h3&gt;I dadi sono onesti?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; apre il banco di prova dei dadi: lancia quanti dadi chiedi con
il generatore del gioco stesso, mostra in un grafico quante volte è uscita ogni faccia rispetto a quanto darebbero dadi onesti, con
la statistica chi quadrato e il suo valore p, e salva i valori in CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; fa lo stesso da riga di
comando; esce con 0 quando ha finito, 1 se il file CSV non si può scrivere e 2 con argomenti errati.&lt;/p&gt;
&lt;p&gt;I tuoi record sono salvati in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), la scelta dei posti del computer in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, e la tabella dei valori della strategia, usata da
Consiglio, Analisi e dai posti del computer, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(creata in background all’inizio di una partita, la prima volta in circa due secondi).&lt;/p&gt;
&lt;p&gt;Da riga di comando, &lt;code&gt;dobrant --help&lt;/code&gt; elenca le opzioni del programma e
&lt;code&gt;dobrant-advisor&lt;/code&gt; risponde a domande sul gioco migliore (vedi le loro pagine di manuale).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Consiglio</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>La mossa migliore per questo lancio (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Totale finale atteso:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Calcolo della mossa migliore…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Impossibile aggiungere la partita finita alla cronologia delle partite: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Impossibile risolvere il nome host «%1»</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Risposta inattesa alla richiesta di eco</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
I dadi vengono invece disegnati in modo semplice.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>dadi di Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Stessi giocatori</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nuovi giocatori</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Somma: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Basta! Devi segnare il risultato da qualche parte!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Non hai letto il primo messaggio! DEVI SEGNARE IL RISULTATO DA QUALCHE PARTE!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Non giocare con me o chiudo la partita!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Lo faccio davvero!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! O sei stupido o sei tonto!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Oooh! Ho capito! Non sai leggere!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>La partita è finita!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Errore inatteso</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Segna %1 in «%2»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>il %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Rilancia tutti e cinque</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Rilancia il dado %1, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Rilancia i dadi %1, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Inserisci un numero di porta da 1 a 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Crea server</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Chiudi connessioni</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Chat attiva</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Codice di invito</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Copia il codice di invito per i tuoi amici</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 chiuso: non legge ciò che gli viene inviato</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connessi: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Il server</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 ha lasciato la partita</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Il server non risponde!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Server inesistente!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Errore TCP generico!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Errore di invio TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Errore di ricezione TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Errore di connessione TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Errore di disconnessione TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Errore di accettazione TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Errore TCP sconosciuto (codice = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Il broker %1 ha rifiutato l’accesso. Controlla RelayUser e RelayPassword in %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Impossibile verificare il certificato del broker %1, quindi non è stato inviato nulla. Se il broker ha un certificato proprio, indicalo in RelayCaFile in %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>La connessione al broker %1 si è interrotta e per due minuti non è stato possibile ristabilirla. Controlla RelayBroker in %2 e la rete, poi ricomincia la partita.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Nessuna partita risponde a questo codice di invito. Controlla il codice e che il server abbia premuto Crea con lo stesso RelayBroker (in %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>L’indirizzo del broker «%1» è illeggibile. RelayBroker in %2 deve avere la forma mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Impossibile raggiungere il broker %1. Controlla RelayBroker in %2 e la rete.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>lo dà Crea</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>il codice del server</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Digita il codice di invito mostrato dal server: 16 lettere e cifre, come K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Impossibile leggere i numeri di giocatori inviati dal server!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Questa riga non può essere inviata: «ask:», «HowManyPlayers» e le righe che iniziano con «ThePlayersAre:» sono parole del gioco stesso!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Il gioco via Internet richiede un broker di inoltro, e non ne è impostato nessuno. Apri le Impostazioni (il pulsante nella schermata iniziale, o Ctrl+,) e scrivilo nel campo Broker, per esempio

mqtts://relay.example.org:8883

con l’utente e la password se il tuo broker li chiede, oppure metti una riga RelayBroker= in %1. Poi premi di nuovo il pulsante.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 è tornato</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Impossibile rientrare nella partita: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>L&apos;altra parte</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 ha la chat disattivata e non ha visto il tuo messaggio.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Impossibile aprire il file «%1». File o cartella inesistente.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Impossibile leggere l’immagine «%1».</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Di chi è il turno e che cosa può fare</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Per una nuova partita scegli «Stessi giocatori» o «Nuovi giocatori», poi premi Nuova partita.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Riconnessione al relay…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>L’indirizzo del broker è illeggibile.</translation>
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
        <translation>Invia risultati</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Nessuna connessione a Internet!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Quanto sono costate le scelte di ogni giocatore rispetto al gioco ottimale</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punti persi dalle scelte di ogni posto rispetto al gioco ottimale (attesi) e le sue decisioni più costose:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Calcolo delle mosse migliori…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (lancio %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punti persi dalle scelte di ogni posto rispetto al gioco ottimale (attesi) e le sue decisioni più costose:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Ogni scelta è stata la migliore.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>La partita salvata %1 è inutilizzabile (%2) e non è stato possibile metterla da parte: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>La partita salvata %1 era inutilizzabile (%2). È stata messa da parte come %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>La partita salvata %1 è illeggibile: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l’immagine «%1»: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Impossibile creare il file di dati locale: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Impossibile scrivere il file di dati locale: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>l’immagine %1 di %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>la copia dei risultati di questo invio (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>il file dei risultati dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Totale sopra</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Scala corta</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Scala lunga</translation>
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
        <translation>Solo uno!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Solo due!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Solo tre!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Solo quattro!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Solo cinque!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Solo sei!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>più 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Totale sopra</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 punti</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 punti</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 punti</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 punti</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Totale sotto</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Totale</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>manca %n!</numerusform>
            <numerusform>mancano %n!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Qui non si possono usare a capo o altri caratteri di controllo.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>L’indirizzo deve iniziare con mqtt:// o mqtts://, per esempio mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Non è un indirizzo di broker come mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Questo file non è leggibile.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Solo un nome host o un indirizzo, come scores.example.org, senza ftp:// né percorso.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Il volume deve essere un numero da 0 a 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>La pagina deve essere un indirizzo http:// o https:// completo.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Deve essere uno tra: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Questa lingua non è disponibile.</translation>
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
        <translation>Scrivi prima l’indirizzo del broker.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Correggi prima i campi segnalati sopra.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Impossibile caricare la parte di Dobrant per il gioco via Internet: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Prova broker</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Accesso a %1 riuscito: il gioco via Internet può usare questo broker.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Prova annullata.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 non ha risposto in %2 secondi.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 ha rifiutato l’accesso: controlla utente e password.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Impossibile verificare il certificato di %1: indica come file CA il certificato del broker.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>L’indirizzo %1 è illeggibile.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 non è raggiungibile: controlla l’indirizzo e la rete.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Scrivi prima l’host della classifica.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Accesso a %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Prova classifica</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Accesso a %1 riuscito, un file di prova in /dobran/ è stato scritto, rinominato e cancellato: gli invii possono funzionare.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 non ha finito in %2 secondi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lettura…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>File CA:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>i certificati del sistema</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>nessuno: niente invio</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Porta FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Modalità FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiva</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Se il server lo offre</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Indirizzo pagina:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Host di ping:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Livello computer:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rilassato</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Ritmo computer:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Istantaneo</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Una nuova lingua vale dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Immagine nascosta</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>quella del gioco</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Immagini (*.gif *.png *.jpg *.jpeg *.bmp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Le password sono custodite nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Nessun portachiavi risponde, quindi le password sono custodite nel file delle impostazioni %1, leggibile solo da te.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Richiesta delle password al portachiavi del desktop…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Umani</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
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
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Al massimo 15 giocatori!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Computer </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Umani   </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Ruolo</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Impossibile caricare la parte di rete di Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Impossibile caricare la parte di gioco via Internet di Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Errore di socket %1 (tipo %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossibile mettersi in ascolto sulla porta %1: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>un gioco di dadi di Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Ogni partita finita: i tuoi totali, grafici, abilità e fortuna</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Impossibile caricare la parte di Dobrant per le statistiche: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 come tabella</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>in rete</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Giocatori</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Mostra i &amp;computer</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>C&amp;ifre</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totali</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totali nel tempo</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Nel tempo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>C&amp;ategorie</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Abilità e fortuna</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>A&amp;bilità e fortuna</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Lettura della cronologia delle partite...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Impossibile leggere la cronologia delle partite: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Ancora nessuna partita finita. Ogni partita finita viene conservata qui.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partita</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 partite</translation>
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
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Tasso di bonus</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Zero in «%1»</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Punti persi per le proprie scelte, per partita</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Fortuna, per partita</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Media della strategia ottimale</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rilassato</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Totali di %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Nessuna partita da mostrare.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, quota di partite (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Strategia ottimale (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Totale (ogni barra: %1 punti dal suo numero)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Quota di partite (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Grafico a barre dei totali %2 di %1 a passi di %3 punti; più spesso da %4 a %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Accanto a ogni barra, la quota di partite della strategia ottimale (media %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Quante volte è uscito ogni totale, accanto a quante volte lo ottiene la strategia ottimale.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Quante volte è uscito ogni totale. Calcolo dei totali della strategia ottimale...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Quota (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Totali di %1 nel tempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Media delle ultime %1 partite</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Grafico a linee dei totali di %1 partita per partita, dalla più vecchia, da %2 a %3, con la media delle ultime %4 partite; l’ultima media è %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Il totale di ogni partita e la media delle ultime %1 partite, che mostra la tendenza.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Media delle ultime %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Media per categoria di %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Strategia ottimale</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Punti medi</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Grafico a barre del punteggio medio di %1 in ciascuna delle 13 categorie</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, accanto a quello della strategia ottimale; più sotto: «%1» (%2 contro %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Il punteggio medio in ogni categoria, accanto alla media della strategia ottimale lì.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Zero (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Nessuna partita con scelte registrate da mostrare.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Punti persi, media delle ultime %1 partite</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Fortuna, media delle ultime %1 partite</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Grafico a linee dei punti persi per le scelte di %1 e della fortuna, partita per partita; in media %2 punti persi e fortuna %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Abilità: i punti che le tue scelte hanno lasciato rispetto al gioco migliore, sommati su una partita; più basso è meglio.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Fortuna: ciò che i dadi hanno dato oltre la media del gioco migliore, %1, contati i punti lasciati (totale - (%1 - punti persi)); sopra lo zero, i dadi sono stati generosi.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>In media %1 ha perso %2 punti a partita per le sue scelte, e i dadi hanno dato %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Le partite di %1 sono state scritte in %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Impossibile scrivere le statistiche in %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 sta giocando…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: segna di nuovo i tuoi punti</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: lancio 1 di 3. Premi Lancia per lanciare i dadi.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: lancio %2 di 3. Fai clic sui dadi da rilanciare o su una casella per segnare.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: lancio 3 di 3. Fai clic su una casella per segnare.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: questi dadi vengono da un altro computer. Premi Lancia per lanciare i tuoi.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: questi dadi vengono da un altro computer; fai clic su una casella per segnarli.</translation>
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
        <translation>Completato in: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Invia risultati</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Risultati da inviare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Immagine per %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Invia %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Percorso dell’immagine per %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Il file è troppo grande! Scegline un altro.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>ha il nome di un file della classifica stessa</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>si inviano solo immagini con estensione .jpg, .jpeg, .gif, .png o .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Il file delle impostazioni %1 contiene la password FTP ed è leggibile da altri utenti. Rendilo privato, per esempio con: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls nel file delle impostazioni %1 deve essere off, try o require, non «%2».</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode nel file delle impostazioni %1 deve essere passive o active, non «%2».</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage nel file delle impostazioni %1 deve essere un indirizzo http:// o https:// completo, non «%2».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore inatteso</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>L’invio ha richiesto più di %1 ed è stato interrotto. La classifica mantiene i risultati precedenti, a meno che non fosse già arrivato tutto; riprova più tardi.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>L’invio non è riuscito. %1
Il certificato TLS della classifica non è attendibile, quindi non è stato inviato nulla. Per fidarti, imposta FtpCaFile sul suo file di certificato nel file delle impostazioni %2; lì FtpTls=off invia senza cifratura.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>L’invio non è riuscito. %1
Il server FTP non offre TLS, e FtpTls=require nel file delle impostazioni %2 non consente invii senza.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>L’invio non è riuscito. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Nessun file immagine indicato per %1. Scegli un’immagine o togli la spunta alla sua casella. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>L’immagine «%1» per %2 non può essere inviata: %3. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>il nome del file contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non è leggibile (%1)</translation>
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
        <translation>Download…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>I risultati sono stati inviati. Non è stato possibile avviare un browser per mostrare la classifica; si trova su %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>La classifica non è configurata. Imposta host, utente e password in Impostazioni (Ctrl+, nel gioco), oppure ScoreBoardHost, FtpUserName e FtpPassword nel file delle impostazioni %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>errore sconosciuto del database</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>il driver SQLite di Qt non è installato (pacchetto Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>la cronologia è stata scritta da un Dobrant più recente</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>il file contiene qualcosa che non è una cronologia di Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>impossibile mettere da parte la cronologia danneggiata %1</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>La cronologia delle partite in %1 era danneggiata. È stata conservata come %2 ed è stata iniziata una nuova cronologia.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>il file non è una cronologia di Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>la cronologia non è aperta</translation>
    </message>
</context>
</TS>
