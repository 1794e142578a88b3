// Plays many one-seat games in a row in one main window, as an evening of
// play would: throw, enter, dismiss the results with OK, New Game with the
// same players. Prints the resident memory and the windows still alive
// after every so many games, so that what each game leaves behind shows.
#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/RadioGroup.h"
#include "players/SetupPanel.h"
#include "results/ResultsWindow.h"
#include "rules/GameState.h"
#include "rules/SheetModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int topLevelWindows()
{
    return int(QApplication::topLevelWidgets().size());
}

} // namespace

int main(int argc, char *argv[])
{
    // Best results of the games go to a folder of their own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    const int games = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    SetMessageHandler([](const QString &) {});

    MainWindow form;
    form.throwPauseMs = 0;
    form.muteCheck->setChecked(true);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.setupPanel->humansEdit->setText(QStringLiteral("1"));
    form.setupPanel->computersEdit->setText(QStringLiteral("0"));
    QTest::mouseClick(form.setupPanel->createButton, Qt::LeftButton);

    const int rows[13] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
    std::printf("%6s %10s %12s\n", "games", "RSS MiB", "top-levels");
    for (int game = 1; game <= games; ++game) {
        for (int row : rows) {
            QTest::mouseClick(form.throwButton, Qt::LeftButton);
            const QPoint at = form.sheetView->visualRect(form.sheetModel->index(row, 2)).center();
            QTest::mouseClick(form.sheetView->viewport(), Qt::LeftButton, {}, at);
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *results = qobject_cast<ResultsWindow *>(w); results && results->isVisible())
                QTest::mouseClick(results->okButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        form.newGameChoice->setItemIndex(0); // "Same players"
        QTest::mouseClick(form.newGameButton, Qt::LeftButton);
        if (game == 1 || game == 10 || game % 50 == 0)
            std::printf("%6d %10.1f %12d\n", game, residentMiB(), topLevelWindows());
    }
    return 0;
}
