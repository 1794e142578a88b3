/*
 * Writes an SVG text of two overlapping dice by joining fixed gradient definitions with one group
 * of shapes for each die. MakeIconSvg defines the gradients under the ids that die refers to, and
 * die takes its pip positions from pips as fractions of the face width.
 */
#include "ArtIcons.h"

#include <QList>
#include <QPointF>

namespace {

QList<QPointF> pips(int value)
{
    const double a = 0.28;
    switch (value) {
    case 3:
        return {{-a, -a}, {0, 0}, {a, a}};
    case 5:
        return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    // A value other than 3 or 5 gets the single centre pip.
    default:
        return {{0, 0}};
    }
}

// One die in a 64 x 64 space, centred at (x, y), turned by angle degrees.
QString die(double x, double y, double angle, double size, int value)
{
    const double half = size / 2;
    const double radius = size * 0.19;
    QString s = QStringLiteral("  <g transform=\"translate(%1 %2) rotate(%3)\">\n").arg(x).arg(y).arg(angle);
    s += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"#000\" opacity=\"0.35\""
                        " transform=\"translate(1.5 2)\"/>\n")
             .arg(-half).arg(-half).arg(size).arg(radius);
    s += QStringLiteral("    <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"url(#rim)\""
                        " stroke=\"#5c5446\" stroke-opacity=\"0.67\" stroke-width=\"%5\"/>\n")
             .arg(-half).arg(-half).arg(size).arg(radius).arg(size * 0.018);
    // The face sits one inset from the top left but only 0.8 from the bottom right, so its centre
    // lies 0.1 inset off the die's centre. The pips add the same shift. For size 30, inset is 2.25
    // and the shift 0.225.
    const double inset = size * 0.075;
    s += QStringLiteral("    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"url(#face)\"/>\n")
             .arg(-half + inset).arg(size - 1.8 * inset).arg(radius * 0.75);
    const double pipRadius = size * (value == 1 ? 0.125 : 0.092);
    const double faceWidth = size - 1.8 * inset;
    for (const QPointF &p : pips(value))
        s += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#1e1d26\"/>\n")
                 .arg(p.x() * faceWidth + inset * 0.1).arg(p.y() * faceWidth + inset * 0.1).arg(pipRadius);
    s += QStringLiteral("  </g>\n");
    return s;
}

} // namespace

QString MakeIconSvg()
{
    QString s = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <defs>\n"
        "    <linearGradient id=\"rim\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#fffffd\"/><stop offset=\"0.45\" stop-color=\"#f0ece0\"/>"
        "<stop offset=\"1\" stop-color=\"#a8a08e\"/>\n"
        "    </linearGradient>\n"
        "    <radialGradient id=\"face\" cx=\"0.3\" cy=\"0.3\" r=\"0.95\">\n"
        "      <stop offset=\"0\" stop-color=\"#fffef8\"/><stop offset=\"0.6\" stop-color=\"#f6f2e6\"/>"
        "<stop offset=\"1\" stop-color=\"#e2dccc\"/>\n"
        "    </radialGradient>\n"
        "  </defs>\n");
    // SVG paints in document order, so the die at the back comes first. Positions, angles and
    // sizes match those in MakeIcon and have to change together with them.
    s += die(40, 24, 18, 30, 3);
    s += die(25, 39, -8, 34, 5);
    s += QStringLiteral("</svg>\n");
    return s;
}
