#include "app/dobran2.h"

void TForm2::TablesClick(int, int) {}
void TForm2::LoadBitmaps() {}
void TForm2::ImageClick(int) {}
void TForm2::Shake_TimerON() {}
bool TForm2::eventFilter(QObject *w, QEvent *e) { return QWidget::eventFilter(w, e); }
