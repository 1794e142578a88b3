/*
 * Builds BMP, WAV and GIF files as byte arrays in memory and saves each with one write, and
 * reduces pictures to a palette small enough for GIF. All header numbers go through put16 and
 * put32, and saveBytes turns a finished array into a file and a success flag. A full-colour
 * picture has to pass through QuantizeTo256 before WriteGif, which refuses other pixel formats and
 * sends the indices through lzwCompress and BitWriter. No state outlives a call.
 */
#include "ArtFiles.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Low byte first on any host, as all three formats need; 0x1234 becomes the bytes 34 12. Bits
// above the lower 16 are dropped.
void put16(QByteArray &out, std::uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool saveBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// Packs variable-width codes least significant bit first, as GIF wants.
class BitWriter {
public:
    // The code must fit in width bits, since nothing masks it and higher bits would run into the
    // next code. At most 7 bits wait between calls, so with 12-bit codes the accumulator holds no
    // more than 19 bits. Code 4 and then code 1, both 3 bits wide, give 4 + (1 << 3) = 12.
    void put(int code, int width)
    {
        m_acc |= std::uint32_t(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xFF));
        m_acc = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_acc = 0;
    int m_bits = 0;
};

// Extends a run of pixels while the table knows it, then emits the code of the known part and
// stores the run plus the new pixel under the next free code. Pixel indices must lie below
// clearCode, because the codes from there on have other meanings.
QByteArray lzwCompress(const QImage &indexed, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitWriter bits;
    QHash<std::uint32_t, int> table; // (prefix code << 8 | next index) -> code
    int width = minCodeSize + 1;
    // With minCodeSize 2, codes 0 to 3 are pixels, 4 clears, 5 ends, 6 is the first table entry,
    // and codes start 3 bits wide.
    int nextCode = endCode + 1;

    bits.put(clearCode, width);
    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = row[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            const std::uint32_t key = (std::uint32_t(prefix) << 8) | std::uint32_t(pixel);
            const auto found = table.constFind(key);
            if (found != table.cend()) {
                prefix = found.value();
                continue;
            }
            bits.put(prefix, width);
            // The decoder adds this entry one code later than we do, so the
            // width grows only once the entry just added needs the extra bit.
            table.insert(key, nextCode);
            // With minCodeSize 2, adding entries 6 and 7 keeps 3 bits and adding entry 8 moves to
            // 4. GIF codes stop at 12 bits.
            if (nextCode == (1 << width) && width < 12)
                ++width;
            ++nextCode;
            // Entry 4095 was the last that 12 bits can name. The clear code must go out in the old
            // width before the reset, because the decoder changes width only after reading it. The
            // current pixel is still unwritten and becomes the new prefix.
            if (nextCode == 4096) {
                bits.put(clearCode, width);
                table.clear();
                width = minCodeSize + 1;
                nextCode = endCode + 1;
            }
            prefix = pixel;
        }
    }
    if (prefix >= 0)
        bits.put(prefix, width);
    bits.put(endCode, width);
    return bits.finish();
}

// The two vectors run in parallel: colours[i] occurs counts[i] times, so they must be filled and
// reordered together.
struct ColourBox {
    std::vector<QRgb> colours; // one entry per distinct 5-bit colour, with its count
    std::vector<int> counts;
    int channelSpread(int shift) const
    {
        int lo = 255, hi = 0;
        for (QRgb c : colours) {
            const int v = (c >> shift) & 0xFF;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
};

} // namespace

bool WriteBmp24(const QImage &image, const QString &path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rounds up to a multiple of 4: a row of 5 pixels needs 15 bytes and takes 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t pixelBytes = std::uint32_t(rowBytes) * std::uint32_t(h);

    QByteArray out;
    out.append("BM");
    put32(out, 14 + 40 + pixelBytes);
    put32(out, 0);
    put32(out, 14 + 40);
    put32(out, 40);
    put32(out, std::uint32_t(w));
    put32(out, std::uint32_t(h)); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.append('\0');
    }
    return saveBytes(out, path);
}

bool WriteWav8(const std::vector<std::uint8_t> &samples, int sampleRate, const QString &path)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size());
    const std::uint32_t pad = dataBytes & 1;
    QByteArray out;
    out.append("RIFF");
    // The RIFF size counts what follows its own 8 bytes: 36 bytes of headers, the samples and the
    // pad. Three samples give 36 + 3 + 1 = 40, while the data chunk still states 3, since a chunk
    // size leaves out its pad.
    put32(out, 36 + dataBytes + pad);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate)); // bytes per second
    put16(out, 1); // block align
    put16(out, 8); // bits per sample
    out.append("data");
    put32(out, dataBytes);
    out.append(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size()));
    // RIFF pads odd chunks to an even length. The pad byte is the silence
    // level, so a reader that plays it anyway makes no click.
    if (pad)
        out.append(char(0x80));
    return saveBytes(out, path);
}

bool WriteGif(const QImage &indexed, const QString &path)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 256)
        return false;
    // GIF can only state table sizes that are powers of two. Five colours give tableBits 3 and 8
    // entries, the last three filled with black; an empty palette still gets 2 entries.
    int tableBits = 1;
    while ((1 << tableBits) < indexed.colorCount())
        ++tableBits;
    const int tableSize = 1 << tableBits;

    QByteArray out;
    out.append("GIF89a");
    put16(out, std::uint32_t(indexed.width()));
    put16(out, std::uint32_t(indexed.height()));
    out.append(char(0x80 | (7 << 4) | (tableBits - 1))); // global table, 8-bit colour resolution
    out.append('\0'); // background colour index
    out.append('\0'); // square pixels
    const QList<QRgb> palette = indexed.colorTable();
    for (int i = 0; i < tableSize; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C)); // image descriptor
    put16(out, 0);
    put16(out, 0);
    put16(out, std::uint32_t(indexed.width()));
    put16(out, std::uint32_t(indexed.height()));
    out.append('\0'); // no local table, not interlaced

    // GIF allows no code size below 2, so a two-colour picture uses 2 although its table needs
    // only 1 bit.
    const int minCodeSize = std::max(2, tableBits);
    out.append(char(minCodeSize));
    const QByteArray data = lzwCompress(indexed, minCodeSize);
    // Each block starts with its length in one byte, so 600 bytes go out as 255, 255 and 90. A
    // length of 0 is reserved for the end.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        out.append(char(n));
        out.append(data.mid(at, n));
    }
    out.append('\0'); // end of image data
    out.append(char(0x3B)); // trailer
    return saveBytes(out, path);
}

