#pragma once

#include <QObject>
#include <QPointer>

#include "results/ReviewWindow.h"

class DecisionRecorder;
class QPushButton;
class ReviewWindow;
class QWidget;

// "Review": appears when a game ends and opens the review of its human seats
// (of every seat when the game had no human), beside the results window.
class ReviewButton : public QObject {
    Q_OBJECT
public:
    // window: the main window, which the review opens beside; page: where the button goes.
    ReviewButton(QWidget *window, QWidget *page);

    QPushButton *button;
    DecisionRecorder *recorder;

    void reviewClicked();
    ReviewWindow *Window() const { return m_window; }

private:
    void Refresh();
    bool GameOver() const;

    QWidget *m_form;
    QPointer<ReviewWindow> m_window;
    bool m_onSheet = false; // a game, running or ended, stands on the sheet
};
