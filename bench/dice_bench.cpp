// The dice test bed's speed: draws per second of `dobrant-advisor dice`, and
// the time from a click on Draw until a million values are listed and charted.
// Usage: build/bench_dice [runs]   (under xvfb-run -a, or QT_QPA_PLATFORM=offscreen)
#include "testbed/DiceTestWindow.h"
#include "testbed/FaceChart.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Counts the paints of a widget, so the clock stops when the new values are on screen.
class PaintWatch : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double commandDrawsPerSecond(std::int64_t draws)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dobrant-advisor"),
            {"dice", "--draws", QString::number(draws), "--seed", "1"});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::fprintf(stderr, "dobrant-advisor failed: %s\n", p.readAllStandardError().constData());
        return 0;
    }
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("draws per second "))
            return line.mid(17).toDouble();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    constexpr std::int64_t CommandDraws = 100000000;
    std::vector<double> rates;
    for (int i = 0; i < runs; ++i)
        rates.push_back(commandDrawsPerSecond(CommandDraws));
    std::printf("dobrant-advisor dice --draws %lld: %.0f draws per second (median of %d; best %.0f)\n",
                (long long)CommandDraws, median(rates), runs, *std::max_element(rates.begin(), rates.end()));

    // The draws and counts alone, to tell them from the list and the chart.
    std::vector<double> drawing;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        const dicetest::FaceReport r = dicetest::Analyse(dicetest::CountFaceValues(dicetest::DrawFaces(1000000)));
        drawing.push_back(clock.nsecsElapsed() / 1e6 + r.chiSquare * 0);
    }
    std::printf("draw and count 1000000 values without the window: %.1f ms (median of %d)\n", median(drawing), runs);

    DiceTestWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    PaintWatch listPaints, chartPaints;
    w.ValueList->viewport()->installEventFilter(&listPaints);
    w.Chart->installEventFilter(&chartPaints);
    w.CountEdit->setValue(1000000);

    std::vector<double> shown;
    for (int i = 0; i < runs; ++i) {
        listPaints.paints = chartPaints.paints = 0;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w.DrawButton, Qt::LeftButton);
        while ((listPaints.paints == 0 || chartPaints.paints == 0) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        shown.push_back(clock.nsecsElapsed() / 1e6);
        if (w.ValueList->model()->rowCount() != 1000000) {
            std::fprintf(stderr, "the list does not hold a million values\n");
            return 1;
        }
        // The list scrolled to its end must stay quick too.
        w.ValueList->scrollToBottom();
        QCoreApplication::processEvents();
    }
    std::printf("window: draw and show 1000000 values: %.1f ms (median of %d; best %.1f) on %s\n", median(shown), runs,
                *std::min_element(shown.begin(), shown.end()), qPrintable(QGuiApplication::platformName()));
    return 0;
}
