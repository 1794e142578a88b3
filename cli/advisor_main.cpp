// dobrant-advisor: the computer seat's strategy on the command line.
//   simulate --games N [--seed S] [--strength optimal|casual]
//   best --filled ROWS --upper U --throw T --dice D1,D2,D3,D4,D5
//   dice --draws N [--seed S] [--csv FILE]
//   stats [--player NAME] [--csv FILE]
#include "rules/DiceGenerator.h"
#include "stats/Figures.h"
#include "stats/History.h"
#include "strategy/Advisor.h"
#include "strategy/Simulation.h"
#include "strategy/TableCache.h"
#include "testbed/DiceCsv.h"
#include "testbed/DiceStats.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace strategy;

namespace {

// Goes to stderr after an error and to stdout when help is asked for.
const char *const Usage =
    "usage: dobrant-advisor simulate --games N [--seed S] [--strength optimal|casual]\n"
    "       dobrant-advisor best --filled ROWS --upper U --throw T --dice D1,D2,D3,D4,D5\n"
    "       dobrant-advisor dice --draws N [--seed S] [--csv FILE]\n"
    "       dobrant-advisor stats [--player NAME] [--csv FILE]\n"
    "ROWS: filled sheet rows (1-6, 10-16) separated by commas, or none.\n";

// Ends the program with 2, the code for wrong input; failures while working return 1 instead. As
// it never returns, callers may use an optional right after checking it. exit() skips the
// destructors of local objects, so the commands call this before they open a file or a database.
[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "dobrant-advisor: %s\n%s", message.c_str(), Usage);
    std::exit(2);
}

// Accepts digits only, so a sign, a blank or a decimal point gives nullopt, as does an empty text.
// At most 18 digits are let through, which always fit a long long, so stoll cannot throw. Callers
// check the range themselves.
std::optional<long long> readNumber(const std::string &text)
{
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoll(text);
}

// Empty parts are kept: "1,,3" gives "1", "" and "3", and an empty text gives one empty part. The
// callers then refuse these through readNumber instead of passing over a stray comma.
std::vector<std::string> splitCommas(const std::string &text)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Without a further comma the length is huge, and substr cuts it to the end of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

// --name value pairs; each name once, and only the allowed ones.
std::map<std::string, std::string> readOptions(int argc, char **argv, const std::vector<std::string> &allowed)
{
    std::map<std::string, std::string> options;
    // Starts at 2, behind the program's name and the command. The word after a name is taken as
    // its value whatever it looks like, so "--csv --seed" sets the file name to "--seed".
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        bool known = false;
        for (const std::string &a : allowed)
            known = known || a == name;
        if (!known)
            fail("unknown option '" + name + "'");
        if (i + 1 >= argc)
            fail("option " + name + " needs a value");
        if (options.count(name))
            fail("option " + name + " given twice");
        options[name] = argv[i + 1];
    }
    return options;
}

// The first load only decides whether to announce the building; its result is dropped and
// LoadOrBuildTable delivers the table. The notice goes to stderr to keep stdout for the results.
StateTable loadTable()
{
    const QString path = DefaultCacheFile();
    if (!LoadTable(path))
        std::fprintf(stderr, "building the strategy table (kept in %s for next time)...\n", qPrintable(path));
    return LoadOrBuildTable(path);
}

