#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The small picture window that the hidden gesture opens. It is deleted when
// closed.
class HiddenPictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit HiddenPictureWindow(QWidget *parent = nullptr);

    QLabel *pictureLabel;
    QLineEdit *textEdit;
    QPushButton *showButton;

    void showPictureClicked();
};
