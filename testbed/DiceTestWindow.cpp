/*
 * Builds the dice test bed's window and runs it as a program of its own. A draw passes one vector
 * of faces through counting and analysis, then hands it to the list model, while the report feeds
 * the chart and the result line. Saving writes what the model holds, so the file matches the last
 * draw even if the count box has changed since. Save stays disabled until a first draw has filled
 * the model.
 */
#include "testbed/DiceTestWindow.h"

#include "app/Language.h"
#include "app/AppSetup.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "testbed/DiceCsv.h"
#include "testbed/FaceChart.h"
#include "testbed/FaceListModel.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

DiceTestWindow::DiceTestWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("Dobrant dice test bed"));

    auto *countLabel = new QLabel(tr("&Count:"), this);
    CountEdit = new QSpinBox(this);
    CountEdit->setObjectName(QStringLiteral("CountEdit"));
    CountEdit->setRange(1, MaxCount);
    CountEdit->setValue(DefaultCount);
    CountEdit->setAccessibleName(tr("Count of dice to draw"));
    // The sample has nine digits, one more than MaxCount, so the largest count fits.
    CountEdit->setMinimumWidth(CountEdit->fontMetrics().horizontalAdvance(QStringLiteral("100000000")) + 30);
    countLabel->setBuddy(CountEdit);
    DrawButton = new QPushButton(tr("&Draw"), this);
    DrawButton->setObjectName(QStringLiteral("DrawButton"));
    SaveButton = new QPushButton(tr("&Save as CSV..."), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setEnabled(false);

    auto *top = new QHBoxLayout;
    top->addWidget(countLabel);
    top->addWidget(CountEdit);
    top->addWidget(DrawButton);
    top->addStretch(1);
    top->addWidget(SaveButton);

    model_ = new FaceListModel(this);
    ValueList = new QListView(this);
    ValueList->setObjectName(QStringLiteral("ValueList"));
    ValueList->setModel(model_);
    // Equal rows let the view skip measuring a million of them.
    ValueList->setUniformItemSizes(true);
    // The width is fixed, so a larger MaxCount needs a longer sample here.
    ValueList->setFixedWidth(ValueList->fontMetrics().horizontalAdvance(QStringLiteral("10000000:  6")) + 40);
    ValueList->setAccessibleName(tr("Values drawn"));

    Chart = new FaceChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));

    auto *middle = new QHBoxLayout;
    middle->addWidget(ValueList);
    middle->addWidget(Chart, 1);

    ResultLabel = new QLabel(tr("Press Draw to draw the dice."), this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setWordWrap(true);
    ResultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SaveLabel = new QLabel(this);
    SaveLabel->setObjectName(QStringLiteral("SaveLabel"));
    SaveLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(ResultLabel);
    layout->addWidget(SaveLabel);

    resize(720, 480);
    setMinimumSize(560, 360);

    connect(DrawButton, &QPushButton::clicked, this, &DiceTestWindow::DrawButtonClick);
    connect(SaveButton, &QPushButton::clicked, this, &DiceTestWindow::SaveButtonClick);
}

void DiceTestWindow::DrawButtonClick()
{
    RunGuarded(this, [this] {
        // Takes in text still being typed, so value() matches what the box shows.
        CountEdit->interpretText();
        std::vector<std::uint8_t> faces = dicetest::DrawFaces(CountEdit->value());
        report_ = dicetest::Analyse(dicetest::CountFaceValues(faces));
        // Moving empties the local vector, so the counting above has to come first.
        model_->setFaces(std::move(faces));
        Chart->setCounts(report_.counts);
        // With 60000 draws, 10000 are expected per face; counts of 10100, 9900 and four times
        // 10000 give chi-square 2.000 and p-value 0.8491, well above LoadedBelow, so the fair
        // wording is chosen.
        ResultLabel->setText(
            tr("%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.")
                .arg(report_.counts.total())
                .arg(report_.chiSquare, 0, 'f', 3)
                .arg(dicetest::DegreesOfFreedom)
                .arg(report_.pValue, 0, 'f', 4)
                .arg(report_.loaded ? tr("unlikely for fair dice")
                                    : tr("as fair dice would give")));
        // The old message named a file holding the previous draw.
        SaveLabel->clear();
        SaveButton->setEnabled(true);
    });
}

void DiceTestWindow::SaveButtonClick()
{
    RunGuarded(this, [this] {
        const QString path = ChooseSaveFile(this, tr("Comma-separated values (*.csv)"),
                                            QStringLiteral("dice.csv"));
        if (path.isEmpty())
            return;
        QString error;
        if (!dicetest::WriteDiceCsv(path, model_->faces(), &error)) {
            // Both texts go in with one arg() call, so a percent sign and digit in the path is not
            // taken for a place marker.
            ShowMessage(tr("Could not save %1: %2").arg(QDir::toNativeSeparators(path), error), this);
            return;
        }
        SaveLabel->setText(tr("Saved %1 values to %2")
                               .arg(model_->faces().size())
                               .arg(QDir::toNativeSeparators(path)));
    });
}

// Translations go in before the window is built, because its constructor fetches each label
// through tr() just once.
int RunDiceTest(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ConfigureApplication();
    InstallTranslations(ChosenLanguage());
    ApplyChosenLocale();
    DiceTestWindow window;
    // There may be no screen. On a free area of 1920 by 1040 at the origin, the centres (959, 519)
    // and (359, 239) put the 720 by 480 window at (600, 280).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
