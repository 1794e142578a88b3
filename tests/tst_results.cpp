#include "GameFixture.h"
#include "platform/IcmpEcho.h"
#include "players/StartScreen.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "results/ResultsWindow.h"
#include "results/UploadWindow.h"
#include "rules/Game.h"
#include "rules/CellText.h"
#include "rules/Ranking.h"
#include "rules/Ranking.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A finished game of n seats on a sheet, ranked, with a stand-in main window
// whose Throw and Undo buttons the results window must leave disabled.
struct Finished {
    QList<int> totals;
    QStringList names;
    QWidget mainWindow;
    QPushButton *throwButton = new QPushButton(&mainWindow);
    QPushButton *undoButton = new QPushButton(&mainWindow);
    QStringList messages;

    explicit Finished(const QList<int> &totals)
    {
        SetMessageHandler([this](const QString &t) { messages << t; });
        const int n = int(totals.size());
        QStringList names;
        for (int s = 0; s < n; ++s)
            names << QStringLiteral("Seat %1").arg(s);
        this->totals = totals;
        this->names = names;
        mainWindow.show();
    }
    ~Finished()
    {
        SetMessageHandler(nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<ResultsWindow *>(w) || qobject_cast<UploadWindow *>(w))
                delete w;
    }
    MainWindowLink link()
    {
        return {&mainWindow, names, QVector<int>(totals.begin(), totals.end()), [this] {
                    throwButton->setEnabled(false);
                    undoButton->setEnabled(false);
                }};
    }
};

QList<UploadWindow *> uploadWindows()
{
    QList<UploadWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<UploadWindow *>(w))
            found << f;
    return found;
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheRanking();
    void dismissing_data();
    void dismissing();
    void fifteenSeatsFitTheWindow();
    void semicolonInANameStaysInItsField();
    void nameTypedWithASemicolon();
    void echoOfLoopbackPasses();
    void unresolvableHostFailsAtOnce();
    void passingCheckOpensAnUploadWindowEachTime();

private:
    void usePingHost(const QString &host);
    QTemporaryDir m_dir;
};

void TestResults::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestResults::cleanupTestCase()
{
    Settings::SetSettingsFile(QString());
}

void TestResults::usePingHost(const QString &host)
{
    const QString path = m_dir.filePath(QStringLiteral("Dobrant.conf"));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("PingHost"), host);
    }
    Settings::SetSettingsFile(path);
}

void TestResults::showsTheRanking()
{
    // Three seats give a 96-pixel grid of a header and three places, the buttons below it, the main window disabled.
    Finished game({120, 245, 199});
    ResultsWindow w(game.link());
    w.show();

    QVERIFY(!game.mainWindow.isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral(" DOBRAN"));
    QCOMPARE(w.size(), QSize(407, 286));
    QTableWidget *grid = w.resultsGrid;
    QCOMPARE(grid->geometry(), QRect(68, 54, 270, 96));
    QCOMPARE(grid->rowCount() + 1, 4);
    QCOMPARE(grid->horizontalHeader()->height(), 24);
    QCOMPARE(grid->rowHeight(0), 24);
    QCOMPARE(grid->columnWidth(0), 90);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Place"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Result"));
    const QStringList expected[] = {{"1: ", "Seat1", "245"}, {"2: ", "Seat2", "199"}, {"3: ", "Seat0", "120"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->item(r, c)->text(), expected[r][c]);
    QVERIFY(!grid->isEnabled());
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->currentColumn(), 0);
    QCOMPARE(w.okButton->geometry(), QRect(166, 170, 75, 25));
    QCOMPARE(w.uploadButton->geometry(), QRect(161, 200, 85, 25));
    QCOMPARE(w.uploadButton->text(), QStringLiteral("Upload Results"));

    // Doubling the window doubles the centres' coordinates: OK's centre moves from (203.5, 182.5) to (407, 365).
    w.resize(814, 572);
    QTRY_COMPARE(w.okButton->geometry(), QRect(369, 352, 75, 25));
}

void TestResults::dismissing_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("OK") << false;
    QTest::newRow("window closed") << true;
}

void TestResults::dismissing()
{
    // OK and closing hide the window and give the main window back with Throw and Undo still disabled.
    QFETCH(bool, byClose);
    Finished game({10, 20});
    QPointer<ResultsWindow> w = new ResultsWindow(game.link());
    w->show();
    QVERIFY(!game.mainWindow.isEnabled());
    if (byClose)
        w->close();
    else
        QTest::mouseClick(w->okButton, Qt::LeftButton);
    QVERIFY(w);
    QVERIFY(w->isHidden());
    QVERIFY(game.mainWindow.isEnabled());
    QVERIFY(!game.throwButton->isEnabled());
    QVERIFY(!game.undoButton->isEnabled());
    QVERIFY(game.messages.isEmpty());
}

void TestResults::fifteenSeatsFitTheWindow()
{
    // With fifteen places the window grows so that both buttons lie inside it, below the grid.
    QList<int> totals;
    for (int s = 0; s < 15; ++s)
        totals << 100 + s;
    Finished game(totals);
    ResultsWindow w(game.link());
    w.show();
    QCOMPARE(w.resultsGrid->height(), 16 * 24);
    QCOMPARE(w.resultsGrid->item(14, 1)->text(), QStringLiteral("Seat0"));
    const QRect client = w.rect();
    for (QWidget *button : {static_cast<QWidget *>(w.okButton), static_cast<QWidget *>(w.uploadButton)}) {
        const QRect inWindow(button->mapTo(&w, QPoint(0, 0)), button->size());
        QVERIFY2(client.contains(inWindow), qPrintable(QStringLiteral("button at %1").arg(inWindow.y())));
        QVERIFY(inWindow.top() > w.resultsGrid->mapTo(&w, QPoint(0, 0)).y() + 16 * 24);
    }
}

