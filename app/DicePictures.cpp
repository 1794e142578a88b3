// Dice pictures and throw sounds.
#include "app/dobran2.h"

#include "app/DesktopFeatures.h"

#include "platform/ImageView.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "rules/GameState.h"

#include <QCheckBox>
#include <stdexcept>

namespace {
const QString DicePictureFiles[7] = {
    QString(),
    QStringLiteral("images/1.bmp"), QStringLiteral("images/2.bmp"), QStringLiteral("images/3.bmp"),
    QStringLiteral("images/4.bmp"), QStringLiteral("images/5.bmp"), QStringLiteral("images/6.bmp"),
};
} // namespace

const QImage &TForm2::DicePicture(int value)
{
    if (value < 1 || value > 6)
        throw std::out_of_range("Range check error");
    // Decoded once; a missing file keeps failing until it is there.
    if (m_dicePictures[value].isNull())
        m_dicePictures[value] = LoadPictureFile(DicePictureFiles[value]);
    return m_dicePictures[value];
}

void TForm2::LoadBitmaps()
{
    for (ImageView *die : Image32)
        die->setImage(QImage());
    for (ImageView *die : Image32)
        die->show();
    const GameState &g = gameState();
    for (int i = 0; i < 5; ++i)
        Image32[i]->setImage(DicePicture(g.Dice[i]));
    AnnounceDice(this);
}

void TForm2::PlayDiceSound(const QString &name)
{
    if (ChBx_MuteON->isChecked())
        return;
    Sounds().play(name);
}
