// Makes the game's pictures and sounds. Run it from the build tree with
// `ninja artwork` (or `make_artwork <source folder>`); the output is committed,
// so the game itself never needs this program.
#include "ArtFiles.h"
#include "ArtIcons.h"
#include "ArtPictures.h"
#include "ArtSounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool check(bool ok, const QString &path)
{
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a font database, which needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <source folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(root.filePath(QStringLiteral("images")));
    QDir().mkpath(root.filePath(QStringLiteral("resources/sounds")));
    bool ok = true;

    const QImage background = MakeFeltBackground(1282, 780);
    const QString backgroundPath = root.filePath(QStringLiteral("resources/background.png"));
    ok &= check(background.save(backgroundPath, "PNG", 9), backgroundPath);

    const QRgb felt = AverageColour(background, DiceColumn);
    for (int value = 1; value <= 6; ++value) {
        const QString path = root.filePath(QStringLiteral("images/%1.bmp").arg(value));
        ok &= check(WriteBmp24(MakeDiePicture(value, felt), path), path);
    }
    const QString markPath = root.filePath(QStringLiteral("images/question.bmp"));
    ok &= check(WriteBmp24(MakeMarkPicture(), markPath), markPath);

    const QString iconPath = root.filePath(QStringLiteral("resources/icon.png"));
    ok &= check(MakeIcon(128).save(iconPath, "PNG", 9), iconPath);

    // The desktop's icon theme wants the icon at several sizes, and as SVG.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = root.filePath(QStringLiteral("dist/icons/%1x%1").arg(size));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/dobrant.png");
        ok &= check(MakeIcon(size).save(path, "PNG", 9), path);
    }
    const QString svgPath = root.filePath(QStringLiteral("dist/icons/scalable/dobrant.svg"));
    QDir().mkpath(root.filePath(QStringLiteral("dist/icons/scalable")));
    QFile svg(svgPath);
    ok &= check(svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && svg.write(MakeIconSvg().toUtf8()) > 0, svgPath);
    svg.close();

    const QString gifPath = root.filePath(QStringLiteral("images/hidden.gif"));
    ok &= check(WriteGif(QuantizeTo256(MakeBanner(300, 100, felt)), gifPath), gifPath);

    // Lengths in samples: 4.02 s and 0.57 s at 44.1 kHz.
    const QString shakePath = root.filePath(QStringLiteral("resources/sounds/shakedice.wav"));
    ok &= check(WriteWav8(MakeShakeSound(177289), SoundRate, shakePath), shakePath);
    const QString throwPath = root.filePath(QStringLiteral("resources/sounds/throwdice.wav"));
    ok &= check(WriteWav8(MakeThrowSound(25312), SoundRate, throwPath), throwPath);

    return ok ? 0 : 1;
}
