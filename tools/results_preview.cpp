// Opens the results window or the upload window over a made-up finished
// game, to look at them under Xvfb.
//   results_preview results SEATS
//   results_preview upload SEATS [upload]   (the second "upload" presses the
//                                             button once the window shows)
#include "app/Fonts.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "results/ResultsWindow.h"
#include "results/UploadWindow.h"
#include "rules/CellText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

// QDesktopServices calls the handler by slot name through the meta-object, so this needs Q_OBJECT,
// a slot named open taking a QUrl, and the moc include at the end.
class UrlPrinter : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { std::printf("open %s\n", qPrintable(url.toString())); }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallGameFont();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("results");
    // Text that is not a number becomes 0 in atoi and is then raised to 1; 40 is cut to 15.
    const int seats = argc > 2 ? qBound(1, atoi(argv[2]), 15) : 3;
    const bool press = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("upload");

    SetMessageHandler([](const QString &text) { std::printf("message: %s\n", qPrintable(text)); });
    UrlPrinter printer;
    // From here on, http links opened through QDesktopServices are printed to stdout instead of
    // starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &printer, "open");

    QVector<int> totals;
    QStringList names;
    for (int s = 0; s < seats; ++s) {
        names << (s % 2 ? QStringLiteral("Comp. %1").arg(s + 1) : QStringLiteral("Player %1").arg(s + 1));
        // Totals stay within 120 to 299 and are not in seat order: s = 4 gives 268, s = 5 wraps to
        // 125.
        totals << 120 + (s * 37) % 180;
    }
    QWidget mainWindow;
    MainWindowLink link{&mainWindow, names, totals, [] {}};

    // Any other mode, even a misspelt one, shows the results window.
    if (mode == QStringLiteral("upload")) {
        UploadWindow *w = ShowUploadWindow(link);
        for (int i = 0; i < seats; ++i) {
            // Unticks seats 2, 5, 8 and so on, so both checkbox states appear once there are two
            // seats.
            if (i % 3 == 1)
                w->includeBoxes[i]->setChecked(false);
            w->uploadGrid->item(i, 2)->setText(i % 2 ? QStringLiteral("good game") : QString());
        }
        if (argc > 4) { // a picture for the first seat
            w->pictureBoxes[0]->setChecked(true);
            w->pictureEdits[0]->setText(QString::fromLocal8Bit(argv[4]));
        }
        // The timer fires only once app.exec() runs, and having w as context cancels it if the
        // window is destroyed first.
        if (press)
            QTimer::singleShot(500, w, [w] { w->uploadClicked(); });
    } else {
        auto *w = new ResultsWindow(link);
        w->show();
    }
    const int rc = app.exec();
    // Must come before printer goes out of scope, since the handler table keeps a plain pointer to
    // it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    return rc;
}

#include "results_preview.moc"
