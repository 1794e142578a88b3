#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// The new start of a span of `size` at `start` within [low, low + room).
int fitSpan(int start, int size, int low, int room)
{
    if (size >= room || start < low)
        return low;
    if (start + size > low + room)
        return low + room - size;
    return start;
}
} // namespace

void KeepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame counts as part of the window; before it is mapped the frame
    // is not known and the window's own rectangle stands for it.
    const QRect frame = window->frameGeometry();
    const int left = fitSpan(frame.left(), frame.width(), area.left(), area.width());
    const int top = fitSpan(frame.top(), frame.height(), area.top(), area.height());
    if (left != frame.left() || top != frame.top())
        window->move(left, top); // a window's position is that of its frame
}
