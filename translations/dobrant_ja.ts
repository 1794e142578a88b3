<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: dobrant [--help | --version | --check-install | --dice-test]
A dice game with a shared score sheet for one to fifteen players, on one
computer or over a local network. It opens a window: it needs a graphical
session (X11 or Wayland).

  -h, --help         print this help and exit
  -v, --version      print the version and exit
  --check-install    print where the game found its pictures and modules
  --dice-test        open the dice test bed: draw many dice, chart and save them

How to play: press F1 in the game, or see dobrant(6).
The strategy advisor on the command line: dobrant-advisor(6).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dobrant %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dobrant: no display: the game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bonus and totals&lt;/h3&gt;
&lt;p&gt;The six upper rows add up to &lt;i&gt;Result&lt;/i&gt;. When they reach &lt;b&gt;63&lt;/b&gt; or more
(three of each number, for instance), &lt;i&gt;Plus 35&lt;/i&gt; adds a bonus of &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;ResultTop&lt;/i&gt; is the upper part with its bonus, &lt;i&gt;ResultDown&lt;/i&gt; the sum of
the seven lower rows, and &lt;i&gt;Total&lt;/i&gt; both together.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the results, upload, review, help or best-results window;
cancel a rename&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Settings&lt;/h3&gt;
&lt;p&gt;The game reads its settings from &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), an INI file that you write
yourself; the game never changes it. Keep it readable only by you: it may hold a password.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Key&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Meaning&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;the score board&apos;s server; empty: no upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;its FTP port, 21 unless set&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;the FTP account for the upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;the host asked before an upload whether the Internet is there&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;a GIF picture for a little surprise&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Example:&lt;/p&gt;
&lt;pre&gt;[General]
ScoreBoardHost=scores.example.org
FtpUserName=dobrant
FtpPassword=secret&lt;/pre&gt;
&lt;p&gt;Your best results are kept in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), the computer seats&apos; choice in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, and the strategy&apos;s table of values, which
Hint, Review and the computer seats use, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(made in the background when a game starts, the first time in about two seconds).&lt;/p&gt;
&lt;p&gt;On the command line, &lt;code&gt;dobrant --help&lt;/code&gt; lists the program&apos;s options and
&lt;code&gt;dobrant-advisor&lt;/code&gt; answers questions about the best play (see their manual pages).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid number of players!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Put a line such as

RelayBroker=mqtts://relay.example.org:8883

into %1 (with RelayUser=, RelayPassword= and RelayCaFile= when your broker asks for them), then press the button again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 holds the relay password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>         All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Computers </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score board is not configured. Set ScoreBoardHost (and FtpUserName, FtpPassword) in the settings file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
