// The window on a small screen: a 1920x1080 screen at twice the scale (run
// with QT_SCALE_FACTOR=2, as CMakeLists.txt sets), which leaves 960x540.
#include "GameFixture.h"

#include "app/ComputerSeat.h"
#include "app/PromptLine.h"
#include "platform/ImageView.h"
#include "platform/RadioGroup.h"
#include "players/ComputerSeatOptions.h"
#include "players/StartScreen.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// Shown, inside the window above the status bar, and what the pointer meets at its centre.
void VerifyReachable(MainWindow &f, QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    QVERIFY2(w->isVisible(), qPrintable(name + " hidden"));
    const QRect inWindow(w->mapTo(&f, QPoint(0, 0)), w->size());
    QVERIFY2(QRect(0, 0, f.width(), f.height() - 19).contains(inWindow),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                            .arg(name).arg(inWindow.x()).arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height())
                            .arg(f.width()).arg(f.height())));
    QWidget *hit = f.childAt(inWindow.center());
    QVERIFY2(hit == w || w->isAncestorOf(hit), qPrintable(name + " covered"));
}

void VerifyOnScreen(MainWindow &f)
{
    const QRect area = f.screen()->availableGeometry();
    QVERIFY2(area.contains(f.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(f.frameGeometry().x()).arg(f.frameGeometry().y())
                            .arg(f.frameGeometry().width()).arg(f.frameGeometry().height())
                            .arg(area.width()).arg(area.height())));
}

} // namespace

class TestScaledScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(960, 540));
    }

    void everyPageFitsTheScreen()
    {
        // On the small screen the window fits, and so does every page: title, set-up and a
        // 15-seat game whose sheet scrolls; every button is in the window and takes clicks.
        GameFixture fx;
        MainWindow &f = *fx.form;
        VerifyOnScreen(f);
        QVERIFY(f.height() < 540);
        SetupPanel *setUp = f.setupPanel;
        VerifyReachable(f, setUp->startScreen->startButton);

        QTest::mouseClick(setUp->startScreen->startButton, Qt::LeftButton);
        for (QWidget *w : std::initializer_list<QWidget *>{setUp->humansEdit, setUp->computersEdit, setUp->createButton,
                                                           setUp->playModeChoice, f.computerSeat->Options})
            VerifyReachable(f, w);

        fx.create("15", "0");
        QVERIFY(!setUp->isVisible());
        VerifyOnScreen(f);
        QCoreApplication::processEvents();
        QVERIFY(f.sheetView->horizontalScrollBar()->isVisible());
        QList<QWidget *> controls = {f.throwButton, f.undoButton, f.muteCheck, f.newGameButton, f.closeButton,
                                     f.newGameChoice->item(0), f.newGameChoice->item(1), f.sheetView,
                                     f.findChild<QWidget *>("Btn_Hint"), f.findChild<QWidget *>("BestResultsButton"),
                                     f.findChild<QWidget *>("HelpButton")};
        for (ImageView *die : f.diceViews)
            controls << die;
        for (QWidget *w : controls) {
            w->show(); // the dice show with the first throw; their places count now
            VerifyReachable(f, w);
        }
        QTRY_VERIFY(f.promptLine->label->isVisible());
        VerifyReachable(f, f.promptLine->label);

        // A cell out of sight is scrolled to and pressed as usual.
        fx.throwDice();
        f.sheetView->scrollTo(f.sheetModel->index(16, 2));
        fx.press(2, 16);
        QVERIFY(fx.cell(2, 16) != EmptyCell);
        QCOMPARE(theGame().currentSeat(), 1);

        QTest::mouseClick(f.findChild<QWidget *>("HelpButton"), Qt::LeftButton);
        QWidget *help = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                help = w;
        QVERIFY(help);
    }

    void shortSheetRowsShrink()
    {
        // With few seats the sheet's rows get shorter rather than the window taller: every row in sight.
        GameFixture fx;
        MainWindow &f = *fx.form;
        fx.create("2", "0");
        VerifyOnScreen(f);
        QCoreApplication::processEvents();
        QVERIFY(f.sheetView->rowHeight(1) < 25);
        QVERIFY(!f.sheetView->verticalScrollBar()->isVisible());
        QVERIFY(f.sheetView->viewport()->rect().contains(f.sheetView->visualRect(f.sheetModel->index(19, 3))));
        for (QWidget *w : std::initializer_list<QWidget *>{f.throwButton, f.undoButton, f.muteCheck, f.newGameButton,
                                                           f.closeButton, f.findChild<QWidget *>("HelpButton")})
            VerifyReachable(f, w);

        // A desktop's title bar and panel take more: at the window's least height every
        // control still shows whole, the sheet scrolls and nothing lies over the prompt line.
        f.resize(f.width(), 0);
        QCoreApplication::processEvents();
        QVERIFY(f.height() < 500);
        QVERIFY(f.sheetView->verticalScrollBar()->isVisible());
        QList<QWidget *> controls = {f.throwButton, f.undoButton, f.muteCheck, f.newGameButton, f.closeButton,
                                     f.throwMeter, f.promptLine->label, f.findChild<QWidget *>("HelpButton"),
                                     f.findChild<QWidget *>("BestResultsButton"), f.findChild<QWidget *>("Btn_Hint")};
        for (ImageView *die : f.diceViews) {
            die->show();
            controls << die;
        }
        for (QWidget *w : controls)
            VerifyReachable(f, w);
    }
};

QTEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
