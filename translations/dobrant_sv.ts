<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Tärning %1: inte kastad</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Tärning %1: %2, markerad</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Tärning %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Markerade tärningar kastas igen; tryck %1 för att markera eller avmarkera</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Kastmätare</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 för varje kast i omgången</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Kasta tärningarna; håll ned blanksteg för att fortsätta skaka</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nytt spel med</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Människornas namn</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Datorernas namn</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 eller Enter byter namn på spelaren</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Piltangenterna flyttar, Enter eller blanksteg för in tärningarnas poäng i aktuell ruta</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Topplistan används av en annan Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Låsfilen %1 kunde inte skapas: behörighet saknas att skriva i %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Låsfilen %1 kunde inte skapas: disken med %2 är full.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Låsfilen %1 kunde inte skapas i %2 (är disken full?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Topplistan i %1 kan inte läsas, och filen kunde inte läggas undan.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Topplistan i %1 kunde inte läsas. Filen sparades som %2 och en ny lista påbörjades.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>De nya resultaten lades inte till, så att inget går förlorat.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 kunde inte skrivas helt; är disken full?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Din topplista kunde inte sparas: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>dator</translation>
    </message>
    <message>
        <source>human</source>
        <translation>människa</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>ny, från senaste spelet</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Inga avslutade spel ännu. Varje avslutat spel lägger till varje spelares resultat här.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>De tio bästa totalerna. Markerade: resultat från spelet som just spelades.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>De tio bästa totalerna.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Människor</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Datorplatser</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Visa:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>dator, optimal</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>dator, avslappnad</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Inga resultat för dessa spelare ännu.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Chatta med spelets andra datorer</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Chatt (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chatt (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Om den inte är ikryssad visas inte de andras rader, och de får veta det</translation>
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
        <translation>dobrant: ingen skärm: spelet kräver en grafisk session (varken DISPLAY eller WAYLAND_DISPLAY är satt)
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
        <translation>Användning: dobrant [--help | --version | --check-install | --dice-test]
Ett tärningsspel med gemensamt protokoll för en till femton spelare, på en
dator, i ett lokalt nätverk eller över internet via en reläbroker.
Det öppnar ett fönster: det kräver en grafisk session (X11 eller Wayland).

  -h, --help         visa denna hjälp och avsluta
  -v, --version      visa versionen och avsluta
  --check-install    visa var spelet hittade sina bilder och moduler
  --dice-test        öppna tärningstestbänken: dra många tärningar, visa diagram och spara dem

Så spelar du: tryck F1 i spelet, eller se dobrant(6).
Inställningar (reläbroker, resultattavla, ljud, språk): knappen Inställningar
eller Ctrl+, i spelet; de sparas i ~/.config/Dobrant/Dobrant.conf.
Strategirådgivaren på kommandoraden: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>I nätverksspel har varje dator sitt eget protokoll, så datorplatser spelas för hand.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Datorer spelar</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Avslappnad</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Datorstyrka</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Datortempo</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Hur snabbt datorplatser spelar</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Så spelar du (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>rad 1: rubriken &quot;%1&quot; väntades</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>rad %1: &quot;%2&quot; är ingen tärningssida från 1 till 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrants tärningsprovbänk</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Antal:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Antal tärningar att kasta</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Kasta</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Spara som CSV...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Kastade värden</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Tryck på Kasta för att kasta tärningarna.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 kast. Chi-två %2 med %3 frihetsgrader, p-värde %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>osannolikt för ärliga tärningar</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>som ärliga tärningar skulle ge</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommaavgränsade värden (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kunde inte spara %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>Sparade %1 värden i %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Antal per sida</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Inga kast ännu</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Sida %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>väntat %1 var</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - väntat %1 per sida</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Kast %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Dobrants FTP-del kunde inte läsas in: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Kan inte logga in på FTP-servern %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Ingen fil att skicka angavs</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Kan inte läsa filen &quot;%1&quot;: det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Kan inte läsa filen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Kan inte spara %1 på FTP-servern %2 som %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Fortsätt spelet som lämnades oavslutat</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Spelet kunde inte sparas till senare: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Det sparade spelet kunde inte tas bort: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Starta ett nytt spel? Det oavslutade spelet går förlorat.</translation>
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
        <translation>&lt;h2&gt;Så spelar du Dobrant&lt;/h2&gt;
&lt;p&gt;En till femton spelare turas om. I varje omgång kastar du de fem tärningarna upp till tre
gånger och för sedan in tärningarnas poäng på en tom rad i din kolumn i
protokollet. Spelet slutar när alla spelare har fyllt alla tretton rader;
högsta totalen vinner.&lt;/p&gt;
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
        <translation>&lt;h3&gt;En omgång&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Tryck på &lt;b&gt;Kasta&lt;/b&gt; (eller blanksteg eller Enter på den). Håller du den nedtryckt fortsätter tärningarna att skaka.&lt;/li&gt;
&lt;li&gt;Efter första eller andra kastet klickar du på de tärningar du vill &lt;b&gt;kasta igen&lt;/b&gt;
(eller trycker 1&amp;ndash;5). En markering på en tärning betyder &amp;rdquo;kasta den här igen&amp;rdquo;: nästa kast
kastar bara de markerade tärningarna. Utan markering kastas alla fem.&lt;/li&gt;
&lt;li&gt;Klicka på en tom ruta i din kolumn (eller flytta dit med piltangenterna och tryck
Enter eller blanksteg) för att föra in poängen. En rad vars regel tärningarna inte uppfyller ger 0.&lt;/li&gt;
&lt;li&gt;Mätaren under tärningarna visar omgångens kast. Efter tredje kastet
påminner Kasta bara om att du ska föra in poäng.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ångra&lt;/b&gt; tar tillbaka det du just förde in; omgången är din igen med samma tärningar.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Protokollets verktygstips visar vad de aktuella tärningarna skulle ge på raden under pekaren.
Raden längst ned i fönstret säger alltid vems tur det är och vad hen får göra.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Datorplatser, Tips och Analys&lt;/h3&gt;
&lt;p&gt;Datorplatser spelas för hand som de andra om inte &lt;b&gt;Datorer spelar&lt;/b&gt; är
ikryssat i inställningen (bara Lokalt spel: i nätverksspel har varje dator sitt eget
protokoll). Då kastar, markerar och för de in själva. Bredvid rutan väljer du deras
&lt;b&gt;styrka&lt;/b&gt; (&lt;i&gt;Optimal&lt;/i&gt; spelar för högsta väntade total, &lt;i&gt;Avslappnad&lt;/i&gt;
väljer slumpvis bland de bra dragen) och deras &lt;b&gt;tempo&lt;/b&gt; (&lt;i&gt;Långsam&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Snabb&lt;/i&gt; eller &lt;i&gt;Direkt&lt;/i&gt;). Medan en datorplats spelar tar Kasta, tärningarna, protokollet
och Ångra inte emot dina tryck. Valet sparas.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tips&lt;/b&gt; (eller &lt;b&gt;H&lt;/b&gt;), efter ett kast: bästa draget i ord, med tärningarna namngivna efter
sin plats uppifrån och vad de visar (&amp;rdquo;Kasta igen tärningarna 4 och 5 (2:an och
1:an)&amp;rdquo;: tryck 4 och 5 för att markera dem) och raderna med protokollets egna etiketter; de
väntade sluttotalerna för de tre bästa dragen; och en ram runt tärningarna som ska kastas igen
eller runt rutan som ska väljas. Anteckningen visas bredvid tärningarna; tryck på Tips eller H igen för att
dölja den.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Analys&lt;/b&gt; visas när ett spel är slut: för varje mänsklig spelare, poängen som hens
val förlorade mot bästa spel och hens tre dyraste beslut. Stäng den med
knappen &lt;i&gt;Stäng&lt;/i&gt; eller Escape.&lt;/p&gt;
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
        <translation>&lt;h3&gt;De tretton raderna&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Rad&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;När den räknas&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Poäng&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Ettor &amp;hellip; Sexor&lt;/td&gt;&lt;td&gt;alltid&lt;/td&gt;&lt;td&gt;summan av tärningarna som visar det talet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Tretal&lt;/td&gt;&lt;td&gt;minst tre lika tärningar&lt;/td&gt;&lt;td&gt;summan av alla fem tärningar&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Fyrtal&lt;/td&gt;&lt;td&gt;minst fyra lika tärningar&lt;/td&gt;&lt;td&gt;summan av alla fem tärningar&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kåk&lt;/td&gt;&lt;td&gt;tre lika och ett par av ett annat tal&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Liten stege&lt;/td&gt;&lt;td&gt;fyra tal i följd (1-2-3-4, 2-3-4-5 eller 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Stor stege&lt;/td&gt;&lt;td&gt;fem i följd (1-2-3-4-5 eller 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;alla fem tärningar lika&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chans&lt;/td&gt;&lt;td&gt;alltid&lt;/td&gt;&lt;td&gt;summan av alla fem tärningar&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus och summor&lt;/h3&gt;
&lt;p&gt;De sex övre raderna summeras i &lt;i&gt;Summa&lt;/i&gt;. När den når &lt;b&gt;63&lt;/b&gt; eller mer
(till exempel tre av varje tal) ger &lt;i&gt;Plus 35&lt;/i&gt; en bonus på &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Övre summa&lt;/i&gt; är övre delen med bonus, &lt;i&gt;Nedre summa&lt;/i&gt; summan av
de sju nedre raderna och &lt;i&gt;Totalt&lt;/i&gt; båda tillsammans.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Spelets slut&lt;/h3&gt;
&lt;p&gt;Den inmatning som fyller protokollets sista ruta avslutar spelet: &amp;rdquo;Spelet är
slut!&amp;rdquo;, sedan rangordnar resultatfönstret spelarna efter deras totaler, högsta
först. Därifrån kan &lt;i&gt;Ladda upp&lt;/i&gt; skicka resultaten till resultattavlan
om en sådan är inställd (se Inställningar). Varje spelares resultat hamnar också i din
&lt;b&gt;Topplista&lt;/b&gt; (knappen under protokollet, eller Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nytt spel&lt;/i&gt; börjar om: med &amp;rdquo;Samma spelare&amp;rdquo; direkt, med
&amp;rdquo;Nya spelare&amp;rdquo; via inställningen.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Spela över nätverk&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;På varje dator: Starta och välj sedan &lt;b&gt;Nätverksspel (LAN)&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Välj rollen &lt;b&gt;Server&lt;/b&gt; på en dator, kontrollera porten (1024 om du inte
väljer en annan) och tryck på &lt;b&gt;Skapa&lt;/b&gt; på nätverkspanelen.&lt;/li&gt;
&lt;li&gt;Välj &lt;b&gt;Klient&lt;/b&gt; på de andra (eller &lt;b&gt;Åskådare&lt;/b&gt; för att titta på), skriv serverns
adress och port och ett smeknamn, och tryck på &lt;b&gt;Anslut&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;När alla är anslutna anger servern antalet spelare och trycker på
&lt;b&gt;Skapa&lt;/b&gt;; alla datorer får samma spel.&lt;/li&gt;
&lt;li&gt;Varje kast visas på alla datorer. Bara tärningarna skickas: varje dator
har sitt eget protokoll, med poängen införda i det. Chatten pågår bredvid spelet; serverns
&lt;i&gt;Aktivera chatt&lt;/i&gt; skickar rader vidare mellan klienterna.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Fortsätt och det sparade spelet&lt;/h3&gt;
&lt;p&gt;Ett oavslutat spel går aldrig förlorat: efter varje kast, markering, inskrivning och Ångra sparas
det, så att Stäng, en krasch eller ett strömavbrott inte rubbar det. Startskärmen visar då &lt;b&gt;Fortsätt&lt;/b&gt; bredvid
&lt;b&gt;Starta&lt;/b&gt;; den tar tillbaka spelet som det var: protokoll, tärningar och markeringar, kast, vems tur,
Ångra och datorplatserna. &lt;b&gt;Starta&lt;/b&gt;, &lt;b&gt;Nytt spel&lt;/b&gt; och spelets slut tar bort det.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Internetspel&lt;/h3&gt;
&lt;p&gt;Vänner i andra nätverk spelar via en &lt;b&gt;reläbroker&lt;/b&gt; (en MQTT-server), så ingen behöver
öppna en port. Ange den en gång i &lt;b&gt;Inställningar&lt;/b&gt; (fältet &lt;i&gt;Reläbroker&lt;/i&gt;, till exempel
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, med CA-fil, användare och lösenord om din broker
kräver dem; &lt;i&gt;Testa relä&lt;/i&gt; provar inloggningen). Välj sedan &lt;b&gt;Internetspel&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Servern&lt;/b&gt; trycker på &lt;b&gt;Skapa&lt;/b&gt;; panelen visar en &lt;b&gt;inbjudningskod&lt;/b&gt; som
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Kopiera&lt;/b&gt; lägger den i urklipp: skicka den till dina vänner.&lt;/li&gt;
&lt;li&gt;En &lt;b&gt;Klient&lt;/b&gt; (eller &lt;b&gt;Åskådare&lt;/b&gt;) skriver eller klistrar in koden (små bokstäver, blanksteg och bindestreck
spelar ingen roll) och trycker på &lt;b&gt;Anslut&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Därefter är allt som i nätverksspel. En bruten länk till brokern återupprättas
av sig själv i två minuter (&amp;ldquo;Återansluter till reläet&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Vad brokern ser.&lt;/b&gt; Varje post färdas förseglad med nycklar gjorda av koden, som
brokern aldrig ser. Dess operatör ser ämnena (slumpade namn), storlek och tid för varje
meddelande och varje spelares nätverksadress, aldrig ett smeknamn, en chattrad, en tärning eller koden.
Den som har koden kan gå med, precis som vem som helst i ett LAN: för att stänga dörren, stäng servern
och tryck på Skapa igen för en ny kod.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tangenter&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;flytta mellan kontrollerna, vänster till höger och uppifrån och ned&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mellanslag&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;på Kasta: kasta (håll in mellanslag för att fortsätta skaka); på en knapp: tryck på den
(även numeriska tangentbordets Enter)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;markera eller avmarkera tärning 1 till 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Piltangenter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;i protokollet: flytta aktuell ruta&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Mellanslag&lt;/b&gt;&lt;/td&gt;&lt;td&gt;i protokollet: skriv in poängen i aktuell ruta&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;på en spelares namn i förberedelsen: byt namn (det gamla namnet är
markerat, så det du skriver ersätter det); Enter bekräftar, Escape avbryter&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tips: bästa draget för detta kast&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ångra&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nytt spel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Topplista&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Inställningar&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;denna hjälp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stäng fönstret för resultat, uppladdning, analys, hjälp, topplista eller inställningar;
avbryt ett namnbyte&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Inställningar&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Inställningar&lt;/b&gt; (på startskärmen, under protokollet, eller Ctrl+,) rymmer alla inställningar i
fyra grupper: &lt;i&gt;Internetspel&lt;/i&gt;, &lt;i&gt;Resultattavla&lt;/i&gt;, &lt;i&gt;Spel&lt;/i&gt; (ljud och volym, datorplatsernas
styrka och tempo, språket) och &lt;i&gt;Dold bild&lt;/i&gt;. Varje fält kontrolleras när du
lämnar det, med orsaken bredvid, och OK väntar tills alla fält är rätt. OK skriver bara
det du har ändrat. &lt;i&gt;Testa relä&lt;/i&gt; loggar in på brokern; &lt;i&gt;Testa resultattavla&lt;/i&gt; loggar in via FTP
och skriver, byter namn på och tar bort en liten fil i &lt;code&gt;/dobran/&lt;/code&gt;. Båda körs i bakgrunden
i högst 30 sekunder; tryck på knappen igen för att avbryta.&lt;/p&gt;
&lt;p&gt;Lösenord sparas i skrivbordets nyckelring när det finns en (ett lösenord som hittas i inställningsfilen
flyttas dit); utan nyckelring stannar de i inställningsfilen, som då görs läsbar endast för
dig, och fönstret säger det. Ett lösenord visas eller loggas aldrig.&lt;/p&gt;
&lt;p&gt;Inställningarna finns i &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), en &lt;code&gt;Key=value&lt;/code&gt; per rad, som
du också kan skriva för hand: rader som börjar med &lt;code&gt;#&lt;/code&gt; eller &lt;code&gt;;&lt;/code&gt; är kommentarer och
lämnas som de är.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Nyckel&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Betydelse&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Om den saknas&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;reläbrokern, mqtt:// eller mqtts://host[:port]&lt;/td&gt;&lt;td&gt;inget internetspel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;ett certifikat att lita på för brokern&lt;/td&gt;&lt;td&gt;systemets&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;inloggningen hos brokern&lt;/td&gt;&lt;td&gt;ingen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;resultattavlans server&lt;/td&gt;&lt;td&gt;ingen uppladdning&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;dess FTP-port&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;FTP-kontot för uppladdningen&lt;/td&gt;&lt;td&gt;inget&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive eller active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try eller require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;ett certifikat att lita på för resultattavlan&lt;/td&gt;&lt;td&gt;systemets&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;sidan som öppnas efter en uppladdning&lt;/td&gt;&lt;td&gt;på ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;värden som före en uppladdning tillfrågas om internet finns&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on eller off; 0 till 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;tomt för skrivbordets, eller en kod som de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;skrivbordets&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;en bild för en liten överraskning&lt;/td&gt;&lt;td&gt;spelets egen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;sparas i ComputerSeats.conf bredvid&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Språk&lt;/h3&gt;
&lt;p&gt;Spelet talar skrivbordets språk (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Språk&lt;/i&gt; i Inställningar väljer ett annat; det
gäller från nästa start. Det som färdas mellan datorer och det som sparas (tärningarna, smeknamn,
resultattavlans fil, det sparade spelet, inställningsnycklarna) översätts aldrig.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Är tärningarna rättvisa?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; öppnar tärningstestbänken: den drar så många tärningar du ber om från
spelets egen generator, visar i diagram hur ofta varje sida kom mot vad rättvisa tärningar skulle ge,
med chi-två-statistikan och dess p-värde, och sparar värdena som CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; gör samma sak på kommandoraden;
den avslutar med 0 när den är klar, 1 när CSV-filen inte kan skrivas och 2 vid felaktiga argument.&lt;/p&gt;
&lt;p&gt;Din topplista sparas i &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), datorplatsernas val i
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, och strategins värdetabell, som
Tips, Analys och datorplatserna använder, i &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(skapas i bakgrunden när ett spel startar, första gången på ungefär två sekunder).&lt;/p&gt;
&lt;p&gt;På kommandoraden listar &lt;code&gt;dobrant --help&lt;/code&gt; programmets flaggor och
&lt;code&gt;dobrant-advisor&lt;/code&gt; svarar på frågor om bästa spel (se deras manualsidor).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Bästa draget för det här kastet (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Väntad sluttotal:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Räknar ut bästa draget...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Det avslutade spelet kunde inte läggas till i spelhistoriken: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Kan inte slå upp värdnamnet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Oväntat svar på ekobegäran</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Tärningarna ritas enkelt i stället.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Kasta</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>tärningar av Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Samma spelare</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nya spelare</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Summa: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Nu räcker det! Du måste föra in resultatet någonstans!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Läste du inte första meddelandet?! DU MÅSTE FÖRA IN RESULTATET NÅGONSTANS!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Lek inte med mig, annars stänger jag av spelet!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Jag gör det verkligen!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! Antingen är du dum eller korkad!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Åååh! Nu fattar jag! Du kan inte läsa!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Spelet är slut!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>För in %1 på &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1:an</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Kasta alla fem igen</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Kasta igen tärning %1 (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Kasta igen tärningarna %1 (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Ange ett portnummer från 1 till 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Skapa server</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Stäng anslutningar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Aktivera chatt</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Inbjudningskod:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Inbjudningskod</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Kopierar inbjudningskoden till dina vänner</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>Stängde %1:%2: den läser inte det som skickas till den</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Ansluten: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Servern</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 lämnade spelet</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Tidsgränsen nådd!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Servern svarar inte!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Ingen sådan server!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Allmänt TCP-fel!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP-fel vid sändning!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP-fel vid mottagning!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP-fel vid anslutning!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP-fel vid frånkoppling!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP-fel vid godkännande av anslutning!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Okänt TCP-fel (kod = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Reläbrokern %1 avvisade inloggningen. Kontrollera RelayUser och RelayPassword i %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Reläbrokerns certifikat för %1 kunde inte kontrolleras, så inget skickades. Om brokern har ett eget certifikat, ange det certifikatet i RelayCaFile i %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Anslutningen till reläbrokern %1 bröts och kunde inte återupprättas på två minuter. Kontrollera RelayBroker i %2 och nätverket, och starta sedan spelet igen.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Inget spel svarar på den här inbjudningskoden. Kontrollera koden, och att servern har tryckt på Skapa med samma RelayBroker (i %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Reläbrokerns adress &quot;%1&quot; kan inte läsas. RelayBroker i %2 ska se ut som mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Reläbrokern %1 kunde inte nås. Kontrollera RelayBroker i %2 och nätverket.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>skapas av Skapa</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>serverns kod</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Skriv inbjudningskoden som servern visar: 16 bokstäver och siffror, till exempel K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Antalet spelare från servern kunde inte läsas!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Den här chattraden kan inte skickas: &quot;ask:&quot;, &quot;HowManyPlayers&quot; och rader som börjar med &quot;ThePlayersAre:&quot; är spelets egna ord!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Internetspel kräver en reläbroker, och ingen är angiven. Öppna Inställningar (knappen på startskärmen, eller Ctrl+,) och skriv in den i fältet Reläbroker, till exempel

mqtts://relay.example.org:8883

med användare och lösenord om din broker kräver dem, eller lägg en rad RelayBroker= i %1. Tryck sedan på knappen igen.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 är tillbaka</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Kunde inte gå med i spelet igen: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Andra sidan</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 har chatten avstängd och såg inte din rad.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Kan inte öppna filen &quot;%1&quot;. Filen eller katalogen finns inte.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Kan inte läsa bilden &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Vems tur det är och vad hen får göra</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Starta ett nytt spel genom att välja &quot;Samma spelare&quot; eller &quot;Nya spelare&quot; och sedan trycka på Nytt spel.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Återansluter till reläet…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Reläbrokerns adress kan inte läsas.</translation>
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
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Ingen internetanslutning finns!</translation>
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
        <translation>Analys</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Vad varje spelares val kostade mot optimalt spel</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Poäng som varje plats val förlorade mot optimalt spel (väntevärde), och dess dyraste beslut:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Räknar ut bästa dragen...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (kast %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Poäng som varje plats val förlorade mot optimalt spel (väntevärde), och dess dyraste beslut:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Förlorade poäng</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Tärningar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gjort</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bäst</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Varje val var det bästa.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Det sparade spelet %1 kan inte användas (%2) och kunde inte läggas undan: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Det sparade spelet %1 kunde inte användas (%2). Det lades undan som %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Det sparade spelet %1 kan inte läsas: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Kan inte läsa bilden &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Kan inte skapa den lokala datafilen: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Kan inte skriva den lokala datafilen: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>bilden %1 för %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>den här uppladdningens kopia av resultaten (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>resultatfilen dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Övre summa</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Tretal</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Fyrtal</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Kåk</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Liten stege</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Stor stege</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Chans</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Ettor</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Tvåor</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Treor</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Fyror</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Femmor</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Sexor</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>Plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Övre summa</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Alla tärningar</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 poäng</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 poäng</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 poäng</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 poäng</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Alla tärningar</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Nedre summa</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Totalt</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>%n poäng till!</numerusform>
            <numerusform>%n poäng till!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Systemets</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Radbrytningar och andra styrtecken kan inte användas här.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Adressen måste börja med mqtt:// eller mqtts://, till exempel mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Detta är inte en brokeradress som mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Porten måste vara ett tal från 1 till 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Filen kan inte läsas.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Filen finns inte.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Bara ett värdnamn eller en adress, som scores.example.org, utan ftp:// eller sökväg.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Volymen måste vara ett tal från 0 till 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Sidan måste vara en fullständig http://- eller https://-adress.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Det måste vara något av: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Det språket erbjuds inte.</translation>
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
        <translation>Skriv först reläbrokerns adress.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Rätta först fälten som är markerade ovan.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrants del för internetspel kunde inte läsas in: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Ansluter till %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Testa relä</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Inloggad på %1: internetspel kan använda denna broker.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Testet avbröts.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 svarade inte inom %2 sekunder.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 nekade inloggningen: kontrollera användare och lösenord.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Certifikatet för %1 kunde inte kontrolleras: ange brokerns certifikat som CA-fil.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Adressen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 kunde inte nås: kontrollera adressen och nätverket.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Avbryter…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Skriv först resultattavlans värd.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Loggar in på %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Testa resultattavla</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Inloggad på %1 och skrev, bytte namn på och tog bort en testfil i /dobran/: uppladdningar kan fungera.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 blev inte klar inom %2 sekunder.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>läser…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internetspel</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Reläbroker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA-fil:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>systemets certifikat</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Resultattavla</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Värd:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>ingen: ingen uppladdning</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP-port:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP-läge:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passivt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivt</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>När servern erbjuder det</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Sidadress:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping-värd:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volym:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Datorstyrka:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Avslappnad</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Datortempo:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Ett nytt språk gäller från nästa start.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Dold bild</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>spelets egen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Bilder (*.gif *.png *.jpg *.jpeg *.bmp);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Lösenord sparas i skrivbordets nyckelring.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Ingen nyckelring svarar, så lösenord sparas i inställningsfilen %1, som bara du kan läsa.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Frågar skrivbordets nyckelring efter lösenorden…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Spelsätt</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Lokalt spel</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Nätverksspel (LAN)</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internetspel</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Människor</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Datorer</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Åskådare</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Högsta antal spelare är 15!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Datorer </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation> Människor </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Anslutning</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Roll</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Dobrants nätverksdel kunde inte läsas in: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrants del för internetspel kunde inte läsas in: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Socketfel %1 (typ %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Kan inte lyssna på port %1: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Skriv nytt namn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>ett tärningsspel av Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Alla avslutade spel: dina summor, diagram, skicklighet och tur</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Dobrants statistikdel kunde inte läsas in: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 som tabell</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>dator</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>via nätverket</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spelare</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Visa &amp;datorplatser</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Nyckeltal</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summor</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>S&amp;ummor</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Summor över tid</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>Över &amp;tid</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>K&amp;ategorier</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Skicklighet och tur</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>S&amp;kicklighet och tur</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Läser spelhistoriken...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportera CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Spelhistoriken kan inte läsas: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Inga avslutade spel ännu. Varje avslutat spel sparas här.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 spel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 spel</translation>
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
        <translation>Spelade spel</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bäst</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämst</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Bonusandel</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Noll i ”%1”</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Poäng förlorade på egna val, per spel</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Tur, per spel</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Optimala strategins medel</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Styrka</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Avslappnad</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Summor för %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Inga spel att visa.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, andel av spelen (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Optimal strategi (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Summa (varje stapel: %1 poäng från sitt tal)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Andel av spelen (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Stapeldiagram över summorna för %1 (%2) i steg om %3 poäng; oftast %4 till %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Bredvid varje stapel, andelen av den optimala strategins spel (medel %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Hur ofta varje summa kom, bredvid hur ofta den optimala strategin får den.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Hur ofta varje summa kom. Räknar ut den optimala strategins summor...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Andel (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Summor över tid för %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Medel för de senaste %1 spelen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Linjediagram över summorna för %1 spel för spel, äldst först, från %2 till %3, med medel för de senaste %4 spelen; senaste medel är %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Varje spels summa, och medlet för de senaste %1 spelen, som visar trenden.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Medel för de senaste %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Medel per kategori för %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Optimal strategi</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Medelpoäng</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Stapeldiagram över medelpoängen för %1 i var och en av de 13 kategorierna</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, bredvid den optimala strategins; längst under den: ”%1” (%2 mot %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Medelpoängen i varje kategori, bredvid vad den optimala strategin får i snitt där.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Noll (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Inga spel med sparade val att visa.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Förlorade poäng</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Förlorade poäng, medel för de senaste %1 spelen</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Tur, medel för de senaste %1 spelen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Linjediagram över poäng som %1 förlorat på egna val, och tur, spel för spel; i snitt %2 poäng förlorade och tur %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Skicklighet: poängen dina egna val gav bort jämfört med bästa spel, summerat över ett spel; lägre är bättre.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Tur: vad tärningarna gav utöver bästa spelets medel %1, när poängen du gav bort räknats in (summa - (%1 - förlorade poäng)); över noll var tärningarna snälla.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>I snitt förlorade %1 %2 poäng per spel på sina val, och tärningarna gav %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Spelen för %1 skrevs till %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Statistiken kunde inte skrivas till %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 spelar…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: för in din poäng igen</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: kast 1 av 3. Tryck på Kasta för att kasta tärningarna.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: kast %2 av 3. Klicka på tärningar för omkast eller på en ruta för poäng.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: kast 3 av 3. Klicka på en ruta för att föra in poäng.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: tärningarna kom från en annan dator. Tryck på Kasta för att kasta dina egna.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: tärningarna kom från en annan dator; klicka på en ruta för att föra in dem.</translation>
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
        <translation>Klart på: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Ladda upp</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Resultat att ladda upp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Bild för %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Ladda upp %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Sökväg till bild för %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Filen är för stor! Välj en annan.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>den har samma namn som resultattavlans egen fil</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>bara bilder som slutar på .jpg, .jpeg, .gif, .png eller .bmp skickas</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Inställningsfilen %1 innehåller FTP-lösenordet och kan läsas av andra användare. Gör den privat, till exempel med: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls i inställningsfilen %1 måste vara off, try eller require, inte &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode i inställningsfilen %1 måste vara passive eller active, inte &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage i inställningsfilen %1 måste vara en fullständig http://- eller https://-adress, inte &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuter</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekunder</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Uppladdningen tog längre tid än %1 och stoppades. Resultattavlan behåller sina tidigare resultat om inte allt hade kommit fram; försök igen senare.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Uppladdningen misslyckades. %1
Resultattavlans TLS-certifikat är inte betrott, så inget skickades. För att lita på det, ange dess certifikatfil i FtpCaFile i inställningsfilen %2; FtpTls=off där skickar utan kryptering.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Uppladdningen misslyckades. %1
FTP-servern erbjuder inte TLS, och FtpTls=require i inställningsfilen %2 tillåter ingen uppladdning utan det.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Uppladdningen misslyckades. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Ingen bildfil är angiven för %1. Välj en bild eller kryssa ur dess bildruta. Inget skickades.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Bilden &quot;%1&quot; för %2 kan inte skickas: %3. Inget skickades.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>filnamnet innehåller ett styrtecken</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>den kan inte läsas (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Nedladdningshastighet: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Uppladdningshastighet: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Resultaten skickades. Ingen webbläsare kunde startas för att visa resultattavlan; den finns på %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Resultattavlan är inte inställd. Ange dess värd, användare och lösenord i Inställningar (Ctrl+, i spelet), eller ScoreBoardHost, FtpUserName och FtpPassword i inställningsfilen %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>okänt databasfel</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>Qts SQLite-drivrutin är inte installerad (Debianpaketet libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>historiken skrevs av en nyare Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>filen innehåller något annat än en Dobrant-historik</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>den skadade historiken %1 kunde inte läggas undan</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>Spelhistoriken i %1 var skadad. Den sparades som %2 och en ny historik påbörjades.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>mappen %1 kunde inte skapas</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 är inte en fil</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>filen är inte en Dobrant-historik</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>historiken är inte öppen</translation>
    </message>
</context>
</TS>
