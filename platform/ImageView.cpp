#include "platform/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::setImage(const QImage &image)
{
    // Both 32-bit forms keep one 0xAARRGGBB word per pixel; opaque pictures stay RGB32.
    // A 16-bit picture is kept as it is: such pictures are only drawn.
    const bool keep = image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
                      || image.format() == QImage::Format_RGB16;
    m_image = keep || image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
    m_scaled = QImage();
    update();
}

void ImageView::setCovering(bool covering)
{
    m_covering = covering;
    m_scaled = QImage();
    update();
}

QPoint ImageView::pictureOrigin() const
{
    return QPoint((width() - m_image.width()) / 2, (height() - m_image.height()) / 2);
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_covering) {
        if (width() <= m_image.width() && height() <= m_image.height()) {
            p.drawImage(QPoint(0, 0), m_image);
            return;
        }
        if (m_scaled.isNull() || m_scaledFor != size()) {
            // Scaled once per size: a larger window is rare, and painting stays a copy.
            const QSize cover = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            m_scaled = m_image.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaledFor = size();
        }
        p.drawImage(QPoint(0, 0), m_scaled);
        return;
    }
    p.drawImage(pictureOrigin(), m_image);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    m_pressed = false;
}
