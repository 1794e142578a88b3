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
    "<h3>Continue and the saved game</h3>\n"
    "<p>An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so\n"
    "Close, a crash or a power cut keep it. The title screen then shows <b>Continue</b> beside\n"
    "<b>Start</b>; it brings the game back as it was: sheet, dice and marks, throws, whose turn,\n"
    "Undo and the computer seats. <b>Start</b>, <b>New Game</b> and the end of the game drop it.</p>\n"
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
    "<h3>Internet Play</h3>\n"
    "<p>Friends on other networks play through a <b>relay broker</b> (an MQTT server), so nobody has to\n"
    "open a port. Set it once in <b>Settings</b> (the <i>Relay broker</i> field, such as\n"
    "<code>mqtts://relay.example.org:8883</code>, with the CA file, user and password when your broker\n"
    "asks for them; <i>Test relay</i> tries the log-in). Then choose <b>Internet Play</b>:</p>\n"
    "<ol>\n"
    "<li>The <b>Server</b> presses <b>Create</b>; the panel shows an <b>invite code</b> such as\n"
    "K7QM-2XPD-9RVA-H4TN. <b>Copy</b> puts it on the clipboard: send it to your friends.</li>\n"
    "<li>A <b>Client</b> (or <b>Watch</b>) types or pastes the code (small letters, blanks and dashes\n"
    "do not matter) and presses <b>Connect</b>.</li>\n"
    "<li>From then on everything is as in LAN Play. A dropped link to the broker is made again by\n"
    "itself for two minutes (&ldquo;Reconnecting to the relay&hellip;&rdquo;).</li>\n"
    "</ol>\n"
    "<p><b>What the broker sees.</b> Every record travels sealed with keys made from the code, which\n"
    "the broker never sees. Its operator sees the topics (random names), the size and time of each\n"
    "message and the network address of each player, never a nickname, chat line, die or the code.\n"
    "Anyone who holds the code can join, as anyone on a LAN can: to shut the door, close the server\n"
    "and press Create again for a new code.</p>\n"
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
    "<tr><td><b>Ctrl+,</b></td><td>Settings</td></tr>\n"
    "<tr><td><b>F1</b></td><td>this help</td></tr>\n"
    "<tr><td><b>Escape</b></td><td>close the results, upload, review, help, best-results or Settings window;\n"
    "cancel a rename</td></tr>\n"
    "</table>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Settings</h3>\n"
    "<p><b>Settings</b> (on the title screen, below the sheet, or Ctrl+,) holds every setting in\n"
    "four groups: <i>Internet Play</i>, <i>Score board</i>, <i>Game</i> (sound and volume, the computer\n"
    "seats' strength and pace, the language) and <i>Hidden picture</i>. Each field is checked as you\n"
    "leave it, with the reason beside it, and OK waits until every field is right. OK writes only\n"
    "what you changed. <i>Test relay</i> logs in to the broker; <i>Test score board</i> logs in by FTP\n"
    "and writes, renames and removes a tiny file in <code>/dobran/</code>. Both run in the background\n"
    "for at most 30 seconds; press the button again to cancel.</p>\n"
    "<p>Passwords go to the desktop's keyring when there is one (a password found in the settings file\n"
    "is moved there); without one they stay in the settings file, which is then made readable by you\n"
    "only, and the window says so. A password is never shown or logged.</p>\n"
    "<p>The settings live in <code>~/.config/Dobrant/Dobrant.conf</code>\n"
    "(<code>$XDG_CONFIG_HOME/Dobrant/Dobrant.conf</code>), one <code>Key=value</code> a line, which\n"
    "you may also write by hand: lines starting with <code>#</code> or <code>;</code> are comments and\n"
    "stay as they are.</p>\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"
    "<tr><th align=\"left\">Key</th><th align=\"left\">Meaning</th><th align=\"left\">When absent</th></tr>\n"
    "<tr><td>RelayBroker</td><td>the relay broker, mqtt:// or mqtts://host[:port]</td><td>no Internet Play</td></tr>\n"
    "<tr><td>RelayCaFile</td><td>a certificate to trust for the broker</td><td>the system's</td></tr>\n"
    "<tr><td>RelayUser, RelayPassword</td><td>the log-in at the broker</td><td>none</td></tr>\n"
    "<tr><td>ScoreBoardHost</td><td>the score board's server</td><td>no upload</td></tr>\n"
    "<tr><td>ScoreBoardFtpPort</td><td>its FTP port</td><td>21</td></tr>\n"
    "<tr><td>FtpUserName, FtpPassword</td><td>the FTP account for the upload</td><td>none</td></tr>\n"
    "<tr><td>FtpMode</td><td>passive or active</td><td>passive</td></tr>\n"
    "<tr><td>FtpTls</td><td>off, try or require</td><td>try</td></tr>\n"
    "<tr><td>FtpCaFile</td><td>a certificate to trust for the score board</td><td>the system's</td></tr>\n"
    "<tr><td>ScoreBoardPage</td><td>the page opened after an upload</td><td>on ScoreBoardHost</td></tr>\n"
    "<tr><td>PingHost</td><td>the host asked before an upload whether the Internet is there</td><td>www.google.com</td></tr>\n"
    "<tr><td>Sound, SoundVolume</td><td>on or off; 0 to 100</td><td>on, 100</td></tr>\n"
    "<tr><td>Language</td><td>empty for the desktop's, or a code such as de, pt_BR, zh_CN</td><td>the desktop's</td></tr>\n"
    "<tr><td>HiddenPicturePath</td><td>a picture for a little surprise</td><td>the game's own</td></tr>\n"
    "<tr><td>ComputersPlay, Strength, Pace</td><td>kept in ComputerSeats.conf beside it</td><td>0, Optimal, Normal</td></tr>\n"
    "</table>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Languages</h3>\n"
    "<p>The game speaks your desktop's language (<code>LANGUAGE</code>, <code>LC_ALL</code>,\n"
    "<code>LC_MESSAGES</code>, <code>LANG</code>). <i>Language</i> in Settings chooses another; it\n"
    "applies at the next start. What travels between computers and what is stored (the dice, nicknames,\n"
    "the score board's file, the saved game, the settings keys) is never translated.</p>\n"
    ""),
    QT_TRANSLATE_NOOP("HelpWindow",
    "<h3>Are the dice fair?</h3>\n"
    "<p><code>dobrant --dice-test</code> opens the dice test bed: it draws as many dice as you ask from\n"
    "the game's own generator, charts how often each face came against what fair dice would give, with\n"
    "the chi-square statistic and its p-value, and saves the values as CSV.\n"
    "<code>dobrant-advisor dice --draws N [--seed S] [--csv FILE]</code> does the same on the command\n"
    "line; it exits with 0 when done, 1 when the CSV file cannot be written and 2 on bad arguments.</p>\n"
    "<p>Your best results are kept in <code>~/.local/share/Dobrant/best-results.txt</code>\n"
    "(<code>$XDG_DATA_HOME/Dobrant/</code>), the computer seats' choice in\n"
    "<code>~/.config/Dobrant/ComputerSeats.conf</code>, and the strategy's table of values, which\n"
    "Hint, Review and the computer seats use, in <code>~/.cache/Dobrant/strategy-table.bin</code>\n"
    "(made in the background when a game starts, the first time in about two seconds).</p>\n"
    "<p>On the command line, <code>dobrant --help</code> lists the program's options and\n"
    "<code>dobrant-advisor</code> answers questions about the best play (see their manual pages).</p>"),
};


