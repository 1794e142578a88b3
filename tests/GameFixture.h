// Shared helpers for the tests that drive the main window.
#pragma once

#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "players/SetupPanel.h"
#include "rules/CellText.h"
#include "rules/Game.h"
#include "rules/SheetModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

// Puts chosen values on the game's dice, as another machine's throw shows
// them: the throws made and the marks stay.
inline void ShowDice(const QList<int> &dice)
{
    DiceValues values;
    for (int i = 0; i < Game::DiceCount; ++i)
        values[i] = dice.value(i);
    theGame().showPeerDice(values);
}

// Records every message box text instead of showing it.
struct MessageRecorder {
    QStringList texts;
    MessageRecorder()
    {
        SetMessageHandler([this](const QString &t) { texts << t; });
        SetQuestionHandler([this](const QString &t) {
            questions << t;
            return answer;
        });
    }
    ~MessageRecorder()
    {
        SetMessageHandler(nullptr);
        SetQuestionHandler(nullptr);
    }
    QStringList questions;
    bool answer = true; // Yes to every question
    QStringList take() { QStringList t = texts; texts.clear(); return t; }
};

// Records the sounds that would play.
struct SoundRecorder : SoundOutput {
    QStringList played;
    SoundRecorder() { SetSoundOutput(this); }
    ~SoundRecorder() override { SetSoundOutput(nullptr); }
    void play(const QString &name) override { played << name; }
};

// A main window whose throws land at once (the pauses they would take are
// counted), shown offscreen.
struct GameFixture {
    MessageRecorder messages;
    SoundRecorder sounds;
    std::unique_ptr<MainWindow> form;
    int pauses = 0;

    GameFixture()
    {
        theGame().clear();
        form = std::make_unique<MainWindow>();
        form->throwPauseMs = 0;
        QObject::connect(form.get(), &MainWindow::throwPauseStarted, form.get(), [this] { ++pauses; });
        form->show();
        // As a user sees it: the window is on the screen and what follows its
        // first appearance (the pictures) has run.
        if (!QTest::qWaitForWindowExposed(form.get()))
            QTest::qFail("the main window never showed", __FILE__, __LINE__);
        QCoreApplication::processEvents();
        messages.take(); // a missing mark picture is reported at start; tests ask for it themselves
    }

    ~GameFixture()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != form.get())
                w->hide();
    }

    // Sets both counts and presses Create.
    void create(const QString &humans, const QString &computers)
    {
        form->setupPanel->humansEdit->setText(humans);
        form->setupPanel->computersEdit->setText(computers);
        QTest::mouseClick(form->setupPanel->createButton, Qt::LeftButton);
    }

    // A quick press and release of the throw button.
    void throwDice(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->throwButton, button);
        QTest::mouseRelease(form->throwButton, button);
    }

    // Puts chosen values on the dice, as if the last throw had shown them.
    void setDice(const QList<int> &dice)
    {
        ShowDice(dice);
    }

    QPoint cellCentre(int col, int row) const
    {
        return form->sheetView->visualRect(form->sheetModel->index(row, col)).center();
    }

    // A press on a sheet cell, as the mouse would make it.
    void press(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->sheetView->viewport(), button, {}, cellCentre(col, row));
        QTest::mouseRelease(form->sheetView->viewport(), button, {}, cellCentre(col, row));
    }

    QString cell(int col, int row) const { return form->sheetModel->text(col, row); }
};
