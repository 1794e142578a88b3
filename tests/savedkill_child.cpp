// The game under the kill test: a real main window, offscreen, played at full
// speed by random presses on its widgets, a computer seat playing its own
// turns. Prints a line after every step the game keeps ("step", with what the
// file is to hold) and another once the writer reports it on disk ("saved"),
// so that the test knows where the game stood when it kills this process.
//
//   savedkill_child new|continue SEED
//
// "continue" presses Continue first and prints the restored game's digest.
#include "app/ComputerSeat.h"
#include "app/GameKeeper.h"
#include "app/MainWindow.h"
#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"
#include "players/SetupPanel.h"
#include "rules/GameEvents.h"
#include "rules/Game.h"
#include "rules/SavedGame.h"
#include "rules/SavedGameWriter.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

struct Silence : SoundOutput {
    void play(const QString &) override {}
};

QByteArray Digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

void Say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool resume = qstrcmp(argv[1], "continue") == 0;
    std::mt19937 random(uint32_t(QByteArray(argv[2]).toUInt()));

    Silence silence;
    SetSoundOutput(&silence);
    SetMessageHandler([](const QString &) {});

    MainWindow form;
    form.throwPauseMs = 0;
    form.computerSeat->StepDelayMs = 4;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    form.muteCheck->setChecked(true);

    // After the keeper has taken the step: what its writer is to write.
    const char *kind = "";
    auto said = [&](const char *what) {
        kind = what;
        const Game &game = theGame();
        const SavedGame &kept = form.gameKeeper->LastSaved();
        Say(QByteArray("step ") + QByteArray::number(kept.serial) + ' ' + QByteArray::number(game.entriesMade()) + ' '
            + QByteArray::number(game.seatCount()) + ' ' + Digest(EncodeSavedGame(kept)) + ' ' + kind + ' '
            + QByteArray::number(game.currentSeat()));
    };
    // The writer's word that a step is on disk.
    QObject::connect(&form.gameKeeper->Writer(), &SavedGameWriter::written, &form,
                     [](qint64 serial) { Say("saved " + QByteArray::number(serial)); });
    GameEvents &events = gameEvents();
    QObject::connect(&events, &GameEvents::throwMade, &form, [&] { said("throw"); });
    QObject::connect(&events, &GameEvents::dieMarked, &form, [&] { said("mark"); });
    QObject::connect(&events, &GameEvents::marksCleared, &form, [&] { said("mark"); });
    QObject::connect(&events, &GameEvents::entryMade, &form, [&] {
        if (!theGame().isOver())
            said("entry");
    });
    QObject::connect(&events, &GameEvents::entryUndone, &form, [&] { said("undo"); });
    QObject::connect(&events, &GameEvents::turnRestarted, &form, [&] { said("restart"); });
    QObject::connect(&events, &GameEvents::gameOver, &form, [&] {
        Say("over");
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    });

    SetupPanel *setUp = form.setupPanel;
    if (resume) {
        if (!form.gameKeeper->continueButton->isVisible()) {
            Say("nofile");
            return 4;
        }
        QTest::mouseClick(form.gameKeeper->continueButton, Qt::LeftButton);
        if (setUp->isVisible())
            return 5;
        Say("restored " + Digest(EncodeSavedGame(form.gameKeeper->Capture())));
    } else {
        QTest::mouseClick(setUp->startScreen->startButton, Qt::LeftButton);
        form.computerSeat->Options->ComputersPlay->setChecked(true);
        setUp->humansEdit->setText(QStringLiteral("1"));
        setUp->computersEdit->setText(QStringLiteral("1"));
        QTest::mouseClick(setUp->createButton, Qt::LeftButton);
        Say("created");
    }

    // The person at seat 0: throws, marks, enters and takes back at random.
    QTimer player;
    player.setInterval(1);
    QObject::connect(&player, &QTimer::timeout, &form, [&] {
        const Game &game = theGame();
        if (!form.isEnabled())
            return;
        const int roll = int(random() % 100);
        // Undo of one's own entry, also once the turn has passed, before the computer seat begins.
        if (form.undoButton->isEnabled() && !form.computerSeat->RefusesInput(form.undoButton) && roll < 40) {
            QTest::mouseClick(form.undoButton, Qt::LeftButton);
            return;
        }
        if (form.computerSeat->IsPlaying() || game.currentSeat() != 0)
            return;
        const bool mayThrow = form.throwButton->isEnabled() && form.throwCount < 3;
        if (mayThrow && (form.throwCount == 0 || roll < 35)) {
            QTest::mousePress(form.throwButton, Qt::LeftButton);
            QTest::mouseRelease(form.throwButton, Qt::LeftButton);
            return;
        }
        if (form.throwCount > 0 && form.throwCount < 3 && roll < 75) {
            QTest::mouseClick(form.diceViews[random() % 5], Qt::LeftButton);
            return;
        }
        if (form.Meter() == 0)
            return;
        QList<int> open;
        for (int row : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16})
            if (!game.isFilled(0, row))
                open << row;
        if (open.isEmpty())
            return;
        const int row = open[int(random() % open.size())];
        const QPoint at = form.sheetView->visualRect(form.sheetModel->index(row, 2)).center();
        QTest::mousePress(form.sheetView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(form.sheetView->viewport(), Qt::LeftButton, {}, at);
    });
    player.start();
    return app.exec();
}
