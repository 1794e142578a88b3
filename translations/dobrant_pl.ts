<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Kostka %1: nierzucona</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Kostka %1: %2, zaznaczona</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Kostka %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Zaznaczone kostki są rzucane ponownie; naciśnij %1, aby zaznaczyć lub odznaczyć</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Licznik rzutów</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 za każdy rzut w turze</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Rzuć kośćmi; przytrzymaj Spację, aby dalej potrząsać</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nowa gra z</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Imiona ludzi</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Nazwy komputerów</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 lub Enter zmienia nazwę gracza</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Strzałki przesuwają, Enter lub Spacja wpisuje punkty kostek w bieżące pole</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Najlepsze wyniki są używane przez inny Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Nie można utworzyć pliku blokady %1: brak uprawnień do zapisu w %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Nie można utworzyć pliku blokady %1: dysk z %2 jest pełny.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Nie można utworzyć pliku blokady %1 w %2 (czy dysk jest pełny?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Nie można odczytać najlepszych wyników z %1, a pliku nie udało się odłożyć na bok.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Nie udało się odczytać najlepszych wyników z %1. Plik zachowano jako %2 i rozpoczęto nową listę.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Nowych wyników nie dodano, aby nic nie zginęło.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>Nie udało się zapisać całego %1; czy dysk jest pełny?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Nie udało się zapisać twoich najlepszych wyników: %1</translation>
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
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>human</source>
        <translation>człowiek</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nowy, z ostatniej gry</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Brak ukończonych gier. Każda ukończona gra dodaje tu wynik każdego gracza.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Dziesięć najlepszych sum. Wyróżnione: wyniki właśnie rozegranej gry.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Dziesięć najlepszych sum.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Komputery</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>komputer, Optymalnie</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>komputer, Luźno</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Brak jeszcze wyników tych graczy.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Rozmawiaj z innymi komputerami w grze</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Czat (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Czat (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Gdy nie jest zaznaczone, wiadomości innych nie są wyświetlane, a oni się o tym dowiadują</translation>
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
        <translation>dobrant: brak ekranu: gra potrzebuje sesji graficznej (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)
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
        <translation>Użycie: dobrant [--help | --version | --check-install | --dice-test]
Gra w kości ze wspólną tabelą wyników dla od jednego do piętnastu graczy, na jednym
komputerze, w sieci lokalnej lub przez Internet za pośrednictwem brokera.
Otwiera okno: potrzebuje sesji graficznej (X11 lub Wayland).

  -h, --help         wypisuje tę pomoc i kończy działanie
  -v, --version      wypisuje wersję i kończy działanie
  --check-install    wypisuje, gdzie gra znalazła swoje obrazy i moduły
  --dice-test        otwiera stanowisko testu kości: losuje wiele rzutów, rysuje wykres, zapisuje

Jak grać: naciśnij F1 w grze albo zobacz dobrant(6).
Ustawienia (broker, tablica wyników, dźwięk, język): przycisk Ustawienia
lub Ctrl+, w grze; są zapisane w ~/.config/Dobrant/Dobrant.conf.
Doradca strategii w wierszu poleceń: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>W grze sieciowej każdy komputer prowadzi własną tabelę, więc miejscami komputera gra się ręcznie.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Grają komput.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalnie</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Luźno</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Siła komputerów</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Od razu</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Tempo komputerów</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Jak szybko grają komputery</translation>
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
        <translation>Jak grać (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>wiersz 1: oczekiwano nagłówka „%1”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>wiersz %1: „%2” nie jest liczbą oczek od 1 do 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Stanowisko testowe kości Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Liczba:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Liczba kości do wylosowania</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Losuj</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Wylosowane wartości</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Naciśnij Losuj, aby wylosować kości.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 losowań. Chi-kwadrat %2 przy %3 stopniach swobody, wartość p %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>mało prawdopodobne dla uczciwych kości</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>tak jak dałyby uczciwe kości</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Wartości rozdzielone przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>Zapisano %1 wartości w %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Liczba wyników na ściankę</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Brak losowań</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Ścianka %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>oczekiwano po %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Ścianka</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - oczekiwano %1 na ściankę</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Losowanie %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Nie można wczytać części FTP programu Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Nie można zalogować się na serwer FTP %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Nie podano pliku do wysłania</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Nie można odczytać pliku „%1”: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Nie można zapisać %1 na serwerze FTP %2 jako %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Wróć do niedokończonej gry</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Nie udało się zapisać gry na później: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Nie udało się usunąć zapisanej gry: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Zacząć nową grę? Niedokończona gra przepadnie.</translation>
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
        <translation>&lt;h2&gt;Jak grać w Dobrant&lt;/h2&gt;
&lt;p&gt;Od jednego do piętnastu graczy gra na zmianę. W każdej turze rzucasz pięcioma kośćmi najwyżej trzy
razy, a potem wpisujesz punkty kości w jeden pusty wiersz swojej kolumny
tabeli wyników. Gra kończy się, gdy każdy gracz wypełni wszystkie trzynaście wierszy;
wygrywa najwyższa suma.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tura&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Naciśnij &lt;b&gt;Rzuć&lt;/b&gt; (lub Spację albo Enter na przycisku). Dopóki go trzymasz, kości się toczą.&lt;/li&gt;
&lt;li&gt;Po pierwszym lub drugim rzucie kliknij kości, którymi chcesz &lt;b&gt;rzucić ponownie&lt;/b&gt;
(lub naciśnij 1&amp;ndash;5). Znak na kostce oznacza &amp;bdquo;rzuć tą ponownie&amp;rdquo;: następny rzut
rzuca tylko zaznaczonymi kośćmi. Bez znaków rzuca się wszystkimi pięcioma.&lt;/li&gt;
&lt;li&gt;Kliknij puste pole w swojej kolumnie (albo przejdź tam strzałkami i naciśnij
Enter lub Spację), aby wpisać punkty. Wiersz, którego reguły kości nie spełniają, daje 0.&lt;/li&gt;
&lt;li&gt;Licznik pod kośćmi pokazuje rzuty tury. Po trzecim rzucie
Rzuć tylko przypomina o wpisaniu punktów.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cofnij&lt;/b&gt; cofa właśnie wpisane punkty; znów masz turę z tymi samymi kośćmi.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Podpowiedzi tabeli pokazują, ile bieżące kości dałyby w wierszu pod wskaźnikiem.
Wiersz na dole okna zawsze mówi, czyja jest kolej i co można zrobić.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Miejsca komputera, Podpowiedź i Analiza&lt;/h3&gt;
&lt;p&gt;Miejscami komputera gra się ręcznie jak pozostałymi, chyba że w przygotowaniu zaznaczono
&lt;b&gt;Grają komput.&lt;/b&gt; (tylko w grze lokalnej: w sieci każdy komputer prowadzi własną
tabelę). Wtedy same rzucają, zaznaczają i wpisują. Obok pola wybierasz ich
&lt;b&gt;siłę&lt;/b&gt; (&lt;i&gt;Optymalnie&lt;/i&gt; gra o najwyższą oczekiwaną sumę, &lt;i&gt;Luźno&lt;/i&gt;
wybiera losowo spośród dobrych ruchów) i &lt;b&gt;tempo&lt;/b&gt; (&lt;i&gt;Wolno&lt;/i&gt;, &lt;i&gt;Normalnie&lt;/i&gt;,
&lt;i&gt;Szybko&lt;/i&gt; lub &lt;i&gt;Od razu&lt;/i&gt;). Gdy gra komputer, Rzuć, kości, tabela
i Cofnij nie przyjmują twoich poleceń. Wybór jest zapamiętywany.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Podpowiedź&lt;/b&gt; (lub &lt;b&gt;H&lt;/b&gt;) po rzucie: najlepszy ruch słowami, z kośćmi nazwanymi według
miejsca od góry i wyrzuconych oczek (&amp;bdquo;Rzuć ponownie kostkami 4 i 5 (2 i
1)&amp;rdquo;: naciśnij 4 i 5, aby je zaznaczyć) oraz wierszami według nazw w tabeli;
oczekiwane sumy końcowe trzech najlepszych ruchów; oraz obwódka na kościach do ponownego rzutu
albo na polu do wybrania. Notka pojawia się obok kości; naciśnij Podpowiedź lub H ponownie, aby
ją ukryć.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Analiza&lt;/b&gt; pojawia się po zakończeniu gry: dla każdego gracza-człowieka punkty, które jego
decyzje straciły wobec najlepszej gry, i jego trzy najdroższe decyzje. Zamknij ją
przyciskiem &lt;i&gt;Zamknij&lt;/i&gt; lub klawiszem Escape.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Trzynaście wierszy&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Wiersz&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Kiedy się liczy&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Punkty&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Same jedynki! &amp;hellip; Same szóstki!&lt;/td&gt;&lt;td&gt;zawsze&lt;/td&gt;&lt;td&gt;suma kości z tą liczbą oczek&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Trójka&lt;/td&gt;&lt;td&gt;co najmniej trzy jednakowe kości&lt;/td&gt;&lt;td&gt;suma wszystkich pięciu kości&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kareta&lt;/td&gt;&lt;td&gt;co najmniej cztery jednakowe kości&lt;/td&gt;&lt;td&gt;suma wszystkich pięciu kości&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;trzy jednakowe i para innej liczby&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Mały strit&lt;/td&gt;&lt;td&gt;cztery kolejne liczby (1-2-3-4, 2-3-4-5 lub 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Duży strit&lt;/td&gt;&lt;td&gt;pięć kolejnych (1-2-3-4-5 lub 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;wszystkie pięć kości jednakowe&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Szansa&lt;/td&gt;&lt;td&gt;zawsze&lt;/td&gt;&lt;td&gt;suma wszystkich pięciu kości&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Premia i sumy&lt;/h3&gt;
&lt;p&gt;Sześć górnych wierszy daje razem &lt;i&gt;Sumę&lt;/i&gt;. Jeśli osiągną &lt;b&gt;63&lt;/b&gt; lub więcej
(na przykład po trzy każdej liczby), &lt;i&gt;plus 35&lt;/i&gt; dodaje premię &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Suma góra&lt;/i&gt; to górna część z premią, &lt;i&gt;Suma dół&lt;/i&gt; to suma
siedmiu dolnych wierszy, a &lt;i&gt;Razem&lt;/i&gt; obie naraz.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Koniec gry&lt;/h3&gt;
&lt;p&gt;Wpis, który wypełnia ostatnie pole tabeli, kończy grę: &amp;bdquo;Koniec
gry!&amp;rdquo;, a potem okno wyników ustawia graczy według sum, od najwyższej.
Stamtąd &lt;i&gt;Wyślij wyniki&lt;/i&gt; może wysłać wyniki na tablicę wyników,
jeśli jest skonfigurowana (patrz Ustawienia). Wynik każdego gracza trafia też do twoich
&lt;b&gt;Rekordów&lt;/b&gt; (przycisk pod tabelą lub Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nowa gra&lt;/i&gt; zaczyna od nowa: z &amp;bdquo;Ci sami gracze&amp;rdquo; od razu, z
&amp;bdquo;Nowi gracze&amp;rdquo; przez przygotowanie.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Gra w sieci&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Na każdym komputerze: Start, potem wybierz &lt;b&gt;Sieć LAN&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Na jednym komputerze wybierz rolę &lt;b&gt;Serwer&lt;/b&gt;, sprawdź port (1024, chyba że
wybierzesz inny) i naciśnij &lt;b&gt;Utwórz&lt;/b&gt; w panelu sieci.&lt;/li&gt;
&lt;li&gt;Na pozostałych wybierz &lt;b&gt;Klient&lt;/b&gt; (lub &lt;b&gt;Oglądaj&lt;/b&gt;, aby tylko patrzeć), wpisz adres
i port serwera oraz pseudonim i naciśnij &lt;b&gt;Połącz&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Gdy wszyscy są połączeni, serwer ustawia liczby graczy i naciska
&lt;b&gt;Utwórz&lt;/b&gt;; każdy komputer dostaje tę samą grę.&lt;/li&gt;
&lt;li&gt;Każdy rzut widać na wszystkich komputerach. Przesyłane są tylko kości: każdy komputer
prowadzi własną tabelę wyników z wpisanymi na niej punktami. Czat biegnie obok gry;
&lt;i&gt;Czat wł.&lt;/i&gt; na serwerze przekazuje wiersze między klientami.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Kontynuuj i zapisana gra&lt;/h3&gt;
&lt;p&gt;Niedokończona gra nigdy nie przepada: po każdym rzucie, zaznaczeniu, wpisie i Cofnij jest zapisywana, więc
Zamknij, awaria czy brak prądu jej nie niszczą. Ekran tytułowy pokazuje wtedy &lt;b&gt;Kontynuuj&lt;/b&gt; obok
&lt;b&gt;Start&lt;/b&gt;; przywraca to grę w takim stanie, w jakim była: tabelę, kości i zaznaczenia, rzuty, czyja jest kolej,
Cofnij i miejsca komputera. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;Nowa gra&lt;/b&gt; i koniec gry ją usuwają.&lt;/p&gt;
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
&lt;p&gt;Znajomi z innych sieci grają przez &lt;b&gt;brokera pośredniczącego&lt;/b&gt; (serwer MQTT), więc nikt nie musi
otwierać portu. Ustaw go raz w &lt;b&gt;Ustawieniach&lt;/b&gt; (pole &lt;i&gt;Broker&lt;/i&gt;, np.
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, z plikiem CA, użytkownikiem i hasłem, jeśli twój broker
ich wymaga; &lt;i&gt;Testuj brokera&lt;/i&gt; próbuje się zalogować). Potem wybierz &lt;b&gt;Internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Serwer&lt;/b&gt; naciska &lt;b&gt;Utwórz&lt;/b&gt;; panel pokazuje &lt;b&gt;kod zaproszenia&lt;/b&gt;, np.
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Kopiuj&lt;/b&gt; umieszcza go w schowku: wyślij go znajomym.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Klient&lt;/b&gt; (lub &lt;b&gt;Oglądaj&lt;/b&gt;) wpisuje albo wkleja kod (małe litery, spacje i myślniki
nie mają znaczenia) i naciska &lt;b&gt;Połącz&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Od tej chwili wszystko jest jak w sieci LAN. Zerwane połączenie z brokerem jest przez dwie minuty
odnawiane samo (&amp;bdquo;Ponowne łączenie z brokerem&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Co widzi broker.&lt;/b&gt; Każdy rekord podróżuje zapieczętowany kluczami utworzonymi z kodu, którego
broker nigdy nie widzi. Jego operator widzi tematy (losowe nazwy), rozmiar i czas każdej
wiadomości oraz adres sieciowy każdego gracza, nigdy pseudonimu, wiersza czatu, kości ani kodu.
Każdy, kto ma kod, może dołączyć, tak jak każdy w sieci LAN: aby zamknąć drzwi, zamknij serwer
i naciśnij ponownie Utwórz, by dostać nowy kod.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Klawisze&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;przechodzenie między kontrolkami, od lewej do prawej i z góry na dół&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Spacja&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na Rzuć: rzut (przytrzymaj Spację, by dalej potrząsać); na przycisku: naciśnięcie go
(także Enter klawiatury numerycznej)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zaznaczenie lub odznaczenie kości od 1 do 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Strzałki&lt;/b&gt;&lt;/td&gt;&lt;td&gt;w tabeli wyników: przesunięcie bieżącej komórki&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Spacja&lt;/b&gt;&lt;/td&gt;&lt;td&gt;w tabeli wyników: wpisanie punktów do bieżącej komórki&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na nazwie gracza w przygotowaniu gry: zmiana nazwy (stara nazwa jest
zaznaczona, więc pisanie ją zastępuje); Enter zatwierdza, Escape anuluje&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Podpowiedź: najlepszy ruch dla tego rzutu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Cofnij&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nowa gra&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rekordy&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ustawienia&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ta pomoc&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zamknięcie okna wyników, wysyłania, analizy, pomocy, rekordów lub ustawień;
anulowanie zmiany nazwy&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Ustawienia&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Ustawienia&lt;/b&gt; (na ekranie tytułowym, pod tabelą lub Ctrl+,) zawierają wszystkie ustawienia w
czterech grupach: &lt;i&gt;Internet&lt;/i&gt;, &lt;i&gt;Tablica wyników&lt;/i&gt;, &lt;i&gt;Gra&lt;/i&gt; (dźwięk i głośność, siła i tempo
komputerów, język) oraz &lt;i&gt;Ukryty obraz&lt;/i&gt;. Każde pole jest sprawdzane, gdy je
opuszczasz, z powodem obok, a OK czeka, aż wszystkie pola będą poprawne. OK zapisuje tylko
to, co zmieniłeś. &lt;i&gt;Testuj brokera&lt;/i&gt; loguje się do brokera; &lt;i&gt;Testuj tablicę&lt;/i&gt; loguje się przez FTP
i zapisuje, zmienia nazwę i usuwa malutki plik w &lt;code&gt;/dobran/&lt;/code&gt;. Oba działają w tle
najwyżej 30 sekund; naciśnij przycisk ponownie, aby anulować.&lt;/p&gt;
&lt;p&gt;Hasła trafiają do pęku kluczy pulpitu, jeśli jest dostępny (hasło znalezione w pliku ustawień
jest tam przenoszone); bez niego zostają w pliku ustawień, który staje się wtedy czytelny tylko
dla ciebie, a okno o tym informuje. Hasło nigdy nie jest pokazywane ani zapisywane w logach.&lt;/p&gt;
&lt;p&gt;Ustawienia są w &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), jedno &lt;code&gt;Key=value&lt;/code&gt; w wierszu; plik
możesz też pisać ręcznie: wiersze zaczynające się od &lt;code&gt;#&lt;/code&gt; lub &lt;code&gt;;&lt;/code&gt; są komentarzami i
zostają bez zmian.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Klucz&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Znaczenie&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Gdy brak&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;broker pośredniczący, mqtt:// lub mqtts://host[:port]&lt;/td&gt;&lt;td&gt;brak gry przez Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;zaufany certyfikat dla brokera&lt;/td&gt;&lt;td&gt;systemowe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;logowanie do brokera&lt;/td&gt;&lt;td&gt;brak&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;serwer tablicy wyników&lt;/td&gt;&lt;td&gt;brak wysyłania&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;jego port FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;konto FTP do wysyłania&lt;/td&gt;&lt;td&gt;brak&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive lub active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try lub require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;zaufany certyfikat dla tablicy wyników&lt;/td&gt;&lt;td&gt;systemowe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;strona otwierana po wysłaniu&lt;/td&gt;&lt;td&gt;na ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;host pytany przed wysłaniem, czy Internet działa&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on lub off; od 0 do 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;puste dla języka pulpitu lub kod, np. de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;język pulpitu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;obraz dla małej niespodzianki&lt;/td&gt;&lt;td&gt;obraz gry&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;zapisane obok w ComputerSeats.conf&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Języki&lt;/h3&gt;
&lt;p&gt;Gra mówi językiem twojego pulpitu (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Język&lt;/i&gt; w Ustawieniach wybiera inny; obowiązuje
od następnego uruchomienia. To, co podróżuje między komputerami, i to, co jest zapisywane (kości, pseudonimy,
plik tablicy wyników, zapisana gra, klucze ustawień), nigdy nie jest tłumaczone.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Czy kości są uczciwe?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; otwiera stanowisko testu kości: losuje tyle kości, ile zechcesz, z
własnego generatora gry, pokazuje na wykresie, jak często wypadła każda ścianka wobec tego, co dałyby uczciwe kości, ze
statystyką chi-kwadrat i jej wartością p, i zapisuje wartości jako CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; robi to samo w wierszu
poleceń; kończy z kodem 0 po wykonaniu, 1, gdy nie da się zapisać pliku CSV, i 2 przy błędnych argumentach.&lt;/p&gt;
&lt;p&gt;Twoje rekordy są zapisane w &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), wybór miejsc komputera w
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, a tabela wartości strategii, z której korzystają
Podpowiedź, Analiza i miejsca komputera, w &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(tworzona w tle, gdy zaczyna się gra, za pierwszym razem w około dwie sekundy).&lt;/p&gt;
&lt;p&gt;W wierszu poleceń &lt;code&gt;dobrant --help&lt;/code&gt; wypisuje opcje programu, a
&lt;code&gt;dobrant-advisor&lt;/code&gt; odpowiada na pytania o najlepszą grę (zobacz ich strony podręcznika).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Najlepszy ruch dla tego rzutu (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Oczekiwana suma końcowa:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Obliczanie najlepszego ruchu…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Nie udało się dodać zakończonej gry do historii gier: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Nie można rozwiązać nazwy hosta „%1”</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Nieoczekiwana odpowiedź na żądanie echa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Zamiast tego kości są rysowane w prosty sposób.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Rzuć</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>kości Miry Dobrant i Jonasa Branta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Ci sami gracze</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nowi gracze</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Suma: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Dość! Musisz gdzieś wpisać wynik!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Nie przeczytałeś pierwszego komunikatu! MUSISZ GDZIEŚ WPISAĆ WYNIK!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Nie igraj ze mną, bo przerwę grę!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Naprawdę to zrobię!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! Jesteś albo głupi, albo tępy!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Ooo! Już wiem! Ty nie umiesz czytać!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Koniec gry!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Wpisz %1 w „%2”</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Rzuć ponownie wszystkimi pięcioma</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Rzuć ponownie kostką %1 (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Rzuć ponownie kostkami %1 (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Podaj numer portu od 1 do 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Utwórz serwer</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Zamknij połączenia</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Czat wł.</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Kod zaproszenia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Kopiuje kod zaproszenia dla znajomych</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>Zamknięto %1:%2: nie odczytuje tego, co się do niego wysyła</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Połączono: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 opuścił grę</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Przekroczono czas!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Serwer nie odpowiada!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Nie ma takiego serwera!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Ogólny błąd TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Błąd wysyłania TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Błąd odbioru TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Błąd połączenia TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Błąd rozłączania TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Błąd akceptacji TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Nieznany błąd TCP (kod = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Broker %1 odrzucił logowanie. Sprawdź RelayUser i RelayPassword w %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Nie udało się sprawdzić certyfikatu brokera %1, więc nic nie wysłano. Jeśli broker ma własny certyfikat, wskaż go w RelayCaFile w %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Połączenie z brokerem %1 zostało zerwane i przez dwie minuty nie udało się go odnowić. Sprawdź RelayBroker w %2 i sieć, a potem zacznij grę od nowa.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Żadna gra nie odpowiada na ten kod zaproszenia. Sprawdź kod oraz czy serwer nacisnął Utwórz z tym samym RelayBroker (w %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Nie można odczytać adresu brokera „%1”. RelayBroker w %2 powinien wyglądać jak mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Nie udało się połączyć z brokerem %1. Sprawdź RelayBroker w %2 i sieć.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>daje go Utwórz</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>kod serwera</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Wpisz kod zaproszenia pokazany przez serwer: 16 liter i cyfr, np. K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Nie można odczytać liczby graczy od serwera!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Tego wiersza nie można wysłać: „ask:”, „HowManyPlayers” i wiersze zaczynające się od „ThePlayersAre:” to słowa samej gry!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Gra przez Internet wymaga brokera pośredniczącego, a żaden nie jest ustawiony. Otwórz Ustawienia (przycisk na ekranie tytułowym lub Ctrl+,) i wpisz go w pole Broker, np.

mqtts://relay.example.org:8883

z użytkownikiem i hasłem, jeśli twój broker ich wymaga, albo dopisz wiersz RelayBroker= do %1. Potem naciśnij przycisk ponownie.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 jest z powrotem</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Nie udało się ponownie dołączyć do gry: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druga strona</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 ma wyłączony czat – twoja wiadomość nie została wyświetlona.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Nie można otworzyć pliku „%1”. Nie ma takiego pliku ani katalogu.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Nie można odczytać obrazka „%1”.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Czyja jest kolej i co można zrobić</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Aby zacząć nową grę, wybierz „Ci sami gracze” lub „Nowi gracze”, a potem naciśnij Nowa gra.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Ponowne łączenie z pośrednikiem…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Nie można odczytać adresu brokera.</translation>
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
        <translation>Wyślij wyniki</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Brak połączenia z Internetem!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Ile kosztowały decyzje każdego gracza w porównaniu z grą optymalną</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punkty utracone przez decyzje każdego miejsca w porównaniu z grą optymalną (oczekiwane) i jego najdroższe decyzje:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Obliczanie najlepszych ruchów…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (rzut %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Punkty utracone przez decyzje każdego miejsca w porównaniu z grą optymalną (oczekiwane) i jego najdroższe decyzje:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Utracone punkty</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Kości</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Zagrano</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepiej</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Każda decyzja była najlepsza.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Zapisanej gry %1 nie można użyć (%2) i nie udało się jej odłożyć: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Zapisanej gry %1 nie dało się użyć (%2). Odłożono ją jako %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Nie można odczytać zapisanej gry %1: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać obrazka „%1”: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Nie można utworzyć lokalnego pliku danych: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Nie można zapisać lokalnego pliku danych: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>obrazek %1 gracza %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>kopia wyników tego wysyłania (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>plik wyników dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Premia</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Suma góra</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Mały strit</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Duży strit</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Szansa</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Same jedynki!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Same dwójki!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Same trójki!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Same czwórki!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Same piątki!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Same szóstki!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>plus 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Suma góra</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 punktów</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 punktów</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 punktów</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 punktów</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Suma dół</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Razem</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>brakuje %n!</numerusform>
            <numerusform>brakuje %n!</numerusform>
            <numerusform>brakuje %n!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Nie można tu używać końców wiersza ani innych znaków sterujących.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Adres musi zaczynać się od mqtt:// lub mqtts://, np. mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>To nie jest adres brokera w rodzaju mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port musi być liczbą od 1 do 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Nie można odczytać tego pliku.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Nie ma takiego pliku.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Tylko nazwa hosta lub adres, np. scores.example.org, bez ftp:// i ścieżki.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Głośność musi być liczbą od 0 do 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Strona musi być pełnym adresem http:// lub https://.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Dozwolone wartości: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Ten język nie jest dostępny.</translation>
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
        <translation>Najpierw wpisz adres brokera.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Najpierw popraw pola zaznaczone powyżej.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Nie udało się wczytać części Dobrant do gry przez Internet: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Testuj brokera</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Zalogowano do %1: gra przez Internet może używać tego brokera.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Test anulowany.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 odrzucił logowanie: sprawdź użytkownika i hasło.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Nie udało się sprawdzić certyfikatu %1: wskaż jako plik CA certyfikat brokera.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Nie można odczytać adresu %1.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>Nie udało się połączyć z %1: sprawdź adres i sieć.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Anulowanie…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Najpierw wpisz host tablicy wyników.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Logowanie do %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Testuj tablicę</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Zalogowano do %1 oraz zapisano, przemianowano i usunięto plik testowy w /dobran/: wysyłanie może działać.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 nie skończył w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>odczyt…</translation>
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
        <translation>Plik CA:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>certyfikaty systemowe</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>brak: bez wysyłania</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Port FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Tryb FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Pasywny</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Gdy serwer go oferuje</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagany</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Adres strony:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Host do pingu:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Siła komputerów:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalnie</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Luźno</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Tempo komputerów:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalnie</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Nowy język obowiązuje od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Ukryty obraz</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>obraz gry</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Obrazy (*.gif *.png *.jpg *.jpeg *.bmp);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Hasła są przechowywane w pęku kluczy pulpitu.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Żaden pęk kluczy nie odpowiada, więc hasła są przechowywane w pliku ustawień %1, czytelnym tylko dla ciebie.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Pobieranie haseł z pęku kluczy pulpitu…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Tryb gry</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Lokalnie</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Sieć LAN</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Komputery</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Najwyżej 15 graczy!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Komputery </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Ludzie  </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Rola</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Nie można wczytać części sieciowej programu Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Nie można wczytać części do gry przez Internet programu Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Błąd gniazda %1 (rodzaj %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Nie można nasłuchiwać na porcie %1: %2</translation>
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
        <translation>Nowe imię</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>gra w kości Miry Dobrant i Jonasa Branta</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Każda zakończona gra: twoje sumy, wykresy, umiejętności i szczęście</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Nie udało się wczytać części Dobrant ze statystykami: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 jako tabela</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>komputer</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>przez sieć</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Gracze</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Pokaż &amp;komputery</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Liczby</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Sumy</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Sumy</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Sumy w czasie</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;W czasie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>K&amp;ategorie</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Umiejętności i szczęście</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Umiejętności i szczęście</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Odczyt historii gier...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Nie można odczytać historii gier: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Brak jeszcze zakończonych gier. Każda zakończona gra jest tu przechowywana.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 gra</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>Gry: %1</translation>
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
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepiej</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Najgorszy</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Odsetek premii</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Zero w „%1”</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Punkty stracone przez własne wybory, na grę</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Szczęście, na grę</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Średnia strategii optymalnej</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Luźno</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optymalnie</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Sumy: %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Brak gier do pokazania.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, udział gier (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Strategia optymalna (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Suma (każdy słupek: %1 punktów od swojej liczby)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Udział gier (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Wykres słupkowy sum %2 gracza %1 w krokach po %3 punktów; najczęściej od %4 do %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Obok każdego słupka udział gier strategii optymalnej (średnia %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Jak często padała każda suma, obok tego, jak często osiąga ją strategia optymalna.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Jak często padała każda suma. Obliczanie sum strategii optymalnej...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Udział (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Sumy w czasie: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Średnia z ostatnich %1 gier</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Wykres liniowy sum gracza %1 gra po grze, od najstarszej, od %2 do %3, ze średnią z ostatnich %4 gier; ostatnia średnia to %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Suma każdej gry i średnia z ostatnich %1 gier, która pokazuje trend.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Średnia z ostatnich %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Średnia na kategorię: %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Strategia optymalna</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Średnio punktów</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Wykres słupkowy średniego wyniku gracza %1 w każdej z 13 kategorii</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, obok wyniku strategii optymalnej; najdalej poniżej niej: „%1” (%2 wobec %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Średni wynik w każdej kategorii obok średniej strategii optymalnej w tej kategorii.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Zero (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Brak gier z zapisanymi wyborami do pokazania.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Utracone punkty</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Szczęście</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Stracone punkty, średnia z ostatnich %1 gier</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Szczęście, średnia z ostatnich %1 gier</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Wykres liniowy punktów straconych przez wybory gracza %1 i szczęścia, gra po grze; średnio %2 punktów straconych i szczęście %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Umiejętności: punkty oddane przez twoje własne wybory wobec najlepszej gry, zsumowane w grze; im mniej, tym lepiej.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Szczęście: to, co dały kości ponad średnią najlepszej gry, %1, po uwzględnieniu oddanych punktów (suma - (%1 - stracone punkty)); powyżej zera kości były łaskawe.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>Średnio %1 tracił(a) %2 punktów na grę przez swoje wybory, a kości dały %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Gry gracza %1 zapisano w %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Nie udało się zapisać statystyk w %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 gra…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: wpisz punkty jeszcze raz</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: rzut 1 z 3. Naciśnij Rzuć, aby rzucić kośćmi.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: rzut %2 z 3. Kliknij kości, by rzucić ponownie, albo pole, by wpisać punkty.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: rzut 3 z 3. Kliknij pole, by wpisać punkty.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: te kości przyszły z innego komputera. Naciśnij Rzuć, aby rzucić własnymi.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: te kości przyszły z innego komputera; kliknij pole, by je wpisać.</translation>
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
        <translation>Ukończono w: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Wyślij wyniki</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Wyniki do wysłania</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Obrazek dla %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Wyślij %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Ścieżka obrazka dla %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Plik jest za duży! Wybierz inny.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>ma nazwę pliku samej tablicy wyników</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>wysyłane są tylko obrazki z końcówką .jpg, .jpeg, .gif, .png lub .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Plik ustawień %1 zawiera hasło FTP i mogą go czytać inni użytkownicy. Ustaw go jako prywatny, na przykład: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls w pliku ustawień %1 musi mieć wartość off, try lub require, a nie „%2”.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode w pliku ustawień %1 musi mieć wartość passive lub active, a nie „%2”.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage w pliku ustawień %1 musi być pełnym adresem http:// lub https://, a nie „%2”.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Przerwano</translation>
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
        <translation>Wysyłanie trwało dłużej niż %1 i zostało przerwane. Tablica wyników zachowuje wcześniejsze wyniki, chyba że wszystko już dotarło; spróbuj później.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Wysyłanie nie powiodło się. %1
Certyfikat TLS tablicy wyników nie jest zaufany, więc nic nie wysłano. Aby mu zaufać, wskaż jego plik certyfikatu w FtpCaFile w pliku ustawień %2; FtpTls=off wysyła tam bez szyfrowania.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Wysyłanie nie powiodło się. %1
Serwer FTP nie oferuje TLS, a FtpTls=require w pliku ustawień %2 nie pozwala wysyłać bez niego.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Wysyłanie nie powiodło się. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Nie podano pliku obrazka dla %1. Wybierz obrazek albo odznacz jego pole. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Obrazka „%1” dla %2 nie można wysłać: %3. Nic nie wysłano.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>nazwa pliku zawiera znak sterujący</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Pobieranie: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Wysyłanie: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Wyniki zostały wysłane. Nie udało się uruchomić przeglądarki, aby pokazać tablicę wyników; jest pod adresem %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Tablica wyników nie jest skonfigurowana. Ustaw jej host, użytkownika i hasło w Ustawieniach (Ctrl+, w grze) albo ScoreBoardHost, FtpUserName i FtpPassword w pliku ustawień %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>nieznany błąd bazy danych</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>sterownik SQLite dla Qt nie jest zainstalowany (pakiet Debiana libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>historię zapisała nowsza wersja Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>plik zawiera coś innego niż historia Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>nie udało się odłożyć uszkodzonej historii %1</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>Historia gier w %1 była uszkodzona. Zachowano ją jako %2 i rozpoczęto nową historię.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 nie jest plikiem</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>plik nie jest historią Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>historia nie jest otwarta</translation>
    </message>
</context>
</TS>
