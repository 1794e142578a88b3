/*
 * Keeps a built strategy table in one file of fixed size and layout. SaveTable() writes magic,
 * rules fingerprint, values and a closing SHA-256; LoadTable() takes a file only when its size and
 * all these checks agree, and otherwise gives a reason. LoadOrBuildTable() tries the load first
 * and falls back on StateTable::build(). A change to the layout has to be made in the writer, the
 * reader and the size constants together.
 */
#include "strategy/TableCache.h"

#include "rules/StoredFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>

namespace strategy {

namespace {

const QByteArray Magic("DOBRANT-TABLE-1\n"); // 16 bytes; the number changes with the layout
constexpr int DigestSize = 32;
constexpr qint64 PayloadSize = qint64(MaskCount) * UpperStates * 4;
// Magic at 0, fingerprint at 16, values at 48, then the closing digest.
constexpr qint64 FileSize = 16 + DigestSize + PayloadSize + DigestSize;

QByteArray payloadOf(const StateTable &table)
{
    // The table must hold exactly MaskCount * UpperStates values, as build() and LoadTable() make
    // it: the buffer has that fixed size and starts uninitialised.
    QByteArray bytes(PayloadSize, Qt::Uninitialized);
    const std::vector<float> &v = table.values();
    for (std::size_t i = 0; i < v.size(); ++i) {
        quint32 bits;
        std::memcpy(&bits, &v[i], 4);
        // Copying the bits brings every float back exactly, and the fixed byte order makes the
        // file independent of the host's.
        qToLittleEndian(bits, bytes.data() + i * 4);
    }
    return bytes;
}

} // namespace

QString DefaultCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Dobrant/strategy-table.bin");
}

QByteArray RulesFingerprint()
{
    // Every score of every throw, and the bonus rule: a change to either makes old tables stale.
    const DiceSets &d = DiceSets::get();
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int c = 0; c < CategoryCount; ++c)
        for (int r = 0; r < RollCount; ++r) {
            const quint16 s = quint16(d.score[c][r]);
            char le[2];
            qToLittleEndian(s, le);
            h.addData(QByteArrayView(le, 2));
        }
    // The comma keeps the two numbers apart: 63 and 5 would otherwise hash like 6 and 35.
    const QByteArray rule = QByteArray::number(UpperCap) + ',' + QByteArray::number(Bonus);
    h.addData(rule);
    return h.result();
}

bool SaveTable(const StateTable &table, const QString &path, QString *error)
{
    // The result is not looked at, since a missing directory makes open() below fail with its own
    // message.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Whatever else stands there is no table of ours; it would only keep the
    // new one from taking its place.
    if (IsSpecialFile(path))
        QFile::remove(path);
    // Unbuffered, so that a short write (a full disk) shows in write()'s
    // count: through the buffer it can be lost and a cut-off table committed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray head = Magic + RulesFingerprint();
    const QByteArray payload = payloadOf(table);
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(head);
    h.addData(payload);
    const QByteArray digest = h.result();
    for (const QByteArray *part : {&head, &payload, &digest}) {
        if (file.write(*part) != part->size()) {
            if (error)
                *error = QStringLiteral("%1 could not be written whole; is the disk full?").arg(path);
            file.cancelWriting();
            return false;
        }
    }
    // The new file takes the old one's place only here, so an earlier table stays intact up to
    // this point.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<StateTable> LoadTable(const QString &path, QString *why)
{
    auto refuse = [why](const QString &reason) -> std::optional<StateTable> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return refuse(reason == QLatin1String("is not a regular file") ? reason : QStringLiteral("cannot be read"));
    // Checked before reading, so a file of the wrong size is not pulled into memory. Once both
    // size checks pass, the fixed offsets below stay in range.
    if (file.size() != FileSize)
        return refuse(QStringLiteral("has the wrong size"));
    const QByteArray all = file.readAll();
    if (all.size() != FileSize)
        return refuse(QStringLiteral("cannot be read whole"));
    if (!all.startsWith(Magic))
        return refuse(QStringLiteral("is not a table of this version"));
    // Damage within the first 48 bytes is reported here or just above, as other rules or another
    // version, because the digest is compared last.
    if (all.mid(16, DigestSize) != RulesFingerprint())
        return refuse(QStringLiteral("was built for other rules"));
    const QByteArray body = all.left(FileSize - DigestSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != all.right(DigestSize))
        return refuse(QStringLiteral("is damaged"));

    std::vector<float> values(std::size_t(MaskCount) * UpperStates);
    const char *p = all.constData() + 16 + DigestSize;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(p + i * 4);
        std::memcpy(&values[i], &bits, 4);
    }
    return StateTable(std::move(values));
}

StateTable LoadOrBuildTable(const QString &path, bool *built)
{
    if (std::optional<StateTable> cached = LoadTable(path)) {
        if (built)
            *built = false;
        // The table sits inside the optional, so a plain return would copy it.
        return std::move(*cached);
    }
    StateTable table = StateTable::build();
    SaveTable(table, path); // a cache that cannot be written only costs the next start a build
    if (built)
        *built = true;
    return table;
}

} // namespace strategy
