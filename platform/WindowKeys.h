#pragma once

class QWidget;

// Escape closes the window, as the close button of its frame would.
void CloseOnEscape(QWidget *window);
