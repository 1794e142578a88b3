/*
 * Writes drawn faces as a one-column CSV file and reads such a file back. DiceCsvWriter needs
 * open(), then append() as often as wanted, then commit(); lines gather in buffer_ and go to the
 * QSaveFile in pieces of about FlushAt bytes. ReadDiceCsv() loads the whole file and stops at the
 * first line that does not fit.
 */
#include "testbed/DiceCsv.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace dicetest {

namespace {
constexpr qsizetype FlushAt = 1 << 20;
}

DiceCsvWriter::DiceCsvWriter(const QString &path) : file_(path) {}

bool DiceCsvWriter::open(QString *error)
{
    if (!file_.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file_.errorString();
        return false;
    }
    // append() checks the size after each two-byte line, so the buffer holds at most FlushAt + 1
    // bytes.
    buffer_.reserve(FlushAt + 64);
    buffer_.append(CsvHeader).append('\n');
    return true;
}

void DiceCsvWriter::append(const std::uint8_t *faces, std::int64_t n)
{
    for (std::int64_t i = 0; i < n; ++i) {
        // One character a face: only 1 to 6 can be read back.
        buffer_.append(char('0' + faces[i]));
        buffer_.append('\n');
        if (buffer_.size() >= FlushAt)
            flush();
    }
}

bool DiceCsvWriter::flush()
{
    // A failed write is remembered by QSaveFile and reported by commit().
    const bool ok = file_.write(buffer_) == buffer_.size();
    buffer_.clear();
    return ok;
}

bool DiceCsvWriter::commit(QString *error)
{
    // The last, partly filled piece is still in the buffer and has to go out first.
    if (!flush() || !file_.commit()) {
        if (error)
            *error = file_.errorString();
        file_.cancelWriting();
        return false;
    }
    return true;
}

bool WriteDiceCsv(const QString &path, const std::vector<std::uint8_t> &faces, QString *error)
{
    DiceCsvWriter writer(path);
    if (!writer.open(error))
        return false;
    writer.append(faces.data(), std::int64_t(faces.size()));
    return writer.commit(error);
}

bool ReadDiceCsv(const QString &path, std::vector<std::uint8_t> *faces, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    // When a line is refused, the caller is left with the faces read before it.
    faces->clear();
    faces->reserve(std::size_t(data.size() / 2));
    qsizetype start = 0;
    qint64 line = 0;
    while (start < data.size()) {
        // The last line may lack its newline. With one, start lands on data.size() and the loop
        // ends, so no empty line is seen there; a blank line in the middle is refused.
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArrayView text(data.constData() + start, end - start);
        if (text.endsWith('\r'))
            text.chop(1);
        ++line;
        if (line == 1) {
            if (text.trimmed() != QByteArrayView(CsvHeader)) {
                if (error)
                    *error = QCoreApplication::translate("DiceCsv", "line 1: expected the header \"%1\"").arg(QLatin1String(CsvHeader));
                return false;
            }
        } else if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') {
            faces->push_back(std::uint8_t(text[0] - '0'));
        } else {
            // Quotes at most 40 bytes, so a long line cannot swamp the message.
            if (error)
                *error = QCoreApplication::translate("DiceCsv", "line %1: \"%2\" is not a face from 1 to 6")
                             .arg(line)
                             .arg(QString::fromUtf8(text.first(std::min<qsizetype>(text.size(), 40))));
            return false;
        }
        start = end + 1;
    }
    if (line == 0) {
        if (error)
            *error = QCoreApplication::translate("DiceCsv", "the file is empty");
        return false;
    }
    return true;
}

} // namespace dicetest
