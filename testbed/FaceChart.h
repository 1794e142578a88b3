#pragma once

#include "testbed/DiceStats.h"

#include <QRectF>
#include <QWidget>

// A bar chart of the six faces' counts with the count fair dice would give
// marked across it. Painted by hand: a chart library would add a dependency
// and start-up weight for seven shapes.
class FaceChart : public QWidget {
    Q_OBJECT
public:
    explicit FaceChart(QWidget *parent = nullptr);

    void setCounts(const dicetest::FaceCounts &counts);
    const dicetest::FaceCounts &counts() const { return counts_; }

    // Where the bar of a face (1..6) and the expected line are drawn.
    QRectF barRect(int face) const;
    double expectedY() const;

    static QColor barColor() { return QColor(0x3b, 0x6e, 0xa8); }
    static QColor expectedColor() { return QColor(0xc0, 0x30, 0x30); }

    QSize sizeHint() const override { return {460, 320}; }
    QSize minimumSizeHint() const override { return {300, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    dicetest::FaceCounts counts_;
    QRectF plotArea() const;
    double scaleStep() const;
    double scaleTop() const;
    QString expectedText() const;
    double yOf(double count) const;
    void describe();
};
