/*
 * Draws text in bold even where a family's bold face is bold in name only. BoldFaceIsReal compares
 * the ink of a sample word in both faces and remembers the answer; DrawBoldText then uses the bold
 * face or fills and strokes the regular outlines. BoldLabel paints through DrawBoldText.
 */
#include "platform/BoldText.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
// Sums the darkness of the sample word: a white pixel adds 0, a black one 255.
int inkOf(const QFont &font)
{
    QImage image(360, 80, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 60, QStringLiteral("DOBRAN"));
    p.end();
    int ink = 0;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            ink += 255 - line[x];
    }
    return ink;
}
} // namespace

bool BoldFaceIsReal(const QFont &font)
{
    static QHash<QString, bool> known;
    // QFontInfo names the family actually matched, so requests that fall back to the same family
    // share one measurement.
    const QString family = QFontInfo(font).family();
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    // With 100000 of ink in the regular face, the bold must exceed 115000 to count as real.
    QFont regular(family);
    regular.setPixelSize(48);
    QFont bold = regular;
    bold.setBold(true);
    // A real bold puts down clearly more ink; a renamed regular face the same.
    const bool real = inkOf(bold) > inkOf(regular) * 23 / 20;
    known.insert(family, real);
    return real;
}

void DrawBoldText(QPainter &painter, const QRect &rect, int alignment, const QString &text, const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    if (BoldFaceIsReal(font)) {
        painter.setFont(bold);
        painter.drawText(rect, alignment, text);
        return;
    }
    QFont regular = font;
    regular.setBold(false);
    const QFontMetricsF fm(regular);
    // A font set in points has no pixel size: 12 points become 16 pixels, whose weight of 16/18 is
    // raised to 1.
    const qreal pixelSize = regular.pixelSize() > 0 ? regular.pixelSize() : regular.pointSizeF() * 96 / 72;
    const qreal weight = qMax<qreal>(1.0, pixelSize / 18.0); // about what a bold face adds to a stroke
    const qreal width = fm.horizontalAdvance(text) + weight;
    // The stroke spreads half its weight to either side of the outline, so the text starts that
    // much further in.
    qreal x = rect.left() + weight / 2;
    if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2 + weight / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() + 1 - width + weight / 2;
    qreal baseline = rect.top() + fm.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = rect.top() + (rect.height() - fm.height()) / 2 + fm.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = rect.bottom() + 1 - fm.descent();
    QPainterPath path;
    path.addText(QPointF(x, baseline), regular, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = painter.pen().color();
    painter.fillPath(path, ink);
    painter.strokePath(path, QPen(ink, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

void BoldLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    DrawBoldText(painter, contentsRect(), int(alignment()), text(), font());
}
