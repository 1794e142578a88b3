// The dice test bed: draws from the game's generator, the face counts and
// chi-square, the CSV file, the window driven by clicks, and `dobrant-advisor dice`.
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "rules/DiceGenerator.h"
#include "testbed/DiceCsv.h"
#include "testbed/DiceStats.h"
#include "testbed/DiceTestWindow.h"
#include "testbed/FaceChart.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace dicetest;

namespace {

const std::vector<std::uint8_t> CheckFaces = {1, 1, 4, 6, 6, 2, 4, 3, 2, 5};

FaceCounts countsOf(std::array<std::int64_t, 6> c)
{
    FaceCounts counts;
    counts.count = c;
    return counts;
}

std::unique_ptr<QProcess> runAdvisor(const QStringList &args)
{
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral("./dobrant-advisor"), QStringList{"dice"} + args);
    p->waitForFinished(120000);
    return p;
}

// The figure after "name " on a line of the command's output.
QString figure(const QString &out, const QString &name)
{
    for (const QString &line : out.split('\n'))
        if (line.startsWith(name + ' '))
            return line.mid(name.size() + 1);
    return QString();
}

} // namespace

class TestDiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RandomState = 1; }

    void drawsFollowTheGenerator()
    {
        // From state 1 the draws are the generator's check faces, one step each, as a throw takes them.
        QCOMPARE(DrawFaces(10), CheckFaces);
        std::int32_t state = 1;
        for (int i = 0; i < 10; ++i)
            NextRandomOf(state);
        QCOMPARE(RandomState, state);
        // The next draws continue the same sequence rather than restarting it.
        RandomState = 1;
        std::vector<std::uint8_t> split = DrawFaces(4);
        for (std::uint8_t f : DrawFaces(6))
            split.push_back(f);
        QCOMPARE(split, CheckFaces);
    }

    void countsSumToDraws_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("n");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("check faces") << 1 << 10;
        QTest::newRow("default count") << 48271 << 60000;
        QTest::newRow("a million and three") << 2147483646 << 1000003;
    }

    void countsSumToDraws()
    {
        // Every draw lands in exactly one face's count.
        QFETCH(int, seed);
        QFETCH(int, n);
        RandomState = seed;
        const std::vector<std::uint8_t> faces = DrawFaces(n);
        QCOMPARE(int(faces.size()), n);
        const FaceCounts counts = CountFaceValues(faces);
        QCOMPARE(counts.total(), std::int64_t(n));
        for (int f = 1; f <= 6; ++f)
            QCOMPARE(counts.count[f - 1], std::int64_t(std::count(faces.begin(), faces.end(), f)));
    }

    void pValue_data()
    {
        QTest::addColumn<double>("chiSquare");
        QTest::addColumn<int>("dof");
        QTest::addColumn<double>("p");
        // Critical values of the chi-square table.
        QTest::newRow("5 dof, 95%") << 1.145476 << 5 << 0.95;
        QTest::newRow("5 dof, median") << 4.351460 << 5 << 0.5;
        QTest::newRow("5 dof, 5%") << 11.070498 << 5 << 0.05;
        QTest::newRow("5 dof, 1%") << 15.086272 << 5 << 0.01;
        QTest::newRow("5 dof, 0.1%") << 20.515006 << 5 << 0.001;
        QTest::newRow("1 dof, 5%") << 3.841459 << 1 << 0.05;
        QTest::newRow("2 dof, exp(-5)") << 10.0 << 2 << std::exp(-5.0);
        QTest::newRow("zero") << 0.0 << 5 << 1.0;
    }

    void pValue()
    {
        // The p-value agrees with the printed tables to their six figures.
        QFETCH(double, chiSquare);
        QFETCH(int, dof);
        QFETCH(double, p);
        QVERIFY2(std::fabs(ChiSquarePValue(chiSquare, dof) - p) < 1e-6 * std::max(p, 1e-3),
                 qPrintable(QString::number(ChiSquarePValue(chiSquare, dof), 'g', 12)));
    }

    void pValueMatchesClosedForm()
    {
        // For 5 degrees of freedom Q(5/2, y) = erfc(sqrt y) + e^-y (2 sqrt(y/pi))(1 + 2y/3);
        // both ways of computing Q (series below a+1, fraction above) must agree with it.
        for (double x : {0.01, 0.5, 2.0, 4.9, 5.0, 5.1, 7.0, 12.0, 30.0, 80.0, 200.0}) {
            const double y = x / 2;
            const double exact = std::erfc(std::sqrt(y)) + std::exp(-y) * 2 * std::sqrt(y / M_PI) * (1 + 2 * y / 3);
            const double got = ChiSquarePValue(x);
            QVERIFY2(std::fabs(got - exact) <= 1e-12 + 1e-9 * exact,
                     qPrintable(QStringLiteral("x %1: %2 against %3").arg(x).arg(got, 0, 'g', 15).arg(exact, 0, 'g', 15)));
        }
    }

    void loadedDiceAreFlagged_data()
    {
        QTest::addColumn<std::vector<std::uint8_t>>("faces");
        QTest::addColumn<bool>("loaded");
        auto repeat = [](std::array<int, 6> counts) {
            std::vector<std::uint8_t> faces;
            for (int f = 1; f <= 6; ++f)
                faces.insert(faces.end(), std::size_t(counts[f - 1]), std::uint8_t(f));
            return faces;
        };
        RandomState = 1;
        const std::vector<std::uint8_t> fair = DrawFaces(60000);
        QTest::newRow("the generator, 60000") << fair << false;
        std::vector<std::uint8_t> sixes = fair;
        for (std::size_t i = 0; i < sixes.size(); i += 10)
            sixes[i] = 6; // a die that comes up six one throw in ten more often
        QTest::newRow("every tenth a six") << sixes << true;
        QTest::newRow("six twice as often") << repeat({100, 100, 100, 100, 100, 200}) << true;
        QTest::newRow("no ones") << repeat({0, 120, 120, 120, 120, 120}) << true;
        QTest::newRow("only threes") << repeat({0, 0, 30, 0, 0, 0}) << true;
        QTest::newRow("exactly even") << repeat({1000, 1000, 1000, 1000, 1000, 1000}) << false;
        // A small load needs many draws to show: 2% extra sixes pass at 600 draws.
        QTest::newRow("slight load, few draws") << repeat({100, 100, 100, 100, 98, 102}) << false;
    }

    void loadedDiceAreFlagged()
    {
        // The chi-square test calls a lopsided spread of faces unlikely for fair dice.
        QFETCH(std::vector<std::uint8_t>, faces);
        QFETCH(bool, loaded);
        const FaceReport r = Analyse(CountFaceValues(faces));
        QVERIFY2(r.loaded == loaded, qPrintable(QStringLiteral("chi-square %1, p %2").arg(r.chiSquare).arg(r.pValue)));
        QCOMPARE(r.expected, double(faces.size()) / 6);
    }

    void chiSquareOfKnownCounts()
    {
        // Pearson's sum over the six faces, against total / 6 each.
        QCOMPARE(ChiSquare(countsOf({2, 2, 1, 2, 1, 2})), 0.8);
        QCOMPARE(ChiSquare(countsOf({10, 10, 10, 10, 10, 10})), 0.0);
        QCOMPARE(ChiSquare(countsOf({60, 0, 0, 0, 0, 0})), 300.0);
        QCOMPARE(ChiSquare(FaceCounts{}), 0.0);
        QCOMPARE(Analyse(FaceCounts{}).loaded, false);
    }

    void csvRoundTrip()
    {
        // The file holds a header and one face a line, and reads back to the same faces.
        QTemporaryDir dir;
        const QString path = dir.filePath("dice.csv");
        RandomState = 77;
        const std::vector<std::uint8_t> faces = DrawFaces(100000);
        QString error;
        QVERIFY2(WriteDiceCsv(path, faces, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(12);
        QCOMPARE(head, QByteArray("face\n") + char('0' + faces[0]) + '\n' + char('0' + faces[1]) + '\n' +
                           char('0' + faces[2]) + '\n' + char('0' + faces[3]));
        QCOMPARE(file.size(), qint64(5 + 2 * faces.size()));
        std::vector<std::uint8_t> back;
        QVERIFY2(ReadDiceCsv(path, &back, &error), qPrintable(error));
        QVERIFY(back == faces);

        // Nothing drawn still makes a file with its header.
        QVERIFY(WriteDiceCsv(path, {}, &error));
        QVERIFY(ReadDiceCsv(path, &back, &error));
        QVERIFY(back.empty());
    }

    void csvReaderRefuses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("no header") << QByteArray("3\n4\n") << "line 1: expected the header \"face\"";
        QTest::newRow("seven") << QByteArray("face\n3\n7\n") << "line 3: \"7\" is not a face";
        QTest::newRow("two values") << QByteArray("face\n3,4\n") << "line 2: \"3,4\"";
        QTest::newRow("blank line") << QByteArray("face\n3\n\n4\n") << "line 3";
    }

    void csvReaderRefuses()
    {
        // Anything but a header and faces is refused with the line that is wrong.
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QFile file(dir.filePath("x.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        std::vector<std::uint8_t> faces;
        QString error;
        QVERIFY(!ReadDiceCsv(file.fileName(), &faces, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void csvReadsWindowsLineEnds()
    {
        // A file passed through a spreadsheet on another system comes back with CR LF.
        QTemporaryDir dir;
        QFile file(dir.filePath("x.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("face\r\n6\r\n1\r\n");
        file.close();
        std::vector<std::uint8_t> faces;
        QString error;
        QVERIFY2(ReadDiceCsv(file.fileName(), &faces, &error), qPrintable(error));
        QCOMPARE(faces, (std::vector<std::uint8_t>{6, 1}));
    }

    void windowDrawsAndCharts()
    {
        // Typing a count and clicking Draw lists the generator's faces and charts their counts.
        DiceTestWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.CountEdit->value(), 60000);
        QVERIFY(!w.SaveButton->isEnabled());

        w.CountEdit->setFocus();
        w.CountEdit->selectAll();
        QTest::keyClicks(w.CountEdit, "10");
        QTest::mouseClick(w.DrawButton, Qt::LeftButton);

        QAbstractItemModel *model = w.ValueList->model();
        QCOMPARE(model->rowCount(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(model->index(i, 0).data(Qt::UserRole).toInt(), int(CheckFaces[std::size_t(i)]));
        QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("4:  6"));
        QCOMPARE(w.Chart->counts().count, (std::array<std::int64_t, 6>{2, 2, 1, 2, 1, 2}));
        QVERIFY2(w.ResultLabel->text().contains("10 draws. Chi-square 0.800 with 5 degrees of freedom, p-value 0.97"),
                 qPrintable(w.ResultLabel->text()));
        QVERIFY(w.SaveButton->isEnabled());

        // What the chart shows: each bar as tall as its count, the expected count across them.
        const QImage shot = w.Chart->grab().toImage();
        for (int face = 1; face <= 6; ++face) {
            const QRectF bar = w.Chart->barRect(face);
            QCOMPARE(shot.pixelColor(bar.center().toPoint()), FaceChart::barColor());
            QVERIFY(shot.pixelColor(QPoint(int(bar.center().x()), int(bar.top()) - 3)) != FaceChart::barColor());
        }
        QVERIFY(w.Chart->barRect(1).height() > w.Chart->barRect(3).height() * 1.9);
        bool lineShown = false;
        const int y = qRound(w.Chart->expectedY());
        for (int dy = -1; dy <= 1 && !lineShown; ++dy)
            for (int x = 0; x < shot.width() && !lineShown; ++x)
                lineShown = shot.pixelColor(x, y + dy) == FaceChart::expectedColor();
        QVERIFY(lineShown);

        // A screen reader hears the counts.
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w.Chart);
        QVERIFY(chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Face counts"));
        QVERIFY2(chart->text(QAccessible::Description).startsWith("Face 1: 2, Face 2: 2, Face 3: 1"),
                 qPrintable(chart->text(QAccessible::Description)));

        // The default count from the keyboard: type it, Tab to Draw, Space.
        w.CountEdit->setFocus();
        w.CountEdit->selectAll();
        QTest::keyClicks(w.CountEdit, "60000");
        QTest::keyClick(w.CountEdit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.DrawButton);
        QTest::keyClick(w.DrawButton, Qt::Key_Space);
        QCOMPARE(model->rowCount(), 60000);
        QCOMPARE(w.Chart->counts().total(), std::int64_t(60000));
        QVERIFY(w.ResultLabel->text().startsWith("60000 draws."));
    }

    void windowSavesThroughTheDialog()
    {
        // Save as CSV asks for a file through the dialog and writes the drawn faces there.
        QTemporaryDir dir;
        const QString path = dir.filePath("mine.csv");
        QString offered, offeredFilter;
        SetSaveFileHandler([&](QWidget *, const QString &filter, const QString &suggested) {
            offered = suggested;
            offeredFilter = filter;
            return path;
        });
        QStringList messages;
        SetMessageHandler([&](const QString &text) { messages << text; });

        DiceTestWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.DrawButton, Qt::LeftButton);
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
        QCOMPARE(offered, QStringLiteral("dice.csv"));
        QVERIFY(offeredFilter.contains("(*.csv)"));
        std::vector<std::uint8_t> back;
        QString error;
        QVERIFY2(ReadDiceCsv(path, &back, &error), qPrintable(error));
        QCOMPARE(back.size(), std::size_t(60000));
        RandomState = 1;
        QVERIFY(back == DrawFaces(60000));
        QVERIFY(w.SaveLabel->text().contains("Saved 60000 values to"));
        QVERIFY(messages.isEmpty());

        // A place that cannot be written says so, and the saved file stays as it was.
        const QString blocked = dir.filePath("no-such-folder/dice.csv");
        SetSaveFileHandler([&](QWidget *, const QString &, const QString &) { return blocked; });
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("Could not save " + blocked + ": "), qPrintable(messages[0]));
        QVERIFY(!QFile::exists(blocked));

        // Cancelling the dialog writes nothing and says nothing.
        SetSaveFileHandler([&](QWidget *, const QString &, const QString &) { return QString(); });
        QTest::mouseClick(w.SaveButton, Qt::LeftButton);
        QCOMPARE(messages.size(), 1);

        SetSaveFileHandler({});
        SetMessageHandler({});
    }

    void commandPrintsTheFigures()
    {
        // `dice --seed 1` prints the check faces' counts, chi-square and p-value, the same every time.
        QTemporaryDir dir;
        const QString csv = dir.filePath("draws.csv");
        auto a = runAdvisor({"--draws", "10", "--seed", "1", "--csv", csv});
        QCOMPARE(a->exitStatus(), QProcess::NormalExit);
        QCOMPARE(a->exitCode(), 0);
        const QString out = QString::fromUtf8(a->readAllStandardOutput());
        QCOMPARE(figure(out, "draws"), QStringLiteral("10"));
        const QStringList counts = {"2", "2", "1", "2", "1", "2"};
        for (int f = 1; f <= 6; ++f)
            QCOMPARE(figure(out, QStringLiteral("face %1").arg(f)), counts[f - 1]);
        QCOMPARE(figure(out, "chi-square"), QStringLiteral("0.8000 (5 degrees of freedom)"));
        QCOMPARE(figure(out, "p-value"), QStringLiteral("0.9770"));
        QVERIFY(figure(out, "draws per second").toDouble() > 0);
        std::vector<std::uint8_t> faces;
        QString error;
        QVERIFY2(ReadDiceCsv(csv, &faces, &error), qPrintable(error));
        QCOMPARE(faces, CheckFaces);

        // Many draws: the counts sum to the draws, and a second run gives the same.
        auto b = runAdvisor({"--draws", "600000", "--seed", "12345"});
        auto c = runAdvisor({"--draws", "600000", "--seed", "12345"});
        const QString outB = QString::fromUtf8(b->readAllStandardOutput());
        const QString outC = QString::fromUtf8(c->readAllStandardOutput());
        qint64 sum = 0;
        for (int f = 1; f <= 6; ++f)
            sum += figure(outB, QStringLiteral("face %1").arg(f)).toLongLong();
        QCOMPARE(sum, qint64(600000));
        QCOMPARE(outB.section("draws per second", 0, 0), outC.section("draws per second", 0, 0));
    }

    void commandRefusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no draws") << QStringList{} << "dice needs --draws N";
        QTest::newRow("zero draws") << QStringList{"--draws", "0"} << "--draws must be a whole number";
        QTest::newRow("draws not a number") << QStringList{"--draws", "1e6"} << "--draws must be a whole number";
        QTest::newRow("too many draws") << QStringList{"--draws", "10000000001"} << "--draws must be a whole number";
        QTest::newRow("seed 0") << QStringList{"--draws", "6", "--seed", "0"} << "--seed must be a whole number from 1 to 2147483646";
        QTest::newRow("seed modulus") << QStringList{"--draws", "6", "--seed", "2147483647"} << "--seed must be";
        QTest::newRow("negative seed") << QStringList{"--draws", "6", "--seed", "-5"} << "--seed must be";
        QTest::newRow("games") << QStringList{"--games", "6"} << "unknown option '--games'";
        QTest::newRow("no value") << QStringList{"--draws"} << "option --draws needs a value";
        QTest::newRow("twice") << QStringList{"--draws", "6", "--draws", "7"} << "option --draws given twice";
        QTest::newRow("empty file name") << QStringList{"--draws", "6", "--csv", ""} << "--csv needs a file name";
    }

    void commandRefusesBadArguments()
    {
        // Bad arguments: what is wrong, the usage, exit code 2 and nothing on standard output.
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        auto p = runAdvisor(args);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 2);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(err.contains("dobrant-advisor dice --draws N [--seed S] [--csv FILE]"));
        QVERIFY(p->readAllStandardOutput().isEmpty());
    }

    void commandReportsAnUnwritableFile()
    {
        // A CSV file that cannot be written is an error of its own (exit 1), not a usage error.
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/draws.csv");
        auto p = runAdvisor({"--draws", "6", "--csv", path});
        QCOMPARE(p->exitCode(), 1);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(err.startsWith("dobrant-advisor: cannot write " + path + ": "), qPrintable(err));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestDiceTest)
#include "tst_dicetest.moc"
