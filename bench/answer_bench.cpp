// How long the window leaves a person waiting: plays a game of one person and
// three computer seats at the pace "Normal", sound on (silent output) and the
// unfinished game kept on disk, in the real main window. A watcher thread
// posts an event to the GUI thread, times its delivery, rests 1 ms and posts
// the next, as a window manager's ping would. Prints the median, p99 and worst.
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
#include "rules/GameState.h"
#include "rules/ScoreSheet.h"
#include "rules/functions.h"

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
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Silence : SoundOutput {
    void play(const QString &) override {}
};

// Answers the watcher's pings on the GUI thread.
class Answerer : public QObject {
public:
    QSemaphore answered;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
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

protected:
    void run() override
    {
        using Clock = std::chrono::steady_clock;
        while (!stop) {
            const auto posted = Clock::now();
            QCoreApplication::postEvent(m_answerer, new QEvent(QEvent::User));
            while (!m_answerer->answered.tryAcquire(1, 100)) {
                if (stop)
                    return;
            }
            delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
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
    QTest::mouseClick(setUp->startScreen->Button1, Qt::LeftButton);
    ComputerSeatOptions *options = form.ComputerPlayer->Options;
    options->ComputersPlay->setChecked(true);
    options->Pace->setCurrentIndex(options->Pace->findText(QStringLiteral("Normal")));
    setUp->Humans->setText(QStringLiteral("1"));
    setUp->Computers->setText(QStringLiteral("3"));

    const int seats = 4;
    QElapsedTimer clock;
    bool finished = false;
    QObject::connect(&gameEvents(), &GameEvents::gameOver, &form, [&] { finished = true; });

    // The person at seat 0: a throw, then the first open row, at a person's speed.
    QTimer person;
    person.setInterval(250);
    QObject::connect(&person, &QTimer::timeout, &form, [&] {
        const GameState &g = gameState();
        if (finished || g.EntryCount >= rounds * seats) {
            finished = true;
            QCoreApplication::quit();
            return;
        }
        if (g.CurrentPlayer != 0 || form.ComputerPlayer->IsPlaying())
            return;
        if (form.ThrowCount == 0) {
            if (form.throwButton->isEnabled())
                QTest::mouseClick(form.throwButton, Qt::LeftButton);
            return;
        }
        if (form.Meter() == 0 || !form.sheetView->isEnabled())
            return;
        for (int row : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16})
            if (!IsCellFilled(2, row)) {
                QTest::mouseClick(form.sheetView->viewport(), Qt::LeftButton, {},
                                  form.sheetView->visualRect(form.Sheet->index(row, 2)).center());
                return;
            }
    });

    Answerer answerer;
    Watcher watcher(&answerer);
    QTest::mouseClick(setUp->CreateGame, Qt::LeftButton);
    if (gameState().PlayerCount != seats) {
        std::fprintf(stderr, "the game was not created\n");
        return 1;
    }
    clock.start();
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
                gameState().EntryCount, clock.elapsed() / 1000.0);
    std::printf("  pings %zu   median %.3f ms   p99 %.3f ms   worst %.3f ms   over 16 ms: %ld\n", d.size(), at(0.5),
                at(0.99), d.back(), over16);
    return code == 2 ? 1 : 0;
}
