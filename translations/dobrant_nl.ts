<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Dobbelsteen %1: niet gegooid</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Dobbelsteen %1: %2, gemarkeerd</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dobbelsteen %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Gemarkeerde stenen worden opnieuw gegooid; druk op %1 om te markeren of de markering weg te halen</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Worpenmeter</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 voor elke worp van de beurt</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Gooi de stenen; houd Spatie ingedrukt om te blijven schudden</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nieuw spel met</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Namen van de mensen</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Namen van de computers</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 of Enter hernoemt de speler</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Scorekaart</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Pijltjestoetsen verplaatsen, Enter of Spatie vult de punten van de stenen in het huidige vak in</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>De beste resultaten zijn in gebruik door een andere Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Het vergrendelbestand %1 kon niet worden gemaakt: geen schrijfrechten in %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Het vergrendelbestand %1 kon niet worden gemaakt: de schijf met %2 is vol.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Het vergrendelbestand %1 kon niet worden gemaakt in %2 (is de schijf vol?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>De beste resultaten in %1 zijn onleesbaar, en het bestand kon niet opzij worden gezet.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>De beste resultaten in %1 waren onleesbaar. Het bestand is bewaard als %2 en er is een nieuwe lijst begonnen.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>De nieuwe resultaten zijn niet toegevoegd, zodat er niets verloren gaat.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 kon niet volledig worden geschreven; is de schijf vol?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Je beste resultaten konden niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Beste resultaten</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>human</source>
        <translation>mens</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nieuw, uit het laatste spel</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Nog geen uitgespeelde spellen. Elk uitgespeeld spel voegt hier het resultaat van elke speler toe.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>De tien beste totalen. Gemarkeerd: resultaten van het zojuist gespeelde spel.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>De tien beste totalen.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerplaatsen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Tonen:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>computer, Optimaal</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>computer, Ontspannen</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Nog geen uitslagen van deze spelers.</translation>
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
        <translation>Chatten met de andere computers van het spel</translation>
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
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Uitgevinkt: de regels van de anderen worden niet getoond, en zij krijgen dat te horen</translation>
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
        <translation>dobrant: geen beeldscherm: het spel heeft een grafische sessie nodig (DISPLAY noch WAYLAND_DISPLAY is ingesteld)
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
        <translation>Gebruik: dobrant [--help | --version | --check-install | --dice-test]
Een dobbelspel met een gedeelde scorekaart voor één tot vijftien spelers, op één
computer, via een lokaal netwerk of via internet met een relaybroker.
Het opent een venster: het heeft een grafische sessie nodig (X11 of Wayland).

  -h, --help         deze hulp tonen en stoppen
  -v, --version      de versie tonen en stoppen
  --check-install    tonen waar het spel zijn afbeeldingen en modules vond
  --dice-test        de dobbelsteentestbank openen: veel stenen gooien, in kaart brengen, opslaan

Hoe je speelt: druk op F1 in het spel, of zie dobrant(6).
Instellingen (relaybroker, scorebord, geluid, taal): de knop Instellingen
of Ctrl+, in het spel; ze staan in ~/.config/Dobrant/Dobrant.conf.
De strategieadviseur op de opdrachtregel: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>In netwerkspellen houdt elke computer een eigen kaart bij, dus computerplaatsen worden met de hand gespeeld.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>PC’s spelen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Ontspannen</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Sterkte van de computers</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Meteen</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Tempo van de computers</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Hoe snel de computers spelen</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Spelregels (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spelregels</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>regel 1: kopregel ‘%1’ verwacht</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>regel %1: ‘%2’ is geen ogenaantal van 1 tot 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrant-dobbelsteentestbank</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Aantal:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Aantal te gooien stenen</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Gooien</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Opslaan als &amp;CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Gegooide waarden</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Druk op Gooien om de stenen te gooien.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 worpen. Chi-kwadraat %2 bij %3 vrijheidsgraden, p-waarde %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>onwaarschijnlijk voor eerlijke stenen</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>zoals eerlijke stenen zouden geven</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagescheiden waarden (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kon %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 waarden opgeslagen in %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Aantal per ogenaantal</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Nog geen worpen</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Ogen %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>verwacht %1 elk</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Ogen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - verwacht %1 per ogenaantal</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Worp %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Het FTP-deel van Dobrant kon niet worden geladen: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Kan niet aanmelden bij de FTP-server %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Geen te versturen bestand opgegeven</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Kan het bestand ‘%1’ niet lezen: het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Kan het bestand ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Kan %1 niet opslaan op de FTP-server %2 als %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Verder met het onafgemaakte spel</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Het spel kon niet voor later worden bewaard: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Het bewaarde spel kon niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Een nieuw spel beginnen? Het onafgemaakte spel gaat dan verloren.</translation>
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
        <translation>&lt;h2&gt;Zo speel je Dobrant&lt;/h2&gt;
&lt;p&gt;Eén tot vijftien spelers zijn om de beurt aan zet. Gooi in elke beurt de vijf stenen hoogstens drie
keer en vul dan de punten van de stenen in op een lege rij in jouw kolom van de
scorekaart. Het spel is afgelopen als iedereen alle dertien rijen heeft gevuld; het
hoogste totaal wint.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Een beurt&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Druk op &lt;b&gt;Gooien&lt;/b&gt; (of Spatie of Enter erop). Zolang je hem vasthoudt, blijven de stenen rollen.&lt;/li&gt;
&lt;li&gt;Klik na de eerste of tweede worp op de stenen die je &lt;b&gt;opnieuw wilt gooien&lt;/b&gt;
(of druk op 1&amp;ndash;5). Een markering op een steen betekent &amp;lsquo;deze opnieuw gooien&amp;rsquo;: de volgende worp
gooit alleen de gemarkeerde stenen. Zonder markering worden alle vijf gegooid.&lt;/li&gt;
&lt;li&gt;Klik op een leeg vak in jouw kolom (of ga erheen met de pijltjestoetsen en druk op
Enter of Spatie) om de punten in te vullen. Een rij waarvan de stenen niet aan de regel voldoen, telt 0.&lt;/li&gt;
&lt;li&gt;De meter onder de stenen toont de worpen van de beurt. Na de derde worp
herinnert Gooien je alleen nog aan het invullen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ongedaan&lt;/b&gt; neemt de zojuist ingevulde punten terug; je bent weer aan de beurt met dezelfde stenen.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;De tooltips van de kaart tonen wat de huidige stenen zouden opleveren in de rij onder de muis.
De regel onderaan het venster zegt altijd wie aan de beurt is en wat die mag doen.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Computerplaatsen, Tip en Terugblik&lt;/h3&gt;
&lt;p&gt;Computerplaatsen worden net als de andere met de hand gespeeld, tenzij &lt;b&gt;PC’s spelen&lt;/b&gt; is
aangevinkt bij het opzetten (alleen lokaal: in een netwerkspel houdt elke computer zijn eigen
kaart bij). Dan gooien, markeren en vullen ze zelf in. Naast het vakje kies je hun
&lt;b&gt;sterkte&lt;/b&gt; (&lt;i&gt;Optimaal&lt;/i&gt; speelt voor het hoogste verwachte totaal, &lt;i&gt;Ontspannen&lt;/i&gt;
kiest willekeurig uit de goede zetten) en hun &lt;b&gt;tempo&lt;/b&gt; (&lt;i&gt;Langzaam&lt;/i&gt;, &lt;i&gt;Normaal&lt;/i&gt;,
&lt;i&gt;Snel&lt;/i&gt; of &lt;i&gt;Meteen&lt;/i&gt;). Terwijl een computer speelt, reageren Gooien, de stenen, de kaart
en Ongedaan niet op jou. De keuze wordt onthouden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Tip&lt;/b&gt; (of &lt;b&gt;H&lt;/b&gt;), na een worp: de beste zet in woorden, met de stenen genoemd naar
hun plaats van boven en wat ze tonen (&amp;lsquo;Stenen 4 en 5 opnieuw gooien, de 2 en
de 1&amp;rsquo;: druk op 4 en 5 om ze te markeren) en de rijen met de namen van de kaart; de
verwachte eindtotalen van de drie beste zetten; en een kader om de opnieuw te gooien stenen
of om het te kiezen vak. De notitie verschijnt naast de stenen; druk nogmaals op Tip of H om
haar te verbergen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Terugblik&lt;/b&gt; verschijnt als een spel afgelopen is: voor elke menselijke speler de punten die zijn
keuzes verloren ten opzichte van het beste spel, en zijn drie duurste beslissingen. Sluit hem met
de knop &lt;i&gt;Sluiten&lt;/i&gt; of met Escape.&lt;/p&gt;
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
        <translation>&lt;h3&gt;De dertien rijen&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Rij&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Wanneer die telt&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Punten&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Alleen enen! &amp;hellip; Alleen zessen!&lt;/td&gt;&lt;td&gt;altijd&lt;/td&gt;&lt;td&gt;de som van de stenen met dat ogenaantal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Three of a kind&lt;/td&gt;&lt;td&gt;minstens drie gelijke stenen&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Carré&lt;/td&gt;&lt;td&gt;minstens vier gelijke stenen&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full house&lt;/td&gt;&lt;td&gt;drie gelijke en een paar van een ander getal&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kleine straat&lt;/td&gt;&lt;td&gt;vier opeenvolgende getallen (1-2-3-4, 2-3-4-5 of 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Grote straat&lt;/td&gt;&lt;td&gt;vijf opeenvolgend (1-2-3-4-5 of 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;alle vijf stenen gelijk&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kans&lt;/td&gt;&lt;td&gt;altijd&lt;/td&gt;&lt;td&gt;de som van alle vijf stenen&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus en totalen&lt;/h3&gt;
&lt;p&gt;De zes bovenste rijen tellen op tot de &lt;i&gt;Som&lt;/i&gt;. Halen ze &lt;b&gt;63&lt;/b&gt; of meer
(bijvoorbeeld drie van elk getal), dan geeft &lt;i&gt;plus 35&lt;/i&gt; een bonus van &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Totaal boven&lt;/i&gt; is het bovenste deel met bonus, &lt;i&gt;Totaal onder&lt;/i&gt; de som
van de zeven onderste rijen, en &lt;i&gt;Eindtotaal&lt;/i&gt; beide samen.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Het einde van het spel&lt;/h3&gt;
&lt;p&gt;De invulling die het laatste vak van de kaart vult, beëindigt het spel: &amp;lsquo;Het spel is
afgelopen!&amp;rsquo;, waarna het uitslagvenster de spelers rangschikt op totaal, het hoogste
eerst. Van daaruit kan &lt;i&gt;Uitslag uploaden&lt;/i&gt; de uitslag naar het scorebord sturen
als er een is ingesteld (zie Instellingen). Het resultaat van elke speler gaat ook naar je
&lt;b&gt;Topscores&lt;/b&gt; (de knop onder de kaart, of Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nieuw spel&lt;/i&gt; begint opnieuw: met &amp;lsquo;Zelfde spelers&amp;rsquo; meteen, met
&amp;lsquo;Nieuwe spelers&amp;rsquo; via het opzetten.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Spelen via een netwerk&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Op elke computer: Start, en kies dan &lt;b&gt;Via LAN&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Kies op één computer de rol &lt;b&gt;Server&lt;/b&gt;, controleer de poort (1024, tenzij je
een andere kiest) en druk in het netwerkpaneel op &lt;b&gt;Maken&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Kies op de andere &lt;b&gt;Client&lt;/b&gt; (of &lt;b&gt;Kijken&lt;/b&gt; om mee te kijken), typ het adres
en de poort van de server en een bijnaam, en druk op &lt;b&gt;Verbinden&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Als iedereen verbonden is, stelt de server het aantal spelers in en drukt op
&lt;b&gt;Maken&lt;/b&gt;; elke computer krijgt hetzelfde spel.&lt;/li&gt;
&lt;li&gt;Elke worp is op alle computers te zien. Alleen de stenen gaan over het netwerk: elke computer
houdt een eigen scorekaart bij, met de daar ingevulde punten. De chat loopt naast het spel; de
&lt;i&gt;Chat aan&lt;/i&gt; van de server geeft regels door tussen de clients.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Verder en het opgeslagen spel&lt;/h3&gt;
&lt;p&gt;Een onaf spel gaat nooit verloren: na elke worp, markering, invulling en Ongedaan wordt het opgeslagen, dus
Sluiten, een crash of een stroomstoring laten het heel. Het titelscherm toont dan &lt;b&gt;Verder&lt;/b&gt; naast
&lt;b&gt;Start&lt;/b&gt;; dat brengt het spel terug zoals het was: kaart, stenen en markeringen, worpen, wie aan de beurt is,
Ongedaan en de computerplaatsen. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Nieuw spel&lt;/b&gt; en het einde van het spel gooien het weg.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Via internet&lt;/h3&gt;
&lt;p&gt;Vrienden op andere netwerken spelen via een &lt;b&gt;relaybroker&lt;/b&gt; (een MQTT-server), zodat niemand
een poort hoeft te openen. Stel hem één keer in bij &lt;b&gt;Instellingen&lt;/b&gt; (het veld &lt;i&gt;Relaybroker&lt;/i&gt;, zoals
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, met het CA-bestand, de gebruiker en het wachtwoord als je broker
daarom vraagt; &lt;i&gt;Relay testen&lt;/i&gt; probeert de aanmelding). Kies dan &lt;b&gt;Via internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;De &lt;b&gt;Server&lt;/b&gt; drukt op &lt;b&gt;Maken&lt;/b&gt;; het paneel toont een &lt;b&gt;uitnodigingscode&lt;/b&gt; zoals
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Kopiëren&lt;/b&gt; zet hem op het klembord: stuur hem naar je vrienden.&lt;/li&gt;
&lt;li&gt;Een &lt;b&gt;Client&lt;/b&gt; (of &lt;b&gt;Kijken&lt;/b&gt;) typt of plakt de code (kleine letters, spaties en streepjes
maken niet uit) en drukt op &lt;b&gt;Verbinden&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Vanaf dan is alles zoals via LAN. Een verbroken verbinding met de broker wordt twee minuten lang
vanzelf hersteld (&amp;ldquo;Opnieuw verbinden met de relay&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Wat de broker ziet.&lt;/b&gt; Elk record reist verzegeld met sleutels die uit de code zijn gemaakt, die
de broker nooit ziet. De beheerder ziet de topics (willekeurige namen), de grootte en het tijdstip van elk
bericht en het netwerkadres van elke speler, nooit een bijnaam, chatregel, dobbelsteen of de code.
Wie de code heeft, kan meedoen, net als iedereen op een LAN: om de deur te sluiten, sluit je de server
en druk je opnieuw op Maken voor een nieuwe code.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Toetsen&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tussen de bedieningselementen gaan, van links naar rechts en van boven naar beneden&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Spatie&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;op Gooien: gooien (houd Spatie ingedrukt om te blijven schudden); op een knop: erop drukken
(ook de Enter van het numerieke toetsenblok)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;steen 1 tot 5 markeren of de markering weghalen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Pijltoetsen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;op de scorekaart: het huidige vak verplaatsen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Spatie&lt;/b&gt;&lt;/td&gt;&lt;td&gt;op de scorekaart: de punten in het huidige vak invullen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;op de naam van een speler bij het opzetten: hernoemen (de oude naam is
geselecteerd, dus typen vervangt hem); Enter bevestigt, Escape annuleert&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Tip: de beste zet voor deze worp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ongedaan&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nieuw spel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Topscores&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Instellingen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;deze hulp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;het venster uitslag, upload, terugblik, hulp, topscores of instellingen sluiten;
een hernoeming annuleren&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Instellingen&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Instellingen&lt;/b&gt; (op het titelscherm, onder de kaart, of Ctrl+,) bevat alle instellingen in
vier groepen: &lt;i&gt;Via internet&lt;/i&gt;, &lt;i&gt;Scorebord&lt;/i&gt;, &lt;i&gt;Spel&lt;/i&gt; (geluid en volume, sterkte en tempo van de
computerplaatsen, de taal) en &lt;i&gt;Verborgen afbeelding&lt;/i&gt;. Elk veld wordt gecontroleerd als je het
verlaat, met de reden ernaast, en OK wacht tot elk veld klopt. OK schrijft alleen
wat je hebt veranderd. &lt;i&gt;Relay testen&lt;/i&gt; meldt zich aan bij de broker; &lt;i&gt;Scorebord testen&lt;/i&gt; meldt zich aan via FTP
en schrijft, hernoemt en verwijdert een piepklein bestand in &lt;code&gt;/dobran/&lt;/code&gt;. Beide lopen op de achtergrond
hooguit 30 seconden; druk nogmaals op de knop om te annuleren.&lt;/p&gt;
&lt;p&gt;Wachtwoorden gaan naar de sleutelbos van het bureaublad als die er is (een wachtwoord in het instellingenbestand
wordt daarheen verplaatst); zonder sleutelbos blijven ze in het instellingenbestand, dat dan alleen voor jou
leesbaar wordt gemaakt, en het venster meldt dat. Een wachtwoord wordt nooit getoond of gelogd.&lt;/p&gt;
&lt;p&gt;De instellingen staan in &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), één &lt;code&gt;Key=value&lt;/code&gt; per regel, dat
je ook met de hand kunt schrijven: regels die beginnen met &lt;code&gt;#&lt;/code&gt; of &lt;code&gt;;&lt;/code&gt; zijn commentaar en
blijven zoals ze zijn.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Sleutel&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Betekenis&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Als hij ontbreekt&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;de relaybroker, mqtt:// of mqtts://host[:poort]&lt;/td&gt;&lt;td&gt;niet via internet spelen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;een certificaat om te vertrouwen voor de broker&lt;/td&gt;&lt;td&gt;die van het systeem&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;de aanmelding bij de broker&lt;/td&gt;&lt;td&gt;geen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;de server van het scorebord&lt;/td&gt;&lt;td&gt;geen upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;de FTP-poort ervan&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;het FTP-account voor de upload&lt;/td&gt;&lt;td&gt;geen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive of active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try of require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;een certificaat om te vertrouwen voor het scorebord&lt;/td&gt;&lt;td&gt;die van het systeem&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;de pagina die na een upload opengaat&lt;/td&gt;&lt;td&gt;op ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;de host die voor een upload gevraagd wordt of internet er is&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on of off; 0 tot 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;leeg voor die van het bureaublad, of een code zoals de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;die van het bureaublad&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;een afbeelding voor een kleine verrassing&lt;/td&gt;&lt;td&gt;die van het spel&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;staan in ComputerSeats.conf ernaast&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Talen&lt;/h3&gt;
&lt;p&gt;Het spel spreekt de taal van je bureaublad (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Taal&lt;/i&gt; in Instellingen kiest een andere; die
geldt vanaf de volgende start. Wat tussen computers reist en wat wordt opgeslagen (de stenen, bijnamen,
het bestand van het scorebord, het opgeslagen spel, de sleutels van de instellingen) wordt nooit vertaald.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Zijn de stenen eerlijk?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; opent de dobbelsteentestbank: die gooit zoveel stenen als je vraagt met
de eigen generator van het spel, zet in een grafiek hoe vaak elk vlak viel tegenover wat eerlijke stenen zouden geven, met
de chikwadraatstatistiek en de p-waarde ervan, en slaat de waarden op als CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; doet hetzelfde op de
opdrachtregel; het stopt met 0 als het klaar is, 1 als het CSV-bestand niet geschreven kan worden en 2 bij foute argumenten.&lt;/p&gt;
&lt;p&gt;Je topscores staan in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), de keuze van de computerplaatsen in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, en de waardetabel van de strategie, die
Tip, Terugblik en de computerplaatsen gebruiken, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(op de achtergrond gemaakt als een spel begint, de eerste keer in ongeveer twee seconden).&lt;/p&gt;
&lt;p&gt;Op de opdrachtregel toont &lt;code&gt;dobrant --help&lt;/code&gt; de opties van het programma en
beantwoordt &lt;code&gt;dobrant-advisor&lt;/code&gt; vragen over het beste spel (zie hun handleidingspagina’s).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand ‘%1’ niet openen. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>De beste zet voor deze worp (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Verwacht eindtotaal:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Beste zet wordt berekend…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Het beëindigde spel kon niet aan de spelgeschiedenis worden toegevoegd: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Kan de hostnaam ‘%1’ niet omzetten</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Onverwacht antwoord op het echoverzoek</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
De stenen worden in plaats daarvan eenvoudig getekend.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>dobbelstenen van Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Zelfde spelers</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nieuwe spelers</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Som: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Zo is het genoeg! Je moet de uitslag ergens invullen!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Heb Je de eerste melding niet gelezen! JE MOET DE UITSLAG ERGENS INVULLEN!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Speel niet met me, of ik stop het spel!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Ik doe het echt!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! Je bent dom of gewoon suf!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Oooh! Ik snap het! Je kunt niet lezen!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Het spel is afgelopen!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>%1 invullen bij ‘%2’</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Alle vijf opnieuw gooien</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Steen %1 opnieuw gooien, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Stenen %1 opnieuw gooien, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Voer een poortnummer van 1 tot 65535 in!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Server maken</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Verbindingen sluiten</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Chat aan</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Uitnodigingscode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Kopieert de uitnodigingscode voor je vrienden</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 gesloten: het leest niet wat ernaartoe wordt gestuurd</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbonden: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>De server</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 heeft het spel verlaten</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Time-out!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>De server reageert niet!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Deze server bestaat niet!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Algemene TCP-fout!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP-verzendfout!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP-ontvangstfout!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP-verbindingsfout!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP-fout bij verbreken!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP-fout bij accepteren!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Onbekende TCP-fout (code = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>De relaybroker %1 weigerde de aanmelding. Controleer RelayUser en RelayPassword in %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Het certificaat van relaybroker %1 kon niet worden gecontroleerd, dus er is niets verstuurd. Heeft de broker een eigen certificaat, zet RelayCaFile in %2 dan op dat certificaat.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>De verbinding met relaybroker %1 ging verloren en kon twee minuten lang niet worden hersteld. Controleer RelayBroker in %2 en het netwerk en start het spel opnieuw.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Geen spel reageert op deze uitnodigingscode. Controleer de code en of de server op Maken heeft gedrukt met dezelfde RelayBroker (in %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Het relaybrokeradres ‘%1’ is onleesbaar. RelayBroker in %2 moet eruitzien als mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Relaybroker %1 was niet bereikbaar. Controleer RelayBroker in %2 en het netwerk.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>komt van Maken</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>code van de server</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Typ de uitnodigingscode die de server toont: 16 letters en cijfers, zoals K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>De spelersaantallen van de server waren onleesbaar!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Deze chatregel kan niet worden verstuurd: ‘ask:’, ‘HowManyPlayers’ en regels die met ‘ThePlayersAre:’ beginnen zijn woorden van het spel zelf!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Via internet spelen heeft een relaybroker nodig, en er is er geen ingesteld. Open Instellingen (de knop op het titelscherm, of Ctrl+,) en typ hem in het veld Relaybroker, zoals

mqtts://relay.example.org:8883

met de gebruiker en het wachtwoord als je broker daarom vraagt, of zet een regel RelayBroker= in %1. Druk daarna nogmaals op de knop.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 is terug</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Opnieuw deelnemen aan het spel is mislukt: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>De andere kant</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 heeft de chat uitgeschakeld en je regel niet gezien.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Kan bestand ‘%1’ niet openen. Bestand of map bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Kan afbeelding ‘%1’ niet lezen.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Wie aan de beurt is en wat die mag doen</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Kies voor een nieuw spel ‘Zelfde spelers’ of ‘Nieuwe spelers’ en druk dan op Nieuw spel.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Opnieuw verbinden met de relay…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Het relaybrokeradres is onleesbaar.</translation>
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
        <translation>Uitslag uploaden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Geen internetverbinding!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Terugblik</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Wat de keuzes van elke speler kostten ten opzichte van optimaal spel</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punten die de keuzes van elke plaats verloren ten opzichte van optimaal spel (verwacht), en de duurste beslissingen:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Beste zetten worden berekend…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (worp %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Terugblik</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punten die de keuzes van elke plaats verloren ten opzichte van optimaal spel (verwacht), en de duurste beslissingen:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punten verloren</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Stenen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gedaan</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Elke keuze was de beste.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Het bewaarde spel %1 is onbruikbaar (%2) en kon niet opzij worden gezet: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Het bewaarde spel %1 was onbruikbaar (%2). Het is opzijgezet als %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Het bewaarde spel %1 is onleesbaar: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Kan de afbeelding ‘%1’ niet lezen: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Kan het lokale gegevensbestand niet maken: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Kan het lokale gegevensbestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>de afbeelding %1 van %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>de kopie van de uitslag van deze upload (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>het uitslagbestand dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Totaal boven</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Three of a kind</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Alleen enen!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Alleen tweeën!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Alleen drieën!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Alleen vieren!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Alleen vijven!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Alleen zessen!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Totaal boven</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Alle ogen</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 punten</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 punten</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 punten</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 punten</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Alle ogen</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Totaal onder</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Eindtotaal</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>nog %n!</numerusform>
            <numerusform>nog %n!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Regeleinden en andere stuurtekens kunnen hier niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Het adres moet beginnen met mqtt:// of mqtts://, zoals mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Dit is geen brokeradres zoals mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Dit bestand is niet leesbaar.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Alleen een hostnaam of adres, zoals scores.example.org, zonder ftp:// of pad.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Het volume moet een getal van 0 tot 100 zijn.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>De pagina moet een volledig http://- of https://-adres zijn.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Het moet een van deze zijn: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Deze taal wordt niet aangeboden.</translation>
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
        <translation>Typ eerst het adres van de relaybroker.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Herstel eerst de velden die hierboven zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Het deel van Dobrant voor spelen via internet kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Relay testen</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Aangemeld bij %1: spelen via internet kan deze broker gebruiken.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Test geannuleerd.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 antwoordde niet binnen %2 seconden.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 weigerde de aanmelding: controleer de gebruiker en het wachtwoord.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Het certificaat van %1 kon niet worden gecontroleerd: zet het CA-bestand op het certificaat van de broker.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Het adres %1 is onleesbaar.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 was niet bereikbaar: controleer het adres en het netwerk.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Typ eerst de host van het scorebord.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Aanmelden bij %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Scorebord testen</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Aangemeld bij %1 en een testbestand in /dobran/ geschreven, hernoemd en verwijderd: uploads kunnen werken.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 was niet klaar binnen %2 seconden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lezen…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Via internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Relaybroker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA-bestand:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>de certificaten van het systeem</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>geen: geen upload</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP-poort:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP-modus:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passief</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Als de server het aanbiedt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Verplicht</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Paginaadres:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping-host:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Sterkte computers:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Ontspannen</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Tempo computers:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Een nieuwe taal geldt vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Verborgen afbeelding</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>die van het spel</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Afbeeldingen (*.gif *.png *.jpg *.jpeg *.bmp);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Wachtwoorden staan in de sleutelbos van het bureaublad.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Geen sleutelbos antwoordt, dus de wachtwoorden staan in het instellingenbestand %1, alleen leesbaar voor jou.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>De sleutelbos van het bureaublad om de wachtwoorden vragen…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Speelwijze</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Via LAN</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Via internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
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
        <translation>Kijken</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Maximaal 15 spelers!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Computers </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Mensen  </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Rol</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Het netwerkdeel van Dobrant kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Het internetspeldeel van Dobrant kon niet worden geladen: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Socketfout %1 (soort %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Kan niet luisteren op poort %1: %2</translation>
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
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>een dobbelspel van Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Elk beëindigd spel: je totalen, grafieken, vaardigheid en geluk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Het statistiekendeel van Dobrant kon niet worden geladen: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 als tabel</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>via het netwerk</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spelers</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>&amp;Computerplaatsen tonen</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>C&amp;ijfers</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totalen</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totalen door de tijd</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Door de tijd</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>C&amp;ategorieën</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Vaardigheid en geluk</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Vaardigheid en geluk</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>De spelgeschiedenis wordt gelezen...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exporteren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>De spelgeschiedenis is niet leesbaar: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Nog geen beëindigde spellen. Elk beëindigd spel wordt hier bewaard.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 spel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 spellen</translation>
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
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Slechtste</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Bonuspercentage</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Nul in ‘%1’</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Punten verloren door eigen keuzes, per spel</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Geluk, per spel</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Gemiddelde van de optimale strategie</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Sterkte</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Ontspannen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cijfer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Totalen van %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Geen spellen om te tonen.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, aandeel van de spellen (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Optimale strategie (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Totaal (elke staaf: %1 punten vanaf het getal)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Aandeel van de spellen (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Staafdiagram van de %2-totalen van %1 in stappen van %3 punten; het vaakst %4 tot %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Naast elke staaf het aandeel van de spellen van de optimale strategie (gemiddeld %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Hoe vaak elk totaal viel, naast hoe vaak de optimale strategie het scoort.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Hoe vaak elk totaal viel. De totalen van de optimale strategie worden berekend...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Aandeel (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Totalen van %1 door de tijd</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Gemiddelde van de laatste %1 spellen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Lijndiagram van de totalen van %1 spel voor spel, oudste eerst, van %2 tot %3, met het gemiddelde van de laatste %4 spellen; het laatste gemiddelde is %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Het totaal van elk spel en het gemiddelde van de laatste %1 spellen, dat de trend laat zien.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Gemiddelde van de laatste %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Gemiddelde per categorie van %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Optimale strategie</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Gemiddelde punten</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Staafdiagram van de gemiddelde score van %1 in elk van de 13 categorieën</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, naast die van de optimale strategie; het verst eronder: ‘%1’ (%2 tegen %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>De gemiddelde score in elke categorie, naast wat de optimale strategie daar gemiddeld haalt.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Nul (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Geen spellen met vastgelegde keuzes om te tonen.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punten verloren</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Geluk</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Punten verloren, gemiddelde van de laatste %1 spellen</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Geluk, gemiddelde van de laatste %1 spellen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Lijndiagram van de punten die %1 door eigen keuzes verloor en van het geluk, spel voor spel; gemiddeld %2 punten verloren en geluk %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Vaardigheid: de punten die je eigen keuzes weggaven tegenover het beste spel, opgeteld over een spel; lager is beter.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Geluk: wat de stenen gaven boven het gemiddelde van het beste spel, %1, nadat de weggegeven punten zijn meegeteld (totaal - (%1 - verloren punten)); boven nul waren de stenen gunstig.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>Gemiddeld verloor %1 %2 punten per spel door eigen keuzes, en de stenen gaven %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>De spellen van %1 zijn geschreven naar %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>De statistieken konden niet naar %1 worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 is aan het spelen…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: vul je punten opnieuw in</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: worp 1 van 3. Druk op Gooien om de stenen te gooien.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: worp %2 van 3. Klik op stenen om opnieuw te gooien, of op een vak om te scoren.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: worp 3 van 3. Klik op een vak om te scoren.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: deze stenen komen van een andere computer. Druk op Gooien om zelf te gooien.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: deze stenen komen van een andere computer; klik op een vak om ze te scoren.</translation>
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
        <translation>Klaar in: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Uitslag uploaden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Te uploaden uitslag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Afbeelding voor %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>%1 uploaden</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Afbeeldingspad voor %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Het bestand is te groot! Kies een ander.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>het heeft de naam van een eigen bestand van het scorebord</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>alleen afbeeldingen op .jpg, .jpeg, .gif, .png of .bmp worden verstuurd</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Het instellingenbestand %1 bevat het FTP-wachtwoord en is leesbaar voor andere gebruikers. Maak het privé, bijvoorbeeld met: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls in het instellingenbestand %1 moet off, try of require zijn, niet ‘%2’.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode in het instellingenbestand %1 moet passive of active zijn, niet ‘%2’.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage in het instellingenbestand %1 moet een volledig http://- of https://-adres zijn, niet ‘%2’.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>De upload duurde langer dan %1 en is gestopt. Het scorebord houdt de eerdere uitslagen, tenzij alles al was aangekomen; probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>De upload is mislukt. %1
Het TLS-certificaat van het scorebord wordt niet vertrouwd, dus er is niets verstuurd. Om het te vertrouwen, zet FtpCaFile in het instellingenbestand %2 op het certificaatbestand; FtpTls=off verstuurt daar zonder versleuteling.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>De upload is mislukt. %1
De FTP-server biedt geen TLS, en FtpTls=require in het instellingenbestand %2 staat geen upload zonder toe.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>De upload is mislukt. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Er is geen afbeeldingsbestand opgegeven voor %1. Kies een afbeelding of vink het afbeeldingsvak uit. Er is niets verstuurd.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>De afbeelding ‘%1’ voor %2 kan niet worden verstuurd: %3. Er is niets verstuurd.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>de bestandsnaam bevat een stuurteken</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>dat bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het is onleesbaar (%1)</translation>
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
        <translation>Downloaden…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>De uitslag is verstuurd. Er kon geen webbrowser worden gestart om het scorebord te tonen; het staat op %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Het scorebord is niet ingesteld. Vul de host, gebruiker en het wachtwoord in bij Instellingen (Ctrl+, in het spel), of ScoreBoardHost, FtpUserName en FtpPassword in het instellingenbestand %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>onbekende databasefout</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>het SQLite-stuurprogramma van Qt is niet geïnstalleerd (Debian-pakket libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>de geschiedenis is geschreven door een nieuwere Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>het bestand bevat iets anders dan een Dobrant-geschiedenis</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>de beschadigde geschiedenis %1 kon niet opzij worden gezet</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>De spelgeschiedenis in %1 was beschadigd. Ze is bewaard als %2 en er is een nieuwe geschiedenis begonnen.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>de map %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is geen bestand</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>het bestand is geen Dobrant-geschiedenis</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>de geschiedenis is niet geopend</translation>
    </message>
</context>
</TS>
