/*
 * Builds a small fixed-size window whose button loads a picture from the path in the settings, and
 * holds the main window's gesture that opens it. A press on the top strip starts a timer and a
 * release stops it; if the timer fires first, the gesture is armed and the click count starts from
 * zero. Clicks then count up until the window opens, which disarms the gesture.
 */
#include "app/HiddenPictureWindow.h"

#include "app/MainWindow.h"
#include "platform/Messages.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

HiddenPictureWindow::HiddenPictureWindow(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program even while this one is open
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(393, 371);
    move(0, 0);
    pictureLabel = new QLabel(this);
    pictureLabel->setGeometry(24, 128, 313, 105);
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textEdit = new QLineEdit(QStringLiteral("Edit1"), this);
    textEdit->setGeometry(24, 40, 121, 21);
    showButton = new QPushButton(QStringLiteral("Button1"), this);
    showButton->setGeometry(24, 80, 75, 25);
    connect(showButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { showPictureClicked(); }); });
}

void HiddenPictureWindow::showPictureClicked()
{
    const QString path = Settings::HiddenPicturePath();
    QImageReader reader(path);
    const QImage picture = reader.read();
    // Throwing here leaves the label with its former picture; the button's click reaches this
    // through RunGuarded.
    if (picture.isNull())
        throw std::runtime_error(tr("Cannot open file \"%1\". %2").arg(path, reader.errorString()).toStdString());
    pictureLabel->setPixmap(QPixmap::fromImage(picture));
}

// ---- the gesture on the main window's top strip --------------------------------

void MainWindow::onTopStripPressed()
{
    if (!hiddenWindowTimer->isActive())
        hiddenWindowTimer->start();
}

void MainWindow::onTopStripReleased()
{
    hiddenWindowTimer->stop();
}

void MainWindow::hiddenWindowTimerFired()
{
    hiddenWindowArmed = 1;
    hiddenWindowClicks = 0;
    // Stopped here so that one long press arms once.
    hiddenWindowTimer->stop();
}

void MainWindow::topStripClicked()
{
    // After arming, the count goes 0, 1, 2, and the third click opens the window.
    if (hiddenWindowClicks == 2 && hiddenWindowArmed == 1) {
        // Without a parent, the window is freed by WA_DeleteOnClose.
        auto *window = new HiddenPictureWindow();
        window->show();
        hiddenWindowArmed = 0;
    } else {
        ++hiddenWindowClicks;
    }
}
