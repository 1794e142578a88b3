// Dice pictures and throw sounds.
#include "app/MainWindow.h"

#include "app/DesktopFeatures.h"

#include "platform/ImageView.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "rules/Game.h"

#include <QCheckBox>
#include <QPainter>
#include <stdexcept>

namespace {
const QString DicePictureFiles[7] = {
    QString(),
    QStringLiteral("images/1.bmp"), QStringLiteral("images/2.bmp"), QStringLiteral("images/3.bmp"),
    QStringLiteral("images/4.bmp"), QStringLiteral("images/5.bmp"), QStringLiteral("images/6.bmp"),
};
// Stands in for a die picture that cannot be loaded: a plain face of the
// pictures' size with its number, so that every die can still be read.
QImage PlainDieFace(int value)
{
    QImage face(60, 65, QImage::Format_RGB32);
    face.fill(QColor(0, 96, 0));
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 6, 52, 52), 8, 8);
    QFont font = p.font();
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 6, 52, 52), Qt::AlignCenter, QString::number(value));
    return face;
}

bool &brokenPictureReported()
{
    static bool reported = false;
    return reported;
}
} // namespace

void ResetDicePictureNotice()
{
    brokenPictureReported() = false;
}

const QImage &MainWindow::DicePicture(int value)
{
    if (value < 1 || value > 6)
        throw std::out_of_range("Range check error");
    // Each picture is loaded on its own, so that one broken file costs only its
    // own face; the user hears of it once a run, not at every throw.
    if (m_dicePictures[value].isNull()) {
        try {
            m_dicePictures[value] = LoadPictureFile(DicePictureFiles[value]);
        } catch (const std::exception &e) {
            m_dicePictures[value] = PlainDieFace(value);
            if (!brokenPictureReported()) {
                brokenPictureReported() = true;
                ShowMessage(tr("%1\nThe dice are drawn plainly instead.").arg(QString::fromStdString(e.what())), this);
            }
        }
    }
    return m_dicePictures[value];
}

void MainWindow::showDicePictures()
{
    for (ImageView *die : diceViews)
        die->setImage(QImage());
    for (ImageView *die : diceViews)
        die->show();
    const Game &game = theGame();
    for (int i = 0; i < 5; ++i)
        diceViews[i]->setImage(DicePicture(game.die(i)));
    AnnounceDice(this);
}

void MainWindow::PlayDiceSound(const QString &name)
{
    if (muteCheck->isChecked())
        return;
    Sounds().play(name);
}
