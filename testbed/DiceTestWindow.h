#pragma once

#include "testbed/DiceStats.h"

#include <QWidget>

class FaceChart;
class FaceListModel;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

// The dice test bed: draws many faces from the game's generator, lists them,
// charts how often each face came and saves them as comma-separated values.
// Only `dobrant --dice-test` opens it; nothing in the game does.
class DiceTestWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultCount = 60000;
    static constexpr int MaxCount = 10000000;

    explicit DiceTestWindow(QWidget *parent = nullptr);

    QSpinBox *CountEdit = nullptr;
    QPushButton *DrawButton = nullptr;
    QPushButton *SaveButton = nullptr;
    QListView *ValueList = nullptr;
    FaceChart *Chart = nullptr;
    QLabel *ResultLabel = nullptr;
    QLabel *SaveLabel = nullptr;

    const dicetest::FaceReport &report() const { return report_; }

private slots:
    void DrawButtonClick();
    void SaveButtonClick();

private:
    FaceListModel *model_ = nullptr;
    dicetest::FaceReport report_;
};

// The whole program for `dobrant --dice-test`: the application and this window.
int RunDiceTest(int argc, char *argv[]);
