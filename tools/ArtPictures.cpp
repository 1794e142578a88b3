/*
 * Paints the table cloth, the die faces, the tick mark, the icon and the banner with QPainter.
 * Dice, icon and banner are drawn several times larger and reduced by downsample, while the cloth
 * and the mark are made at their final size. Each die is a paintShadow followed by a paintDie,
 * both centred at the origin, so the caller places them by moving the painter. MakeDiePicture and
 * MakeBanner take the felt colour as a value, which AverageColour can compute from a piece of
 * cloth. The random generators and noise layers start from fixed numbers.
 */
#include "ArtPictures.h"

#include "ArtRandom.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Each final pixel is the mean of 8 x 8 = 64 drawn ones. MakeBanner has a factor of its own.
constexpr int Supersample = 8;

// The sRGB curve: a straight piece near black, a power above it. 188 gives about 0.5, whereas 128
// gives only about 0.22.
double toLinear(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Inverse of toLinear, with out-of-range light clamped first. An even mix of black and white, 0.5,
// becomes 188.
int fromLinear(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(v * 255.0)), 0, 255);
}

// Box-filters a supersampled picture down in linear light, which keeps thin
// dark edges on a light face from looking too heavy.
QImage downsample(const QImage &big, int factor)
{
    const QImage src = big.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Integer division: rows and columns beyond a multiple of factor are left out.
    QImage out(src.width() / factor, src.height() / factor, QImage::Format_ARGB32);
    static std::vector<double> lut;
    if (lut.empty())
        for (int i = 0; i < 256; ++i)
            lut.push_back(toLinear(i));
    const double n = double(factor) * factor;
    for (int y = 0; y < out.height(); ++y) {
        QRgb *dest = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y * factor + sy));
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb p = line[x * factor + sx];
                    const int alpha = qAlpha(p);
                    // Adds nothing to the sums and would divide by zero below.
                    if (alpha == 0)
                        continue;
                    const double w = alpha / 255.0;
                    // Unpremultiply, go linear, and weight by coverage again.
                    r += w * lut[std::min(255, qRed(p) * 255 / alpha)];
                    g += w * lut[std::min(255, qGreen(p) * 255 / alpha)];
                    b += w * lut[std::min(255, qBlue(p) * 255 / alpha)];
                    a += w;
                }
            }
            if (a <= 0) {
                dest[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Colour is divided by the coverage a and not by the sample count n, so transparent
            // samples don't darken an edge. If 32 of 64 samples are opaque white and the rest
            // clear, the colour stays 255 and the alpha becomes 128.
            dest[x] = qRgba(fromLinear(r / a), fromLinear(g / a), fromLinear(b / a),
                            std::clamp(int(std::lround(a / n * 255.0)), 0, 255));
        }
    }
    return out;
}

// A t of 0 gives a and 1 gives b. The blend works on the stored sRGB values, not in linear light,
// and the result is opaque.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Pip centres on a face of the given size, centred at the origin.
std::vector<QPointF> pipCentres(int value, double face)
{
    // For a die of size 54 the face is 46.71 wide, which puts the outer pips about 12.1 from the
    // centre.
    const double d = face * 0.26;
    const QPointF tl(-d, -d), tr(d, -d), ml(-d, 0), mr(d, 0), bl(-d, d), br(d, d), c(0, 0);
    switch (value) {
    case 1: return {c};
    case 2: return {tr, bl};
    case 3: return {tr, c, bl};
    case 4: return {tl, tr, bl, br};
    case 5: return {tl, tr, c, bl, br};
    default: return {tl, tr, ml, mr, bl, br};
    }
}

// A soft shadow under a die of the given size, centred at the origin, made of
// stacked translucent rounded squares.
void paintShadow(QPainter &p, double size, double radius, double softness, double strength)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int steps = 12;
    // The squares shrink from pass to pass, so the middle is covered 12 times and the outer rim
    // once, which makes the soft edge. For size 54 and softness 4, half runs from 29.6 down to
    // about 25.9, just under the die's own 27.
    for (int i = steps; i >= 1; --i) {
        const double grow = softness * i / steps;
        const double half = size / 2 + grow - softness * 0.35;
        p.setBrush(QColor(0, 0, 0, int(255 * strength / steps)));
        p.drawRoundedRect(QRectF(-half, -half, 2 * half, 2 * half), radius + grow, radius + grow);
    }
    p.restore();
}

