// The shipped pictures and sounds: the formats the game and the Qt readers
// accept, the sizes the controls expect, and content that makes sense.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QWaveDecoder>
#include <QtEndian>
#include <QtTest>

namespace {

const int MarkShift = 22; // the turn flow stamps the mark this far to the left

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("DOBRANT_SOURCE_DIR", QStringLiteral(".")) + QLatin1Char('/') + relative;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

bool isFelt(QRgb c) { return qGreen(c) - qRed(c) > 30; }
bool isPip(QRgb c)
{
    // Dark and grey, unlike the felt and its shadow, which are dark green.
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    return hi < 110 && std::abs(qGreen(c) - qRed(c)) < 15;
}

// Counts the round dark spots on a die picture; the die's dark outline is
// thin and does not count.
int countPips(const QImage &image)
{
    QList<bool> seen(image.width() * image.height(), false);
    int pips = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !isPip(image.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> todo{QPoint(x, y)};
            seen[y * image.width() + x] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()]
                        || !isPip(image.pixel(q)))
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    todo.append(q);
                }
            }
            pips += box.width() >= 4 && box.height() >= 4;
        }
    return pips;
}

void verifyBmp24(const QByteArray &bytes)
{
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(le32(bytes, 14), 40u); // plain BITMAPINFOHEADER
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), 0u); // uncompressed
}

} // namespace

class tst_assets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(dobrant); }

    void dicePictures_data()
    {
        QTest::addColumn<int>("value");
        for (int value = 1; value <= 6; ++value)
            QTest::addRow("die %d", value) << value;
    }

    // Each die picture is a 24-bit BMP that fits the narrowest die control
    // and shows as many pips as its number.
    void dicePictures()
    {
        QFETCH(int, value);
        const QByteArray bytes = readAll(sourceFile(QStringLiteral("images/%1.bmp").arg(value)));
        verifyBmp24(bytes);
        QImage image;
        QVERIFY(image.loadFromData(bytes, "BMP"));
        QVERIFY(image.width() <= 60);
        QVERIFY(image.height() <= 65);
        QCOMPARE(countPips(image), value);
    }

    // The mark is crisp on pure white, and once shifted onto a die every
    // mark pixel falls on the die itself, not on the felt around it.
    void markPicture()
    {
        const QByteArray bytes = readAll(sourceFile(QStringLiteral("images/question.bmp")));
        verifyBmp24(bytes);
        QImage mark;
        QVERIFY(mark.loadFromData(bytes, "BMP"));
        QCOMPARE(mark.size(), QSize(64, 65));
        QImage die(sourceFile(QStringLiteral("images/6.bmp")));
        QVERIFY(!die.isNull());

        int marked = 0;
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x) {
                const QRgb c = mark.pixel(x, y);
                if ((c & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                ++marked;
                const QPoint onDie(x - MarkShift, y);
                QVERIFY2(die.rect().contains(onDie), qPrintable(QStringLiteral("mark pixel %1,%2 misses the die").arg(x).arg(y)));
                QVERIFY2(!isFelt(die.pixel(onDie)), qPrintable(QStringLiteral("mark pixel %1,%2 lands on felt").arg(x).arg(y)));
                // No soft edge: a near-white pixel would still stamp red.
                QVERIFY(qRed(c) + qGreen(c) + qBlue(c) < 600);
            }
        QVERIFY(marked >= 150);
    }

    // The hidden window's picture is a GIF that Qt's plugin reads and that
    // fits its 313 x 105 control.
    void hiddenPicture()
    {
        QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
        QImageReader reader(sourceFile(QStringLiteral("images/hidden.gif")));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.width() <= 313 && image.height() <= 105);
        QVERIFY(image.width() >= 200 && image.height() >= 60);
        // Decoded whole: the bottom-right corner is as drawn, not left blank.
        QVERIFY(isFelt(image.pixel(image.width() / 2, image.height() - 8)));
    }

    void backgroundAndIcon()
    {
        const QImage background(QStringLiteral(":/background.png"));
        QCOMPARE(background.size(), QSize(1282, 780));
        const QImage icon(QStringLiteral(":/icon.png"));
        QVERIFY(icon.width() == 64 || icon.width() == 128);
        QCOMPARE(icon.height(), icon.width());
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, icon.height() - 1)), 0);
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sampleBytes");
        QTest::newRow("shakedice") << QStringLiteral("shakedice") << 177289;
        QTest::newRow("throwdice") << QStringLiteral("throwdice") << 25312;
    }

    // Qt 6.4 plays only plain PCM with the 44-byte header; the pad byte after
    // an odd-sized data chunk must not be read as a sample.
    void sounds()
    {
        QFETCH(QString, name);
        QFETCH(int, sampleBytes);
        const QByteArray bytes = readAll(QStringLiteral(":/sounds/%1.wav").arg(name));
        QVERIFY(bytes.startsWith("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le32(bytes, 16), 16u);
        QCOMPARE(le16(bytes, 20), quint16(1)); // PCM
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        QCOMPARE(le32(bytes, 40), quint32(sampleBytes));
        QCOMPARE(le32(bytes, 4), quint32(bytes.size() - 8));

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QWaveDecoder decoder(&buffer);
        QSignalSpy known(&decoder, &QWaveDecoder::formatKnown);
        QVERIFY(decoder.open(QIODevice::ReadOnly));
        QTRY_COMPARE(known.count(), 1);
        const QAudioFormat format = decoder.audioFormat();
        QCOMPARE(format.sampleRate(), 44100);
        QCOMPARE(format.channelCount(), 1);
        QCOMPARE(format.sampleFormat(), QAudioFormat::UInt8);
        QCOMPARE(decoder.size(), qint64(sampleBytes));
        const QByteArray samples = decoder.readAll();
        QCOMPARE(samples.size(), sampleBytes);

        // Audible, and quiet at both ends so it starts and stops cleanly.
        int loud = 0;
        for (char s : samples)
            loud += std::abs(int(uchar(s)) - 128) > 40;
        QVERIFY(loud > 100);
        QVERIFY(std::abs(int(uchar(samples.front())) - 128) <= 2);
        QVERIFY(std::abs(int(uchar(samples.back())) - 128) <= 2);
    }
};

QTEST_MAIN(tst_assets)
#include "tst_assets.moc"
