// How long the window leaves a person waiting: plays a game of one person and
// three computer seats at the pace "Normal", sound on (silent output) and the
// unfinished game kept on disk, in the real main window. A watcher thread
// posts an event to the GUI thread, times its delivery, rests 1 ms and posts
// the next, as a window manager's ping would, from the game's first frame to
// its end. Prints the median, p99 and worst; DOBRANT_BENCH_STALLS=1 lists each
// answer over 16 ms with the GUI thread's processor time during it (little
// means the thread was waiting: for the disk, or for a processor).
//
//   bench_answer [rounds] [state folder]
//
// rounds: 1..13 (default 13, a whole game). The state folder defaults to a
// temporary one in the current folder, so that the saved game meets a real disk.
#include "app/ComputerSeat.h"
#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "players/ComputerSeatOptions.h"
#include "players/SetupPanel.h"
#include "players/StartScreen.h"
#include "rules/GameEvents.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"
#include "rules/GameState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

struct Silence : SoundOutput {
    void play(const QString &) override {}
};

std::int64_t nanosOf(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Answers the watcher's pings on the GUI thread, noting when (so that a
// watcher slow to wake counts for nothing) and the GUI thread's processor
// time so far (so that a stall shows whether the thread worked or waited).
class Answerer : public QObject {
public:
    QSemaphore answered;
    std::atomic<std::int64_t> at{0};
    std::atomic<std::int64_t> cpu{0};
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        at = nanosOf(CLOCK_MONOTONIC);
        cpu = nanosOf(CLOCK_THREAD_CPUTIME_ID);
        answered.release();
        return true;
    }
};