// A die face up, centred at the origin, in the painter's units; light comes
// from the upper left.
void paintDie(QPainter &p, double size, int value)
{
    // All measures are shares of size, so the same die works at any scale. The painter's pen and
    // brush are left changed; only callers that wrap the call in save and restore get them back.
    const double half = size / 2;
    const double radius = size * 0.19;
    const QRectF body(-half, -half, size, size);

    // The rounded rim: bright where it faces the light, darker away from it.
    QLinearGradient rim(body.topLeft(), body.bottomRight());
    rim.setColorAt(0.0, QColor(255, 255, 253));
    rim.setColorAt(0.45, QColor(240, 236, 224));
    rim.setColorAt(1.0, QColor(168, 160, 142));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(body, radius, radius);

    // The flat face, a little inset, with a gentle sheen.
    const double inset = size * 0.075;
    // The margin is wider at the top left than at the bottom right, so the face centre is not the
    // origin. The pips are placed from face.center() for that reason.
    const QRectF face = body.adjusted(inset, inset, -inset * 0.8, -inset * 0.8);
    QRadialGradient sheen(QPointF(-half * 0.35, -half * 0.4), size * 0.95);
    sheen.setColorAt(0.0, QColor(255, 254, 248));
    sheen.setColorAt(0.6, QColor(246, 242, 230));
    sheen.setColorAt(1.0, QColor(226, 220, 204));
    p.setBrush(sheen);
    p.drawRoundedRect(face, radius * 0.75, radius * 0.75);

    // A thin darker line round the body keeps it crisp against the felt.
    QPen outline(QColor(92, 84, 70, 170));
    outline.setWidthF(size * 0.018);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    // Moved in by half the pen width, so the stroke stays inside the body and doesn't widen the
    // die.
    p.drawRoundedRect(body.adjusted(outline.widthF() / 2, outline.widthF() / 2,
                                    -outline.widthF() / 2, -outline.widthF() / 2),
                      radius, radius);

    // Pips are drilled: a dark hollow whose far wall catches a little light,
    // with a light lip on the side away from the light.
    const QPointF faceCentre = face.center();
    // A lone pip is larger: 6.75 against about 4.97 for size 54.
    const double pipRadius = size * (value == 1 ? 0.125 : 0.092);
    for (const QPointF &offset : pipCentres(value, face.width())) {
        const QPointF c = faceCentre + offset;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // The lip goes first, and the hollow then covers all of it except a crescent at the lower
        // right.
        p.drawEllipse(c + QPointF(pipRadius * 0.12, pipRadius * 0.12), pipRadius * 1.04, pipRadius * 1.04);
        QRadialGradient hollow(c + QPointF(pipRadius * 0.35, pipRadius * 0.4), pipRadius * 1.25);
        hollow.setColorAt(0.0, QColor(62, 60, 72));
        hollow.setColorAt(0.55, QColor(30, 29, 38));
        hollow.setColorAt(1.0, QColor(12, 12, 18));
        p.setBrush(hollow);
        p.drawEllipse(c, pipRadius, pipRadius);
    }
}

