#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// The start screen: a title view at start-up, later the rename view of the
// player set-up.
class TFrame4 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame4(QWidget *parent = nullptr);

    QLabel *Label1;                  // "Enter New Name"
    QLineEdit *NewName;
    QPushButton *ChangeNameOKButton;
    QPushButton *Button1;            // "Start"
    QLabel *Label2;                  // title
    QLabel *Label3;                  // credits

    int Started = 0;

    // Switches to the rename view when Start has been pressed, then shows the frame.
    void ShowRenameView();

public slots:
    void Button1Click();
    void ChangeNameOKButtonClick();
};

// The credits line under the title.
extern const QString StartScreenCredits;
