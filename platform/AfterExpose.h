#pragma once

#include <functional>

class QWidget;

// Work that the first picture of a window does not need stays out of the
// wait for the window. Call these before the window is shown; work is
// dropped with the window.

// Runs work once, when the window first appears on the screen, right before
// its first paint.
void OnFirstExpose(QWidget *window, std::function<void()> work);

// Runs work once, on the turn of the event loop after the window's first
// paint.
void AfterFirstExpose(QWidget *window, std::function<void()> work);
