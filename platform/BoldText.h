#pragma once

#include <QLabel>

class QFont;
class QPainter;
class QRect;
class QString;

// True when the bold face that the font's family resolves to draws heavier
// strokes than its regular face. A bold file that only carries a bold name
// over regular outlines answers false. Measured once per family.
bool BoldFaceIsReal(const QFont &font);

// Draws a line of text in bold within rect, placed by the alignment flags:
// with the font's own bold face when it is real, otherwise by thickening the
// regular outlines, as a renderer synthesises a missing bold.
void DrawBoldText(QPainter &painter, const QRect &rect, int alignment, const QString &text, const QFont &font);

// A label whose text is always drawn bold, in its own font's family.
class BoldLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