// Blends the lattice values at the four corners of the cell that holds (x, y), first along x on
// both edges and then along y. The salt selects the pattern, so layers with different salts need
// not line up.
double valueNoise(double x, double y, std::uint32_t salt)
{
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    // The S-curve is flat at 0 and 1, which avoids visible creases along the lattice lines. 0.25
    // becomes about 0.16, and 0.5 stays 0.5.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = LatticeValue(ix, iy, salt);
    const double b = LatticeValue(ix + 1, iy, salt);
    const double c = LatticeValue(ix, iy + 1, salt);
    const double d = LatticeValue(ix + 1, iy + 1, salt);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace

QImage MakeFeltBackground(int width, int height)
{
    // Brightness field: broad cloudiness, mottling and fine nap.
    std::vector<double> shade(size_t(width) * height);
    const QPointF light(360, 300); // over the middle of the game window
    // The distance at which the falloff term below reaches its full 0.30, as a share of the
    // picture's diagonal.
    const double reach = std::hypot(double(width), double(height)) * 0.62;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double v = 0;
            // The divisors are cell sizes in pixels, from broad clouds of 260 down to nap of 3.2.
            v += 0.050 * valueNoise(x / 260.0, y / 260.0, 11);
            v += 0.035 * valueNoise(x / 70.0, y / 70.0, 12);
            v += 0.030 * valueNoise(x / 14.0, y / 14.0, 13);
            v += 0.030 * valueNoise(x / 3.2, y / 3.2, 14);
            const double dist = std::hypot(x - light.x(), y - light.y()) / reach;
            // Adds 0.10 at the light and falls with the square of the distance to -0.20 at reach.
            v += 0.10 - 0.30 * dist * dist;
            shade[size_t(y) * width + x] = v;
        }
    }

    QImage felt(width, height, QImage::Format_RGB32);
    const QColor base(26, 88, 50);
    ArtRandom grain(20240611);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(felt.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The floor of 0.2 keeps far corners from going black or negative. At the light, with
            // the noise at zero, k is 1.1 and the base colour becomes 28, 96, 53.
            const double k = std::max(0.2, 1.0 + shade[size_t(y) * width + x] + 0.035 * grain.gauss());
            line[x] = qRgb(std::clamp(int(base.red() * k), 0, 255),
                           std::clamp(int(base.green() * k), 0, 255),
                           std::clamp(int(base.blue() * k * 0.98), 0, 255));
        }
    }

    // Loose fibres lying every which way on the cloth.
    QPainter p(&felt);
    p.setRenderHint(QPainter::Antialiasing);
    ArtRandom fibres(7771);
    // One fibre for 40 pixels of area, so 800 x 600 gets 12000.
    const int count = width * height / 40;
    for (int i = 0; i < count; ++i) {
        // Starting up to 10 pixels outside lets fibres cross the picture's edge instead of
        // thinning out there.
        const QPointF start(fibres.range(-10, width + 10), fibres.range(-10, height + 10));
        const double angle = fibres.range(0, 2 * M_PI);
        const double length = fibres.range(3, 11);
        const double bend = fibres.range(-2.5, 2.5);
        const QPointF end = start + QPointF(std::cos(angle), std::sin(angle)) * length;
        // The control point moves sideways from the fibre's middle by bend. A quadratic curve goes
        // half as far, so a fibre bows by 1.25 pixels at most.
        const QPointF mid = (start + end) / 2 + QPointF(-std::sin(angle), std::cos(angle)) * bend;
        QPainterPath path(start);
        path.quadTo(mid, end);
        const bool lighter = fibres.uniform() < 0.55;
        QPen pen(lighter ? QColor(150, 210, 160, int(fibres.range(8, 26)))
                         : QColor(0, 30, 10, int(fibres.range(10, 30))));
        pen.setWidthF(fibres.range(0.5, 0.9));
        p.setPen(pen);
        p.drawPath(path);
    }
    p.end();
    return felt;
}

// The area must hold at least one pixel and lie inside the image, since the sums are divided by
// the pixel count. QRect's bottom and right are the last row and column themselves, hence the <=
// in both loops.
QRgb AverageColour(const QImage &image, const QRect &area)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
}

QImage MakeDiePicture(int value, QRgb felt)
{
    QImage big(DieWidth * Supersample, DieHeight * Supersample, QImage::Format_ARGB32_Premultiplied);
    // Writes the raw pixel value, so felt must carry full alpha, as AverageColour returns it. The
    // whole picture then stays opaque and loses nothing when converted to RGB32.
    big.fill(felt);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Supersample, Supersample);

    const double size = 54;
    // The die spans y 3 to 57. The shadow below is pushed right and down, away from the light.
    const QPointF centre(DieWidth / 2.0 - 0.5, size / 2 + 3);
    p.save();
    p.translate(centre + QPointF(1.6, 2.6));
    paintShadow(p, size, size * 0.19, 4.0, 0.55);
    // Drops only the shadow's shift; the scale set before the save stays in force for the die.
    p.restore();
    p.translate(centre);
    paintDie(p, size, value);
    p.end();

    QImage small = downsample(big, Supersample).convertToFormat(QImage::Format_RGB32);
    // The same nap as the table, so the picture's corners blend into it.
    ArtRandom grain(1000 + value);
    for (int y = 0; y < small.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            const QRgb c = line[x];
            // Drawn for each pixel, also where it goes unused, so the grain does not depend on
            // which pixels pass the test. The strength equals the grain in MakeFeltBackground.
            const double k = 1.0 + 0.035 * grain.gauss();
            // Only where the felt shows (dark green), not on the die.
            if (qGreen(c) < 140 && qRed(c) < 100)
                line[x] = qRgb(std::clamp(int(qRed(c) * k), 0, 255), std::clamp(int(qGreen(c) * k), 0, 255),
                               std::clamp(int(qBlue(c) * k), 0, 255));
        }
    }
    return small;
}

