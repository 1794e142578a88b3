#pragma once

// Drawn faces as comma-separated values: a header line, then one face a line.
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace dicetest {

inline constexpr char CsvHeader[] = "face";

// Writes a file in pieces; nothing replaces the old file until commit(), so a
// failed or cancelled save leaves whatever was there.
class DiceCsvWriter {
public:
    explicit DiceCsvWriter(const QString &path);
    bool open(QString *error);
    void append(const std::uint8_t *faces, std::int64_t n);
    bool commit(QString *error);

private:
    QSaveFile file_;
    QByteArray buffer_;
    bool flush();
};

bool WriteDiceCsv(const QString &path, const std::vector<std::uint8_t> &faces, QString *error);

// Reads a file written above; false with a message naming the line on anything else.
bool ReadDiceCsv(const QString &path, std::vector<std::uint8_t> *faces, QString *error);

} // namespace dicetest
