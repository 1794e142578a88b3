#pragma once

#include <QImage>
#include <QWidget>

// Shows a 32-bit picture centred at its natural size, pixel for pixel, and
// reports clicks. The picture can be read and changed per pixel.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    // Changes pixels in place; call update() afterwards.
    QImage &pixels() { return m_image; }

    // Where the picture's top-left corner lies inside the widget.
    QPoint pictureOrigin() const;

    // A background: the picture from the top-left corner, scaled up evenly
    // where the widget is larger, so that it covers the whole widget.
    void setCovering(bool covering);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    QImage m_scaled; // the covering picture for the widget's size m_scaledFor, made on need
    QSize m_scaledFor;
    bool m_covering = false;
    bool m_pressed = false;
};
