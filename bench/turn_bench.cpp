// Times what a player waits for on a 15-seat sheet: from the Throw release
// (muted) until the five new dice pictures are painted, and from a press on
// the sheet until the sheet with its new sums is painted. Prints the median
// and the worst of many rounds.
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "players/SetupPanel.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// Counts paint events of the widgets it watches.
struct PaintCounter : QObject {
    // Total over all watched widgets; main sets it back to 0 before each timed action.
    int paints = 0;
    // Returning false lets the event go on to the widget, which would otherwise never paint.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sorts its own copy. With 195 rounds the median is ms[97], the exact middle.
void report(const char *what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.3f ms   worst %7.3f ms   (%lld rounds)\n", what, ms[ms.size() / 2], ms.last(),
                static_cast<long long>(ms.size()));
}

// The filter counts a paint before the widget handles it, but the count is checked again only
// after processEvents returns, when the painting is done. There is no time limit: the action must
// cause at least the wanted number of paints.
double waitForPaints(PaintCounter &counter, int wanted, const QElapsedTimer &clock)
{
    while (counter.paints < wanted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallGameFont();
    SetMessageHandler([](const QString &) {});

    MainWindow form;
    form.muteCheck->setChecked(true);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "bench_turn: the window never showed (is there a display?)\n");
        return 1;
    }
    form.setupPanel->humansEdit->setText(QStringLiteral("10"));
    form.setupPanel->computersEdit->setText(QStringLiteral("5"));
    form.createGameClicked();
    QTest::qWait(50);

    PaintCounter dicePaints;
    for (ImageView *die : form.diceViews)
        die->installEventFilter(&dicePaints);
    PaintCounter sheetPaints;
    form.sheetView->viewport()->installEventFilter(&sheetPaints);

    QList<double> throwTimes;
    QList<double> pressTimes;
    const int rounds = 13 * 15;
    for (int i = 0; i < rounds; ++i) {
        const int seat = theGame().currentSeat();
        form.onThrowPressed();
        dicePaints.paints = 0;
        QElapsedTimer clock;
        clock.start();
        form.onThrowReleased();
        throwTimes << waitForPaints(dicePaints, 5, clock);

        const int rows[13] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
        const QRect cell = form.sheetView->visualRect(form.sheetModel->index(rows[i / 15], seat + 2));
        QCoreApplication::processEvents();
        sheetPaints.paints = 0;
        clock.restart();
        QTest::mousePress(form.sheetView->viewport(), Qt::LeftButton, {}, cell.center());
        pressTimes << waitForPaints(sheetPaints, 1, clock);
        QTest::mouseRelease(form.sheetView->viewport(), Qt::LeftButton, {}, cell.center());
    }
    std::printf("15 seats, %d entries, platform %s\n", rounds, qPrintable(QGuiApplication::platformName()));
    report("Throw release -> five dice painted", throwTimes);
    report("Sheet press -> entry and sums painted", pressTimes);
    std::printf("one frame at 60 Hz: 16.667 ms\n");
    return 0;
}