void TestResults::semicolonInANameStaysInItsField()
{
    // A seat named "Jo;Jo" is listed as the one name "Jo,Jo", and its total stays in the Result column.
    Finished game({5, 9});
    game.names[0] = QStringLiteral("Jo;Jo");
    ResultsWindow w(game.link());
    QCOMPARE(w.resultsGrid->item(1, 0)->text(), QStringLiteral("2: "));
    QCOMPARE(w.resultsGrid->item(1, 1)->text(), QStringLiteral("Jo,Jo"));
    QCOMPARE(w.resultsGrid->item(1, 2)->text(), QStringLiteral("5"));
}

void TestResults::nameTypedWithASemicolon()
{
    // A seat renamed "Jo;Jo" by typing, played to the end, is listed as "Jo,Jo" with its total in the Result column,
    // and the upload window lists it the same way.
    GameFixture fx;
    fx.form->muteCheck->setChecked(true);
    SetupPanel *setup = fx.form->setupPanel;
    QTest::mouseClick(setup->startScreen->startButton, Qt::LeftButton); // past the title
    setup->humansEdit->setText(QStringLiteral("1"));
    setup->computersEdit->setText(QStringLiteral("0"));
    QTableWidget *names = setup->humanNamesTable;
    const QPoint row1 = names->visualRect(names->model()->index(1, 0)).center();
    QTest::mousePress(names->viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, row1);
    QLineEdit *edit = setup->startScreen->newNameEdit;
    QVERIFY(edit->isVisible());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("Jo;Jo"));
    QTest::mouseClick(setup->startScreen->renameOkButton, Qt::LeftButton);
    QTest::mouseClick(setup->createButton, Qt::LeftButton);
    const QList<int> rows = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
    for (int row : rows) {
        fx.throwDice();
        fx.setDice({2, 2, 2, 2, 2});
        fx.press(2, row);
    }
    QVERIFY(fx.messages.texts.contains(QStringLiteral("The Game Is Over!")));
    ResultsWindow *results = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<ResultsWindow *>(w); r && r->isVisible())
            results = r;
    QVERIFY(results);
    QCOMPARE(results->resultsGrid->item(0, 1)->text(), QStringLiteral("Jo,Jo"));
    QCOMPARE(results->resultsGrid->item(0, 2)->text(), RemoveBlanks(fx.cell(2, 19)));
    MainWindowLink link;
    link.names << theGame().seat(0).name;
    link.totals << theGame().grandTotal(0);
    std::unique_ptr<UploadWindow> upload(ShowUploadWindow(link));
    QCOMPARE(upload->uploadGrid->item(0, 0)->text(), QStringLiteral("Jo,Jo"));
    delete results;
}

void TestResults::echoOfLoopbackPasses()
{
    // One echo request to 127.0.0.1 is answered, so the check passes.
    QCOMPARE(IcmpEcho(QStringLiteral("127.0.0.1"), 5000), EchoResult::Reply);
    usePingHost(QStringLiteral("127.0.0.1"));
    Finished game({1});
    ResultsWindow w(game.link());
    QVERIFY(w.CheckInternetConnection() != -1);
}

void TestResults::unresolvableHostFailsAtOnce()
{
    // A ping host that cannot be resolved fails the check at once with the message, and no upload window opens.
    usePingHost(QStringLiteral("no such host")); // fails in the resolver without asking a name server
    Finished game({1, 2});
    ResultsWindow w(game.link());
    w.show();
    QElapsedTimer clock;
    clock.start();
    QSignalSpy ended(&w, &ResultsWindow::checkEnded);
    QTest::mouseClick(w.uploadButton, Qt::LeftButton);
    QVERIFY(ended.wait(10000));
    QVERIFY(clock.elapsed() < 4000); // well inside the echo timeout
    QCOMPARE(game.messages, QStringList{QStringLiteral("No Internet Connection Present!")});
    QVERIFY(uploadWindows().isEmpty());
    QVERIFY(w.isVisible());
}

void TestResults::passingCheckOpensAnUploadWindowEachTime()
{
    // Each click that passes the check opens one more upload window; the results window stays.
    usePingHost(QStringLiteral("127.0.0.1"));
    Finished game({7, 9});
    ResultsWindow w(game.link());
    w.show();
    QSignalSpy ended(&w, &ResultsWindow::checkEnded);
    QTest::mouseClick(w.uploadButton, Qt::LeftButton);
    // The click returns at once: the echo runs beside the windows, which keep answering.
    QVERIFY(w.checking());
    QVERIFY(uploadWindows().isEmpty());
    QVERIFY(ended.wait(10000));
    QVERIFY(!w.checking());
    QTest::mouseClick(w.uploadButton, Qt::LeftButton);
    QVERIFY(ended.wait(10000));
    QCOMPARE(uploadWindows().size(), 2);
    for (UploadWindow *u : uploadWindows())
        QVERIFY(u->isVisible());
    QVERIFY(w.isVisible());
    QVERIFY(game.messages.isEmpty());
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
