<?php
// Dobrant score board.
//
// The game stores its results by FTP as dobran_data_file.txt beside this page,
// with the players' pictures. Each request reads that file, records an upload
// it has not seen before (known by the file's SHA-256) in an SQLite database,
// and shows the latest game and the best results of all time.
//
// Everything in the folder comes from whoever holds the FTP account, so it is
// only ever read as bytes: no uploaded file is included, evaluated or run, and
// every text is escaped where it is written out.

declare(strict_types=1);

// Settings. Keep the database out of the web folder and out of the FTP
// account's reach; the web server's user needs to write to its folder.
$DB_FILE = dirname(__DIR__) . '/dobran_scores.sqlite';
$UPLOAD_DIR = __DIR__;

const DATA_FILE_NAME = 'dobran_data_file.txt';
const MAX_DATA_BYTES = 1048576; // a bigger data file is not a game's results
const MAX_SCORE = 1000;
const BEST_COUNT = 20;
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

function h(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE | ENT_HTML5, 'UTF-8');
}

// One line of the data file: name;score;comment; and, when the player chose a
// picture, its file name and ";". A ";" typed into a comment makes one more
// field, so a last field counts as the picture only when it is empty, names a
// picture, or looks like a file name without blanks; otherwise it belongs to
// the comment.
// Returns null for a line that is not a result.
function parse_line(string $line): ?array
{
    if (str_ends_with($line, ';')) {
        $line = substr($line, 0, -1);
    }
    $fields = explode(';', $line);
    if (count($fields) < 3) {
        return null;
    }
    $score = $fields[1];
    if (!preg_match('/^[0-9]{1,4}$/', $score) || (int)$score > MAX_SCORE) {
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
        'name' => decode_1252($fields[0]),
        'score' => (int)$score,
        'comment' => decode_1252(implode(';', $rest)),
        'picture' => $picture, // raw bytes: that is its name on disk
    ];
}

// Reads the data file. Returns [bytes or null, rows, skipped lines, note].
function read_data_file(string $dir): array
{
    $path = $dir . '/' . DATA_FILE_NAME;
    if (!is_file($path) || is_link($path)) {
        return [null, [], 0, ''];
    }
    $size = filesize($path);
    if ($size === false || $size > MAX_DATA_BYTES) {
        return [null, [], 0, 'The uploaded data file is larger than 1 MB and was ignored.'];
    }
    $bytes = @file_get_contents($path, false, null, 0, MAX_DATA_BYTES + 1);
    if ($bytes === false) {
        return [null, [], 0, 'The uploaded data file could not be read.'];
    }
    if (strlen($bytes) > MAX_DATA_BYTES) { // grew while being read
        return [null, [], 0, 'The uploaded data file is larger than 1 MB and was ignored.'];
    }
    $rows = [];
    $skipped = 0;
    if ($bytes !== '') {
        foreach (explode("\n", $bytes) as $line) {
            $line = rtrim($line, "\r");
            if ($line === '') { // a stray line break holds no result
                continue;
            }
            $row = parse_line($line);
            if ($row === null) {
                $skipped++;
            } else {
                $rows[] = $row;
            }
        }
    }
    return [$bytes, $rows, $skipped, ''];
}

