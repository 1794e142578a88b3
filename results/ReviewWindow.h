#pragma once

#include "strategy/Review.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// After a game: for each seat reviewed, its total, the points its choices
// lost against optimal play, and its three costliest decisions.
class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    struct SeatLine {
        QString name;
        int total = 0;
        strategy::SeatReview review;
    };

    explicit ReviewWindow(QWidget *parent = nullptr);

    QLabel *Heading;
    QTableWidget *ReviewGrid; // Seat, Total, Points lost, Dice, Done, Best, Cost
    QPushButton *CloseButton; // "Close"; Escape closes too

    void ShowSeats(const QList<SeatLine> &seats);

protected:
    // Escape that reaches the window as a key press (when it is not the
    // active window, so that its shortcut does not match) closes it too.
    void keyPressEvent(QKeyEvent *event) override;
};
