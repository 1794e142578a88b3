#pragma once

// Registers Tahoma when the system has it and makes the 11-pixel window font
// the application's default; otherwise the default sans-serif stands in.
void InstallGameFont();

#include <thread>

// Starts reading the system's font configuration on a second thread while the
// application and its window are set up; the result is shared, process-wide
// font configuration that Qt then finds ready. The thread touches nothing of
// the game or of Qt. Join it before the event loop starts.
std::thread WarmUpFontConfiguration();