function open_history(string $file): PDO
{
    $db = new PDO('sqlite:' . $file, null, null, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
    $db->exec('PRAGMA busy_timeout = 5000');
    $db->exec('CREATE TABLE IF NOT EXISTS uploads (
        id INTEGER PRIMARY KEY,
        hash TEXT NOT NULL UNIQUE,
        seen_at INTEGER NOT NULL)');
    $db->exec('CREATE TABLE IF NOT EXISTS results (
        id INTEGER PRIMARY KEY,
        upload_id INTEGER NOT NULL REFERENCES uploads(id),
        line INTEGER NOT NULL,
        name TEXT NOT NULL,
        score INTEGER NOT NULL,
        comment TEXT NOT NULL,
        picture BLOB NOT NULL)');
    $db->exec('CREATE INDEX IF NOT EXISTS results_by_score ON results (score DESC)');
    return $db;
}

// Records the upload unless its hash is known; returns its id.
function record_upload(PDO $db, string $hash, array $rows): int
{
    $db->exec('BEGIN IMMEDIATE');
    try {
        $find = $db->prepare('SELECT id FROM uploads WHERE hash = ?');
        $find->execute([$hash]);
        $id = $find->fetchColumn();
        if ($id === false) {
            $db->prepare('INSERT INTO uploads (hash, seen_at) VALUES (?, ?)')->execute([$hash, time()]);
            $id = (int)$db->lastInsertId();
            $add = $db->prepare('INSERT INTO results (upload_id, line, name, score, comment, picture)
                                 VALUES (?, ?, ?, ?, ?, ?)');
            foreach ($rows as $i => $row) {
                $add->bindValue(1, $id, PDO::PARAM_INT);
                $add->bindValue(2, $i, PDO::PARAM_INT);
                $add->bindValue(3, $row['name']);
                $add->bindValue(4, $row['score'], PDO::PARAM_INT);
                $add->bindValue(5, $row['comment']);
                $add->bindValue(6, $row['picture'], PDO::PARAM_LOB);
                $add->execute();
            }
        }
        $db->exec('COMMIT');
        return (int)$id;
    } catch (Throwable $e) {
        if ($db->inTransaction()) {
            $db->rollBack();
        } else {
            try {
                $db->exec('ROLLBACK');
            } catch (Throwable) {
                // nothing was begun
            }
        }
        throw $e;
    }
}

function fetch_rows(PDO $db, string $sql, array $args): array
{
    $q = $db->prepare($sql);
    $q->execute($args);
    $rows = $q->fetchAll(PDO::FETCH_ASSOC);
    foreach ($rows as &$row) {
        $row['picture'] = is_resource($row['picture']) ? stream_get_contents($row['picture']) : (string)$row['picture'];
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

function result_table(string $dir, array $rows, bool $ranked): string
{
    $out = '<table><thead><tr><th>' . ($ranked ? 'Rank' : '#') . '</th><th>Name</th><th>Score</th>'
        . '<th>Comment</th>' . ($ranked ? '<th>Date</th>' : '') . '<th>Picture</th></tr></thead><tbody>';
    foreach ($rows as $i => $row) {
        $out .= '<tr><td class="n" data-label="' . ($ranked ? 'Rank' : '#') . '">' . ($i + 1) . '</td>'
            . '<td class="name" data-label="Name">' . h($row['name']) . '</td>'
            . '<td class="n score" data-label="Score">' . (int)$row['score'] . '</td>'
            . '<td data-label="Comment">' . h($row['comment']) . '</td>'
            . ($ranked ? '<td class="date" data-label="Date">' . h(when((int)$row['seen_at'])) . '</td>' : '')
            . '<td class="pic" data-label="Picture">' . picture_cell($dir, $row['picture']) . '</td></tr>';
    }
    return $out . '</tbody></table>';
}

// --- the request ---

[$bytes, $rows, $skipped, $fileNote] = read_data_file($UPLOAD_DIR);
$notes = [];
if ($fileNote !== '') {
    $notes[] = $fileNote;
}
if ($skipped > 0) {
    $notes[] = $skipped === 1
        ? '1 malformed line in the latest upload was skipped.'
        : $skipped . ' malformed lines in the latest upload were skipped.';
}

$latest = null;       // rows of the latest game
$latestSeen = null;   // when it was first seen
$best = null;
try {
    $db = open_history($DB_FILE);
    $latestId = null;
    if ($bytes !== null) {
        $latestId = record_upload($db, hash('sha256', $bytes), $rows);
    } else {
        $id = $db->query('SELECT MAX(id) FROM uploads')->fetchColumn();
        $latestId = $id === null ? null : (int)$id;
    }
    if ($latestId !== null) {
        $latest = fetch_rows($db, 'SELECT name, score, comment, picture FROM results
                                   WHERE upload_id = ? ORDER BY line', [$latestId]);
        $latestSeen = (int)$db->query('SELECT seen_at FROM uploads WHERE id = ' . $latestId)->fetchColumn();
    }
    $best = fetch_rows($db, 'SELECT r.name, r.score, r.comment, r.picture, u.seen_at
                             FROM results r JOIN uploads u ON u.id = r.upload_id
                             ORDER BY r.score DESC, u.id, r.line LIMIT ' . BEST_COUNT, []);
} catch (Throwable $e) {
    error_log('Dobrant score board: ' . $e->getMessage());
    $notes[] = 'The history of results is not available at the moment.';
    if ($bytes !== null) {
        $latest = $rows;
    }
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
<header><h1>Dobrant score board</h1></header>
<main>
<section id="latest">
<h2>Latest game<?php if ($latestSeen !== null) { ?> <span class="when"><?= h(when($latestSeen)) ?></span><?php } ?></h2>
<?php if ($latest) { ?>
<?= result_table($UPLOAD_DIR, $latest, false) ?>
<?php } else { ?>
<p class="empty">No results have been uploaded yet.</p>
<?php } ?>
</section>
<section id="best">
<h2>Best <?= BEST_COUNT ?> of all time</h2>
<?php if ($best) { ?>
<?= result_table($UPLOAD_DIR, $best, true) ?>
<?php } else { ?>
<p class="empty">No results yet.</p>
<?php } ?>
</section>
</main>
<footer>
<?php foreach ($notes as $note) { ?>
<p class="note"><?= h($note) ?></p>
<?php } ?>
</footer>
</body>
</html>
