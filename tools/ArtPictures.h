#pragma once

#include <QImage>
#include <QRect>

// Where the dice stand on the table, in window pixels; their pictures are
// painted over the felt colour found there.
inline constexpr QRect DiceColumn(35, 24, 62, 349);
inline constexpr int DieWidth = 60;
inline constexpr int DieHeight = 65;
// The hold mark is stamped this many pixels to the left of where it is drawn.
inline constexpr int MarkShift = 22;

QImage MakeFeltBackground(int width, int height);
QRgb AverageColour(const QImage &image, const QRect &area);

// One die seen from above on felt of the given colour, 24-bit, DieWidth x DieHeight.
QImage MakeDiePicture(int value, QRgb felt);
// White picture with a crisp mark; non-white pixels are the mark.
QImage MakeMarkPicture();
// Two dice with a transparent surround.
QImage MakeIcon(int size);
// A little banner: two dice and the game's name on felt.
QImage MakeBanner(int width, int height, QRgb felt);
