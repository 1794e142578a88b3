#pragma once

#include <functional>

#include "platform/BuiltOnUse.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// The start screen: a title view at start-up, later the rename view of the
// player set-up. The rename view is built on first use.
class StartScreen : public QFrame, public PartGroup {
    Q_OBJECT
public:
    explicit StartScreen(QWidget *parent = nullptr);

    BuiltOnUse<QLabel> renameLabel{this};                  // "Enter New Name"
    BuiltOnUse<QLineEdit> newNameEdit{this};
    BuiltOnUse<QPushButton> renameOkButton{this};
    QPushButton *startButton;            // "Start"
    QPushButton *statisticsButton;
    QPushButton *settingsButton;     // left of Statistics, which is left of Start
    QLabel *titleLabel;                  // title
    QLabel *creditsLabel;                  // credits

    int started = 0;
    // Asked before Start leaves the title; false keeps the title up.
    std::function<bool()> confirmStart;

    // Switches to the rename view when Start has been pressed, then shows the frame.
    void ShowRenameView();

    // Escape in the rename view: back to the set-up, no name changed.
    void CancelRename();

public slots:
    void startClicked();
    // Leaves the title for the set-up (Start, once confirmed; Continue).
    void LeaveTitle();
    void renameOkClicked();

signals:
    void RenameCancelled();
    void SettingsRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildParts() override;

    // How far the views sit from their usual places: centred in a larger frame.
    QPoint m_offset;
};

