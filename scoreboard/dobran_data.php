<?php
// Dobrant score board.
//
// The game stores each upload by FTP beside this page twice: as a copy of its
// own, dobran_upload_<UTC time>_<random>.txt, and as dobran_data_file.txt,
// which every upload replaces. Each request records every upload copy it has
// not recorded yet (each exactly once, dated when the server stored it) in an
// SQLite database, and shows the latest game, the past games and the best
// results of all time; a player's name leads to that player's games.
// A folder without upload copies (older versions of the game) is recorded
// from dobran_data_file.txt, known by its content.
//
// Everything in the folder comes from whoever holds the FTP account, so it is
// only ever read as bytes: no uploaded file is included, evaluated or run,
// every text is escaped where it is written out, and the work of one request
// is bounded however much is uploaded.

declare(strict_types=1);

header_remove('X-Powered-By');

// Settings. The database must lie outside every folder a web server serves
// and out of the FTP account's reach; the web server's user needs to write to
// its folder. DOBRANT_BOARD_DB in the environment overrides the default.
// Apache's SetEnv and nginx's fastcgi_param reach the page through $_SERVER as well.
$DB_FILE = getenv('DOBRANT_BOARD_DB')
    ?: (isset($_SERVER['DOBRANT_BOARD_DB']) && is_string($_SERVER['DOBRANT_BOARD_DB']) ? $_SERVER['DOBRANT_BOARD_DB'] : '')
    ?: '/var/lib/dobrant-board/dobran_scores.sqlite';
$UPLOAD_DIR = __DIR__;

const DATA_FILE_NAME = 'dobran_data_file.txt';
const COPY_PATTERN = '/^dobran_upload_[0-9]{8}T[0-9]{6}(\.[0-9]{3})?Z_[0-9a-f]{16}\.txt$/';
const MAX_DATA_BYTES = 1048576; // a bigger file is not a game's results
const MAX_SEATS = 15;           // a game has at most 15 seats
const MAX_SCORE = 375;          // the most a game can score
const MAX_NAME = 64;            // characters kept of a name
const MAX_COMMENT = 255;        // ... and of a comment
const NEW_PER_VIEW = 300;       // uploads recorded by one request; later ones by the next
const BEST_COUNT = 20;
const GAMES_PER_PAGE = 10;
const PICTURE_PATTERN = '/\.(jpe?g|gif|png|bmp)$/i';

// Windows-1252 to UTF-8. The five bytes that code page leaves undefined
// become U+FFFD instead of failing the whole line.
function decode_1252(string $bytes): string
{
    static $table = null;
    if ($table === null) {
        $table = [];
        for ($b = 0x80; $b <= 0xFF; $b++) {
            $u = @iconv('Windows-1252', 'UTF-8', chr($b));
            $table[chr($b)] = ($u === false || $u === '') ? "\u{FFFD}" : $u;
        }
    }
    // Control characters would only garble the page: show them as blanks.
    $bytes = preg_replace('/[\x00-\x1F\x7F]/', ' ', $bytes);
    return strtr($bytes, $table);
}

function cut(string $text, int $characters): string
{
    return preg_match('/^.{0,' . $characters . '}/su', $text, $m) ? $m[0] : '';
}

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

