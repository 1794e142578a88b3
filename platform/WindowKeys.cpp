/*
 * Ties an Escape shortcut to a window, which owns it, so both go away together.
 */
#include "platform/WindowKeys.h"

#include <QShortcut>
#include <QWidget>

void CloseOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
}
