#pragma once

#include <functional>

class QWidget;

// Runs work once, on the turn of the event loop after the window first
// appears on the screen (after its first paint), so that work the first
// picture does not need stays out of the wait for the window. Call before the
// window is shown; work is dropped with the window.
void AfterFirstExpose(QWidget *window, std::function<void()> work);