// One line of an upload: name;score;comment; and, when the player chose a
// picture, its file name and ";". The game sends a ';' typed into a name or
// comment as ','; files of older versions may still hold one, which makes one
// more field, so a last field counts as the picture only when it is empty,
// names a picture, or looks like a file name without blanks; otherwise it
// belongs to the comment.
// Returns null for a line that is not a result.
function parse_line(string $line): ?array
{
    if (str_ends_with($line, ';')) {
        $line = substr($line, 0, -1);
    }
    $fields = explode(';', $line, 64);
    if (count($fields) < 3) {
        return null;
    }
    $score = $fields[1];
    if (!preg_match('/^[0-9]{1,3}$/', $score) || (int)$score > MAX_SCORE) {
        return null;
    }
    $rest = array_slice($fields, 2);
    $picture = '';
    if (count($rest) >= 2) {
        $last = $rest[count($rest) - 1];
        if ($last === '' || preg_match(PICTURE_PATTERN, $last) || preg_match('/^[^ ]*\.[A-Za-z0-9]{1,5}$/', $last)) {
            $picture = array_pop($rest);
        }
    }
    return [
        'name' => cut(decode_1252($fields[0]), MAX_NAME),
        'score' => (int)$score,
        'comment' => cut(decode_1252(implode(';', $rest)), MAX_COMMENT),
        'picture' => substr($picture, 0, 255), // raw bytes: that is its name on disk
    ];
}

// The results of one upload: at most MAX_SEATS lines; every other line that
// is not empty counts as skipped. Returns [rows, skipped].
function parse_upload(string $bytes): array
{
    $rows = [];
    $skipped = 0;
    $at = 0;
    $length = strlen($bytes);
    $examined = 0;
    while ($at < $length && count($rows) < MAX_SEATS && $examined < 4 * MAX_SEATS) {
        $end = strpos($bytes, "\n", $at);
        if ($end === false) {
            $end = $length;
        }
        $line = rtrim(substr($bytes, $at, min($end - $at, 4096)), "\r");
        $at = $end + 1;
        if ($line === '') { // a stray line break holds no result
            continue;
        }
        $examined++;
        $row = parse_line($line);
        if ($row === null) {
            $skipped++;
        } else {
            $rows[] = $row;
        }
    }
    if ($at < $length) { // the lines past the last seat a game can have
        $skipped += preg_match_all('/[^\r\n]+/', substr($bytes, $at));
    }
    return [$rows, $skipped];
}

// Reads one uploaded file. Returns [bytes or null, note].
function read_upload(string $path): array
{
    if (!is_file($path) || is_link($path)) {
        return [null, ''];
    }
    $size = filesize($path);
    if ($size === false || $size > MAX_DATA_BYTES) {
        return [null, 'An uploaded file larger than 1 MB was ignored.'];
    }
    $bytes = @file_get_contents($path, false, null, 0, MAX_DATA_BYTES + 1);
    if ($bytes === false) {
        return [null, 'An uploaded file could not be read.'];
    }
    if (strlen($bytes) > MAX_DATA_BYTES) { // grew while being read
        return [null, 'An uploaded file larger than 1 MB was ignored.'];
    }
    return [$bytes, ''];
}

