#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// Writers for the file formats the game reads, byte by byte, so that we
// control exactly what lands on disk.

// 24-bit uncompressed Windows bitmap (bottom-up rows, 4-byte row padding).
bool WriteBmp24(const QImage &image, const QString &path);

// 8-bit unsigned mono PCM WAVE with the plain 44-byte header.
bool WriteWav8(const std::vector<std::uint8_t> &samples, int sampleRate, const QString &path);

// GIF89a, one frame, global colour table, LZW-compressed. The image must be
// Format_Indexed8 with at most 256 colours.
bool WriteGif(const QImage &indexed, const QString &path);

// Reduces a picture to at most 256 colours (median cut, then Floyd-Steinberg).
QImage QuantizeTo256(const QImage &image);
