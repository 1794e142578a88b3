<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Kostka %1: nehozena</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Kostka %1: %2, označena</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Kostka %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Označené kostky se hodí znovu; stiskněte %1 pro označení nebo zrušení označení</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Ukazatel hodů</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 za každý hod v tahu</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Hodit kostkami; podržením mezerníku se kostky dál třesou</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Hráči nové hry</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Jména lidí</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Jména počítačů</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 nebo Enter přejmenuje hráče</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Tabulka bodů</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Šipky přesouvají, Enter nebo mezerník zapíše body kostek do aktuálního políčka</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Rekordy právě používá jiný Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Soubor zámku %1 nelze vytvořit: chybí oprávnění k zápisu do %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Soubor zámku %1 nelze vytvořit: disk s %2 je plný.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Soubor zámku %1 nelze vytvořit v %2 (není plný disk?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Rekordy v %1 nelze přečíst a soubor se nepodařilo odložit stranou.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Rekordy v %1 nešlo přečíst. Soubor byl ponechán jako %2 a byl založen nový seznam.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Nové výsledky nebyly přidány, aby se nic neztratilo.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 nešlo zapsat celý; není plný disk?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Vaše rekordy nešlo uložit: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Tabulka rekordů</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Hráčů</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>počítač</translation>
    </message>
    <message>
        <source>human</source>
        <translation>člověk</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nový, z poslední hry</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Zatím žádné dohrané hry. Každá dohraná hra sem přidá výsledek každého hráče.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Deset nejlepších součtů. Zvýrazněno: výsledky právě dohrané hry.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Deset nejlepších součtů.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Všichni</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Lidé</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Počítačoví hráči</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zobrazit:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>počítač, optimální</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>počítač, pohodový</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Tito hráči zatím nemají žádné výsledky.</translation>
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
        <translation>Chat s ostatními počítači hry</translation>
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
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Když není zaškrtnuto, řádky ostatních se nezobrazí a oni se to dozvědí</translation>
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
        <translation>dobrant: chybí displej: hra potřebuje grafické sezení (není nastaveno DISPLAY ani WAYLAND_DISPLAY)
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
        <translation>Použití: dobrant [--help | --version | --check-install | --dice-test]
Kostková hra se společnou tabulkou bodů pro jednoho až patnáct hráčů: na jednom
počítači, v místní síti nebo přes internet pomocí předávacího brokeru.
Otevírá okno: potřebuje grafické sezení (X11 nebo Wayland).

  -h, --help         vypsat tuto nápovědu a skončit
  -v, --version      vypsat verzi a skončit
  --check-install    vypsat, kde hra našla své obrázky a moduly
  --dice-test        otevřít zkušebnu kostek: hodit mnoho kostek, vykreslit graf a uložit

Jak hrát: ve hře stiskněte F1, nebo viz dobrant(6).
Nastavení (předávací broker, výsledková tabule, zvuk, jazyk): tlačítko Nastavení
nebo Ctrl+, ve hře; ukládají se do ~/.config/Dobrant/Dobrant.conf.
Rádce strategie na příkazové řádce: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>V síťové hře má každý počítač svou vlastní tabulku, takže za počítačové hráče se hraje ručně.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Počítače hrají</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Pohodový</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Síla počítačů</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálně</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Okamžitě</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Tempo počítačů</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Jak rychle hrají počítačoví hráči</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Jak hrát (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>řádek 1: očekávána hlavička „%1“</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>řádek %1: „%2“ není hodnota kostky od 1 do 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Zkušebna kostek Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Počet:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Počet kostek k hodu</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Hodit</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Uložit jako CSV...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Hozené hodnoty</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Stiskněte Hodit a kostky se hodí.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>Hodů: %1. Chí-kvadrát %2 s %3 stupni volnosti, p-hodnota %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>u poctivých kostek nepravděpodobné</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>jak by daly poctivé kostky</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Hodnoty oddělené čárkami (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>Do %2 uloženo hodnot: %1</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Četnosti stěn</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Zatím žádné hody</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Stěna %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>očekáváno %1 na každou</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Stěna</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - očekáváno %1 na stěnu</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Hod %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>FTP část Dobrantu nešlo načíst: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>K FTP serveru %1 se nelze přihlásit</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Nebyl zadán soubor k odeslání</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Soubor „%1“ nelze přečíst: není to obyčejný soubor</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Soubor „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Na FTP server %2 nelze uložit %1 jako %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Pokračovat v nedohrané hře</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Hru nešlo uložit na později: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Uloženou hru nešlo odstranit: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Začít novou hru? Nedohraná hra bude ztracena.</translation>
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
        <translation>&lt;h2&gt;Jak hrát Dobrant&lt;/h2&gt;
&lt;p&gt;Jeden až patnáct hráčů se střídá v tazích. V každém tahu hoďte pěti kostkami až třikrát
a pak zapište body kostek do jednoho prázdného řádku svého sloupce
tabulky bodů. Hra končí, když každý hráč vyplní všech třináct řádků;
vyhrává nejvyšší součet.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tah&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Stiskněte &lt;b&gt;Hodit&lt;/b&gt; (nebo na tlačítku mezerník či Enter). Dokud ho držíte, kostky se třesou.&lt;/li&gt;
&lt;li&gt;Po prvním nebo druhém hodu klikněte na kostky, kterými chcete &lt;b&gt;hodit znovu&lt;/b&gt;
(nebo stiskněte 1&amp;ndash;5). Značka na kostce znamená „touto hodit znovu“: další hod
hodí jen označenými kostkami. Bez značky se hází všemi pěti.&lt;/li&gt;
&lt;li&gt;Klikněte na prázdné políčko ve svém sloupci (nebo se tam přesuňte šipkami a stiskněte
Enter či mezerník) a body se zapíšou. Řádek, jehož pravidlo kostky nesplňují, dostane 0.&lt;/li&gt;
&lt;li&gt;Ukazatel pod kostkami ukazuje hody tahu. Po třetím hodu
vám Hodit už jen připomene, že máte zapsat body.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Zpět&lt;/b&gt; vezme zpět zápis, který jste právě udělali; tah je opět váš se stejnými kostkami.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Bubliny tabulky ukazují, kolik by aktuální kostky daly v řádku pod ukazatelem myši.
Řádek dole v okně vždy říká, kdo je na tahu a co smí udělat.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Počítačoví hráči, Rada a Rozbor&lt;/h3&gt;
&lt;p&gt;Za počítačové hráče se hraje ručně jako za ostatní, pokud v nastavení hry není zaškrtnuto &lt;b&gt;Počítače hrají&lt;/b&gt;
(jen Na jednom počítači: v síťové hře má každý počítač svou vlastní
tabulku). Pak hází, označují a zapisují sami. Vedle zaškrtávacího políčka zvolte jejich
&lt;b&gt;sílu&lt;/b&gt; (&lt;i&gt;Optimální&lt;/i&gt; hraje na nejvyšší očekávaný součet, &lt;i&gt;Pohodový&lt;/i&gt;
vybírá náhodně mezi dobrými tahy) a &lt;b&gt;tempo&lt;/b&gt; (&lt;i&gt;Pomalu&lt;/i&gt;, &lt;i&gt;Normálně&lt;/i&gt;,
&lt;i&gt;Rychle&lt;/i&gt; nebo &lt;i&gt;Okamžitě&lt;/i&gt;). Zatímco hraje počítačový hráč, Hodit, kostky, tabulka
a Zpět nereagují na stisky. Volba se pamatuje.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Rada&lt;/b&gt; (nebo &lt;b&gt;H&lt;/b&gt;) po hodu: nejlepší tah slovy, kostky pojmenované podle
pořadí shora a toho, co ukazují („Hodit znovu kostkami 4 a 5 (2 a
1)“: stiskem 4 a 5 je označíte), a řádky podle popisků samotné tabulky;
očekávané konečné součty tří nejlepších tahů; a obrys kolem kostek, kterými hodit znovu,
nebo kolem políčka, které zvolit. Poznámka se objeví vedle kostek; dalším stiskem Rady nebo H
ji skryjete.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Rozbor&lt;/b&gt; se objeví po skončení hry: pro každého lidského hráče body, které jeho
volby ztratily proti nejlepší hře, a jeho tři nejdražší rozhodnutí. Zavřete ho
tlačítkem &lt;i&gt;Zavřít&lt;/i&gt; nebo klávesou Esc.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Třináct řádků&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Řádek&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Kdy platí&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Body&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Jedničky &amp;hellip; Šestky&lt;/td&gt;&lt;td&gt;vždy&lt;/td&gt;&lt;td&gt;součet kostek s tímto číslem&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 stejné&lt;/td&gt;&lt;td&gt;aspoň tři stejné kostky&lt;/td&gt;&lt;td&gt;součet všech pěti kostek&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 stejné&lt;/td&gt;&lt;td&gt;aspoň čtyři stejné kostky&lt;/td&gt;&lt;td&gt;součet všech pěti kostek&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full house&lt;/td&gt;&lt;td&gt;tři stejné a dvojice jiného čísla&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Malá postupka&lt;/td&gt;&lt;td&gt;čtyři čísla za sebou (1-2-3-4, 2-3-4-5 nebo 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Velká postupka&lt;/td&gt;&lt;td&gt;pět za sebou (1-2-3-4-5 nebo 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;všech pět kostek stejných&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Šance&lt;/td&gt;&lt;td&gt;vždy&lt;/td&gt;&lt;td&gt;součet všech pěti kostek&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus a součty&lt;/h3&gt;
&lt;p&gt;Šest horních řádků se sčítá do &lt;i&gt;Výsledku&lt;/i&gt;. Když dosáhne &lt;b&gt;63&lt;/b&gt; nebo více
(například tři od každého čísla), &lt;i&gt;Plus 35&lt;/i&gt; přidá bonus &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Horní součet&lt;/i&gt; je horní část s bonusem, &lt;i&gt;Dolní součet&lt;/i&gt; součet
sedmi dolních řádků a &lt;i&gt;Celkem&lt;/i&gt; obojí dohromady.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Konec hry&lt;/h3&gt;
&lt;p&gt;Zápis, který vyplní poslední políčko tabulky, hru ukončí: „Hra
skončila!“, pak okno výsledků seřadí hráče podle součtů, od nejvyššího.
Odtud může &lt;i&gt;Odeslat výsledky&lt;/i&gt; poslat výsledky na výsledkovou tabuli,
pokud je nastavena (viz Nastavení). Výsledek každého hráče se také zapíše do vašich
&lt;b&gt;Rekordů&lt;/b&gt; (tlačítko pod tabulkou nebo Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nová hra&lt;/i&gt; začne znovu: se „Stejní hráči“ hned, s
„Noví hráči“ přes nastavení hry.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Hra po síti&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Na každém počítači: Start a pak zvolte &lt;b&gt;V místní síti&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Na jednom počítači zvolte roli &lt;b&gt;Server&lt;/b&gt;, zkontrolujte port (1024, pokud
nezvolíte jiný) a na síťovém panelu stiskněte &lt;b&gt;Vytvořit&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Na ostatních zvolte &lt;b&gt;Klient&lt;/b&gt; (nebo &lt;b&gt;Divák&lt;/b&gt; jen pro přihlížení), zadejte adresu
a port serveru a přezdívku a stiskněte &lt;b&gt;Připojit&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Když jsou všichni připojeni, server nastaví počty hráčů a stiskne
&lt;b&gt;Vytvořit&lt;/b&gt;; každý počítač dostane stejnou hru.&lt;/li&gt;
&lt;li&gt;Každý hod se zobrazí na všech počítačích. Posílají se jen kostky: každý počítač
si vede vlastní tabulku bodů se zapsanými body. Vedle hry běží chat; serverové
&lt;i&gt;Povolit chat&lt;/i&gt; předává zprávy mezi klienty.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Pokračovat a uložená hra&lt;/h3&gt;
&lt;p&gt;Rozehraná hra se nikdy neztratí: po každém hodu, označení, zápisu a kroku Zpět se uloží, takže
zavření, pád programu ani výpadek proudu ji nezničí. Úvodní obrazovka pak vedle &lt;b&gt;Start&lt;/b&gt; ukáže
&lt;b&gt;Pokračovat&lt;/b&gt;; to vrátí hru přesně tak, jak byla: tabulku, kostky a označení, hody, kdo je na tahu,
Zpět i počítačové hráče. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Nová hra&lt;/b&gt; a konec hry ji zahodí.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Přes internet&lt;/h3&gt;
&lt;p&gt;Přátelé z jiných sítí hrají přes &lt;b&gt;předávací broker&lt;/b&gt; (server MQTT), takže nikdo nemusí
otevírat port. Nastavte ho jednou v &lt;b&gt;Nastavení&lt;/b&gt; (pole &lt;i&gt;Předávací broker&lt;/i&gt;, například
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, se souborem CA, uživatelem a heslem, pokud je váš broker
vyžaduje; &lt;i&gt;Vyzkoušet předávání&lt;/i&gt; zkusí přihlášení). Pak zvolte &lt;b&gt;Přes internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Server&lt;/b&gt; stiskne &lt;b&gt;Vytvořit&lt;/b&gt;; panel ukáže &lt;b&gt;kód pozvánky&lt;/b&gt;, například
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Kopírovat&lt;/b&gt; ho vloží do schránky: pošlete ho přátelům.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klient&lt;/b&gt; (nebo &lt;b&gt;Divák&lt;/b&gt;) kód napíše nebo vloží (na malých písmenech, mezerách a pomlčkách
nezáleží) a stiskne &lt;b&gt;Připojit&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Odtud je vše jako při hře v místní síti. Přerušené spojení s brokerem se samo obnovuje
po dobu dvou minut (&amp;ldquo;Znovu se připojuji k předávání&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Co vidí broker.&lt;/b&gt; Každý záznam putuje zapečetěný klíči odvozenými z kódu, který
broker nikdy nevidí. Jeho provozovatel vidí témata (náhodná jména), velikost a čas každé
zprávy a síťovou adresu každého hráče, nikdy však přezdívku, řádek chatu, kostku ani kód.
Kdo má kód, může se připojit, stejně jako kdokoli v místní síti: chcete-li zavřít dveře, ukončete server
a stiskněte znovu Vytvořit pro nový kód.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Klávesy&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;přechod mezi ovládacími prvky zleva doprava a shora dolů&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mezerník&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na Hodit: hodit (podržte mezerník a kostky se dál třesou); na tlačítku: stisknout ho
(i Enter numerické klávesnice)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;označit nebo odznačit kostku 1 až 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Šipky&lt;/b&gt;&lt;/td&gt;&lt;td&gt;v tabulce bodů: posun aktuálního políčka&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Mezerník&lt;/b&gt;&lt;/td&gt;&lt;td&gt;v tabulce bodů: zapsat body do aktuálního políčka&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na jménu hráče při přípravě: přejmenovat (staré jméno je
vybrané, takže psaní ho nahradí); Enter potvrdí, Escape zruší&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rada: nejlepší tah pro tento hod&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zpět&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nová hra&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rekordy&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nastavení&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tato nápověda&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zavřít okno výsledků, odeslání, rozboru, nápovědy, rekordů nebo nastavení;
zrušit přejmenování&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Nastavení&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Nastavení&lt;/b&gt; (na úvodní obrazovce, pod tabulkou nebo Ctrl+,) obsahuje všechna nastavení ve
čtyřech skupinách: &lt;i&gt;Přes internet&lt;/i&gt;, &lt;i&gt;Výsledková tabule&lt;/i&gt;, &lt;i&gt;Hra&lt;/i&gt; (zvuk a hlasitost, síla a tempo
počítačových hráčů, jazyk) a &lt;i&gt;Skrytý obrázek&lt;/i&gt;. Každé pole se zkontroluje, když ho
opustíte, s důvodem vedle něj, a OK počká, dokud nejsou všechna pole v pořádku. OK zapíše jen
to, co jste změnili. &lt;i&gt;Vyzkoušet předávání&lt;/i&gt; se přihlásí k brokeru; &lt;i&gt;Vyzkoušet tabuli&lt;/i&gt; se přihlásí přes FTP
a zapíše, přejmenuje a smaže malý soubor v &lt;code&gt;/dobran/&lt;/code&gt;. Obojí běží na pozadí
nejvýše 30 sekund; dalším stiskem tlačítka zkoušku zrušíte.&lt;/p&gt;
&lt;p&gt;Hesla se ukládají do klíčenky pracovního prostředí, pokud nějaká je (heslo nalezené v souboru nastavení
se přesune tam); bez ní zůstanou v souboru nastavení, který pak smíte číst jen
vy, a okno to oznámí. Heslo se nikdy nezobrazuje ani nezapisuje do protokolu.&lt;/p&gt;
&lt;p&gt;Nastavení jsou v &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), jedno &lt;code&gt;Key=value&lt;/code&gt; na řádek; soubor
můžete psát i ručně: řádky začínající &lt;code&gt;#&lt;/code&gt; nebo &lt;code&gt;;&lt;/code&gt; jsou komentáře a
zůstanou, jak jsou.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Klíč&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Význam&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Když chybí&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;předávací broker, mqtt:// nebo mqtts://host[:port]&lt;/td&gt;&lt;td&gt;žádná hra přes internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;certifikát, kterému se u brokeru věří&lt;/td&gt;&lt;td&gt;systémové&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;přihlášení k brokeru&lt;/td&gt;&lt;td&gt;žádné&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;server výsledkové tabule&lt;/td&gt;&lt;td&gt;bez odesílání&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;jeho port FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;účet FTP pro odesílání&lt;/td&gt;&lt;td&gt;žádný&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive nebo active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try nebo require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;certifikát, kterému se u výsledkové tabule věří&lt;/td&gt;&lt;td&gt;systémové&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;stránka otevřená po odeslání&lt;/td&gt;&lt;td&gt;na ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;počítač, na který se před odesláním zkouší, zda je internet dostupný&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on nebo off; 0 až 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;prázdné pro jazyk prostředí, nebo kód, např. de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;jazyk prostředí&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;obrázek pro malé překvapení&lt;/td&gt;&lt;td&gt;vlastní obrázek hry&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;uloženo vedle v ComputerSeats.conf&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Jazyky&lt;/h3&gt;
&lt;p&gt;Hra mluví jazykem vašeho pracovního prostředí (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Jazyk&lt;/i&gt; v Nastavení zvolí jiný; platí
od příštího spuštění. Co putuje mezi počítači a co se ukládá (kostky, přezdívky,
soubor výsledkové tabule, uložená hra, klíče nastavení), se nikdy nepřekládá.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Jsou kostky poctivé?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; otevře zkušebnu kostek: hodí tolik kostek, kolik zadáte,
vlastním generátorem hry, vykreslí, jak často padla každá stěna oproti poctivým kostkám,
se statistikou chí-kvadrát a její p-hodnotou, a uloží hodnoty jako CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; dělá totéž na příkazové
řádce; skončí s kódem 0 po dokončení, 1, když soubor CSV nelze zapsat, a 2 při chybných argumentech.&lt;/p&gt;
&lt;p&gt;Vaše rekordy jsou v &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), volba počítačových hráčů v
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt; a tabulka hodnot strategie, kterou používají
Rada, Rozbor a počítačoví hráči, v &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(vzniká na pozadí při začátku hry, poprvé asi za dvě sekundy).&lt;/p&gt;
&lt;p&gt;Na příkazové řádce &lt;code&gt;dobrant --help&lt;/code&gt; vypíše volby programu a
&lt;code&gt;dobrant-advisor&lt;/code&gt; odpovídá na otázky o nejlepší hře (viz jejich manuálové stránky).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Nejlepší tah pro tento hod (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Očekávaný konečný součet:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Hledám nejlepší tah...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Dokončenou hru nešlo přidat do historie her: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Jméno počítače „%1“ nelze přeložit na adresu</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Nečekaná odpověď na požadavek echo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Kostky se místo toho kreslí jednoduše.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Hodit</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>kostky: Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Bez zvuku</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Stejní hráči</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Noví hráči</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Součet: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>A dost! Teď musíte výsledek někam zapsat!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Copak jste nečetli první zprávu?! VÝSLEDEK MUSÍTE NĚKAM ZAPSAT!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Nehrajte si se mnou, nebo hru zabiju!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Já to fakt udělám!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>Tak jo! Buď jste hloupí, nebo natvrdlí!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Óóó! Už to mám! Vy neumíte číst!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Hra skončila!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Nečekaná chyba</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Zapsat %1 do „%2“</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Hodit znovu všemi pěti</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Hodit znovu kostkou %1 (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Hodit znovu kostkami %1 (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Zadejte číslo portu od 1 do 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Vytvořit server</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Zavřít spojení</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Povolit chat</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Kód pozvánky:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kód pozvánky</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Zkopíruje kód pozvánky pro vaše přátele</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>Spojení %1:%2 zavřeno: nečte, co se mu posílá</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Připojeno: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 opouští hru</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Vypršel čas!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Server neodpovídá!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Takový server neexistuje!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Obecná chyba TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Chyba odesílání TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Chyba příjmu TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Chyba připojení TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Chyba odpojení TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Chyba přijetí spojení TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Neznámá chyba TCP (kód = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Předávací broker %1 odmítl přihlášení. Zkontrolujte RelayUser a RelayPassword v %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Certifikát předávacího brokeru %1 nešlo ověřit, takže nic nebylo odesláno. Pokud má broker vlastní certifikát, nastavte na něj RelayCaFile v %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Spojení s předávacím brokerem %1 se přerušilo a dvě minuty ho nešlo obnovit. Zkontrolujte RelayBroker v %2 a síť a pak hru spusťte znovu.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Na tento kód pozvánky neodpovídá žádná hra. Zkontrolujte kód a to, že server stiskl Vytvořit se stejným RelayBroker (v %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Adresu předávacího brokeru „%1“ nelze přečíst. RelayBroker v %2 má vypadat jako mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Předávací broker %1 je nedosažitelný. Zkontrolujte RelayBroker v %2 a síť.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>vznikne po Vytvořit</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>kód serveru</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Zadejte kód pozvánky, který ukazuje server: 16 písmen a číslic, například K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Počty hráčů ze serveru nešlo přečíst!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Tento řádek chatu nelze odeslat: „ask:“, „HowManyPlayers“ a řádky začínající „ThePlayersAre:“ jsou slova samotné hry!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Hra přes internet potřebuje předávací broker a žádný není nastaven. Otevřete Nastavení (tlačítko na úvodní obrazovce nebo Ctrl+,) a napište ho do pole Předávací broker, například

mqtts://relay.example.org:8883

s uživatelem a heslem, pokud je váš broker vyžaduje, nebo vložte řádek RelayBroker= do %1. Pak stiskněte tlačítko znovu.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 je zpět</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Znovu se připojit ke hře se nepodařilo: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druhá strana</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 má vypnutý chat – vaše zpráva se nezobrazila.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Soubor „%1“ nelze otevřít. Soubor nebo složka neexistuje.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Obrázek „%1“ nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Kdo je na tahu a co smí udělat</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Novou hru začnete volbou „Stejní hráči“ nebo „Noví hráči“ a stiskem Nová hra.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Znovu se připojuji k předávání…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Adresu předávacího brokeru nelze přečíst.</translation>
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
        <translation>Odeslat výsledky</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Není připojení k internetu!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Rozbor</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Kolik stály volby každého hráče proti optimální hře</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Body, které volby každého hráče ztratily proti optimální hře (očekávaně), a jeho nejdražší rozhodnutí:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Hledám nejlepší tahy...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (hod %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rozbor</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Body, které volby každého hráče ztratily proti optimální hře (očekávaně), a jeho nejdražší rozhodnutí:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Ztracené body</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Kostky</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Zahráno</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Každá volba byla ta nejlepší.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Uloženou hru %1 nelze použít (%2) a nešlo ji odložit stranou: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Uloženou hru %1 nešlo použít (%2). Byla odložena jako %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Uloženou hru %1 nelze přečíst: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Místní datový soubor nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Do místního datového souboru nelze zapisovat: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>obrázek %1 hráče %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>kopii výsledků tohoto odeslání (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>soubor výsledků dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Horní součet</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>3 stejné</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>4 stejné</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Malá postupka</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Velká postupka</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Šance</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Jedničky</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Dvojky</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Trojky</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Čtyřky</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Pětky</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Šestky</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>Plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Horní součet</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Součet všech</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 bodů</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 bodů</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 bodů</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 bodů</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Součet všech</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Dolní součet</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Celkem</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>Ještě %n bod!</numerusform>
            <numerusform>Ještě %n body!</numerusform>
            <numerusform>Ještě %n bodů!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Systémový</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Zalomení řádků a jiné řídicí znaky zde nelze použít.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Adresa musí začínat mqtt:// nebo mqtts://, například mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Toto není adresa brokeru jako mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musí být číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Tento soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Jen jméno nebo adresa počítače, například scores.example.org, bez ftp:// a cesty.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Hlasitost musí být číslo od 0 do 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Stránka musí být úplná adresa http:// nebo https://.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Musí to být jedno z: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Tento jazyk není k dispozici.</translation>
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
        <translation>Nejdřív napište adresu předávacího brokeru.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Nejdřív opravte pole označená výše.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Část Dobrantu pro hru přes internet nešlo načíst: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Připojuji se k %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Vyzkoušet předávání</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Přihlášení k %1 proběhlo: hra přes internet může tento broker používat.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Zkouška zrušena.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 neodpověděl do %2 sekund.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 odmítl přihlášení: zkontrolujte uživatele a heslo.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Certifikát %1 nešlo ověřit: nastavte jako soubor CA certifikát brokeru.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Adresu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 není dosažitelný: zkontrolujte adresu a síť.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Ruším…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Nejdřív napište počítač výsledkové tabule.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Přihlašuji se k %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Vyzkoušet tabuli</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Přihlášeno k %1 a zkušební soubor v /dobran/ zapsán, přejmenován a smazán: odesílání může fungovat.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 nedokončil do %2 sekund.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>čtu…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Přes internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Předávací broker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Soubor CA:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>systémové certifikáty</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uživatel:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Výsledková tabule</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Počítač:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>žádný: bez odesílání</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Port FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Režim FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Pasivní</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Když ho server nabízí</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Vyžadováno</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Adresa stránky:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Počítač pro ping:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Hlasitost:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Síla počítačů:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Pohodový</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Tempo počítačů:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normálně</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Okamžitě</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Nový jazyk platí od příštího spuštění.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Skrytý obrázek</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obrázek:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>vlastní obrázek hry</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Obrázky (*.gif *.png *.jpg *.jpeg *.bmp);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Hesla se ukládají do klíčenky pracovního prostředí.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Žádná klíčenka neodpovídá, takže hesla jsou v souboru nastavení %1, který smíte číst jen vy.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Žádám klíčenku pracovního prostředí o hesla…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Způsob hry</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Na jednom počítači</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>V místní síti</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Přes internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Lidé</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Počítače</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Jména</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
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
        <translation>Divák</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Nejvyšší počet hráčů je 15!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Počítače </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Lidé    </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Role</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Síťovou část Dobrantu nešlo načíst: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Část Dobrantu pro hru přes internet nešlo načíst: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Chyba soketu %1 (druh %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Na portu %1 nelze naslouchat: %2</translation>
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
        <translation>Zadejte nové jméno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>kostková hra – Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Každá dokončená hra: vaše součty, grafy, umění a štěstí</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Část Dobrantu pro statistiku nešlo načíst: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 jako tabulka</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>počítač</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>přes síť</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Hráči</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Zobrazit &amp;počítačové hráče</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>Ú&amp;daje</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Součty</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Součty</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Součty v čase</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>V č&amp;ase</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Umění a štěstí</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Umění a štěstí</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Čtu historii her...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Historii her nelze přečíst: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Zatím žádné dokončené hry. Každá dokončená hra se uchová zde.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 hra</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>Her: %1</translation>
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
        <translation>Odehráno her</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Medián</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Nejlepší</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Nejhorší</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Podíl bonusů</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Nula v „%1“</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Body ztracené vlastními volbami, na hru</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Štěstí, na hru</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Průměr optimální strategie</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Síla</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Pohodový</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Údaj</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Součty hráče %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Žádné hry k zobrazení.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, podíl her (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Hráč</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Optimální strategie (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Součet (každý sloupec: %1 bodů od svého čísla)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Podíl her (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Sloupcový graf součtů hráče %1 (%2) po %3 bodech; nejčastěji %4 až %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Vedle každého sloupce podíl her optimální strategie (průměr %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Jak často padl každý součet, vedle toho, jak často ho získá optimální strategie.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Jak často padl každý součet. Počítám součty optimální strategie...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Podíl (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Součty hráče %1 v čase</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Průměr posledních %1 her</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Čárový graf součtů hráče %1 hru po hře, od nejstarší, od %2 do %3, s průměrem posledních %4 her; poslední průměr je %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Součet každé hry a průměr posledních %1 her, který ukazuje vývoj.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Průměr posledních %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Průměr v kategoriích: %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Optimální strategie</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Průměrné body</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Sloupcový graf průměrných bodů hráče %1 v každé ze 13 kategorií</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, vedle optimální strategie; nejvíce pod ní: „%1“ (%2 proti %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Průměrné body v každé kategorii vedle průměru optimální strategie.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Nula (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Žádné hry se zaznamenanými volbami k zobrazení.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Ztracené body</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Štěstí</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Ztracené body, průměr posledních %1 her</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Štěstí, průměr posledních %1 her</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Čárový graf bodů, které hráč %1 ztratil vlastními volbami, a štěstí, hru po hře; v průměru ztraceno %2 bodů a štěstí %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Umění: body, které vaše volby ztratily proti nejlepší hře, sečtené za hru; méně je lépe.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Štěstí: co kostky daly nad průměr nejlepší hry %1 po započtení bodů, které jste ztratili (součet - (%1 - ztracené body)); nad nulou byly kostky příznivé.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>%1 v průměru ztratil(a) svými volbami %2 bodů za hru a kostky daly %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Hry hráče %1 byly zapsány do %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Statistiku nešlo zapsat do %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>Hraje %1…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: zapište body znovu</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: hod 1 ze 3. Stiskněte Hodit a hoďte kostkami.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: hod %2 ze 3. Klikněte na kostky k novému hodu, nebo na políčko k zápisu.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: hod 3 ze 3. Klikněte na políčko pro zápis.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: tyto kostky přišly z jiného počítače. Stiskněte Hodit a hoďte svými.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: tyto kostky přišly z jiného počítače; klikněte na políčko k jejich zápisu.</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> kB/s</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>Dokončeno za: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Odeslat výsledky</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Výsledky k odeslání</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Obrázek pro %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Odeslat %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Cesta k obrázku pro %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Soubor je příliš velký! Zvolte prosím jiný.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>má jméno vlastního souboru výsledkové tabule</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>odesílají se jen obrázky s koncovkou .jpg, .jpeg, .gif, .png nebo .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Ruším...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Soubor nastavení %1 obsahuje heslo k FTP a mohou ho číst jiní uživatelé. Udělejte ho soukromým, například: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls v souboru nastavení %1 musí být off, try nebo require, ne „%2“.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode v souboru nastavení %1 musí být passive nebo active, ne „%2“.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage v souboru nastavení %1 musí být úplná adresa http:// nebo https://, ne „%2“.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nečekaná chyba</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Odesílání trvalo déle než %1 a bylo zastaveno. Výsledková tabule si ponechá dřívější výsledky, pokud nedorazilo vše; zkuste to později.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Odeslání selhalo. %1
TLS certifikát výsledkové tabule není důvěryhodný, takže nic nebylo odesláno. Chcete-li mu důvěřovat, nastavte FtpCaFile na soubor jeho certifikátu v souboru nastavení %2; FtpTls=off tam posílá bez šifrování.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Odeslání selhalo. %1
FTP server nenabízí TLS a FtpTls=require v souboru nastavení %2 bez něj nepovolí žádné odeslání.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Odeslání selhalo. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Pro %1 není zadán soubor obrázku. Zvolte obrázek nebo zrušte zaškrtnutí jeho políčka. Nic nebylo odesláno.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Obrázek „%1“ pro %2 nelze odeslat: %3. Nic nebylo odesláno.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>jméno souboru obsahuje řídicí znak</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>takový soubor neexistuje</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nelze ho přečíst (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Rychlost stahování: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Rychlost odesílání: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahuji...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Odesílám...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Výsledky byly odeslány. Nepodařilo se spustit webový prohlížeč pro zobrazení výsledkové tabule; je na adrese %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Výsledková tabule není nastavena. Nastavte její počítač, uživatele a heslo v Nastavení (Ctrl+, ve hře), nebo ScoreBoardHost, FtpUserName a FtpPassword v souboru nastavení %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>neznámá chyba databáze</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>ovladač SQLite pro Qt není nainstalován (balíček Debianu libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>historii zapsal novější Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>soubor obsahuje něco jiného než historii Dobrantu</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>poškozenou historii %1 nešlo odložit stranou</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>Historie her v %1 byla poškozená. Byla uschována jako %2 a začala nová historie.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 není soubor</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>soubor není historie Dobrantu</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>historie není otevřena</translation>
    </message>
</context>
</TS>