QImage MakeMarkPicture()
{
    QImage mark(64, 65, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter p(&mark);
    // Crisp on purpose: every non-white pixel turns red when stamped.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(7);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // A bold tick over the die once shifted left: the die spans x 2..56 there.
    const QPoint shift(MarkShift, 0);
    // MarkShift is added here so that moving the picture left by that amount brings the tick to x
    // 12 to 38. With the 7-wide round pen it covers about 8.5 to 41.5, well within the die.
    const QPolygon tick({QPoint(12, 32) + shift, QPoint(22, 44) + shift, QPoint(38, 14) + shift});
    p.drawPolyline(tick);
    p.end();
    return mark;
}

QImage MakeIcon(int size)
{
    const int s = Supersample;
    QImage big(size * s, size * s, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // For size 32 the canvas is 256 pixels wide, which makes 4 pixels for one unit.
    p.scale(size * s / 64.0, size * s / 64.0); // drawn in a 64 x 64 space

    // The die at the back, turned a little.
    p.save();
    p.translate(40, 24);
    p.rotate(18);
    // The inner save holds the shadow's shift and the outer one the die's place and turn. The
    // shift is applied after the rotation, so it turns with the die.
    p.save();
    p.translate(1.5, 2);
    paintShadow(p, 30, 6, 2.5, 0.45);
    p.restore();
    paintDie(p, 30, 3);
    p.restore();

    // The die in front.
    p.save();
    p.translate(25, 39);
    p.rotate(-8);
    p.save();
    p.translate(1.5, 2.5);
    paintShadow(p, 34, 7, 3, 0.5);
    p.restore();
    paintDie(p, 34, 5);
    p.restore();
    p.end();
    // The background was left transparent, and downsample keeps the alpha at the edges.
    return downsample(big, s);
}

QImage MakeBanner(int width, int height, QRgb felt)
{
    const int s = 4;
    QImage big(width * s, height * s, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(s, s);

    // Felt, a shade lighter in the middle, with a thin gold border.
    QRadialGradient cloth(QPointF(width * 0.45, height * 0.45), width * 0.7);
    cloth.setColorAt(0.0, mix(QColor(felt), Qt::white, 0.10));
    cloth.setColorAt(1.0, mix(QColor(felt), Qt::black, 0.35));
    // Covers the whole canvas, whose pixels are undefined until now.
    p.fillRect(QRectF(0, 0, width, height), cloth);
    QPen border(QColor(212, 175, 82));
    border.setWidthF(2);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, width - 6, height - 6), 8, 8);

    const struct {
        QPointF at;
        double angle;
        int value;
    } dice[] = {{{42, 49}, -14, 6}, {{88, 56}, 11, 4}};
    for (const auto &die : dice) {
        p.save();
        p.translate(die.at);
        p.rotate(die.angle);
        p.save();
        p.translate(2, 3);
        paintShadow(p, 38, 7.5, 3.5, 0.55);
        p.restore();
        paintDie(p, 38, die.value);
        p.restore();
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(34);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("DOBRANT"));
    // Fit the name between the dice and the border, whatever the font's width.
    const double textLeft = 124, textRight = width - 12;
    // Only ever shrinks. In a banner 400 wide the room is 388 - 124 = 264, so a name 330 wide is
    // scaled by 0.8 in both directions, and a narrower one keeps its size.
    const double fit = std::min(1.0, (textRight - textLeft) / text.boundingRect().width());
    text = QTransform::fromScale(fit, fit).map(text);
    const QRectF bounds = text.boundingRect();
    // Glyph outlines need not start at 0, so the left bound is taken off. With 264 of room and a
    // name 200 wide, 32 stays free on each side and the name starts at 156.
    const QPointF at(textLeft + (textRight - textLeft - bounds.width()) / 2 - bounds.left(),
                     height / 2.0 - bounds.center().y());
    text.translate(at);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(text.translated(1.5, 2));
    // The bounds were measured before the text was moved, so at.y() is added to make the gradient
    // run from the top to the bottom of the letters.
    QLinearGradient gold(0, at.y() + bounds.top(), 0, at.y() + bounds.bottom());
    gold.setColorAt(0.0, QColor(255, 244, 196));
    gold.setColorAt(0.5, QColor(236, 196, 92));
    gold.setColorAt(1.0, QColor(176, 128, 40));
    p.setBrush(gold);
    QPen edge(QColor(90, 60, 10, 200));
    edge.setWidthF(0.7);
    p.setPen(edge);
    p.drawPath(text);
    p.end();
    return downsample(big, s).convertToFormat(QImage::Format_RGB32);
}
