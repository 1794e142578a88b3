#pragma once

class QWidget;

// Moves a top-level window as little as needed so that it lies within the
// available area of its screen; a window larger than that area gets its
// top-left corner placed first. The window's size never changes.
void KeepOnScreen(QWidget *window);