class Watcher : public QThread {
public:
    explicit Watcher(Answerer *answerer)
        : m_answerer(answerer)
    {
    }
    std::atomic<bool> stop{false};
    std::vector<double> delays; // ms, read once the thread has finished
    struct Stall {
        double at, ms, cpuMs; // since start; how long; the GUI thread's processor time meanwhile
    };
    std::vector<Stall> stalls; // answers over 16 ms

protected:
    void run() override
    {
        const std::int64_t start = nanosOf(CLOCK_MONOTONIC);
        std::int64_t lastCpu = -1;
        while (!stop) {
            const std::int64_t posted = nanosOf(CLOCK_MONOTONIC);
            QCoreApplication::postEvent(m_answerer, new QEvent(QEvent::User));
            while (!m_answerer->answered.tryAcquire(1, 100)) {
                if (stop)
                    return;
            }
            delays.push_back((m_answerer->at - posted) / 1e6);
            const std::int64_t cpu = m_answerer->cpu;
            if (delays.back() > 16.0)
                stalls.push_back({(posted - start) / 1e6, delays.back(), lastCpu >= 0 ? (cpu - lastCpu) / 1e6 : -1.0});
            lastCpu = cpu;
            QThread::usleep(1000);
        }
    }

private:
    Answerer *m_answerer;
};

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, 13) : 13;
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/bench-answer-XXXXXX"));
    const QString state = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path() + QStringLiteral("/state");
    qputenv("XDG_STATE_HOME", state.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (scratch.path() + QStringLiteral("/data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", (QDir::currentPath() + QStringLiteral("/test-cache")).toLocal8Bit());
    QApplication app(argc, argv);
    Silence silence;
    SetSoundOutput(&silence);
    SetMessageHandler([](const QString &) {});

    MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    SetupPanel *setUp = form.setupPanel;
    QTest::mouseClick(setUp->startScreen->startButton, Qt::LeftButton);
    ComputerSeatOptions *options = form.computerSeat->Options;
    options->ComputersPlay->setChecked(true);
    options->Pace->setCurrentIndex(options->Pace->findText(QStringLiteral("Normal")));
    setUp->humansEdit->setText(QStringLiteral("1"));
    setUp->computersEdit->setText(QStringLiteral("3"));

    const int seats = 4;
    QElapsedTimer clock;
    bool finished = false;
    QObject::connect(&gameEvents(), &GameEvents::gameOver, &form, [&] { finished = true; });

    // The person at seat 0: a throw, then the first open row, at a person's speed.
    QTimer person;
    person.setInterval(250);
    QObject::connect(&person, &QTimer::timeout, &form, [&] {
        const Game &g = theGame();
        if (finished || g.entriesMade() >= rounds * seats) {
            finished = true;
            QCoreApplication::quit();
            return;
        }
        if (g.currentSeat() != 0 || form.computerSeat->IsPlaying())
            return;
        if (form.throwCount == 0) {
            if (form.throwButton->isEnabled())
                QTest::mouseClick(form.throwButton, Qt::LeftButton);
            return;
        }
        if (form.Meter() == 0 || !form.sheetView->isEnabled())
            return;
        for (int row : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16})
            if (!g.isFilled(0, row)) {
                QTest::mouseClick(form.sheetView->viewport(), Qt::LeftButton, {},
                                  form.sheetView->visualRect(form.sheetModel->index(row, 2)).center());
                return;
            }
    });

    // The game's steps, by the watcher's clock, to tell what a stall followed.
    std::vector<std::pair<double, QByteArray>> steps;
    std::int64_t startedAt = nanosOf(CLOCK_MONOTONIC);
    const auto note = [&](const char *what) {
        return [&, what] {
            steps.emplace_back((nanosOf(CLOCK_MONOTONIC) - startedAt) / 1e6,
                               QByteArray(what) + " seat " + QByteArray::number(theGame().currentSeat()));
        };
    };
    GameEvents &events = gameEvents();
    QObject::connect(&events, &GameEvents::throwMade, &form, note("throw"));
    QObject::connect(&events, &GameEvents::dieMarked, &form, note("mark"));
    QObject::connect(&events, &GameEvents::entryMade, &form, note("entry"));
    QObject::connect(&events, &GameEvents::turnPassed, &form, note("turn"));
    QObject::connect(&events, &GameEvents::gameOver, &form, note("game over"));

    Answerer answerer;
    Watcher watcher(&answerer);
    // Creating the game (building the sheet, its first frame) is timed apart: the watch is for the game's play.
    QElapsedTimer creation;
    creation.start();
    QTest::mouseClick(setUp->createButton, Qt::LeftButton);
    const double createMs = creation.nsecsElapsed() / 1e6;
    creation.restart();
    QCoreApplication::processEvents();
    const double firstFrameMs = creation.nsecsElapsed() / 1e6;
    if (theGame().seatCount() != seats) {
        std::fprintf(stderr, "the game was not created\n");
        return 1;
    }
    clock.start();
    startedAt = nanosOf(CLOCK_MONOTONIC);
    watcher.start();
    person.start();
    QTimer::singleShot(15 * 60 * 1000, &app, [] { QCoreApplication::exit(2); });
    const int code = app.exec();
    watcher.stop = true;
    watcher.wait();
    person.stop();

    std::vector<double> d = watcher.delays;
    if (d.empty()) {
        std::fprintf(stderr, "no answers measured\n");
        return 1;
    }
    std::sort(d.begin(), d.end());
    const auto at = [&](double q) { return d[std::min(d.size() - 1, size_t(q * double(d.size())))]; };
    const long over16 = long(std::count_if(d.begin(), d.end(), [](double ms) { return ms > 16.0; }));
    std::printf("GUI thread answer time, 1 person + 3 computer seats at Normal, saved game on, %d entries in %.1f s\n",
                theGame().entriesMade(), clock.elapsed() / 1000.0);
    std::printf("  pings %zu   median %.3f ms   p99 %.3f ms   worst %.3f ms   over 16 ms: %ld\n", d.size(), at(0.5),
                at(0.99), d.back(), over16);
    double busiest = 0;
    for (const auto &stall : watcher.stalls)
        busiest = std::max(busiest, stall.cpuMs);
    std::printf("  the GUI thread's own work within any answer over 16 ms: at most %.3f ms (the rest is waiting)\n",
                busiest);
    std::printf("  (not counted: the press on Create took %.1f ms, the game's first frame %.1f ms)\n", createMs,
                firstFrameMs);
    // With DOBRANT_BENCH_STALLS set: each stall, and the last step of the game before it began.
    if (qEnvironmentVariableIsSet("DOBRANT_BENCH_STALLS"))
        for (const auto &[at, ms, cpuMs] : watcher.stalls) {
            QByteArray before = "start";
            double when = 0;
            for (const auto &[t, what] : steps)
                if (t <= at) {
                    before = what;
                    when = t;
                }
            std::printf("  stall at %9.1f ms: %7.3f ms (GUI thread busy %6.3f ms of it), %.1f ms after %s\n", at, ms,
                        cpuMs, at - when, before.constData());
        }
    return code == 2 ? 1 : 0;
}
