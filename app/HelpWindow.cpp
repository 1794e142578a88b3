// "How to play": the rules as this program plays them, the keys and the
// settings file, in one window that scrolls. Built on first use.
#include "app/DesktopFeatures.h"

#include "platform/WindowKeys.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const char HelpText[] = R"(
<h2>How to play Dobrant</h2>
<p>One to fifteen players take turns. Each turn, throw the five dice up to three
times, then enter the score of the dice in one empty row of your column of the
score sheet. The game ends when every player has filled all thirteen rows; the
highest total wins.</p>

<h3>A turn</h3>
<ol>
<li>Press <b>Throw</b> (or Space or Enter on it). Holding it keeps the dice shaking.</li>
<li>After the first or second throw, click the dice you want to <b>throw again</b>
(or press 1&ndash;5). A mark on a die means &ldquo;throw this one again&rdquo;: the next throw
throws only the marked dice. With no mark, all five are thrown.</li>
<li>Click an empty cell in your column (or move there with the arrow keys and press
Enter or Space) to enter the score. A row whose rule the dice do not meet scores 0.</li>
<li>The meter under the dice shows the throws of the turn. After the third throw,
Throw only reminds you to enter a score.</li>
<li><b>Undo</b> takes back the entry you just made; the turn is yours again with the same dice.</li>
</ol>
<p>The sheet's tooltips show what the current dice would score in the row under the pointer.
The line at the bottom of the window always says whose turn it is and what they may do.</p>

<h3>Computer seats, Hint and Review</h3>
<p>Computer seats are played by hand like the others unless <b>Computers play</b> is
ticked in the set-up (Local Play only: in a network game every computer keeps its own
sheet). Then they throw, mark and enter by themselves. Beside the box choose their
<b>strength</b> (<i>Optimal</i> plays for the highest expected total, <i>Casual</i>
picks among the good moves at random) and their <b>pace</b> (<i>Slow</i>, <i>Normal</i>,
<i>Fast</i> or <i>Instant</i>). While a computer seat plays, Throw, the dice, the sheet
and Undo do not take your presses. The choice is remembered.</p>
<p><b>Hint</b> (or <b>H</b>), after a throw: the best move in words, with the dice named by
their place from the top and what they show (&ldquo;Throw again dice 4 and 5, the 2 and
the 1&rdquo;: press 4 and 5 to mark them) and the rows by the sheet's own labels; the
expected final totals of the three best moves; and an outline on the dice to throw again
or on the cell to choose. The note appears beside the dice; press Hint or H again to
hide it.</p>
<p><b>Review</b> appears when a game is over: for each human player, the points their
choices lost against the best play and their three costliest decisions. Close it with
its <i>Close</i> button or Escape.</p>

<h3>The thirteen rows</h3>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th align="left">Row</th><th align="left">When it counts</th><th align="left">Score</th></tr>
<tr><td>Only one! &hellip; Only six!</td><td>always</td><td>the sum of the dice showing that number</td></tr>
<tr><td>3 the Same</td><td>at least three dice alike</td><td>the sum of all five dice</td></tr>
<tr><td>4 the Same</td><td>at least four dice alike</td><td>the sum of all five dice</td></tr>
<tr><td>Full-House</td><td>three alike and a pair of another number</td><td>25</td></tr>
<tr><td>Small Straigth</td><td>four numbers in a row (1-2-3-4, 2-3-4-5 or 3-4-5-6)</td><td>30</td></tr>
<tr><td>Big Straigth</td><td>five in a row (1-2-3-4-5 or 2-3-4-5-6)</td><td>40</td></tr>
<tr><td>Dobrant</td><td>all five dice alike</td><td>50</td></tr>
<tr><td>Chance</td><td>always</td><td>the sum of all five dice</td></tr>
</table>

<h3>Bonus and totals</h3>
<p>The six upper rows add up to <i>Result</i>. When they reach <b>63</b> or more
(three of each number, for instance), <i>Plus 35</i> adds a bonus of <b>35</b>.
<i>ResultTop</i> is the upper part with its bonus, <i>ResultDown</i> the sum of
the seven lower rows, and <i>Total</i> both together.</p>

<h3>The end of the game</h3>
<p>The entry that fills the last cell of the sheet ends the game: &ldquo;The Game Is
Over!&rdquo;, then the results window ranks the players by their totals, highest
first. From there, <i>Upload Results</i> can send the results to the score board
when one is set up (see Settings). Every player's result also goes into your
<b>Best Results</b> (the button below the sheet, or Ctrl+B).</p>
<p><i>New Game</i> starts again: with &ldquo;Same players&rdquo; at once, with
&ldquo;New players&rdquo; through the set-up.</p>

