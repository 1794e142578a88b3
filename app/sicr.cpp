/*
 * Handles TForm2's 3000 ms timer by doing nothing on timeout.
 */
#include "app/dobran2.h"

void TForm2::OnTimerAction() {}
