// The main window at start-up, game creation and the New Game button.
#include "GameFixture.h"
#include "NetTestSupport.h"

#include "app/ComputerSeat.h"
#include "app/PromptLine.h"
#include "platform/ImageView.h"
#include "players/ComputerSeatOptions.h"
#include "app/HiddenPictureWindow.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "platform/RadioGroup.h"
#include "players/StartScreen.h"
#include <QRadioButton>
#include "net/NetworkPanel.h"
#include "net/PlayInfo.h"

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startState()
    {
        // At start the set-up covers the window and the game controls wait in their places.
        GameFixture fx;
        MainWindow &f = *fx.form;
        QVERIFY(f.windowTitle().startsWith(QStringLiteral("  DOBRANT") + QString(40, ' ')));
        QVERIFY(f.windowTitle().size() > 9 + 40);
        QCOMPARE(f.minimumSize(), QSize(645, 670));
        QCOMPARE(f.size(), QSize(645, 670));
        QVERIFY(!f.undoButton->isEnabled());
        QVERIFY(!f.muteCheck->isChecked());
        QVERIFY(!f.shakeTimer->isActive());
        QVERIFY(!f.hiddenWindowTimer->isActive());
        QCOMPARE(f.shakeTimer->interval(), 1000);
        QCOMPARE(f.hiddenWindowTimer->interval(), 3000);
        QCOMPARE(f.throwMeter->maximum(), 301);
        QCOMPARE(f.throwMeter->value(), 0);
        QCOMPARE(f.newGameChoice->itemIndex(), -1);
        QVERIFY(f.setupPanel->isVisible());
        QCOMPARE(f.setupPanel->geometry(), QRect(0, 0, 645, 670 - 19));
        QCOMPARE(f.statusBar->geometry(), QRect(0, 651, 645, 19));
        for (ImageView *die : f.diceViews)
            QVERIFY(die->image().isNull());
        QVERIFY(!f.setupPanel->networkPanel->session()->networkGame());
        QCOMPARE(f.setupPanel->networkPanel->session()->myId(), 0);
        QVERIFY(!f.markView->image().isNull()); // the mark picture is loaded

        const QList<QPair<QWidget *, QRect>> places = {
            {f.undoButton, QRect(16, 503, 97, 25)},       {f.muteCheck, QRect(16, 534, 97, 17)},
            {f.throwButton, QRect(16, 430, 97, 67)},    {f.newGamePanel, QRect(208, 542, 122, 60)},
            {f.newGameChoice, QRect(8, 0, 104, 57)},      {f.markView, QRect(518, 24, 64, 65)},
            {f.throwMeter, QRect(35, 407, 61, 17)},   {f.diceViews[0], QRect(35, 24, 60, 65)},
            {f.diceViews[4], QRect(35, 308, 62, 65)},     {f.newGameButton, QRect(127, 560, 75, 25)},
            {f.closeButton, QRect(518, 560, 75, 25)},       {f.backgroundView, QRect(0, 0, 1282, 780)},
            {f.topStrip, QRect(3, 3, 1276, 13)},
        };
        for (const auto &[widget, rect] : places)
            QCOMPARE(widget->geometry(), rect);
    }

    void setUpBuiltOnStart()
    {
        // Start-up builds only the start screen; Start brings the whole set-up,
        // in its places, behind nothing, and the rename view waits for a rename.
        GameFixture fx;
        MainWindow &f = *fx.form;
        SetupPanel *setUp = f.setupPanel;
        QVERIFY(!setUp->Built());
        QVERIFY(!setUp->startScreen->Built());
        QVERIFY(f.computerSeat->Options.get()); // a set-up control in use builds the set-up
        QVERIFY(setUp->Built());

        GameFixture second;
        setUp = second.form->setupPanel;
        QTest::mouseClick(setUp->startScreen->startButton, Qt::LeftButton);
        QVERIFY(setUp->Built());
        QVERIFY(!setUp->startScreen->isVisible());
        QVERIFY(!setUp->startScreen->Built());
        const QList<QPair<QWidget *, QRect>> places = {
            {setUp->playOptionsBox, QRect(3, 34, 185, 200)}, {setUp->playersBox, QRect(216, 34, 173, 96)},
            {setUp->namesBox, QRect(216, 136, 173, 90)}, {setUp->humansEdit, QRect(304, 65, 60, 21)},
            {setUp->computersEdit, QRect(304, 92, 60, 21)}, {setUp->createButton, QRect(278, 232, 52, 25)},
        };
        for (const auto &[widget, rect] : places) {
            QCOMPARE(widget->geometry(), rect);
            QVERIFY(widget->isVisible());
        }
        QVERIFY(second.form->computerSeat->Options->isVisible());
        QVERIFY(!setUp->roleChoice->isVisible());
        QVERIFY(!setUp->networkPanel->isVisible());
        // What the set-up shows is what the pointer reaches: nothing lies over the counts.
        QCOMPARE(setUp->childAt(setUp->humansEdit->geometry().center()), static_cast<QWidget *>(setUp->humansEdit));

        QTest::keyClicks(setUp->humansEdit, "2");
        QTest::mouseClick(setUp->humanNamesTable->viewport(), Qt::LeftButton, {}, QPoint(20, 28));
        QVERIFY(setUp->startScreen->Built());
        QVERIFY(setUp->startScreen->newNameEdit->isVisible());
        QCOMPARE(setUp->startScreen->newNameEdit->text(), DefaultNames[0]);
    }

    void missingMarkPicture()
    {
        // Without the mark picture the window still opens, after a message naming the file.
        QTemporaryDir empty;
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(empty.path());
        SetPictureFallbackFolder(empty.path());
        MessageRecorder messages;
        {
            MainWindow f;
            f.show();
            QTRY_COMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts[0].contains(QStringLiteral("images/question.bmp")));
            QVERIFY(f.isVisible());
            QVERIFY(f.markView->image().isNull());
        }
        SetPictureFallbackFolder(QString());
        QDir::setCurrent(oldDir);
    }

    void leftoversOfAKilledRunAreCleared()
    {
        // A run killed between the two steps of a write leaves temporary files
        // beside ours; the next start clears those over a minute old and keeps
        // fresh ones (another game may be writing) and the set-aside list.
        QTemporaryDir data, cache;
        const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        QDir().mkpath(data.filePath("Dobrant"));
        QDir().mkpath(cache.filePath("Dobrant"));
        auto make = [](const QString &path, bool old) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.flush(); // before the time is set, or the write would make it now
            if (old)
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        };
        const QStringList gone{data.filePath("Dobrant/best-results.txt.AbC123"),
                               data.filePath("Dobrant/best-results.lock.rmlock"),
                               cache.filePath("Dobrant/strategy-table.bin.Zz9Yy8")};
        const QStringList kept{data.filePath("Dobrant/best-results.txt.NeW123"),
                               data.filePath("Dobrant/best-results.txt.unreadable-20260101-000000")};
        for (const QString &path : gone)
            make(path, true);
        make(kept[0], false);
        make(kept[1], true);
        {
            MessageRecorder messages;
            MainWindow f;
            f.show();
            for (const QString &path : gone)
                QTRY_VERIFY2(!QFile::exists(path), qPrintable(path));
        }
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        for (const auto &[name, value] : {std::pair{"XDG_DATA_HOME", oldData}, std::pair{"XDG_CACHE_HOME", oldCache}})
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    void createSizes_data()
    {
        QTest::addColumn<QString>("humans");
        QTest::addColumn<QString>("computers");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("closeLeft");
        QTest::newRow("1 seat") << "1" << "0" << 3 << 232 << QSize(645, 670) << 284;
        QTest::newRow("3 seats") << "2" << "1" << 5 << 383 << QSize(645, 670) << 435;
        QTest::newRow("5 seats") << "3" << "2" << 7 << 535 << QSize(765, 680) << 587;
        QTest::newRow("15 seats") << "10" << "5" << 17 << 1295 << QSize(1515, 780) << 1347;
    }

    void createSizes()
    {
        // Create builds a sheet for the seats and sizes the window and the Close button to it.
        QFETCH(QString, humans);
        QFETCH(QString, computers);
        QFETCH(int, columns);
        QFETCH(int, gridWidth);
        QFETCH(QSize, window);
        QFETCH(int, closeLeft);
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create(humans, computers);
        QCOMPARE(fx.messages.texts, QStringList());
        QCOMPARE(theGame().seatCount(), columns - 2);
        QCOMPARE(f.sheetModel->columns(), columns);
        QCOMPARE(f.sheetModel->rows(), 20);
        QCOMPARE(f.sheetView->geometry(), QRect(127, 24, gridWidth, 504));
        QCOMPARE(f.size(), window);
        QCOMPARE(f.closeButton->x(), closeLeft);
        QVERIFY(!f.setupPanel->isVisible());
        QVERIFY(f.sheetView->isVisible());
        QVERIFY(f.throwButton->isEnabled() && f.throwButton->isVisible());
        QVERIFY(!f.undoButton->isEnabled());
        // Every cell of the grid is on screen: no scrolling hides a seat or a row.
        const QRect last = f.sheetView->visualRect(f.sheetModel->index(19, columns - 1));
        QVERIFY(f.sheetView->viewport()->rect().contains(last));
    }

    void createFillsSheet()
    {
        // The sheet gets its labels, the centred names in seat order, and blanks in every seat cell.
        GameFixture fx;
        fx.create("2", "1");
        SetupPanel *set = fx.form->setupPanel;
        QCOMPARE(fx.cell(1, 1), QString("    Only one!"));
        QCOMPARE(fx.cell(0, 13), QString(" Small Straigth"));
        QCOMPARE(fx.cell(1, 19), QString("       Total"));
        QCOMPARE(fx.cell(0, 0), QString());
        QCOMPARE(fx.cell(2, 0), CentreText(set->humanNames.value(0)));
        QCOMPARE(fx.cell(3, 0), CentreText(set->humanNames.value(1)));
        QCOMPARE(fx.cell(4, 0), CentreText(set->computerNames.value(0)));
        for (int col = 2; col < 5; ++col)
            for (int row = 1; row < 20; ++row)
                QCOMPARE(fx.cell(col, row), EmptyCell);
        for (int die = 0; die < 5; ++die) {
            QVERIFY(!fx.form->diceViews[die]->isVisible());
            QCOMPARE(theGame().die(die), 0);
        }
    }

    void refusedCountsChangeNothing_data()
    {
        QTest::addColumn<QString>("humans");
        QTest::addColumn<QString>("computers");
        QTest::addColumn<QString>("message");
        QTest::newRow("16 seats") << "12" << "4" << "Maximal number of players is 15!";
        QTest::newRow("letters") << "abc" << "1" << "Please enter valid number of players!";
        QTest::newRow("empty") << "" << "1" << "Please enter valid number of players!";
        QTest::newRow("negative") << "20" << "-5" << "Please enter valid number of players!";
        QTest::newRow("huge") << "99999999999" << "0" << "Please enter valid number of players!";
        QTest::newRow("no seats") << "0" << "0" << "";
    }

    void refusedCountsChangeNothing()
    {
        // A refused Create leaves the running game, its counters and the window exactly as they were.
        QFETCH(QString, humans);
        QFETCH(QString, computers);
        QFETCH(QString, message);
        GameFixture fx;
        fx.create("2", "0");
        fx.throwDice();
        fx.setDice({1, 1, 1, 2, 2});
        fx.press(2, 1);
        QCOMPARE(fx.cell(2, 1), CentreText("3"));
        const QSize size = fx.form->size();
        const int entries = theGame().entriesMade();
        fx.messages.take();

        fx.form->setupPanel->show(); // back at the set-up, as New Game with new players leaves it
        fx.form->setupPanel->humansEdit->setText(humans);
        fx.form->setupPanel->computersEdit->setText(computers);
        fx.messages.take(); // the count handlers may have their own say
        QTest::mouseClick(fx.form->setupPanel->createButton, Qt::LeftButton);
        QCOMPARE(fx.messages.take(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(theGame().seatCount(), 2);
        QCOMPARE(theGame().currentSeat(), 1);
        QCOMPARE(theGame().entriesMade(), entries);
        QVERIFY(theGame().isFilled(0, 1));
        QCOMPARE(fx.cell(2, 1), CentreText("3"));
        QCOMPARE(fx.form->size(), size);
        QVERIFY(fx.form->setupPanel->isVisible());
    }

    void newGameSamePlayers()
    {
        // "Same players" erases every score, gives the turn to seat 0 and resets throws and meter.
        GameFixture fx;
        fx.create("2", "0");
        fx.throwDice();
        fx.setDice({6, 6, 6, 6, 6});
        fx.press(2, 15);
        fx.throwDice();
        fx.throwDice();
        QCOMPARE(fx.form->throwCount, 2);
        fx.form->newGameChoice->setItemIndex(0);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QCOMPARE(theGame().currentSeat(), 0);
        QCOMPARE(theGame().entriesMade(), 0);
        QCOMPARE(fx.form->throwCount, 0);
        QCOMPARE(fx.form->Meter(), 0);
        QCOMPARE(fx.cell(2, 15), EmptyCell);
        QCOMPARE(fx.cell(2, 19), EmptyCell);
        QVERIFY(!theGame().isFilled(0, 15));
        QVERIFY(!fx.form->diceViews[0]->isVisible());
    }

    void newGameNoChoiceResetsOnlyThrows()
    {
        // With neither item chosen, New Game gives the same seat its three throws back.
        GameFixture fx;
        fx.create("1", "1");
        fx.throwDice();
        fx.throwDice();
        fx.throwDice();
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QCOMPARE(fx.form->throwCount, 0);
        QCOMPARE(fx.form->Meter(), 0);
        QCOMPARE(theGame().currentSeat(), 0);
        fx.throwDice();
        QCOMPARE(fx.form->throwCount, 1);
        QCOMPARE(fx.messages.texts, QStringList());
    }

    void newGameNewPlayers()
    {
        // "New players" brings the set-up back with both counts at 0 and hides the game.
        GameFixture fx;
        fx.create("2", "1");
        fx.form->newGameChoice->setItemIndex(1);
        QTest::mouseClick(fx.form->newGameButton, Qt::LeftButton);
        QVERIFY(fx.form->setupPanel->isVisible());
        QVERIFY(!fx.form->sheetView->isVisible());
        QVERIFY(!fx.form->throwButton->isVisible());
        QVERIFY(!fx.form->throwMeter->isVisible());
        QCOMPARE(fx.form->setupPanel->humansEdit->text(), QString("0"));
        QCOMPARE(fx.form->setupPanel->computersEdit->text(), QString("0"));
    }

    void rollUpAndStatusBar()
    {
        // A right press on the top strip rolls a tall window back to its minimum and leaves a normal one alone.
        GameFixture fx;
        MainWindow &f = *fx.form;
        QTest::mousePress(f.topStrip, Qt::RightButton);
        QTest::mouseRelease(f.topStrip, Qt::RightButton);
        QCOMPARE(f.size(), QSize(645, 670));
        f.resize(645, 760);
        f.onTitleBarRightPressed(2);
        QCOMPARE(f.height(), 670);
        QCOMPARE(f.unrolledHeight, 760);
        f.onTitleBarRightPressed(5); // not the title bar
        QCOMPARE(f.height(), 670);

        // The status bar goes when the pointer leaves the window.
        QVERIFY(f.statusBar->isVisible());
        f.onPointerLeft();
        QVERIFY(!f.statusBar->isVisible());
    }

    void hiddenPictureWindow()
    {
        // The picture window shows the GIF of the settings on its button, and reports a missing one.
        QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
        QTemporaryDir dir;
        Settings::SetSettingsFile(dir.filePath("Dobrant.conf"));
        MessageRecorder messages;
        {
            HiddenPictureWindow window;
            QCOMPARE(window.size(), QSize(393, 371));
            QCOMPARE(window.pictureLabel->geometry(), QRect(24, 128, 313, 105));
            QTest::mouseClick(window.showButton, Qt::LeftButton); // the default: our GIF beside the program
            QVERIFY(!window.pictureLabel->pixmap().isNull());
            QVERIFY(messages.texts.isEmpty());
        }
        {
            QSettings(dir.filePath("Dobrant.conf"), QSettings::IniFormat)
                .setValue("HiddenPicturePath", dir.filePath("missing.gif"));
            HiddenPictureWindow window;
            QTest::mouseClick(window.showButton, Qt::LeftButton);
            QVERIFY(window.pictureLabel->pixmap().isNull());
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY(messages.texts[0].contains("missing.gif"));
        }
        Settings::SetSettingsFile(QString());
    }

    void createClearsLeftoverTurnState()
    {
        // An Undo at the end of one game does not stop the next game from ending.
        GameFixture fx;
        fx.create("1", "0");
        fx.throwDice();
        fx.press(2, 16);
        QTest::mouseClick(fx.form->undoButton, Qt::LeftButton);
        QCOMPARE(fx.form->entryUndone, 1);
        fx.create("1", "0");
        QCOMPARE(fx.form->entryUndone, 0);
        QVERIFY(!theGame().undoPending());
        QCOMPARE(theGame().reminderCount(), 0);
        for (int row : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16}) {
            fx.throwDice();
            fx.press(2, row);
        }
        QCOMPARE(theGame().entriesMade(), 13);
        QVERIFY(fx.messages.texts.contains("The Game Is Over!"));
    }

    void clientGameFromTheServersCounts()
    {
        // On a client each count answer creates the game afresh with a clean first turn, and a refused answer leaves the running game's seats in charge of turns and Undo.
        GameFixture fx;
        MainWindow &f = *fx.form;
        f.muteCheck->setChecked(true);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QTest::mouseClick(f.setupPanel->startScreen->startButton, Qt::LeftButton);
        QTest::mouseClick(f.setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(f.setupPanel->roleChoice->item(1), Qt::LeftButton);
        f.setupPanel->networkPanel->addressEdit->setText("127.0.0.1");
        f.setupPanel->networkPanel->portEdit->setText(QString::number(server.serverPort()));
        QTest::mouseClick(f.setupPanel->networkPanel->startButton, Qt::LeftButton);
        QVERIFY(WaitFor([&] { return server.hasPendingConnections(); }));
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        const auto answer = [&](const QString &humans, const QString &computers) {
            SendRecord(peer.get(), AskRecord());
            TPlayInfo request = TakeOne(peer.get());
            for (int skipped = 0; skipped < 20 && !request.TextIs(HowManyPlayersWord); ++skipped)
                request = TakeOne(peer.get()); // the dice of the throws so far
            QVERIFY(request.TextIs(HowManyPlayersWord));
            SetCountAnswer(request, humans, computers);
            SendRecord(peer.get(), request);
        };

        answer("2", "0");
        QVERIFY(WaitFor([&] { return f.sheetView && f.sheetView->isVisible(); }));
        QCOMPARE(theGame().seatCount(), 2);
        fx.throwDice();
        fx.throwDice();
        QCOMPARE(f.throwCount, 2);

        // The server's New Game: the same counts again.
        f.sheetView->hide();
        answer("2", "0");
        QVERIFY(WaitFor([&] { return f.sheetView->isVisible(); }));
        QCOMPARE(f.throwCount, 0);
        QCOMPARE(f.Meter(), 0);
        for (int die = 0; die < 5; ++die) {
            QCOMPARE(theGame().die(die), 0);
            QVERIFY(!f.diceViews[die]->isVisible());
        }
        for (int face = 0; face < 6; ++face)
            QCOMPARE(theGame().state().FaceCounts[face], 0);
        fx.press(2, 1); // "Only one!" before any throw: refused
        QCOMPARE(fx.cell(2, 1), EmptyCell);

        // Seat 0 and seat 1 enter; then an answer of 12 + 4 is refused.
        fx.throwDice();
        fx.press(2, 16);
        fx.throwDice();
        fx.press(3, 16);
        QCOMPARE(theGame().currentSeat(), 0);
        fx.messages.take();
        answer("12", "4");
        QVERIFY(WaitFor([&] { return fx.messages.texts.contains("Maximal number of players is 15!"); }));
        QCOMPARE(theGame().seatCount(), 2);
        fx.throwDice();
        fx.press(2, 15);
        QCOMPARE(theGame().currentSeat(), 1);
        fx.throwDice();
        fx.press(3, 15);
        QCOMPARE(theGame().currentSeat(), 0); // not a third column that does not exist
        QTest::mouseClick(f.undoButton, Qt::LeftButton);
        QCOMPARE(theGame().currentSeat(), 1);
        QCOMPARE(fx.cell(3, 15), EmptyCell);
        QTest::mouseClick(f.setupPanel->networkPanel->exitButton, Qt::LeftButton);
    }

    void networkPanelShowsWhole()
    {
        // The window widens for the network panel whenever the panel comes up, also back in the set-up after "New players".
        GameFixture fx;
        MainWindow &f = *fx.form;
        const int needed = f.setupPanel->networkPanel->geometry().right() + 4;
        QTest::mouseClick(f.setupPanel->startScreen->startButton, Qt::LeftButton);
        QTest::mouseClick(f.setupPanel->playModeChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(f.setupPanel->roleChoice->item(0), Qt::LeftButton);
        QVERIFY(f.width() >= needed);
        fx.create("1", "0");
        QCOMPARE(f.width(), 645);
        QTest::mouseClick(f.newGameChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(f.newGameButton, Qt::LeftButton);
        QVERIFY(f.setupPanel->networkPanel->isVisible());
        QVERIFY(f.width() >= needed);
    }

    void windowsStayOnScreen()
    {
        // A window that grows moves as little as needed to lie within the screen's available area, top-left first when larger; its size stays.
        GameFixture fx;
        MainWindow &f = *fx.form;
        const QRect area = f.screen()->availableGeometry();
        const auto fits = [&](QWidget *w) {
            const QRect frame = w->frameGeometry();
            const bool wide = frame.width() > area.width();
            const bool tall = frame.height() > area.height();
            return (wide ? frame.left() == area.left() : frame.left() >= area.left() && frame.right() <= area.right())
                && (tall ? frame.top() == area.top() : frame.top() >= area.top() && frame.bottom() <= area.bottom());
        };
        // Near the right edge, a one-seat game moves left just enough.
        f.move(area.right() - f.frameGeometry().width() - 10, area.top() + 2);
        const QPoint start = f.pos();
        fx.create("1", "0");
        QCOMPARE(f.size(), QSize(645, 670));
        QVERIFY(fits(&f));
        if (f.frameGeometry().height() <= area.height())
            QCOMPARE(f.pos(), start);
        fx.create("3", "2");
        QCOMPARE(f.size(), QSize(765, 680));
        QVERIFY2(fits(&f), qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(f.x()).arg(f.y()).arg(area.width()).arg(area.height())));
        if (f.frameGeometry().width() <= area.width())
            QCOMPARE(f.frameGeometry().right(), area.right());
        QTest::mouseClick(f.newGameChoice->item(1), Qt::LeftButton);
        QTest::mouseClick(f.newGameButton, Qt::LeftButton);
        fx.create("10", "5");
        QCOMPARE(f.size(), QSize(1515, 780));
        QVERIFY(fits(&f));
    }

    void largeWindowIsFeltAllOver()
    {
        // A window larger than the felt picture (maximized on a large screen) shows the felt over
        // its whole client area, with every control where it was; the usual size shows it as before.
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create("1", "0");
        QTRY_VERIFY(f.promptLine->label->isVisible());
        const QImage normal = f.grab().toImage();
        const QRgb windowGrey = f.palette().color(QPalette::Window).rgb();
        f.resize(1600, 1000);
        QCoreApplication::processEvents();
        QCOMPARE(f.backgroundView->geometry(), QRect(0, 0, 1600, 1000));
        QCOMPARE(f.undoButton->geometry(), QRect(16, 503, 97, 25));
        QCOMPARE(f.throwButton->geometry(), QRect(16, 430, 97, 67));
        QCOMPARE(f.sheetView->pos(), QPoint(127, 24));
        const QImage large = f.grab().toImage();
        for (const QPoint &p : {QPoint(1590, 500), QPoint(800, 950), QPoint(1590, 960), QPoint(1300, 790)})
            QVERIFY2(large.pixel(p) != windowGrey, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // At the usual size the felt is drawn unscaled, pixel for pixel as before.
        f.resize(645, 670);
        QCoreApplication::processEvents();
        QCOMPARE(f.grab().toImage(), normal);
    }

    void maximizedWindowUsesItsSpace()
    {
        // Maximized, the sheet takes the room (all of it in sight, no scrolling), the rows under
        // it stay at the bottom, the prompt line runs across and the sheet still takes clicks;
        // back at the usual size every control is where it was.
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create("2", "0");
        QTRY_VERIFY(f.promptLine->label->isVisible());
        QCOMPARE(f.sheetView->geometry(), QRect(127, 24, 307, 504));
        auto *help = f.findChild<QPushButton *>("HelpButton");
        const QList<QPair<QWidget *, QRect>> usual = {
            {f.sheetView, QRect(127, 24, 307, 504)}, {f.newGameButton, QRect(127, 560, 75, 25)},
            {f.closeButton, QRect(359, 560, 75, 25)},  {f.newGamePanel, QRect(208, 542, 122, 60)},
            {help, QRect(471, 608, 30, 25)},           {f.promptLine->label, QRect(16, 636, 613, 15)},
            {f.throwButton, QRect(16, 430, 97, 67)},  {f.muteCheck, QRect(16, 534, 97, 17)},
        };

        f.showMaximized();
        QTRY_VERIFY(f.width() > 1200 && f.height() > 800);
        QCoreApplication::processEvents();
        const int w = f.width();
        const int h = f.height();
        const QRect sheet = f.sheetView->geometry();
        QVERIFY2(sheet.height() > 504 + (h - 670) / 2 && sheet.width() > 307, qPrintable(QString("%1x%2").arg(sheet.width()).arg(sheet.height())));
        QVERIFY(sheet.bottom() < f.newGamePanel->y());
        // The whole sheet shows: its last cell lies inside the view.
        QVERIFY(f.sheetView->viewport()->rect().contains(f.sheetView->visualRect(f.sheetModel->index(19, 3))));
        QVERIFY(f.sheetView->font().pixelSize() > f.font().pixelSize());
        // Bottom rows as far from the bottom as at the usual size.
        QCOMPARE(h - f.newGameButton->geometry().bottom(), 670 - 584);
        QCOMPARE(h - help->geometry().bottom(), 670 - 632);
        QCOMPARE(f.closeButton->y(), f.newGameButton->y());
        QCOMPARE(f.closeButton->geometry().right(), sheet.right());
        QCOMPARE(f.promptLine->label->geometry(), QRect(16, h - 34, w - 32, 15));
        QCOMPARE(f.backgroundView->geometry(), QRect(0, 0, qMax(w, 1282), qMax(h, 780)));
        QCOMPARE(f.throwButton->geometry(), QRect(16, 430, 97, 67));

        // A cell of the larger sheet is pressed as before.
        fx.throwDice();
        fx.press(2, 16);
        QVERIFY(fx.cell(2, 16) != EmptyCell);
        QCOMPARE(theGame().currentSeat(), 1);

        f.showNormal();
        QTRY_COMPARE(f.size(), QSize(645, 670));
        QCoreApplication::processEvents();
        for (const auto &[widget, rect] : usual)
            QCOMPARE(widget->geometry(), rect);
        QCOMPARE(f.sheetView->font().pixelSize(), f.font().pixelSize());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