function open_history(string $file): PDO
{
    $db = new PDO('sqlite:' . $file, null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $db->exec('PRAGMA busy_timeout = 5000');
    $db->exec('CREATE TABLE IF NOT EXISTS games (
        id INTEGER PRIMARY KEY,
        source TEXT NOT NULL UNIQUE,  -- the upload copy\'s file name, or "data:" and the data file\'s SHA-256
        hash TEXT NOT NULL,
        stored_at INTEGER NOT NULL,
        players INTEGER NOT NULL,
        skipped INTEGER NOT NULL,
        note TEXT NOT NULL)');
    $db->exec('CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        game_id INTEGER NOT NULL REFERENCES games(id),
        line INTEGER NOT NULL,
        name TEXT NOT NULL,
        score INTEGER NOT NULL,
        comment TEXT NOT NULL,
        picture BLOB NOT NULL)');
    $db->exec('CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)');
    $db->exec('CREATE INDEX IF NOT EXISTS games_by_time ON games (players, stored_at, id)');
    $db->exec('CREATE INDEX IF NOT EXISTS games_by_hash ON games (hash)');
    $db->exec('CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC)');
    $db->exec('CREATE INDEX IF NOT EXISTS players_by_name ON players (name, score)');
    $db->exec('CREATE INDEX IF NOT EXISTS players_by_game ON players (game_id, line)');
    migrate_old_history($db);
    return $db;
}

// Boards from before the upload copies kept their games in "uploads" and
// "results": they are taken over once.
function migrate_old_history(PDO $db): void
{
    if ($db->query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'uploads'")->fetchColumn() === false
        || $db->query('SELECT 1 FROM games LIMIT 1')->fetchColumn() !== false) {
        return;
    }
    $db->exec('BEGIN IMMEDIATE');
    try {
        if ($db->query('SELECT 1 FROM games LIMIT 1')->fetchColumn() === false) {
            $db->exec("INSERT INTO games (id, source, hash, stored_at, players, skipped, note)
                       SELECT u.id, 'data:' || u.hash, u.hash, u.seen_at,
                              (SELECT COUNT(*) FROM results r WHERE r.upload_id = u.id), 0, ''
                       FROM uploads u");
            $db->exec('INSERT INTO players (game_id, line, name, score, comment, picture)
                       SELECT upload_id, line, name, score, comment, picture FROM results');
        }
        $db->exec('COMMIT');
    } catch (Throwable $e) {
        $db->exec('ROLLBACK');
        throw $e;
    }
}

// Records one upload unless its source is known; the caller holds the
// transaction. Returns true when it was new.
function record_game(PDO $db, string $source, ?string $bytes, int $storedAt, string $note): bool
{
    [$rows, $skipped] = $bytes === null ? [[], 0] : parse_upload($bytes);
    $add = $db->prepare('INSERT OR IGNORE INTO games (source, hash, stored_at, players, skipped, note)
                         VALUES (?, ?, ?, ?, ?, ?)');
    $add->execute([$source, $bytes === null ? '' : hash('sha256', $bytes), $storedAt, count($rows), $skipped, $note]);
    if ($add->rowCount() !== 1) {
        return false;
    }
    $id = (int)$db->lastInsertId();
    $player = $db->prepare('INSERT INTO players (game_id, line, name, score, comment, picture) VALUES (?, ?, ?, ?, ?, ?)');
    foreach ($rows as $i => $row) {
        $player->bindValue(1, $id, PDO::PARAM_INT);
        $player->bindValue(2, $i, PDO::PARAM_INT);
        $player->bindValue(3, $row['name']);
        $player->bindValue(4, $row['score'], PDO::PARAM_INT);
        $player->bindValue(5, $row['comment']);
        $player->bindValue(6, $row['picture'], PDO::PARAM_LOB);
        $player->execute();
    }
    return true;
}

function in_transaction(PDO $db, callable $work): void
{
    $db->exec('BEGIN IMMEDIATE');
    try {
        $work();
        $db->exec('COMMIT');
    } catch (Throwable $e) {
        try {
            $db->exec('ROLLBACK');
        } catch (Throwable) {
            // nothing was begun
        }
        throw $e;
    }
}

// Records the uploads that arrived since the last request, oldest first.
function record_new_uploads(PDO $db, string $dir): void
{
    // The data file is read before the folder is listed: an upload renames
    // its copy into place before its data file, so the copy of any data file
    // read here is in the listing.
    $dataPath = $dir . '/' . DATA_FILE_NAME;

    // Nothing new can be in a folder that has not changed since the last
    // complete look at it (a second's grace for clocks and rounding). A data
    // file written over in place changes its own time only.
    clearstatcache();
    $lookedAt = time();
    $changed = max((int)@filemtime($dir), (int)@filemtime($dataPath));
    $last = $db->query("SELECT value FROM meta WHERE key = 'looked_at'")->fetchColumn();
    if ($last !== false && $changed < (int)$last - 1) {
        return;
    }
    [$dataBytes] = read_upload($dataPath);
    $dataTime = $dataBytes === null ? 0 : (int)@filemtime($dataPath);

    $copies = [];
    foreach (scandir($dir) ?: [] as $name) {
        if (preg_match(COPY_PATTERN, $name)) {
            $copies[] = $name;
        }
    }
    $known = array_flip($db->query("SELECT source FROM games WHERE source LIKE 'dobran\\_upload\\_%' ESCAPE '\\'")
        ->fetchAll(PDO::FETCH_COLUMN));
    $new = [];
    foreach ($copies as $name) {
        if (!isset($known[$name])) {
            $path = $dir . '/' . $name;
            if (is_file($path) && !is_link($path)) {
                $new[$name] = (int)@filemtime($path);
            }
        }
    }
    uksort($new, fn ($a, $b) => [$new[$a], $a] <=> [$new[$b], $b]);
    $left = count($new);
    in_transaction($db, function () use ($db, $dir, $new, &$left) {
        foreach (array_slice($new, 0, NEW_PER_VIEW, true) as $name => $storedAt) {
            [$bytes, $note] = read_upload($dir . '/' . $name);
            record_game($db, $name, $bytes, $storedAt, $note);
            $left--;
        }
    });

    // Once every copy is in, a data file whose content no game has comes
    // from a version of the game that sends no copy.
    if ($left === 0 && $dataBytes !== null && $dataBytes !== '') {
        $hash = hash('sha256', $dataBytes);
        $seen = $db->prepare('SELECT 1 FROM games WHERE hash = ? LIMIT 1');
        $seen->execute([$hash]);
        if ($seen->fetchColumn() === false) {
            in_transaction($db, fn () => record_game($db, 'data:' . $hash, $dataBytes, $dataTime ?: time(), ''));
        }
    }
    if ($left === 0) {
        $db->prepare("INSERT OR REPLACE INTO meta (key, value) VALUES ('looked_at', ?)")->execute([$lookedAt]);
    }
}

function fetch_rows(PDO $db, string $sql, array $args): array
{
    $q = $db->prepare($sql);
    foreach ($args as $i => $arg) {
        $q->bindValue($i + 1, $arg, is_int($arg) ? PDO::PARAM_INT : PDO::PARAM_STR);
    }
    $q->execute();
    $rows = $q->fetchAll(PDO::FETCH_ASSOC);
    foreach ($rows as &$row) {
        if (array_key_exists('picture', $row)) {
            $row['picture'] = is_resource($row['picture']) ? stream_get_contents($row['picture']) : (string)$row['picture'];
        }
    }
    return $rows;
}

// The picture cell: a small picture linking to the full one, when the name is
// a picture's and a plain file of that name lies in the folder.
function picture_cell(string $dir, string $picture): string
{
    if ($picture === '' || !preg_match(PICTURE_PATTERN, $picture) || $picture[0] === '.'
        || strpbrk($picture, "/\\\0") !== false) {
        return '';
    }
    $path = $dir . '/' . $picture;
    if (!is_file($path) || is_link($path)) {
        return '';
    }
    $url = h(rawurlencode($picture));
    return '<a href="' . $url . '"><img src="' . $url . '" alt="' . h(decode_1252($picture))
        . '" loading="lazy"></a>';
}

function when(int $time): string
{
    return gmdate('Y-m-d H:i', $time) . ' UTC';
}

function page_link(array $query): string
{
    return h('dobran_data.php' . ($query ? '?' . http_build_query($query, '', '&', PHP_QUERY_RFC3986) : ''));
}

function name_link(string $name): string
{
    return '<a href="' . page_link(['player' => $name]) . '">' . h($name) . '</a>';
}

// A table of results. $dated: a Date column; $placed: the first column is the
// place, otherwise a running number.
function result_table(string $dir, array $rows, bool $dated): string
{
    $out = '<table><thead><tr><th>Rank</th><th>Name</th><th>Score</th>'
        . '<th>Comment</th>' . ($dated ? '<th>Date</th>' : '') . '<th>Picture</th></tr></thead><tbody>';
    foreach ($rows as $i => $row) {
        $out .= '<tr><td class="n" data-label="Rank">' . ($i + 1) . '</td>'
            . '<td class="name" data-label="Name">' . name_link($row['name']) . '</td>'
            . '<td class="n score" data-label="Score">' . (int)$row['score'] . '</td>'
            . '<td data-label="Comment">' . h($row['comment']) . '</td>'
            . ($dated ? '<td class="date" data-label="Date">' . h(when((int)$row['stored_at'])) . '</td>' : '')
            . '<td class="pic" data-label="Picture">' . picture_cell($dir, $row['picture']) . '</td></tr>';
    }
    return $out . '</tbody></table>';
}

function pager(array $query, int $page, int $pages): string
{
    if ($pages <= 1) {
        return '';
    }
    $out = '<nav class="pager">';
    if ($page > 1) {
        $out .= '<a rel="prev" href="' . page_link($query + ['page' => $page - 1]) . '">&larr; Newer</a> ';
    }
    $out .= '<span>Page ' . $page . ' of ' . $pages . '</span>';
    if ($page < $pages) {
        $out .= ' <a rel="next" href="' . page_link($query + ['page' => $page + 1]) . '">Older &rarr;</a>';
    }
    return $out . '</nav>';
}

// --- the request ---

$player = isset($_GET['player']) && is_string($_GET['player']) ? cut(trim($_GET['player']), MAX_NAME) : '';
$page = isset($_GET['page']) && is_string($_GET['page']) && preg_match('/^[1-9][0-9]{0,6}$/', $_GET['page'])
    ? (int)$_GET['page'] : 1;

$notes = [];
$latest = null;     // rows of the latest game, best first
$latestGame = null; // its games row
$history = [];      // past games on this page, newest first: [game, rows]
$pages = 1;
$best = null;
$playerRows = null;
$playerStats = null;
$db = null;
$historyOff = false;
try {
    $db = open_history($DB_FILE);
} catch (Throwable $e) {
    // The cause names the server's paths: it goes to the log, never to visitors.
    error_log('Dobrant score board: the history database cannot be opened: ' . $e->getMessage());
    $historyOff = true;
}
if ($db === null) {
    // Without its history the page still shows the latest upload, read directly.
    [$bytes, $note] = read_upload($UPLOAD_DIR . '/' . DATA_FILE_NAME);
    if ($note !== '') {
        $notes[] = $note;
    }
    if ($bytes !== null) {
        [$rows, $skipped] = parse_upload($bytes);
        if ($rows) {
            usort($rows, fn(array $a, array $b): int => $b['score'] <=> $a['score']); // stable: sheet order among equals
            $latest = $rows;
            $mtime = @filemtime($UPLOAD_DIR . '/' . DATA_FILE_NAME);
            $latestGame = ['stored_at' => $mtime === false ? time() : $mtime];
        }
        if ($skipped > 0) {
            $notes[] = $skipped === 1
                ? '1 malformed line in the latest upload was skipped.'
                : $skipped . ' malformed lines in the latest upload were skipped.';
        }
    }
} else try {
    record_new_uploads($db, $UPLOAD_DIR);

    $last = $db->query('SELECT * FROM games ORDER BY stored_at DESC, id DESC LIMIT 1')->fetch(PDO::FETCH_ASSOC);
    if ($last && (int)$last['players'] === 0 && $last['note'] !== '') {
        $notes[] = $last['note'];
    }
    $latestGame = $db->query('SELECT * FROM games WHERE players > 0 ORDER BY stored_at DESC, id DESC LIMIT 1')
        ->fetch(PDO::FETCH_ASSOC) ?: null;
    if ($latestGame !== null) {
        $latest = fetch_rows($db, 'SELECT name, score, comment, picture FROM players WHERE game_id = ?
                                   ORDER BY score DESC, line', [(int)$latestGame['id']]);
        $skipped = (int)$latestGame['skipped'];
        if ($skipped > 0 && $last && $last['id'] === $latestGame['id']) {
            $notes[] = $skipped === 1
                ? '1 malformed line in the latest upload was skipped.'
                : $skipped . ' malformed lines in the latest upload were skipped.';
        }
    }

    if ($player !== '') {
        $playerRows = fetch_rows($db, 'SELECT p.name, p.score, p.comment, p.picture, g.stored_at
                                       FROM players p JOIN games g ON g.id = p.game_id
                                       WHERE p.name = ? ORDER BY g.stored_at DESC, g.id DESC LIMIT ? OFFSET ?',
            [$player, GAMES_PER_PAGE * 2, ($page - 1) * GAMES_PER_PAGE * 2]);
        $stats = $db->prepare('SELECT COUNT(*) AS games, MAX(score) AS best, AVG(score) AS average
                               FROM players WHERE name = ?');
        $stats->execute([$player]);
        $playerStats = $stats->fetch(PDO::FETCH_ASSOC);
        $pages = max(1, (int)ceil((int)$playerStats['games'] / (GAMES_PER_PAGE * 2)));
    } else {
        $count = (int)$db->query('SELECT COUNT(*) FROM games WHERE players > 0')->fetchColumn();
        $pages = max(1, (int)ceil($count / GAMES_PER_PAGE));
        $games = fetch_rows($db, 'SELECT id, stored_at, players FROM games WHERE players > 0
                                  ORDER BY stored_at DESC, id DESC LIMIT ? OFFSET ?',
            [GAMES_PER_PAGE, ($page - 1) * GAMES_PER_PAGE]);
        foreach ($games as $game) {
            $history[] = [$game, fetch_rows($db, 'SELECT name, score FROM players WHERE game_id = ?
                                                  ORDER BY score DESC, line', [(int)$game['id']])];
        }
        $best = fetch_rows($db, 'SELECT p.name, p.score, p.comment, p.picture, g.stored_at
                                 FROM players p JOIN games g ON g.id = p.game_id
                                 ORDER BY p.score DESC, g.id, p.line LIMIT ' . BEST_COUNT, []);
    }
} catch (Throwable $e) {
    error_log('Dobrant score board: ' . $e->getMessage());
    $notes[] = 'The history of results is not available at the moment.';
}

header('Content-Type: text/html; charset=UTF-8');
header("Content-Security-Policy: default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'");
header('X-Content-Type-Options: nosniff');
header('Referrer-Policy: no-referrer');
header('Cache-Control: no-store');
?>
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Dobrant score board</title>
<style>
  :root { color-scheme: light; }
  body { margin: 0; font-family: system-ui, "DejaVu Sans", Tahoma, sans-serif; background: #e8ede4; color: #1d2418; }
  header { background: #2f6b2a; color: #fff; padding: 14px 18px; }
  header h1 { margin: 0; font-size: 1.5rem; letter-spacing: .02em; }
  header h1 a { color: inherit; text-decoration: none; }
  a { color: #1f5a1a; }
  td.name a { color: inherit; }
  .stats { margin: 0 0 10px; }
  table.games td.players { line-height: 1.6; }
  .player { white-space: nowrap; }
  .pager { margin-top: 10px; display: flex; gap: 14px; align-items: center; }
  main { max-width: 980px; margin: 0 auto; padding: 12px; }
  section { background: #fff; border-radius: 8px; box-shadow: 0 1px 3px rgba(0,0,0,.15); margin: 14px 0; padding: 10px 14px 14px; }
  h2 { font-size: 1.15rem; margin: 4px 0 10px; color: #2f6b2a; }
  .when { font-weight: normal; color: #5b6656; font-size: .9rem; }
  table { width: 100%; border-collapse: collapse; }
  th, td { text-align: left; padding: 6px 8px; border-bottom: 1px solid #dfe5da; vertical-align: middle; overflow-wrap: anywhere; }
  th { background: #b6f0a8; font-size: .9rem; }
  td.n { text-align: right; width: 3.5em; }
  td.score { font-weight: bold; width: 4em; }
  td.name { font-weight: 600; width: 28%; }
  td.pic { width: 72px; }
  td.date { white-space: nowrap; }
  td.pic img { display: block; max-width: 64px; max-height: 64px; border-radius: 4px; }
  .empty { color: #5b6656; }
  .off { background: #fff4cc; border: 1px solid #e0c96b; border-radius: 6px; padding: 8px 12px; margin: 14px 0 0; }
  footer { max-width: 980px; margin: 0 auto; padding: 0 12px 18px; color: #5b6656; font-size: .85rem; }
  footer p { margin: 4px 0; }
  @media (max-width: 600px) {
    thead { display: none; }
    table, tbody, tr, td { display: block; width: auto; }
    tr { border-bottom: 2px solid #dfe5da; padding: 6px 0; }
    td { border: none; padding: 2px 4px; text-align: left; }
    td.n, td.name, td.score, td.pic { text-align: left; width: auto; }
    td::before { content: attr(data-label) ": "; color: #5b6656; font-weight: normal; }
    td.pic::before { content: ""; }
  }
</style>
</head>
<body>
<header><h1><a href="dobran_data.php">Dobrant score board</a></h1></header>
<main>
<?php if ($historyOff) { ?>
<p class="off">The history of games is off: the score board cannot open its database, so only the latest upload is shown. The host can set DOBRANT_BOARD_DB to a file the web server may write.</p>
<?php } ?>
<?php if ($player !== '') { ?>
<section id="player">
<h2><?= h($player) ?></h2>
<?php if ($playerStats && (int)$playerStats['games'] > 0) { ?>
<p class="stats"><?= (int)$playerStats['games'] ?> <?= (int)$playerStats['games'] === 1 ? 'game' : 'games' ?>,
best <strong><?= (int)$playerStats['best'] ?></strong>,
average <strong><?= h(number_format((float)$playerStats['average'], 1)) ?></strong></p>
<?= result_table($UPLOAD_DIR, $playerRows, true) ?>
<?= pager(['player' => $player], $page, $pages) ?>
<?php } else { ?>
<p class="empty">No results of this name.</p>
<?php } ?>
<p><a href="dobran_data.php">All games</a></p>
</section>
<?php } else { ?>
<?php if ($page === 1) { ?>
<section id="latest">
<h2>Latest game<?php if ($latestGame !== null) { ?> <span class="when"><?= h(when((int)$latestGame['stored_at'])) ?></span><?php } ?></h2>
<?php if ($latest) { ?>
<?= result_table($UPLOAD_DIR, $latest, false) ?>
<?php } else { ?>
<p class="empty">No results have been uploaded yet.</p>
<?php } ?>
</section>
<?php } ?>
<section id="history">
<h2>Games</h2>
<?php if ($history) { ?>
<table class="games"><thead><tr><th>Date</th><th>Players, best first</th></tr></thead><tbody>
<?php foreach ($history as [$game, $rows]) { ?>
<tr><td class="date" data-label="Date"><?= h(when((int)$game['stored_at'])) ?></td><td class="players" data-label="Players"><?php
    foreach ($rows as $i => $row) {
        echo ($i > 0 ? ' &middot; ' : '') . '<span class="player">' . name_link($row['name'])
            . ' <b>' . (int)$row['score'] . '</b></span>';
    } ?></td></tr>
<?php } ?>
</tbody></table>
<?= pager([], $page, $pages) ?>
<?php } else { ?>
<p class="empty">No games yet.</p>
<?php } ?>
</section>
<?php if ($page === 1) { ?>
<section id="best">
<h2>Best <?= BEST_COUNT ?> of all time</h2>
<?php if ($best) { ?>
<?= result_table($UPLOAD_DIR, $best, true) ?>
<?php } else { ?>
<p class="empty">No results yet.</p>
<?php } ?>
</section>
<?php } ?>
<?php } ?>
</main>
<footer>
<?php foreach ($notes as $note) { ?>
<p class="note"><?= h($note) ?></p>
<?php } ?>
</footer>
</body>
</html>