<h3>Playing over a network</h3>
<ol>
<li>On every computer: Start, then choose <b>LAN Play</b>.</li>
<li>On one computer choose the role <b>Server</b>, check the port (1024 unless you
choose another) and press <b>Create</b> on the network panel.</li>
<li>On the others choose <b>Client</b> (or <b>Watch</b> to look on), type the server's
address and port and a nickname, and press <b>Connect</b>.</li>
<li>When everyone is connected, the server sets the numbers of players and presses
<b>Create</b>; every computer gets the same game.</li>
<li>Every throw is shown on all computers. Only the dice travel: each computer
keeps its own score sheet, with the scores entered on it. The chat runs beside the game; the server's
<i>Enable Chat</i> passes lines between the clients.</li>
</ol>

<h3>Keys</h3>
<table cellspacing="0" cellpadding="3">
<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>move between the controls, left to right and top to bottom</td></tr>
<tr><td><b>Space</b>, <b>Enter</b></td><td>on Throw: throw (hold Space to keep shaking); on a button: press it
(the keypad's Enter too)</td></tr>
<tr><td><b>1</b> &ndash; <b>5</b></td><td>mark or unmark die 1 to 5</td></tr>
<tr><td><b>Arrow keys</b></td><td>on the score sheet: move the current cell</td></tr>
<tr><td><b>Enter</b>, <b>Space</b></td><td>on the score sheet: enter the score in the current cell</td></tr>
<tr><td><b>F2</b>, <b>Enter</b></td><td>on a player's name in the set-up: rename (the old name is
selected, so typing replaces it); Enter confirms, Escape cancels</td></tr>
<tr><td><b>H</b></td><td>Hint: the best move for this throw</td></tr>
<tr><td><b>Ctrl+Z</b></td><td>Undo</td></tr>
<tr><td><b>Ctrl+N</b></td><td>New Game</td></tr>
<tr><td><b>Ctrl+B</b></td><td>Best Results</td></tr>
<tr><td><b>F1</b></td><td>this help</td></tr>
<tr><td><b>Escape</b></td><td>close the results, upload, review, help or best-results window;
cancel a rename</td></tr>
</table>

<h3>Settings</h3>
<p>The game reads its settings from <code>~/.config/Dobrant/Dobrant.conf</code>
(<code>$XDG_CONFIG_HOME/Dobrant/Dobrant.conf</code>), an INI file that you write
yourself; the game never changes it. Keep it readable only by you: it may hold a password.</p>
<table border="1" cellspacing="0" cellpadding="4">
<tr><th align="left">Key</th><th align="left">Meaning</th></tr>
<tr><td>ScoreBoardHost</td><td>the score board's server; empty: no upload</td></tr>
<tr><td>ScoreBoardFtpPort</td><td>its FTP port, 21 unless set</td></tr>
<tr><td>FtpUserName, FtpPassword</td><td>the FTP account for the upload</td></tr>
<tr><td>PingHost</td><td>the host asked before an upload whether the Internet is there</td></tr>
<tr><td>HiddenPicturePath</td><td>a GIF picture for a little surprise</td></tr>
</table>
<p>Example:</p>
<pre>[General]
ScoreBoardHost=scores.example.org
FtpUserName=dobrant
FtpPassword=secret</pre>
<p>Your best results are kept in <code>~/.local/share/Dobrant/best-results.txt</code>
(<code>$XDG_DATA_HOME/Dobrant/</code>), the computer seats' choice in
<code>~/.config/Dobrant/ComputerSeats.conf</code>, and the strategy's table of values, which
Hint, Review and the computer seats use, in <code>~/.cache/Dobrant/strategy-table.bin</code>
(made in the background when a game starts, the first time in about two seconds).</p>
<p>On the command line, <code>dobrant --help</code> lists the program's options and
<code>dobrant-advisor</code> answers questions about the best play (see their manual pages).</p>
)";

QPointer<QWidget> &helpWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void ShowHelp(QWidget *parent)
{
    QPointer<QWidget> &window = helpWindow();
    if (!window) {
        // A window of its own, so the game stays usable beside it.
        window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowTitle(QStringLiteral("How to play"));
        auto *text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("HelpText"));
        text->setAccessibleName(QStringLiteral("How to play"));
        text->setOpenLinks(false);
        // The desktop's own sans-serif: it has a bold face wherever the game's font has none.
        text->document()->setDefaultStyleSheet(QStringLiteral("body { font-family: sans-serif; font-size: 10pt; }"));
        text->setHtml(QStringLiteral("<body>") + QString::fromUtf8(HelpText) + QStringLiteral("</body>"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        window->resize(560, 620);
        CloseOnEscape(window);
        if (parent)
            QObject::connect(parent, &QObject::destroyed, window, &QObject::deleteLater);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
