// The start screen with its rename view and the player set-up frame.
#include "app/Fonts.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "rules/CellText.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {
// The tests compare this with the reported text word for word, so it has to change together with
// the message the set-up sends.
const QString TooMany = QStringLiteral("Maximal number of players is 15!");

// Returns an empty string for a cell that has no item. A row never filled and a row filled with
// empty text therefore look the same to the callers.
QString cellText(const QTableWidget *grid, int row)
{
    const QTableWidgetItem *item = grid->item(row, 0);
    return item ? item->text() : QString();
}

// The texts run from row 0, the header row, downwards. A grid for 3 seats gives 4 entries, and
// seat n stands at index n.
QStringList column(const QTableWidget *grid)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << cellText(grid, row);
    return texts;
}
} // namespace

// Drives the set-up through real widget events and reads the outcome from its public members. A
// test calls makeFrame(), changes a count or clicks, then compares grids, name lists, geometry and
// the collected messages. The lists hold one entry per seat from index 0, while the grids have a
// header in row 0, so grid row r belongs to list entry r - 1. QTest runs init() and cleanup()
// around each test function and data row, so no frame is carried over from one to the next.
class TestPlayers : public QObject {
    Q_OBJECT

private:
    // Filled by the handler set in initTestCase(), in the order the messages arrive. Tests check
    // the number of entries as well as their text.
    QStringList messages;
    std::unique_ptr<SetupPanel> frame;

    // The set-up as the main window holds it: shown, client area above the status bar.
    void makeFrame(bool pressStart = true)
    {
        // Assigning the new panel destroys one left from an earlier call, so pointers taken from
        // the old frame must not be used afterwards.
        frame = std::make_unique<SetupPanel>();
        // The start screen test relies on this size: its view is 639 x 611 at (3, 3), which is 645
        // and 617 less 3 pixels on either side.
        frame->resize(645, 617);
        frame->show();
        // The isVisible() checks need a shown top-level window, and the simulated clicks should
        // meet one that is already exposed.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Start hides the title view that covers the set-up. Tests of that view itself pass false.
        if (pressStart)
            QTest::mouseClick(frame->startScreen->startButton, Qt::LeftButton);
        // Comes last, so that anything reported while the frame was built or started does not
        // count in the test.
        messages.clear();
    }

    QTableWidget *grid(bool computers) const { return computers ? frame->computerNamesTable : frame->humanNamesTable; }
    QLineEdit *edit(bool computers) const { return computers ? frame->computersEdit : frame->humansEdit; }
    // This is a reference to the frame's own list, not a snapshot. A test that needs the state
    // before a change has to copy it into a QStringList first.
    QStringList &names(bool computers) const { return computers ? frame->computerNames : frame->humanNames; }

    // A mouse-down on a grid row as the pointer makes it; row -1 is below the last row.
    void pressRow(QTableWidget *g, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // visualRect() gives viewport coordinates, so the row must be scrolled into view before
        // the call. Row -1 needs a free strip under the last row: with 3 seats the grid is 78 high
        // and its 4 rows of 18 take 72.
        const QPoint pos = row >= 0 ? g->visualRect(g->model()->index(row, 0)).center()
                                    : QPoint(5, g->viewport()->height() - 2);
        // An item view gets its mouse events through the viewport, so the events go there and not
        // to the table widget.
        QTest::mousePress(g->viewport(), button, {}, pos);
        QTest::mouseRelease(g->viewport(), button, {}, pos);
    }

    // Checks that the controls for choosing seats are all enabled or all disabled together. A
    // failed check leaves this helper but not the calling test, which runs on and is still
    // reported as failed.
    void setSeatControlsExpected(bool enabled)
    {
        // The element type is spelled out because the members have different widget types, and a
        // bare braced list needs a single type for its elements.
        for (QWidget *w : std::initializer_list<QWidget *>{frame->playersBox, frame->humansEdit, frame->computersEdit,
                                                           frame->humanNamesTable, frame->computerNamesTable, frame->createButton})
            QVERIFY2(w->isEnabled() == enabled, qPrintable(w->metaObject()->className()));
    }

private slots:
    void initTestCase()
    {
        // The handler captures this object and stays set for the whole run, so it has to be taken
        // away before the object goes.
        SetMessageHandler([this](const QString &text) { messages << text; });
    }

    void cleanupTestCase() { SetMessageHandler(nullptr); }

    void init()
    {
        // Also covers the tests that never call makeFrame().
        messages.clear();
    }

    // Runs even when a failed check has ended the test early, so the window does not stay open
    // into the next one.
    void cleanup() { frame.reset(); }

