/*
 * Shows the picture named in the settings in a small window, and recognises the mouse gesture that
 * opens it. A press starts hiddenWindowTimer and a release stops it, so only a press held until
 * the timer fires arms the gesture and zeroes the click count. Clicks then add up until one of
 * them creates the window. The picture is read only when its button is clicked.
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
    Image1 = new QLabel(this);
    Image1->setGeometry(24, 128, 313, 105);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setGeometry(24, 40, 121, 21);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setGeometry(24, 80, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Button1Click(); }); });
}

void HiddenPictureWindow::Button1Click()
{
    const QString path = Settings::HiddenPicturePath();
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error(tr("Cannot open file \"%1\". %2").arg(path, reader.errorString()).toStdString());
    Image1->setPixmap(QPixmap::fromImage(picture));
}

// ---- the gesture on the main window's top strip --------------------------------

void MainWindow::Btn_speedOnMouseDown()
{
    if (!hiddenWindowTimer->isActive())
        hiddenWindowTimer->start();
}

void MainWindow::Btn_speedOnMouseUp()
{
    hiddenWindowTimer->stop();
}

void MainWindow::OnTimerAction()
{
    HiddenWindowArmed = 1;
    HiddenWindowClicks = 0;
    hiddenWindowTimer->stop();
}

void MainWindow::Btn_SpeedOnClick()
{
    // Compared before counting: after arming, two clicks raise the count from 0 to 2 and the third
    // opens the window. Clearing the armed flag then means another long press is needed.
    if (HiddenWindowClicks == 2 && HiddenWindowArmed == 1) {
        auto *window = new HiddenPictureWindow();
        window->show();
        HiddenWindowArmed = 0;
    } else {
        ++HiddenWindowClicks;
    }
}
