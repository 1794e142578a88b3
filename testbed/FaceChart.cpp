/*
 * Draws six bars, a numbered scale and a dashed line at the even share of the draws, all from one
 * stored set of counts. New counts refresh the spoken description and schedule a repaint. Painting
 * derives everything afresh from the widget's size, font and counts: the plot area and the scale's
 * top feed one count-to-pixel mapping, which places marks, bars and the expected line alike.
 * Nothing is cached, so a resize needs no extra step.
 */
#include "testbed/FaceChart.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

FaceChart::FaceChart(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Face counts"));
    // With this attribute Qt no longer clears the background, so paintEvent must fill the whole
    // widget first or old pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    describe();
}

void FaceChart::setCounts(const dicetest::FaceCounts &counts)
{
    // Stored before describe(), which reads counts_ to build its text.
    counts_ = counts;
    describe();
    update();
}

void FaceChart::describe()
{
    const std::int64_t n = counts_.total();
    QString text;
    if (n == 0) {
        text = tr("No draws yet");
    } else {
        for (int f = 0; f < dicetest::Faces; ++f)
            text += tr("Face %1: %2, ").arg(f + 1).arg(counts_.count[f]);
        text += tr("expected %1 each").arg(expectedText());
    }
    setAccessibleDescription(text);
    // A painted chart has no text that a screen reader could find, so the new description is
    // announced explicitly.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString FaceChart::expectedText() const
{
    // Whole when the draws divide by six, else to a tenth.
    const std::int64_t n = counts_.total();
    // 60000 draws give "10000"; 100 draws give "16.7".
    return n % dicetest::Faces == 0 ? QString::number(n / dicetest::Faces)
                                    : QString::number(double(n) / dicetest::Faces, 'f', 1);
}

QRectF FaceChart::plotArea() const
{
    // Room on the left for the scale, above for the expected line's label,
    // below for the faces and their counts.
    const int left = fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8;
    const int line = fontMetrics().height();
    // Below the plot this leaves two text lines and 12 pixels, enough for the face row and the
    // count row that paintEvent places 4 pixels under the axis.
    return QRectF(left, line + 10, width() - left - 12, height() - line * 3 - 22);
}

double FaceChart::scaleStep() const
{
    // A round step (1, 2 or 5 times a power of ten) that gives four to eight marks.
    const double expected = double(counts_.total()) / dicetest::Faces;
    const double highest = std::max<double>(expected, *std::max_element(counts_.count.begin(), counts_.count.end()));
    if (highest <= 0)
        return 1.0;
    // With a highest count of 10100, a quarter is 2525 and power is 1000. A step of 1000 would
    // need 10.1 marks, too many; 2000 needs 5.05 and is taken. The lower bound of 1 keeps small
    // counts from getting fractional marks: a highest of 3 would otherwise step by 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(highest / 4)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (highest / (m * power) <= 8)
            return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

double FaceChart::scaleTop() const
{
    const double expected = double(counts_.total()) / dicetest::Faces;
    const double highest = std::max<double>(expected, *std::max_element(counts_.count.begin(), counts_.count.end()));
    // Rounded up to a whole step, so the last mark falls on the top edge: 10100 * 1.04 = 10504,
    // which at a step of 2000 becomes 12000. With no draws the result is 1, which keeps yOf from
    // dividing by zero.
    const double step = scaleStep();
    // Room above the highest bar, so that it never touches the top.
    return highest > 0 ? std::ceil(highest * 1.04 / step) * step : 1.0;
}

double FaceChart::yOf(double count) const
{
    const QRectF area = plotArea();
    // Pixel rows grow downwards, so a larger count is subtracted from the bottom edge.
    return area.bottom() - count / scaleTop() * area.height();
}

QRectF FaceChart::barRect(int face) const
{
    const QRectF area = plotArea();
    const double slot = area.width() / dicetest::Faces;
    // Each bar fills the middle 70% of its slot, with 15% free on either side. Faces count from 1,
    // array entries from 0.
    const double x = area.left() + slot * (face - 1) + slot * 0.15;
    const double top = yOf(double(counts_.count[std::size_t(face - 1)]));
    return QRectF(x, top, slot * 0.7, area.bottom() - top);
}

double FaceChart::expectedY() const
{
    return yOf(double(counts_.total()) / dicetest::Faces);
}

void FaceChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRectF area = plotArea();
    const QColor ink = palette().color(QPalette::Text);
    const int line = fontMetrics().height();

    // Scale: round marks with faint lines across the plot.
    const double top = scaleTop();
    const double step = scaleStep();
    const QColor faint = palette().color(QPalette::Mid);
    // The extra half step keeps the top mark even if repeated addition drifts slightly past top.
    for (double value = 0; value <= top + step / 2; value += step) {
        const double y = yOf(value);
        if (value > 0) {
            p.setPen(QPen(faint, 0, Qt::DotLine));
            p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
        p.setPen(ink);
        p.drawLine(QPointF(area.left() - 4, y), QPointF(area.left(), y));
        p.drawText(QRectF(0, y - line / 2.0, area.left() - 8, line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::llround(value)));
        // Without draws only the zero mark is meaningful.
        if (counts_.total() == 0)
            break;
    }
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());

    const double slot = area.width() / dicetest::Faces;
    for (int face = 1; face <= dicetest::Faces; ++face) {
        const QRectF bar = barRect(face);
        if (bar.height() > 0)
            p.fillRect(bar, barColor());
        p.setPen(ink);
        const double x = area.left() + slot * (face - 1);
        p.drawText(QRectF(x, area.bottom() + 4, slot, line), Qt::AlignCenter, QString::number(face));
        if (counts_.total())
            p.drawText(QRectF(x, area.bottom() + 4 + line, slot, line), Qt::AlignCenter,
                       QString::number(counts_.count[std::size_t(face - 1)]));
    }
    p.drawText(QRectF(0, area.bottom() + 4, area.left() - 8, line), Qt::AlignRight | Qt::AlignVCenter,
               tr("Face"));
    if (counts_.total())
        p.drawText(QRectF(0, area.bottom() + 4 + line, area.left() - 8, line), Qt::AlignRight | Qt::AlignVCenter,
                   tr("Count"));

    // Leaves before the expected line, which would otherwise lie on the axis with a label of 0.
    if (counts_.total() == 0) {
        p.drawText(area, Qt::AlignCenter, tr("No draws yet"));
        return;
    }
    // The expected count, across the bars; its label sits above the plot so
    // that it never covers a bar.
    const double y = expectedY();
    QPen dashed(expectedColor(), 2, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    p.setPen(expectedColor());
    p.drawText(QRectF(area.left(), 2, area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
               tr("- - expected %1 per face").arg(expectedText()));
}