// Gives access to the one slot that remembers the help window between calls. It hands out a
// reference, so ShowHelp can both test the slot and fill it. QPointer watches the widget without
// owning it: it turns null by itself when the widget is destroyed, so the slot cannot be left
// pointing at a deleted window. A plain pointer here would need clearing by hand in each place
// that could delete the window.
QPointer<QWidget> &helpWindow()
{
    // Being local to the function, the slot is made on the first call and starts null. Its
    // destructor at program end deletes nothing, since a QPointer does not own its widget; the
    // window's deletion is arranged in ShowHelp instead.
    static QPointer<QWidget> window;
    return window;
}

} // namespace

// Shows the single help window, building it when there is none. The building block runs once in
// the window's life: it creates the widgets, joins the translated sections into one document and
// ties the window's life to the parent's. A later call skips all that and only brings the existing
// window forward, so its parent argument has no effect while the window lives. Like all widget
// code, it has to run on the GUI thread.
void ShowHelp(QWidget *parent)
{
    // This must stay a reference. The assignment of the new widget below then lands in the shared
    // slot; with a copy the slot would stay null, and each call would open one more help window.
    QPointer<QWidget> &window = helpWindow();
    // The slot is null in two cases: help was never asked for, or the window was deleted together
    // with an earlier parent. A window that was merely closed still exists, hidden, and is reused
    // with the reader's place in the text. Since the text is put together only in here, an
    // existing window also keeps the wording it was built with, even if another translation is
    // installed later.
    if (!window) {
        // A window of its own, so the game stays usable beside it.
        window = new QWidget(nullptr, Qt::Window);
        // Object names are identifiers for lookups and style sheets, not text for the player. They
        // stay outside translation so that they are the same in every language, unlike the title
        // and the accessible name below.
        window->setObjectName(QStringLiteral("HelpWindow"));
        // Closing therefore hides the window and keeps it for the next call. With the attribute
        // on, closing would delete it; the QPointer would turn null and the next call would build
        // it again, at its first size and scrolled back to the top.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Qt sets this attribute by default on top-level windows and ends the program when the
        // last window carrying it closes. This window has no Qt parent, so left as it was, an open
        // help window would keep the program running after the game's own window had closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // The first argument is the translation context and has to match the one in the
        // QT_TRANSLATE_NOOP entries above. ShowHelp is a free function with no class to supply a
        // context through tr(), so each lookup here names it.
        window->setWindowTitle(QCoreApplication::translate("HelpWindow", "How to play"));
        // As a child of the window, the browser is deleted with it and needs no pointer of its
        // own. A QTextBrowser is read-only and brings its own scroll bars, which is what lets the
        // text be longer than the window.
        auto *text = new QTextBrowser(window);
        text->setObjectName(QStringLiteral("HelpText"));
        // A screen reader announces this name when the text takes the focus. It is the same source
        // string in the same context as the window title, so one translation serves both.
        text->setAccessibleName(QCoreApplication::translate("HelpWindow", "How to play"));
        // By default a QTextBrowser follows a clicked link itself and loads the target in place of
        // the current document. The sections hold no links, but a translation may bring one; with
        // this off, a click on it only emits a signal, to which nothing here is connected, and the
        // help text stays.
        text->setOpenLinks(false);
        // The desktop's own sans-serif: it has a bold face wherever the game's font has none.
        text->document()->setDefaultStyleSheet(QStringLiteral("body { font-family: sans-serif; font-size: 10pt; }"));
        // Collects the whole document first, so that the browser parses it once. The style sheet
        // has to be set before the text goes in, because a document's default style sheet applies
        // only to HTML inserted after it.
        QString html;
        // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in this
        // loop, with the section's full English text as its key. Where no translation is found,
        // translate() returns that text, so a section whose English was edited shows in English
        // among translated ones until its translation is renewed. The sections appear in array
        // order, and each has to close the tags it opens, because they are simply joined. A new
        // array entry needs no change here.
        for (const char *section : HelpSections)
            html += QCoreApplication::translate("HelpWindow", section) + QLatin1Char('\n');
        // The body element put around the sections is what the style sheet's selector matches.
        text->setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
        // Constructed with the window as its parent, the layout installs itself there and is owned
        // by it. It keeps the browser as large as the window at every size; without it the browser
        // would stay at its initial small rectangle.
        auto *layout = new QVBoxLayout(window);
        // Without margins the text view and its scroll bar reach the window's edges.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
        // Only a starting size. As it is set while building, a size the player has chosen since is
        // still there when the window is shown again.
        window->resize(560, 620);
        CloseOnEscape(window);
        // Stands in for Qt ownership: the window has no parent widget, so its deletion has to be
        // requested when the given parent goes. After that the slot is null, and a call with
        // another parent builds a new window. With a null parent no such link is made, and the
        // window stays until the program ends.
        if (parent)
            QObject::connect(parent, &QObject::destroyed, window, &QObject::deleteLater);
    }
    // These steps serve the first and later calls alike. Showing comes first, because raising and
    // activating matter only for a visible window; on one already open, show() changes nothing.
    window->show();
    window->raise();
    // Raising changes only the stacking order; activating asks for the keyboard, so that the
    // scrolling keys and Escape go to the help. The desktop may decline the request.
    window->activateWindow();
}
