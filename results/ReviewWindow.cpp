/*
 * Shows a finished game's review as a table: ShowSeats turns each seat into a block of rows, with
 * the seat's own figures on the block's first row and one costly decision per row. The constructor
 * builds an empty grid that ShowSeats then fills, and diceText and item make its cells. The window
 * deletes itself on closing, so it must be created with new and a caller's plain pointer to it
 * dies with the close.
 */
#include "results/ReviewWindow.h"

#include "app/MoveText.h"
#include "platform/WindowKeys.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace strategy;

namespace {

// Joins the faces with blanks and adds the throw count, so dice 3, 3, 5 after two throws read "3 3
// 5  (throw 2)".
QString diceText(const DecisionCost &c)
{
    QStringList faces;
    for (int d : c.decision.before.dice)
        faces << QString::number(d);
    return faces.join(QLatin1Char(' ')) + QCoreApplication::translate("ReviewWindow", "  (throw %1)").arg(c.decision.before.throwsMade);
}

// The flags leave out ItemIsEditable. The grid takes ownership of the returned item once setItem
// is called with it.
QTableWidgetItem *item(const QString &text, bool number = false)
{
    auto *it = new QTableWidgetItem(text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

} // namespace

ReviewWindow::ReviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Review"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    Heading = new QLabel(tr("Points each seat's choices lost against optimal play (expected), "
                                        "and its costliest decisions:"),
                         this);
    Heading->setWordWrap(true);
    layout->addWidget(Heading);
    ReviewGrid = new QTableWidget(0, 7, this);
    ReviewGrid->setHorizontalHeaderLabels({tr("Seat"), tr("Total"), tr("Points lost"),
                                           tr("Dice"), tr("Done"), tr("Best"),
                                           tr("Cost")});
    ReviewGrid->verticalHeader()->hide();
    ReviewGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReviewGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(ReviewGrid);
    // Overrides ResizeToContents for the last column, so that Cost fills the width left over.
    ReviewGrid->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CloseButton = new QPushButton(tr("Close"), this);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    CloseOnEscape(this);
    resize(660, 270);
}

// Replaces whatever was shown before. Cells without a value stay without an item.
void ReviewWindow::ShowSeats(const QList<SeatLine> &seats)
{
    ReviewGrid->setRowCount(0);
    for (const SeatLine &seat : seats) {
        const int first = ReviewGrid->rowCount();
        // A seat without costly decisions still needs one row for its name and totals. Seats with
        // 3, 0 and 2 decisions start at rows 0, 3 and 4 and make 6 rows.
        const int rows = qMax<int>(1, int(seat.review.costliest.size()));
        ReviewGrid->setRowCount(first + rows);
        ReviewGrid->setItem(first, 0, item(seat.name));
        ReviewGrid->setItem(first, 1, item(QString::number(seat.total), true));
        ReviewGrid->setItem(first, 2, item(QString::number(seat.review.loss, 'f', 2), true));
        if (seat.review.costliest.empty())
            ReviewGrid->setItem(first, 4, item(tr("Every choice was the best one.")));
        for (int k = 0; k < int(seat.review.costliest.size()); ++k) {
            const DecisionCost &c = seat.review.costliest[k];
            const int *dice = c.decision.before.dice;
            ReviewGrid->setItem(first + k, 3, item(diceText(c)));
            ReviewGrid->setItem(first + k, 4, item(MoveText(c.decision.taken, dice)));
            ReviewGrid->setItem(first + k, 5, item(MoveText(c.best, dice)));
            ReviewGrid->setItem(first + k, 6, item(QString::number(c.cost(), 'f', 2), true));
        }
    }
}

void ReviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