// The palette is chosen from colours cut to 5 bits per channel, but the dithering compares the
// full 8-bit pixels with it.
QImage QuantizeTo256(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++histogram[line[x] & 0xF8F8F8];
    }
    // QHash order changes from run to run; sort so the palette does not.
    QList<QRgb> distinct = histogram.keys();
    std::sort(distinct.begin(), distinct.end());
    std::vector<ColourBox> boxes(1);
    for (QRgb c : distinct) {
        boxes[0].colours.push_back(c);
        boxes[0].counts.push_back(histogram.value(c));
    }
    // Median cut: keep splitting the box with the widest channel.
    while (boxes.size() < 256) {
        int best = -1, bestSpread = 0, bestShift = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            for (int shift : {16, 8, 0}) {
                const int spread = boxes[i].channelSpread(shift);
                // Strictly greater, so a tie goes to the earlier box, and within a box to red
                // before green before blue. A chosen box therefore has at least two different
                // values in its channel.
                if (spread > bestSpread) {
                    best = i;
                    bestSpread = spread;
                    bestShift = shift;
                }
            }
        }
        // Each box is down to one colour, so the palette stays shorter than 256.
        if (best < 0)
            break;
        ColourBox &box = boxes[best];
        std::vector<int> order(box.colours.size());
        for (int i = 0; i < int(order.size()); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ((box.colours[a] >> bestShift) & 0xFF) < ((box.colours[b] >> bestShift) & 0xFF);
        });
        // The cut falls where half the pixels, not half the colours, are on the low side. Counts
        // 6, 1, 1 are cut after the first colour and 1, 1, 8 after the second. The loop stops
        // before the last colour, so neither side is ever empty.
        long total = 0;
        for (int c : box.counts)
            total += c;
        long running = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            running += box.counts[order[i]];
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        ColourBox low, high;
        for (size_t i = 0; i < order.size(); ++i) {
            ColourBox &dest = i < cut ? low : high;
            dest.colours.push_back(box.colours[order[i]]);
            dest.counts.push_back(box.counts[order[i]]);
        }
        // Both halves are complete before the old box is overwritten. The push_back below may move
        // the vector's storage, so the reference box must not be used after it.
        boxes[best] = std::move(low);
        boxes.push_back(std::move(high));
    }
    QList<QRgb> palette;
    for (const ColourBox &box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (size_t i = 0; i < box.colours.size(); ++i) {
            const double w = box.counts[i];
            // Adding 4 moves a colour from the bottom of its 8-wide step to the middle: 248 stands
            // for 248 to 255 and counts as 252.
            r += w * (qRed(box.colours[i]) + 4);
            g += w * (qGreen(box.colours[i]) + 4);
            b += w * (qBlue(box.colours[i]) + 4);
            n += w;
        }
        palette.append(qRgb(std::min(255, int(r / n + 0.5)), std::min(255, int(g / n + 0.5)),
                            std::min(255, int(b / n + 0.5))));
    }

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Floyd-Steinberg error diffusion, one row of error ahead.
    const int w = rgb.width();
    // Pixel x keeps its error at index x + 1, so what spills past either end of a row lands in a
    // spare entry and needs no bounds test.
    std::vector<std::array<double, 3>> err(size_t(w) + 2), nextErr(size_t(w) + 2);
    for (int y = 0; y < rgb.height(); ++y) {
        // After the swap this buffer still holds the errors of a finished row.
        std::fill(nextErr.begin(), nextErr.end(), std::array<double, 3>{0, 0, 0});
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dest = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double want[3] = {std::clamp(qRed(line[x]) + err[x + 1][0], 0.0, 255.0),
                                    std::clamp(qGreen(line[x]) + err[x + 1][1], 0.0, 255.0),
                                    std::clamp(qBlue(line[x]) + err[x + 1][2], 0.0, 255.0)};
            int best = 0;
            double bestDist = 1e18;
            for (int i = 0; i < palette.size(); ++i) {
                const double dr = want[0] - qRed(palette[i]);
                const double dg = want[1] - qGreen(palette[i]);
                const double db = want[2] - qBlue(palette[i]);
                const double d = dr * dr + dg * dg + db * db;
                if (d < bestDist) {
                    bestDist = d;
                    best = i;
                }
            }
            dest[x] = uchar(best);
            const double e[3] = {want[0] - qRed(palette[best]), want[1] - qGreen(palette[best]),
                                 want[2] - qBlue(palette[best])};
            for (int c = 0; c < 3; ++c) {
                // The weights add up to 16/16, so the whole error is passed on: an error of 16
                // gives 7 to the right, 3 below left, 5 below and 1 below right.
                err[x + 2][c] += e[c] * 7 / 16;
                nextErr[x][c] += e[c] * 3 / 16;
                nextErr[x + 1][c] += e[c] * 5 / 16;
                nextErr[x + 2][c] += e[c] * 1 / 16;
            }
        }
        std::swap(err, nextErr);
    }
    return out;
}