// Checks every option before it loads the table, then plays the games and prints one figure a line
// on stdout, while the progress goes to stderr.
int simulate(int argc, char **argv)
{
    auto options = readOptions(argc, argv, {"--games", "--seed", "--strength"});
    if (!options.count("--games"))
        fail("simulate needs --games N");
    const auto games = readNumber(options["--games"]);
    if (!games || *games < 1 || *games > 1000000000LL)
        fail("--games must be a whole number from 1 to 1000000000");
    std::uint32_t seed = 1;
    if (options.count("--seed")) {
        const auto s = readNumber(options["--seed"]);
        // The limit is the largest 32-bit value, so the cast below loses nothing.
        if (!s || *s > 4294967295LL)
            fail("--seed must be a whole number from 0 to 4294967295");
        seed = std::uint32_t(*s);
    }
    Strength strength = Strength::Optimal;
    if (options.count("--strength")) {
        const std::string s = options["--strength"];
        if (s == "casual")
            strength = Strength::Casual;
        else if (s != "optimal")
            fail("--strength must be optimal or casual");
    }

    const StateTable table = loadTable();
    // Shorter runs stay silent.
    const bool showProgress = *games >= 100000;
    auto lastShown = std::chrono::steady_clock::now();
    const auto start = std::chrono::steady_clock::now();
    const SimulationResult r = Simulate(table, *games, seed, strength, 0, [&](std::int64_t done) {
        const auto now = std::chrono::steady_clock::now();
        // Shown at most every half second, and once more at the last game so that the line ends on
        // the full count. The \r writes over the previous count.
        if (showProgress && (now - lastShown > std::chrono::milliseconds(500) || done == *games)) {
            lastShown = now;
            std::fprintf(stderr, "\rplayed %lld of %lld games", (long long)done, *games);
            std::fflush(stderr);
        }
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Closes the progress line, which has no line break of its own.
    if (showProgress)
        std::fprintf(stderr, "\n");
    std::printf("games %lld (%s)\n", (long long)r.games, strength == Strength::Optimal ? "optimal" : "casual");
    std::printf("mean total %.4f\n", r.mean());
    std::printf("standard deviation %.4f\n", r.standardDeviation());
    std::printf("standard error %.4f\n", r.standardError());
    std::printf("bonus share %.4f\n", double(r.bonusGames) / double(r.games));
    std::printf("games per second %.0f\n", double(r.games) / seconds);
    return 0;
}

// Builds the turn from the options and refuses impossible ones step by step, then prints the top
// action of the ranking: a row to enter or the faces to throw again, each with its value.
int best(int argc, char **argv)
{
    auto options = readOptions(argc, argv, {"--filled", "--upper", "--throw", "--dice"});
    for (const char *need : {"--filled", "--upper", "--throw", "--dice"})
        if (!options.count(need))
            fail(std::string("best needs ") + need);

    TurnSituation s;
    if (options["--filled"] != "none") {
        for (const std::string &part : splitCommas(options["--filled"])) {
            const auto row = readNumber(part);
            // The limit is tested before the cast, because readNumber allows numbers too large for
            // an int. Text that is no number and rows that are no category both end as -1.
            const int c = row && *row <= 19 ? CategoryOfRow(int(*row)) : -1;
            if (c < 0)
                fail("--filled: '" + part + "' is not a category row (1-6, 10-16)");
            // Tested before the bit is set; afterwards a second mention of a row would go
            // unnoticed.
            if (s.mask & (1 << c))
                fail("--filled: row " + part + " is listed twice");
            s.mask |= 1 << c;
        }
    }
    // A full sheet leaves no action to rank, and front() below needs at least one.
    if (s.mask == FullMask)
        fail("--filled: every row is filled, nothing is left to decide");
    const auto upper = readNumber(options["--upper"]);
    // 105 is five dice of every face: 5 * (1 + 2 + 3 + 4 + 5 + 6).
    if (!upper || *upper > 105)
        fail("--upper must be a whole number from 0 to 105");
    s.upperRaw = int(*upper);
    // The range alone is not enough: with only row 1 filled, five ones make 5 the most there can
    // be. The mask has to be complete before this test.
    if (!UpperSumPossible(s.mask, s.upperRaw))
        fail("--upper " + std::to_string(s.upperRaw) + " cannot come from the filled upper rows");
    const auto throws = readNumber(options["--throw"]);
    if (!throws || *throws < 1 || *throws > 3)
        fail("--throw must be 1, 2 or 3");
    s.throwsMade = int(*throws);
    const std::vector<std::string> dice = splitCommas(options["--dice"]);
    if (dice.size() != 5)
        fail("--dice needs five faces separated by commas");
    for (int i = 0; i < 5; ++i) {
        const auto face = readNumber(dice[i]);
        if (!face || *face < 1 || *face > 6)
            fail("--dice: '" + dice[i] + "' is not a face from 1 to 6");
        s.dice[i] = int(*face);
    }

    // Loaded only after all input has passed, since building the table may take a while and would
    // be wasted on a typing error.
    const StateTable table = loadTable();
    const Action a = RankedActions(table, s).front();
    if (a.enter) {
        std::printf("enter %d %.4f\n", CategoryRow(a.category), double(a.value));
    } else {
        std::string faces;
        // The comma goes in front of each face but the first, so 2 and 3 become "2,3", the form
        // --dice takes.
        for (int f : RethrowFaces(a, s.dice))
            faces += (faces.empty() ? "" : ",") + std::to_string(f);
        std::printf("rethrow %s %.4f\n", faces.c_str(), double(a.value));
    }
    return 0;
}

// Draws faces in chunks, counts them and, if asked, writes them to a CSV file, then tests the
// counts for fairness. Without --seed the generator keeps the state it already has.
int dice(int argc, char **argv)
{
    auto options = readOptions(argc, argv, {"--draws", "--seed", "--csv"});
    if (!options.count("--draws"))
        fail("dice needs --draws N");
    const auto draws = readNumber(options["--draws"]);
    if (!draws || *draws < 1 || *draws > 10000000000LL)
        fail("--draws must be a whole number from 1 to 10000000000");
    if (options.count("--seed")) {
        // The seed is the generator's state itself, so --seed 1 gives the
        // published sequence; 0 and the modulus are not states it can hold.
        const auto s = readNumber(options["--seed"]);
        if (!s || *s < 1 || *s > RandomModulus - 1)
            fail("--seed must be a whole number from 1 to 2147483646");
        RandomState = std::int32_t(*s);
    }
    if (options.count("--csv") && options["--csv"].empty())
        fail("--csv needs a file name");

    // Stays empty without --csv. Opening it before the first draw makes a bad path fail at once
    // and not after a long run.
    std::optional<dicetest::DiceCsvWriter> csv;
    QString error;
    if (options.count("--csv")) {
        csv.emplace(QString::fromLocal8Bit(options["--csv"].c_str()));
        if (!csv->open(&error)) {
            std::fprintf(stderr, "dobrant-advisor: cannot write %s: %s\n", options["--csv"].c_str(), qPrintable(error));
            return 1;
        }
    }

    // Draw in chunks, timing the draws alone, not the writing.
    constexpr std::int64_t Chunk = 1 << 16;
    // Never larger than one chunk of 65536, so memory stays small for any number of draws, and
    // smaller still if fewer are wanted.
    std::vector<std::uint8_t> faces(std::size_t(std::min<long long>(*draws, Chunk)));
    dicetest::FaceCounts counts;
    std::chrono::steady_clock::duration drawing{};
    for (std::int64_t done = 0; done < *draws;) {
        // The last chunk takes what is left: 100000 draws make one of 65536 and one of 34464.
        const std::int64_t n = std::min<std::int64_t>(Chunk, *draws - done);
        const auto start = std::chrono::steady_clock::now();
        dicetest::DrawFacesInto(faces.data(), n);
        counts.add(faces.data(), n);
        // The counting falls inside the measured time as well; the CSV writing below does not.
        drawing += std::chrono::steady_clock::now() - start;
        if (csv)
            csv->append(faces.data(), n);
        done += n;
    }
    // Committed before any figure is printed, so a file that cannot be finished leaves stdout
    // empty and returns 1.
    if (csv && !csv->commit(&error)) {
        std::fprintf(stderr, "dobrant-advisor: cannot write %s: %s\n", options["--csv"].c_str(), qPrintable(error));
        return 1;
    }

    const dicetest::FaceReport r = dicetest::Analyse(counts);
    const double seconds = std::chrono::duration<double>(drawing).count();
    std::printf("draws %lld\n", (long long)counts.total());
    for (int f = 0; f < dicetest::Faces; ++f)
        std::printf("face %d %lld\n", f + 1, (long long)r.counts.count[f]);
    std::printf("expected per face %.2f\n", r.expected);
    std::printf("chi-square %.4f (%d degrees of freedom)\n", r.chiSquare, dicetest::DegreesOfFreedom);
    std::printf("p-value %.4f%s\n", r.pValue, r.loaded ? " (unlikely for fair dice)" : "");
    // A very short run may measure no time at all; the rate is then given as 0.
    std::printf("draws per second %.0f\n", seconds > 0 ? double(counts.total()) / seconds : 0.0);
    return 0;
}

// The figures of the game history, per player, and every seat of every game as CSV.
int stats(int argc, char **argv)
{
    auto options = readOptions(argc, argv, {"--player", "--csv"});
    if (options.count("--player") && options["--player"].empty())
        fail("--player needs a name");
    if (options.count("--csv") && options["--csv"].empty())
        fail("--csv needs a file name");
    // Qt is told of the program's name only, so it does not take the command's options for its
    // own. QCoreApplication keeps a reference to the count, which must therefore outlive app.
    int appArgc = 1;
    QCoreApplication app(appArgc, argv); // Qt SQL finds its SQLite driver through the application
    // A null string stands for no choice of player.
    const QString player = options.count("--player") ? QString::fromLocal8Bit(options["--player"].c_str()) : QString();

    history::Database db;
    QString error;
    QVector<history::SeatRow> rows;
    // The seats are read only if the opening succeeded; either failure leaves its text in error.
    if (!db.openForReading(&error) || !db.seats(&rows, &error, player)) {
        std::fprintf(stderr, "dobrant-advisor: cannot read the game history %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(db.path())), qPrintable(error));
        return 1;
    }
    if (options.count("--csv")) {
        const QString path = QString::fromLocal8Bit(options["--csv"].c_str());
        // Writes the same rows as the figures use, so --player narrows the file too.
        if (!history::WriteCsv(path, rows, &error)) {
            std::fprintf(stderr, "dobrant-advisor: cannot write %s: %s\n", options["--csv"].c_str(), qPrintable(error));
            return 1;
        }
    }
    const QVector<history::Player> players = history::PlayersOf(rows);
    // An empty history is not an error: the command still returns 0. The first text has no place
    // for the name, and printf ignores the surplus argument.
    if (players.isEmpty())
        std::printf(player.isEmpty() ? "no finished games in the history\n" : "no finished games of %s in the history\n",
                    qPrintable(player));
    bool first = true;
    for (const history::Player &p : players) {
        // exchange returns the old value and leaves false behind, so a blank line stands between
        // players but not before the first.
        if (!std::exchange(first, false))
            std::printf("\n");
        // Name and kind together pick the rows, so a person and a computer seat of the same name
        // are kept apart.
        const history::Figures f = history::FiguresOf(history::RowsOf(rows, p.name, p.kind));
        for (const QString &line : history::FigureLines(p, f))
            std::printf("%s\n", qPrintable(line));
    }
    return 0;
}

} // namespace

// Picks the command by its first word and hands over the whole argument list, which the commands
// read from index 2. The exit code is 0 for success, 1 for a failed file or database and 2 for
// wrong usage.
int main(int argc, char **argv)
{
    if (argc < 2)
        fail("no command given");
    const std::string command = argv[1];
    if (command == "simulate")
        return simulate(argc, argv);
    if (command == "best")
        return best(argc, argv);
    if (command == "dice")
        return dice(argc, argv);
    if (command == "stats")
        return stats(argc, argv);
    if (command == "--help" || command == "-h") {
        std::printf("%s", Usage);
        return 0;
    }
    // Needs no return after it, because fail() does not come back.
    fail("unknown command '" + command + "'");
}
