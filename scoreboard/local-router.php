<?php
// Router for PHP's built-in web server (php -S ... -t ROOT local-router.php),
// used by serve-local and the tests. It behaves like the hosted set-up: only
// /dobran/dobran_data.php runs, pictures and the data file in /dobran/ are
// sent as plain files, and nothing else is served. Left to itself the
// built-in server would run any uploaded .php file.

declare(strict_types=1);

header_remove('X-Powered-By');

$root = rtrim((string)$_SERVER['DOCUMENT_ROOT'], '/');
$path = rawurldecode((string)parse_url((string)$_SERVER['REQUEST_URI'], PHP_URL_PATH));

if ($path === '/' || $path === '/dobran' || $path === '/dobran/') {
    header('Location: /dobran/dobran_data.php', true, 302);
    return true;
}
if ($path === '/dobran/dobran_data.php') {
    require $root . '/dobran/dobran_data.php';
    return true;
}

$types = [
    'jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg', 'gif' => 'image/gif',
    'png' => 'image/png', 'bmp' => 'image/bmp', 'txt' => 'text/plain; charset=windows-1252',
];
if (preg_match('#^/dobran/([^/\\\\]+)$#', $path, $m) && $m[1][0] !== '.') {
    $extension = strtolower(pathinfo($m[1], PATHINFO_EXTENSION));
    $file = $root . '/dobran/' . $m[1];
    if (isset($types[$extension]) && is_file($file) && !is_link($file)) {
        header('Content-Type: ' . $types[$extension]);
        header('X-Content-Type-Options: nosniff');
        header('Content-Length: ' . filesize($file));
        readfile($file);
        return true;
    }
}
http_response_code(404);
header('Content-Type: text/plain; charset=UTF-8');
echo "Not found\n";
return true;
