// "How to play": the rules as this program plays them, the keys and the
// settings file, in one window that scrolls. Built on first use.
#include "app/DesktopFeatures.h"

#include "platform/WindowKeys.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// One message a section, so that a change to one leaves the others translated.
const char *const HelpSections[] = {
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h2>How to play Dobrant</h2>\n"
    "<p>One to fifteen players take turns. Each turn, throw the five dice up to three\n"
    "times, then enter the score of the dice in one empty row of your column of the\n"
    "score sheet. The game ends when every player has filled all thirteen rows; the\n"
    "highest total wins.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>A turn</h3>\n"
    "<ol>\n"
    "<li>Press <b>Throw</b> (or Space or Enter on it). Holding it keeps the dice shaking.</li>\n"
    "<li>After the first or second throw, click the dice you want to <b>throw again</b>\n"
    "(or press 1&ndash;5). A mark on a die means &ldquo;throw this one again&rdquo;: the next throw\n"
    "throws only the marked dice. With no mark, all five are thrown.</li>\n"
    "<li>Click an empty cell in your column (or move there with the arrow keys and press\n"
    "Enter or Space) to enter the score. A row whose rule the dice do not meet scores 0.</li>\n"
    "<li>The meter under the dice shows the throws of the turn. After the third throw,\n"
    "Throw only reminds you to enter a score.</li>\n"
    "<li><b>Undo</b> takes back the entry you just made; the turn is yours again with the same dice.</li>\n"
    "</ol>\n"
    "<p>The sheet's tooltips show what the current dice would score in the row under the pointer.\n"
    "The line at the bottom of the window always says whose turn it is and what they may do.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Computer seats, Hint and Review</h3>\n"
    "<p>Computer seats are played by hand like the others unless <b>Computers play</b> is\n"
    "ticked in the set-up (Local Play only: in a network game every computer keeps its own\n"
    "sheet). Then they throw, mark and enter by themselves. Beside the box choose their\n"
    "<b>strength</b> (<i>Optimal</i> plays for the highest expected total, <i>Casual</i>\n"
    "picks among the good moves at random) and their <b>pace</b> (<i>Slow</i>, <i>Normal</i>,\n"
    "<i>Fast</i> or <i>Instant</i>). While a computer seat plays, Throw, the dice, the sheet\n"
    "and Undo do not take your presses. The choice is remembered.</p>\n"
    "<p><b>Hint</b> (or <b>H</b>), after a throw: the best move in words, with the dice named by\n"
    "their place from the top and what they show (&ldquo;Throw again dice 4 and 5, the 2 and\n"
    "the 1&rdquo;: press 4 and 5 to mark them) and the rows by the sheet's own labels; the\n"
    "expected final totals of the three best moves; and an outline on the dice to throw again\n"
    "or on the cell to choose. The note appears beside the dice; press Hint or H again to\n"
    "hide it.</p>\n"
    "<p><b>Review</b> appears when a game is over: for each human player, the points their\n"
    "choices lost against the best play and their three costliest decisions. Close it with\n"
    "its <i>Close</i> button or Escape.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>The thirteen rows</h3>\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
    "<tr><th align=\"left\">Row</th><th align=\"left\">When it counts</th><th align=\"left\">Score</th></tr>\n"
    "<tr><td>Only one! &hellip; Only six!</td><td>always</td><td>the sum of the dice showing that number</td></tr>\n"
    "<tr><td>3 the Same</td><td>at least three dice alike</td><td>the sum of all five dice</td></tr>\n"
    "<tr><td>4 the Same</td><td>at least four dice alike</td><td>the sum of all five dice</td></tr>\n"
    "<tr><td>Full-House</td><td>three alike and a pair of another number</td><td>25</td></tr>\n"
    "<tr><td>Small Straigth</td><td>four numbers in a row (1-2-3-4, 2-3-4-5 or 3-4-5-6)</td><td>30</td></tr>\n"
    "<tr><td>Big Straigth</td><td>five in a row (1-2-3-4-5 or 2-3-4-5-6)</td><td>40</td></tr>\n"
    "<tr><td>Dobrant</td><td>all five dice alike</td><td>50</td></tr>\n"
    "<tr><td>Chance</td><td>always</td><td>the sum of all five dice</td></tr>\n"
    "</table>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Bonus and totals</h3>\n"
    "<p>The six upper rows add up to <i>Result</i>. When they reach <b>63</b> or more\n"
    "(three of each number, for instance), <i>Plus 35</i> adds a bonus of <b>35</b>.\n"
    "<i>ResultTop</i> is the upper part with its bonus, <i>ResultDown</i> the sum of\n"
    "the seven lower rows, and <i>Total</i> both together.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>The end of the game</h3>\n"
    "<p>The entry that fills the last cell of the sheet ends the game: &ldquo;The Game Is\n"
    "Over!&rdquo;, then the results window ranks the players by their totals, highest\n"
    "first. From there, <i>Upload Results</i> can send the results to the score board\n"
    "when one is set up (see Settings). Every player's result also goes into your\n"
    "<b>Best Results</b> (the button below the sheet, or Ctrl+B).</p>\n"
    "<p><i>New Game</i> starts again: with &ldquo;Same players&rdquo; at once, with\n"
    "&ldquo;New players&rdquo; through the set-up.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Playing over a network</h3>\n"
    "<ol>\n"
    "<li>On every computer: Start, then choose <b>LAN Play</b>.</li>\n"
    "<li>On one computer choose the role <b>Server</b>, check the port (1024 unless you\n"
    "choose another) and press <b>Create</b> on the network panel.</li>\n"
    "<li>On the others choose <b>Client</b> (or <b>Watch</b> to look on), type the server's\n"
    "address and port and a nickname, and press <b>Connect</b>.</li>\n"
    "<li>When everyone is connected, the server sets the numbers of players and presses\n"
    "<b>Create</b>; every computer gets the same game.</li>\n"
    "<li>Every throw is shown on all computers. Only the dice travel: each computer\n"
    "keeps its own score sheet, with the scores entered on it. The chat runs beside the game; the server's\n"
    "<i>Enable Chat</i> passes lines between the clients.</li>\n"
    "</ol>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Keys</h3>\n"
    "<table cellspacing=\"0\" cellpadding=\"3\">\n"
    "<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>move between the controls, left to right and top to bottom</td></tr>\n"
    "<tr><td><b>Space</b>, <b>Enter</b></td><td>on Throw: throw (hold Space to keep shaking); on a button: press it\n"
    "(the keypad's Enter too)</td></tr>\n"
    "<tr><td><b>1</b> &ndash; <b>5</b></td><td>mark or unmark die 1 to 5</td></tr>\n"
    "<tr><td><b>Arrow keys</b></td><td>on the score sheet: move the current cell</td></tr>\n"
    "<tr><td><b>Enter</b>, <b>Space</b></td><td>on the score sheet: enter the score in the current cell</td></tr>\n"
    "<tr><td><b>F2</b>, <b>Enter</b></td><td>on a player's name in the set-up: rename (the old name is\n"
    "selected, so typing replaces it); Enter confirms, Escape cancels</td></tr>\n"
    "<tr><td><b>H</b></td><td>Hint: the best move for this throw</td></tr>\n"
    "<tr><td><b>Ctrl+Z</b></td><td>Undo</td></tr>\n"
    "<tr><td><b>Ctrl+N</b></td><td>New Game</td></tr>\n"
    "<tr><td><b>Ctrl+B</b></td><td>Best Results</td></tr>\n"
    "<tr><td><b>F1</b></td><td>this help</td></tr>\n"
    "<tr><td><b>Escape</b></td><td>close the results, upload, review, help or best-results window;\n"
    "cancel a rename</td></tr>\n"
    "</table>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Settings</h3>\n"
    "<p>The game reads its settings from <code>~/.config/Dobrant/Dobrant.conf</code>\n"
    "(<code>$XDG_CONFIG_HOME/Dobrant/Dobrant.conf</code>), an INI file that you write\n"
    "yourself; the game never changes it. Keep it readable only by you: it may hold a password.</p>\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
    "<tr><th align=\"left\">Key</th><th align=\"left\">Meaning</th></tr>\n"
    "<tr><td>ScoreBoardHost</td><td>the score board's server; empty: no upload</td></tr>\n"
    "<tr><td>ScoreBoardFtpPort</td><td>its FTP port, 21 unless set</td></tr>\n"
    "<tr><td>FtpUserName, FtpPassword</td><td>the FTP account for the upload</td></tr>\n"
    "<tr><td>PingHost</td><td>the host asked before an upload whether the Internet is there</td></tr>\n"
    "<tr><td>HiddenPicturePath</td><td>a GIF picture for a little surprise</td></tr>\n"
    "</table>\n"
    "<p>Example:</p>\n"
    "<pre>[General]\n"
    "ScoreBoardHost=scores.example.org\n"
    "FtpUserName=dobrant\n"
    "FtpPassword=secret</pre>\n"
    "<p>Your best results are kept in <code>~/.local/share/Dobrant/best-results.txt</code>\n"
    "(<code>$XDG_DATA_HOME/Dobrant/</code>), the computer seats' choice in\n"
    "<code>~/.config/Dobrant/ComputerSeats.conf</code>, and the strategy's table of values, which\n"
    "Hint, Review and the computer seats use, in <code>~/.cache/Dobrant/strategy-table.bin</code>\n"
    "(made in the background when a game starts, the first time in about two seconds).</p>\n"
    "<p>On the command line, <code>dobrant --help</code> lists the program's options and\n"
    "<code>dobrant-advisor</code> answers questions about the best play (see their manual pages).</p>"),
};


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
        window->setWindowTitle(QCoreApplication::translate("HelpWindow", "How to play"));
        auto *text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("HelpText"));
        text->setAccessibleName(QCoreApplication::translate("HelpWindow", "How to play"));
        text->setOpenLinks(false);
        // The desktop's own sans-serif: it has a bold face wherever the game's font has none.
        text->document()->setDefaultStyleSheet(QStringLiteral("body { font-family: sans-serif; font-size: 10pt; }"));
        QString html;
        for (const char *section : HelpSections)
            html += QCoreApplication::translate("HelpWindow", section) + QLatin1Char('\n');
        text->setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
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
