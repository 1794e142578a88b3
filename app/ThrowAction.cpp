// Throw pressed by an assistive tool.
#include "app/MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// The throw lives in the button's mouse press and release (holding it keeps
// the dice shaking), so a screen reader's or switch device's press action,
// which only runs QAbstractButton::click(), would do nothing. Such a press is
// told apart by coming without the press that every mouse or key path sets
// first; once it is over, a real press and release go to the button, through
// every check a user's click meets (a computer seat's turn refuses it).
void MainWindow::FollowPressWithoutInput()
{
    connect(throwButton, &QPushButton::pressed, this, [this] {
        if (!m_throwHeld)
            m_pressWithoutInput = true;
    });
    connect(throwButton, &QPushButton::clicked, this, [this] {
        if (!m_pressWithoutInput)
            return;
        m_pressWithoutInput = false;
        QTimer::singleShot(0, this, [button = QPointer<QPushButton>(throwButton)] {
            if (!button || !button->isEnabled() || !button->isVisible())
                return;
            const QPointF at = QRectF(button->rect()).center();
            const QPointF global = button->mapToGlobal(at);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button, &press);
            if (!button)
                return;
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &release);
        });
    });
}
