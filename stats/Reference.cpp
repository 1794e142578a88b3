/*
 * Plays seeded games with the strategy table, gathers them into a distribution of totals, averages
 * and a bonus rate, and keeps the result in a small text file. LoadOrBuildReference ties the steps
 * together: it tries the file first, and when that fails a check or holds another number of games
 * it loads the table, simulates and saves. Saving and loading share header(), so figures made
 * under other rules are turned down.
 */
#include "stats/Reference.h"

#include "strategy/Simulation.h"
#include "strategy/TableCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace history {

namespace {
// The rules' fingerprint goes into the file: other rules, other figures.
QByteArray header(int games)
{
    return "dobrant optimal distribution 1 " + strategy::RulesFingerprint().toHex() + ' ' + QByteArray::number(games);
}
} // namespace

Reference SimulateReference(const strategy::StateTable &table, int games)
{
    Reference r;
    r.games = games;
    r.totals.fill(0, Reference::MaxTotal + 1);
    // The seeds are not in the file's header, so changing them leaves an old cache in use.
    std::int32_t dice = 12345;
    std::int32_t choices = 67890;
    std::array<double, Categories> sums{};
    double total = 0;
    int bonuses = 0;
    for (int g = 0; g < games; ++g) {
        int scores[Categories] = {};
        bool bonus = false;
        const int t = strategy::PlayOneGame(table, strategy::Strength::Optimal, dice, choices, &bonus, scores);
        // A total beyond 0..375 would index past the vector, so it lands in the end slot.
        ++r.totals[std::clamp(t, 0, Reference::MaxTotal)];
        total += t;
        bonuses += bonus ? 1 : 0;
        for (int c = 0; c < Categories; ++c)
            sums[c] += scores[c];
    }
    if (games > 0) {
        r.mean = total / games;
        r.bonusRate = double(bonuses) / games;
        for (int c = 0; c < Categories; ++c)
            r.categoryMean[c] = sums[c] / games;
    }
    return r;
}

QString ReferenceCacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Dobrant/optimal-distribution.txt");
}

std::optional<Reference> LoadReference(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1 << 20)
        return std::nullopt;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Four lines with a newline each split into five pieces, so a file cut short fails here. The
    // prefix compared is header(0) without its final 0.
    if (lines.size() < 5 || !lines[0].startsWith(header(0).chopped(1)))
        return std::nullopt;
    Reference r;
    bool ok = false;
    r.games = lines[0].split(' ').last().toInt(&ok);
    // Rebuilding the header from the count also rejects spellings such as 020000.
    if (!ok || r.games <= 0 || lines[0] != header(r.games))
        return std::nullopt;
    const QList<QByteArray> totals = lines[1].split(' ');
    const QList<QByteArray> cats = lines[2].split(' ');
    if (totals.size() != Reference::MaxTotal + 1 || cats.size() != Categories)
        return std::nullopt;
    long long sum = 0;
    long long count = 0;
    for (int t = 0; t <= Reference::MaxTotal; ++t) {
        const int n = totals[t].toInt(&ok);
        if (!ok || n < 0)
            return std::nullopt;
        r.totals << n;
        sum += (long long)n * t;
        count += n;
    }
    // Also guards the division below: games is above zero, so count is too.
    if (count != r.games)
        return std::nullopt;
    for (int c = 0; c < Categories; ++c) {
        r.categoryMean[c] = cats[c].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    r.bonusRate = lines[3].toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The mean is not in the file; it follows from the totals.
    r.mean = double(sum) / double(count);
    return r;
}

bool SaveReference(const Reference &r, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the old file at commit(), which also reports a failed write, so a broken
    // save leaves the old cache whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = header(r.games) + '\n';
    QByteArrayList parts;
    for (int n : r.totals)
        parts << QByteArray::number(n);
    bytes += parts.join(' ') + '\n';
    parts.clear();
    for (double m : r.categoryMean)
        parts << QByteArray::number(m, 'f', 6);
    bytes += parts.join(' ') + '\n' + QByteArray::number(r.bonusRate, 'f', 6) + '\n';
    f.write(bytes);
    return f.commit();
}

Reference LoadOrBuildReference(int games)
{
    const QString path = ReferenceCacheFile();
    if (auto cached = LoadReference(path); cached && cached->games == games)
        return *cached;
    const strategy::StateTable table = strategy::LoadOrBuildTable(strategy::DefaultCacheFile());
    Reference r = SimulateReference(table, games);
    // A failed save is ignored: the figures still stand, and the next call simulates again.
    SaveReference(r, path);
    return r;
}

} // namespace history