    void startScreenTitleAndStart()
    {
        // The title view covers the set-up at first; Start uncovers it once and for all.
        makeFrame(false);
        StartScreen *f = frame->startScreen;
        QCOMPARE(f->geometry(), QRect(3, 3, 639, 611));
        QCOMPARE(f->started, 0);
        QCOMPARE(f->titleLabel->text(), QString("DOBRAN"));
        // The label is wider than the screen and starts left of it, yet its centred text lands in
        // the middle: -73 + 781 / 2 is about 317, and half of the screen's 639 is about 319. The
        // Start button, 276 + 82 / 2, shares that axis, as do the rename label and its OK button.
        QCOMPARE(f->titleLabel->geometry(), QRect(-73, 94, 781, 130));
        QCOMPARE(f->titleLabel->alignment(), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(f->titleLabel->font().bold());
        QCOMPARE(f->creditsLabel->pos(), QPoint(-73, 268));
        QCOMPARE(f->creditsLabel->width(), 781);
        QVERIFY(!f->creditsLabel->text().isEmpty());
        QCOMPARE(f->startButton->geometry(), QRect(276, 390, 82, 23));
        QCOMPARE(f->renameLabel->geometry(), QRect(245, 255, 145, 33));
        QCOMPARE(f->renameLabel->font().pixelSize(), 16);
        QCOMPARE(f->newNameEdit->pos(), QPoint(265, 293));
        QCOMPARE(f->newNameEdit->text(), QString("New Name"));
        QCOMPARE(f->renameOkButton->geometry(), QRect(297, 319, 41, 25));
        // isVisible() also depends on the parents being shown, so this proves that the view as a
        // whole is up, not just that the three were never hidden.
        for (QWidget *w : std::initializer_list<QWidget *>{f->titleLabel, f->creditsLabel, f->startButton})
            QVERIFY(w->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{f->renameLabel, f->newNameEdit, f->renameOkButton})
            QVERIFY(!w->isVisible());

        // Asked for the rename view before Start, the frame keeps its title view.
        f->ShowRenameView();
        QVERIFY(f->isVisible());
        QVERIFY(f->startButton->isVisible());
        QVERIFY(!f->newNameEdit->isVisible());

        QTest::mouseClick(f->startButton, Qt::LeftButton);
        QCOMPARE(f->started, 1);
        QVERIFY(!f->isVisible());
        QVERIFY(frame->createButton->isVisible());
    }

    void startScreenOwnOkButton()
    {
        // Outside the set-up the OK button does what Start does.
        StartScreen f;
        f.show();
        f.ShowRenameView();
        QVERIFY(f.startButton->isVisible());
        // ShowRenameView() had no effect before Start, so the button is still hidden and has to be
        // shown by hand before it can be clicked.
        f.renameOkButton->show();
        QTest::mouseClick(f.renameOkButton, Qt::LeftButton);
        QCOMPARE(f.started, 1);
        QVERIFY(!f.isVisible());
    }

    void setUpAtStart()
    {
        // Every control of the set-up is in its place with its start state.
        makeFrame();
        // Each geometry is relative to the widget's own parent. These are the values before any
        // count is typed; the grids, the names box and the Create button move or change size with
        // the first change.
        const struct {
            QWidget *w;
            QRect r;
        } places[] = {
            {frame->playOptionsBox, QRect(3, 34, 185, 200)},  {frame->playModeChoice, QRect(0, 34, 185, 105)},
            {frame->playersBox, QRect(216, 34, 173, 96)}, {frame->namesBox, QRect(216, 136, 173, 90)},
            {frame->humansEdit, QRect(304, 65, 60, 21)},     {frame->computersEdit, QRect(304, 92, 60, 21)},
            {frame->humanNamesTable, QRect(232, 169, 66, 41)}, {frame->computerNamesTable, QRect(304, 169, 65, 41)},
            {frame->createButton, QRect(278, 232, 52, 25)}, {frame->roleChoice, QRect(418, 17, 157, 68)},
            {frame->networkPanel, QRect(418, 91, 385, 350)},
        };
        for (const auto &p : places)
            QCOMPARE(p.w->geometry(), p.r);
        QCOMPARE(frame->humansLabel->pos(), QPoint(16, 34));
        QCOMPARE(frame->computersLabel->pos(), QPoint(16, 61));
        QCOMPARE(frame->humansLabel->text(), QString("Humans"));
        QCOMPARE(frame->computersLabel->text(), QString("Computers"));
        QCOMPARE(frame->computersLabel->font().pixelSize(), 11);
        for (QGroupBox *box : {frame->playersBox.get(), frame->namesBox.get(), frame->playOptionsBox.get()})
            QCOMPARE(box->font().pixelSize(), 16);
        QCOMPARE(frame->roleChoice->font().pixelSize(), 11);
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(128, 128, 128));

        QCOMPARE(frame->playModeChoice->title(), QString("playMode"));
        QCOMPARE(frame->playModeChoice->itemIndex(), 0);
        QCOMPARE(frame->playModeChoice->item(2)->text(), QString("Internet Play"));
        QCOMPARE(frame->roleChoice->title(), QString("Modus"));
        // An index of -1 means that no role is chosen yet. The session below nevertheless starts
        // in the server role.
        QCOMPARE(frame->roleChoice->itemIndex(), -1);
        QVERIFY(!frame->roleChoice->isVisible());
        QVERIFY(!frame->roleChoice->isEnabled());
        QVERIFY(!frame->networkPanel->isVisible());
        QCOMPARE(frame->humansEdit->text(), QString("0"));
        QCOMPARE(frame->computersEdit->text(), QString("0"));
        setSeatControlsExpected(true);
        for (QTableWidget *g : {frame->humanNamesTable.get(), frame->computerNamesTable.get()}) {
            // Two blank rows belong to the start state alone. Typing a count of 0 leaves a single
            // row, the header, as countSizes() shows.
            QCOMPARE(g->rowCount(), 2);
            QCOMPARE(g->columnCount(), 1);
            QCOMPARE(column(g), QStringList({QString(), QString()}));
            QVERIFY(!g->horizontalHeader()->isVisible());
            QVERIFY(!g->verticalHeader()->isVisible());
            QVERIFY(!g->showGrid());
            QCOMPARE(g->rowHeight(0), 18);
            QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
        QCOMPARE(frame->humanNamesTable->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The computers grid may scroll once its rows outgrow it; the humans grid never shows a
        // bar at the start.
        QCOMPARE(frame->computerNamesTable->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(frame->networkPanel->session()->serverRole());
        QCOMPARE(frame->renamingComputer, 0);
    }

    void defaultNameTable()
    {
        // Fifteen distinct short first names, one per possible human seat.
        QCOMPARE(DefaultNames.size(), 15);
        // A set drops duplicates, so it keeps the size of 15 only if no two names are equal.
        QCOMPARE(QSet<QString>(DefaultNames.begin(), DefaultNames.end()).size(), 15);
        for (const QString &name : DefaultNames) {
            QVERIFY(!name.isEmpty() && name.size() <= 6);
            for (QChar ch : name)
                QVERIFY(ch.isLetter());
        }
    }

    void typingRunsHandlerPerKeystroke()
    {
        // Typing "12" builds the grid for 1 human first, then for 12.
        makeFrame();
        // Emptied before the connection is made, so that this change is not recorded in rowsSeen.
        frame->humansEdit->clear();
        QList<int> rowsSeen;
        // Qt calls slots in the order they were connected. The panel made its own connection
        // earlier, so this lambda sees the grid already rebuilt: 1 + 1 rows after "1" and 12 + 1
        // after "12".
        connect(frame->humansEdit, &QLineEdit::textChanged, this,
                [&] { rowsSeen << frame->humanNamesTable->rowCount(); });
        QTest::keyClicks(frame->humansEdit, "12");
        QCOMPARE(rowsSeen, QList<int>({2, 13}));
        QCOMPARE(frame->humanNames.size(), 12);
        QVERIFY(messages.isEmpty());
    }

    // The row values must be streamed in the order of the columns, and the column names must match
    // the QFETCH calls in countSizes().
    void countSizes_data()
    {
        QTest::addColumn<bool>("computers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QSize>("gridSize");
        QTest::addColumn<int>("createTop");
        QTest::addColumn<int>("namesBoxHeight");
        // Both sides are held to the same sizes, so each case is added once for humans and once
        // for computers.
        for (bool computers : {false, true}) {
            const char *who = computers ? "computers" : "humans";
            auto row = [&](const char *name, const char *text, int seats, QSize size, int top, int box) {
                QTest::addRow("%s %s", who, name) << computers << QString(text) << seats << size << top << box;
            };
            // Up to 6 seats the Create button stands at 220 + 20 * n, for example 340 for 6. From
            // 7 seats on it stays at 420. The names box is 160 less than that value in every row:
            // 60 for 220, 260 for 420.
            row("0", "0", 0, QSize(65, 20), 220, 60);
            row("1", "1", 1, QSize(65, 40), 240, 80);
            row("2", "2", 2, QSize(65, 59), 260, 100);
            row("6", "6", 6, QSize(65, 135), 340, 180);
            row("7", "7", 7, QSize(65, 154), 420, 260);
            row("9", "9", 9, QSize(65, 192), 420, 260);
            // From 10 seats the grid stops growing and becomes 10 pixels wider. Its 220 pixels
            // hold the 11 rows for 10 seats, which need 198, but not the 16 rows for 15 seats,
            // which need 288.
            row("10", "10", 10, QSize(75, 220), 420, 260);
            row("15", "15", 15, QSize(75, 220), 420, 260);
            row("blanks around", " 3 ", 3, QSize(65, 78), 280, 120);
            // Texts that are no count of seats count as none, without a word.
            row("letters", "abc", 0, QSize(65, 20), 220, 60);
            row("empty", "", 0, QSize(65, 20), 220, 60);
            row("negative", "-3", 0, QSize(65, 20), 220, 60);
            row("too big for an int", "99999999999", 0, QSize(65, 20), 220, 60);
            row("digits then letters", "4x", 0, QSize(65, 20), 220, 60);
        }
    }

    void countSizes()
    {
        // The grid, the Create button and the names box follow the count typed, the other count being 0.
        QFETCH(bool, computers);
        QFETCH(QString, text);
        QFETCH(int, seats);
        QFETCH(QSize, gridSize);
        QFETCH(int, createTop);
        QFETCH(int, namesBoxHeight);
        makeFrame();
        // QLineEdit signals textChanged only for a real change, and the edit starts with "0".
        // Without this step the "0" case would run no handler and find the two blank rows of the
        // start state.
        edit(computers)->setText(QStringLiteral("5")); // something to change from
        edit(computers)->setText(text);
        QTableWidget *g = grid(computers);
        QCOMPARE(g->rowCount(), seats + 1);
        QCOMPARE(g->size(), gridSize);
        // The grid grows downwards and to the right, so its top left corner must stay put for
        // every count.
        QCOMPARE(g->pos(), computers ? QPoint(304, 169) : QPoint(232, 169));
        QCOMPARE(names(computers).size(), seats);
        QCOMPARE(frame->createButton->geometry(), QRect(278, createTop, 52, 25));
        QCOMPARE(frame->namesBox->geometry(), QRect(216, 136, 173, namesBoxHeight));
        QVERIFY(messages.isEmpty());
        // Every row shown fits inside the grid.
        QVERIFY(g->rowCount() * 18 <= g->viewport()->height() || seats >= 10);
    }

    void createButtonFollowsLastChange_data()
    {
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("computers");
        QTest::addColumn<bool>("humansLast");
        QTest::addColumn<int>("createTop");
        QTest::addColumn<int>("namesBoxHeight");
        // In the first four rows the larger count decides, whichever side it is on: 220 + 20 * 3 =
        // 280 for 3 + 2, and 220 + 20 * 6 = 340 for 2 + 6.
        QTest::newRow("3+2 humans last") << 3 << 2 << true << 280 << 120;
        QTest::newRow("3+2 computers last") << 3 << 2 << false << 280 << 120;
        QTest::newRow("5+5") << 5 << 5 << true << 320 << 160;
        QTest::newRow("2+6 humans last") << 2 << 6 << true << 340 << 180;
        // With the larger count changed last, 12 seats are capped at 420, just as when the other
        // count is 0.
        QTest::newRow("12+2 humans last") << 12 << 2 << true << 420 << 260;
        // The smaller count leaves the box as tall as the larger one needs.
        QTest::newRow("12+2 computers last") << 12 << 2 << false << 460 << 300;
    }

    void createButtonFollowsLastChange()
    {
        // The handler that ran last places the Create button from both counts.
        QFETCH(int, humans);
        QFETCH(int, computers);
        QFETCH(bool, humansLast);
        QFETCH(int, createTop);
        QFETCH(int, namesBoxHeight);
        makeFrame();
        // The first setText() places the button too, for its count against 0. What is compared
        // below is the position left by the second.
        if (humansLast) {
            frame->computersEdit->setText(QString::number(computers));
            frame->humansEdit->setText(QString::number(humans));
        } else {
            frame->humansEdit->setText(QString::number(humans));
            frame->computersEdit->setText(QString::number(computers));
        }
        QCOMPARE(frame->createButton->y(), createTop);
        QCOMPARE(frame->namesBox->height(), namesBoxHeight);
        QCOMPARE(frame->humanNamesTable->rowCount(), humans + 1);
        QCOMPARE(frame->computerNamesTable->rowCount(), computers + 1);
        QVERIFY(messages.isEmpty());
    }

    void namesFilledWithDefaults_data()
    {
        // The column "centred" tells how the list keeps the names, not how the grid shows them.
        // Humans are kept centred in all three cases, computers with 1 and 10 seats but not with 4
        // or 9.
        QTest::addColumn<bool>("computers");
        QTest::addColumn<int>("seats");
        QTest::addColumn<bool>("centred");
        QTest::newRow("1 human") << false << 1 << true;
        QTest::newRow("4 humans") << false << 4 << true;
        QTest::newRow("12 humans") << false << 12 << true;
        QTest::newRow("1 computer") << true << 1 << true;
        QTest::newRow("4 computers") << true << 4 << false;
        QTest::newRow("9 computers") << true << 9 << false;
        QTest::newRow("10 computers") << true << 10 << true;
    }

    void namesFilledWithDefaults()
    {
        // The grid shows the plain default names under its header; the list keeps them centred or as shown.
        QFETCH(bool, computers);
        QFETCH(int, seats);
        QFETCH(bool, centred);
        makeFrame();
        edit(computers)->setText(QString::number(seats));
        // The header texts carry padding of their own and are compared with their blanks.
        QStringList shown{computers ? QStringLiteral(" Computers ") : QStringLiteral("   Humans  ")};
        QStringList kept;
        for (int i = 0; i < seats; ++i) {
            // Computers are numbered from 1 while DefaultNames is read from 0, so the second seat
            // is "Comp. 2" or DefaultNames[1].
            const QString name = computers ? QStringLiteral("Comp. %1").arg(i + 1) : DefaultNames[i];
            shown << name;
            kept << (centred ? CentreText(name) : name);
        }
        QCOMPARE(column(grid(computers)), shown);
        QCOMPARE(names(computers), kept);
    }

    void sumAboveFifteenRefused_data()
    {
        QTest::addColumn<bool>("computers");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<QString>("text");
        // How long the list is after the refusal: the typed count, but no more than 15. So 16
        // gives 15, while 10 humans beside 6 computers still give 10.
        QTest::addColumn<int>("entries");
        QTest::newRow("16 humans") << false << "0" << "16" << 15;
        QTest::newRow("10 humans with 6 computers") << false << "6" << "10" << 10;
        QTest::newRow("6 computers with 10 humans") << true << "10" << "6" << 6;
        // A plain sum would be 15 and pass. The refusal shows that the negative count is taken as
        // 0, which leaves 20.
        QTest::newRow("20 humans, -5 computers") << false << "-5" << "20" << 15;
        // Adding 1 to this value overflows an int, so the limit has to hold without relying on
        // such a sum.
        QTest::newRow("largest int of humans") << false << "1" << "2147483647" << 15;
        QTest::newRow("largest int of computers") << true << "1" << "2147483647" << 15;
    }

    void sumAboveFifteenRefused()
    {
        // A sum above 15 is refused with the message on every change; the grid keeps its rows.
        QFETCH(bool, computers);
        QFETCH(QString, otherText);
        QFETCH(QString, text);
        QFETCH(int, entries);
        makeFrame();
        // Two seats give the grid rows and names that the refusal must preserve. They fit beside
        // any of the other counts, the largest being 10 + 2 = 12.
        edit(computers)->setText(QStringLiteral("2"));
        edit(!computers)->setText(otherText);
        messages.clear();
        // These are copies, taken before the refused change, so that they do not follow the
        // frame's live lists.
        const QStringList gridBefore = column(grid(computers));
        const QStringList otherNames = names(!computers);
        const QStringList ownNames = names(computers);

        edit(computers)->setText(text);
        QCOMPARE(messages, QStringList{TooMany});
        QCOMPARE(column(grid(computers)), gridBefore);
        // The list follows the count only as far as a game can go.
        QCOMPARE(names(computers).size(), entries);
        QCOMPARE(names(!computers), otherNames);
        // Both lists hold the same two entries at the front; growing the count may add names but
        // must not rewrite these.
        QCOMPARE(names(computers).mid(0, 2), ownNames); // earlier entries stay

        // Each further change above 15 says it again.
        edit(computers)->setText(QStringLiteral("99"));
        QCOMPARE(messages, QStringList({TooMany, TooMany}));
    }

    void fifteenAcceptedSixteenRefused()
    {
        // 15 seats fill both grids; one more is refused, and a step back is accepted again.
        makeFrame();
        frame->humansEdit->setText("10");
        frame->computersEdit->setText("5");
        QVERIFY(messages.isEmpty());
        QCOMPARE(frame->computerNamesTable->rowCount(), 6);
        // 10 + 6 and 10 + 7 are both refused. The grid stays at the 6 rows of the last accepted
        // count, while the list follows to 7 names, so for now the two disagree.
        frame->computersEdit->setText("6");
        frame->computersEdit->setText("7");
        QCOMPARE(messages, QStringList({TooMany, TooMany}));
        QCOMPARE(frame->computerNamesTable->rowCount(), 6);
        QCOMPARE(frame->computerNames.size(), 7);
        // Back at 10 + 5 = 15 the count is accepted, and list and grid agree again without a
        // further message.
        frame->computersEdit->setText("5");
        QCOMPARE(messages.size(), 2);
        QCOMPARE(frame->computerNames.size(), 5);
        QCOMPARE(cellText(frame->computerNamesTable, 5), QString("Comp. 5"));
    }

    void unchangedTextRunsNothing()
    {
        // Setting a count to the text it already has changes nothing, not even a refused sum's message.
        makeFrame();
        // 16 + 0 is refused once. The second setText() brings the same text, so QLineEdit sends no
        // signal and the handler does not run.
        frame->humansEdit->setText("16");
        QCOMPARE(messages.size(), 1);
        frame->humansEdit->setText("16");
        QCOMPARE(messages.size(), 1);
    }

    void countsLeaveEachOthersNames()
    {
        // Renames survive a change of the other count, and are lost on a change of their own count.
        makeFrame();
        frame->humansEdit->setText("3");
        frame->computersEdit->setText("2");
        // Grid row 2 is the second human, "Boris", at list index 1.
        pressRow(frame->humanNamesTable, 2);
        frame->startScreen->newNameEdit->setText("Zed");
        QTest::mouseClick(frame->startScreen->renameOkButton, Qt::LeftButton);
        pressRow(frame->computerNamesTable, 1);
        frame->startScreen->newNameEdit->setText("Bot");
        QTest::mouseClick(frame->startScreen->renameOkButton, Qt::LeftButton);

        // Changing the computers rebuilds their names, so "Bot" is lost here, while "Zed" on the
        // other side must survive.
        frame->computersEdit->setText("4");
        // The renamed entry is stored as typed, between two default names that are still centred.
        QCOMPARE(frame->humanNames, QStringList({CentreText("Anna"), "Zed", CentreText("Clara")}));
        QCOMPARE(cellText(frame->humanNamesTable, 2), QString("Zed"));
        // Now the humans rebuild their own names, and index 1 falls back to the default.
        frame->humansEdit->setText("5");
        QCOMPARE(frame->humanNames.at(1), CentreText("Boris"));
        QCOMPARE(frame->computerNames, QStringList({"Comp. 1", "Comp. 2", "Comp. 3", "Comp. 4"}));

        // The same check the other way round: a renamed computer in row 3, list index 2, must
        // outlive a change of the humans.
        frame->computersEdit->setText("3");
        pressRow(frame->computerNamesTable, 3);
        frame->startScreen->newNameEdit->setText("Bot");
        QTest::mouseClick(frame->startScreen->renameOkButton, Qt::LeftButton);
        frame->humansEdit->setText("2");
        QCOMPARE(frame->computerNames.at(2), QString("Bot"));
        QCOMPARE(cellText(frame->computerNamesTable, 3), QString("Bot"));
        QVERIFY(messages.isEmpty());
    }

    void rename_data()
    {
        QTest::addColumn<bool>("computers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("typed");
        // False for presses that open the rename view but point at no name: the header row, and
        // the space under the last row.
        QTest::addColumn<bool>("applies");
        // The blanks are part of the expected result, as the typed text is neither trimmed nor
        // centred.
        QTest::newRow("human row 2") << false << 2 << int(Qt::LeftButton) << "  Zed " << true;
        QTest::newRow("human row 1, right button") << false << 1 << int(Qt::RightButton) << "Ola" << true;
        QTest::newRow("computer row 3, middle button") << true << 3 << int(Qt::MiddleButton) << "Robo" << true;
        // An empty name is accepted and replaces the old one; it does not cancel the rename.
        QTest::newRow("computer row 1, empty name") << true << 1 << int(Qt::LeftButton) << "" << true;
        QTest::newRow("human header") << false << 0 << int(Qt::LeftButton) << "Zed" << false;
        QTest::newRow("computer header") << true << 0 << int(Qt::LeftButton) << "Zed" << false;
        QTest::newRow("below the human rows") << false << -1 << int(Qt::LeftButton) << "Zed" << false;
        QTest::newRow("below the computer rows") << true << -1 << int(Qt::LeftButton) << "Zed" << false;
    }

    void rename()
    {
        // A mouse-down on a name row opens the rename view with that name; OK stores the typed text as it is.
        QFETCH(bool, computers);
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QString, typed);
        QFETCH(bool, applies);
        makeFrame();
        frame->humansEdit->setText("3");
        frame->computersEdit->setText("3");
        // A marker that tells whether the press filled the edit. On the header or below the rows
        // it must still read "Earlier".
        frame->startScreen->newNameEdit->setText("Earlier");
        const QStringList humanNames = frame->humanNames;
        const QStringList computerNames = frame->computerNames;
        const QStringList humanGrid = column(frame->humanNamesTable);
        const QStringList computerGrid = column(frame->computerNamesTable);

        pressRow(grid(computers), row, Qt::MouseButton(button));
        StartScreen *f = frame->startScreen;
        QVERIFY(f->isVisible());
        QVERIFY(f->newNameEdit->isVisible() && f->renameOkButton->isVisible() && f->renameLabel->isVisible());
        QVERIFY(!f->titleLabel->isVisible() && !f->creditsLabel->isVisible() && !f->startButton->isVisible());
        QCOMPARE(f->newNameEdit->text(), row >= 1 ? cellText(grid(computers), row) : QString("Earlier"));
        // Records which grid was pressed, so that OK knows which list to change. It is set even
        // for presses that hit no name.
        QCOMPARE(frame->renamingComputer, computers ? 1 : 0);

        f->newNameEdit->setText(typed);
        QTest::mouseClick(f->renameOkButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // Inside the set-up OK closes the rename view without counting as another Start, unlike in
        // a start screen that stands alone.
        QCOMPARE(f->started, 1);
        QCOMPARE(frame->renamingComputer, 0);

        QStringList expectedNames = computers ? computerNames : humanNames;
        QStringList expectedGrid = computers ? computerGrid : humanGrid;
        if (applies) {
            // List index and grid row differ by the header: row 2 changes entry 1. The lines run
            // only when applies is true, where row is at least 1, so the index cannot become
            // negative.
            expectedNames[row - 1] = typed;
            expectedGrid[row] = typed;
        }
        QCOMPARE(names(computers), expectedNames);
        QCOMPARE(column(grid(computers)), expectedGrid);
        // The other side must be untouched, in its list as well as in its grid.
        QCOMPARE(names(!computers), computers ? humanNames : computerNames);
        QCOMPARE(column(grid(!computers)), computers ? humanGrid : computerGrid);
    }

    void renameRowBeyondNames()
    {
        // After a refused count a grid may show more rows than there are names; OK on such a row changes nothing.
        makeFrame();
        // 10 computers are accepted and give 11 rows. 7 humans make 17 and are refused, then 9
        // computers make 16 and are refused too. The list has shrunk to 9 names, but the grid
        // still has its 11 rows.
        frame->computersEdit->setText("10");
        frame->humansEdit->setText("7");
        frame->computersEdit->setText("9");
        QCOMPARE(messages, QStringList({TooMany, TooMany}));
        QCOMPARE(frame->computerNamesTable->rowCount(), 11);
        QCOMPARE(frame->computerNames.size(), 9);
        const QStringList before = frame->computerNames;

        // pressRow() aims at where the row is drawn, so the last row is brought into view first.
        frame->computerNamesTable->scrollToBottom();
        pressRow(frame->computerNamesTable, 10);
        // The text comes from the grid, as the list has no entry at index 9 any more.
        QCOMPARE(frame->startScreen->newNameEdit->text(), QString("Comp. 10"));
        frame->startScreen->newNameEdit->setText("Zed");
        QTest::mouseClick(frame->startScreen->renameOkButton, Qt::LeftButton);
        QCOMPARE(frame->computerNames, before);
        QCOMPARE(cellText(frame->computerNamesTable, 10), QString("Comp. 10"));
        QCOMPARE(frame->renamingComputer, 0);
    }

    // The item numbers are the order of the buttons in the play mode group, counted from 0.
    void playMode_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("networkSetUp");
        QTest::newRow("Local Play") << 0 << false;
        QTest::newRow("LAN Play") << 1 << true;
        QTest::newRow("Internet Play") << 2 << true;
    }

    void playMode()
    {
        // LAN and Internet Play offer the roles and lock the seats until one is chosen; Local Play undoes that.
        QFETCH(int, item);
        QFETCH(bool, networkSetUp);
        makeFrame();
        // Start from a server set-up, so that every choice has something to change.
        QTest::mouseClick(frame->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(frame->roleChoice->item(0), Qt::LeftButton);
        QVERIFY(frame->networkPanel->isVisible());

        // An item takes a click anywhere on its row, right of its text too.
        QRadioButton *choice = frame->playModeChoice->item(item);
        // A plain radio button reacts only over its indicator and text, so a point 3 pixels from
        // the right edge tests the wider click area.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(choice->width() - 3, choice->height() / 2));
        QCOMPARE(frame->playModeChoice->itemIndex(), item);
        QCOMPARE(frame->roleChoice->isVisible(), networkSetUp);
        QCOMPARE(frame->roleChoice->isEnabled(), networkSetUp);
        // The server role had unlocked the seats. With item 1 the button clicked is already
        // checked, so the lock must come from the click itself and not from a change of the index.
        setSeatControlsExpected(!networkSetUp);
        // The panel and the role stay as they were; only Local Play hides the panel.
        QCOMPARE(frame->networkPanel->isVisible(), networkSetUp);
        QVERIFY(frame->networkPanel->session()->serverRole());
        // Leaving network play hides the role group but does not clear the choice made in it.
        QCOMPARE(frame->roleChoice->itemIndex(), 0);
    }

    void networkRole_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("clientMode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("seatsEnabled");
        QTest::newRow("Server") << 0 << 0 << "Create" << true;
        QTest::newRow("Client") << 1 << 1 << "Connect" << false;
        // Watching uses the client role of the session as well; among the values checked here, the
        // button caption is what tells it from Client.
        QTest::newRow("Watch") << 2 << 1 << "Watch" << false;
    }

    void networkRole()
    {
        // The role sets the session's role, shows the panel with its button caption and unlocks the seats only for a server.
        QFETCH(int, item);
        QFETCH(int, clientMode);
        QFETCH(QString, caption);
        QFETCH(bool, seatsEnabled);
        makeFrame();
        QTest::mouseClick(frame->playModeChoice->item(1), Qt::LeftButton);
        // Choosing a network mode locks the seats before any role is picked; the loss of the lock
        // below is then due to the role.
        setSeatControlsExpected(false);

        // Straight from LAN Play.
        QTest::mouseClick(frame->roleChoice->item(item), Qt::LeftButton);
        QCOMPARE(frame->networkPanel->session()->serverRole() ? 0 : 1, clientMode);
        QVERIFY(frame->networkPanel->isVisible());
        QCOMPARE(frame->networkPanel->startButton->text(), caption);
        // isHidden() looks at the widget's own state, whereas isVisible() would also depend on its
        // parents.
        QCOMPARE(frame->networkPanel->addressEdit->isHidden(), item == 0);
        setSeatControlsExpected(seatsEnabled);

        // After the server role, which hides the address: the address comes back.
        QTest::mouseClick(frame->roleChoice->item(0), Qt::LeftButton);
        QVERIFY(frame->networkPanel->addressEdit->isHidden());
        QTest::mouseClick(frame->roleChoice->item(item), Qt::LeftButton);
        QCOMPARE(frame->networkPanel->session()->serverRole() ? 0 : 1, clientMode);
        QCOMPARE(frame->networkPanel->startButton->text(), caption);
        QCOMPARE(frame->networkPanel->addressEdit->isHidden(), item == 0);
        if (item == 1)
            QVERIFY(!frame->networkPanel->nicknameEdit->isHidden());
        setSeatControlsExpected(seatsEnabled);
    }

    void badHumansLeaveComputersUnread_data()
    {
        QTest::addColumn<QString>("humans");
        // A value of 1 is the header alone, so the 3 typed was not counted. With a readable number
        // of humans the same 3 gives 4 rows and moves Create to 220 + 20 * 3 = 280.
        QTest::addColumn<int>("computerRows"); // rows of the computers grid after typing 3 there
        QTest::addColumn<int>("createTop");
        QTest::newRow("humans empty") << "" << 1 << 220;
        QTest::newRow("humans letters") << "x" << 1 << 220;
        QTest::newRow("humans 1") << "1" << 4 << 280;
    }

    void badHumansLeaveComputersUnread()
    {
        // Both count handlers read the humans first: a humans text that is no number leaves the computers at 0, so typing a computer count shows no rows and leaves Create where it was.
        QFETCH(QString, humans);
        QFETCH(int, computerRows);
        QFETCH(int, createTop);
        makeFrame();
        frame->humansEdit->setText(humans);
        // Emptying the edit first makes the single key "3" its whole text; typed after the initial
        // "0" it would become part of a longer one.
        frame->computersEdit->clear();
        QTest::keyClicks(frame->computersEdit, QStringLiteral("3"));
        QCOMPARE(frame->computersEdit->text(), QStringLiteral("3"));
        QCOMPARE(frame->computerNamesTable->rowCount(), computerRows);
        QCOMPARE(frame->createButton->y(), createTop);
        QCOMPARE(messages, QStringList());
    }

    void boldTextsAreBold()
    {
        // The start screen's title and the rename view's "Enter New Name" draw clearly heavier strokes than the same text at regular weight.
        InstallGameFont();
        makeFrame(false);
        // Dark pixels: the text is black on the gray of the start screen.
        const auto ink = [](QLabel *label) {
            const QImage shot = label->grab().toImage();
            qint64 dark = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    dark += qGray(shot.pixel(x, y)) < 64;
            return dark;
        };
        // A bare braced list needs one element type, so get() turns the second member into a plain
        // QLabel pointer like the first.
        for (QLabel *label : {frame->startScreen->titleLabel, frame->startScreen->renameLabel.get()}) {
            // The flag says only that bold was asked for, not that the font draws it heavier; the
            // pixel count settles that.
            QVERIFY(label->font().bold());
            QLabel regular(label->text());
            // Everything that affects the picture is copied from the label, so that weight is the
            // one difference between the two.
            QFont f = label->font();
            f.setBold(false);
            regular.setFont(f);
            regular.setAlignment(label->alignment());
            regular.setPalette(label->palette());
            regular.resize(label->size());
            const qint64 heavy = ink(label);
            const qint64 light = ink(&regular);
            // Bold must have more than 15 percent extra ink. For 1000 regular pixels the bound is
            // 1000 * 23 / 20 = 1150, so 1151 pass. Two blank pictures fail, since 0 is not greater
            // than 0.
            QVERIFY2(heavy > light * 23 / 20, qPrintable(QStringLiteral("%1: bold %2, regular %3").arg(label->text()).arg(heavy).arg(light)));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after
// the class because Q_OBJECT is used in a source file, and the generated code needs the full class
// definition.
QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
