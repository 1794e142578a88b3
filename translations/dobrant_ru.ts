<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Кубик %1: не брошен</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Кубик %1: %2, отмечен</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Кубик %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Отмеченные кубики будут брошены снова; нажмите %1, чтобы отметить или снять отметку</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Счётчик бросков</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 за каждый бросок хода</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Бросить кубики; удерживайте пробел, чтобы продолжать трясти</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Состав новой игры</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Имена людей</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Имена компьютеров</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 или Enter — переименовать игрока</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Таблица очков</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Стрелки — перемещение, Enter или пробел — записать очки кубиков в текущую клетку</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Рекорды сейчас использует другая копия Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Не удалось создать файл блокировки %1: нет прав на запись в %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Не удалось создать файл блокировки %1: диск с %2 заполнен.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Не удалось создать файл блокировки %1 в %2 (диск заполнен?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Рекорды в %1 не читаются, и файл не удалось отложить в сторону.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Не удалось прочитать рекорды в %1. Файл сохранён как %2, начат новый список.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Новые результаты не добавлены, чтобы ничего не потерять.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>Не удалось записать %1 целиком; диск заполнен?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Не удалось сохранить ваши рекорды: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Таблица рекордов</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Игроков</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>компьютер</translation>
    </message>
    <message>
        <source>human</source>
        <translation>человек</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>новый, из последней игры</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Законченных игр пока нет. Каждая законченная игра добавляет сюда результат каждого игрока.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Десять лучших сумм. Выделены результаты только что сыгранной игры.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Десять лучших сумм.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Компьютерные игроки</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>компьютер, оптимальный</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>компьютер, любительский</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>У этих игроков пока нет результатов.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Чат с другими компьютерами этой игры</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Чат (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Чат (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Если не отмечено, строки других не показываются, и им об этом сообщается</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>dobrant %1
</source>
        <translation>dobrant %1
</translation>
    </message>
    <message>
        <source>dobrant: no display: the game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</source>
        <translation>dobrant: нет дисплея: игре нужен графический сеанс (не задана ни DISPLAY, ни WAYLAND_DISPLAY)
</translation>
    </message>
    <message>
        <source>Usage: dobrant [--help | --version | --check-install | --dice-test]
A dice game with a shared score sheet for one to fifteen players, on one
computer, over a local network or over the Internet through a relay broker.
It opens a window: it needs a graphical session (X11 or Wayland).

  -h, --help         print this help and exit
  -v, --version      print the version and exit
  --check-install    print where the game found its pictures and modules
  --dice-test        open the dice test bed: draw many dice, chart and save them

How to play: press F1 in the game, or see dobrant(6).
Settings (relay broker, score board, sound, language): the Settings button
or Ctrl+, in the game; they are kept in ~/.config/Dobrant/Dobrant.conf.
The strategy advisor on the command line: dobrant-advisor(6).
</source>
        <translation>Использование: dobrant [--help | --version | --check-install | --dice-test]
Игра в кости с общей таблицей очков для одного–пятнадцати игроков: на одном
компьютере, по локальной сети или через Интернет с брокером-ретранслятором.
Открывает окно: нужен графический сеанс (X11 или Wayland).

  -h, --help         показать эту справку и выйти
  -v, --version      показать версию и выйти
  --check-install    показать, где игра нашла свои картинки и модули
  --dice-test        открыть стенд проверки кубиков: бросить много кубиков, построить график и сохранить

Как играть: нажмите F1 в игре или см. dobrant(6).
Настройки (брокер-ретранслятор, табло рекордов, звук, язык): кнопка «Настройки»
или Ctrl+, в игре; они хранятся в ~/.config/Dobrant/Dobrant.conf.
Советчик по стратегии в командной строке: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>В сетевой игре у каждого компьютера своя таблица, поэтому за компьютерных игроков ходят вручную.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Компьютеры играют</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Любительский</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Сила компьютеров</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Мгновенно</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Темп компьютеров</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Как быстро ходят компьютерные игроки</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Как играть (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>строка 1: ожидался заголовок «%1»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>строка %1: «%2» — не грань от 1 до 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Стенд проверки кубиков Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Количество:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Сколько кубиков бросить</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Бросить</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Сохранить как CSV...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Выпавшие значения</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Нажмите «Бросить», чтобы бросить кубики.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>Бросков: %1. Хи-квадрат %2 при %3 степенях свободы, p-значение %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>маловероятно для честных кубиков</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>как и у честных кубиков</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значения, разделённые запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>Сохранено значений: %1, в %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Частоты граней</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Бросков пока нет</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Грань %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>ожидается по %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Грань</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - ожидается %1 на грань</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Бросок %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Не удалось загрузить FTP-модуль Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Не удалось войти на FTP-сервер %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Не указан файл для отправки</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Не удалось прочитать файл «%1»: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Не удалось сохранить %1 на FTP-сервере %2 как %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Продолжить незаконченную игру</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Не удалось сохранить игру на потом: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Не удалось удалить сохранённую игру: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Начать новую игру? Незаконченная игра будет потеряна.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h2&gt;How to play Dobrant&lt;/h2&gt;
&lt;p&gt;One to fifteen players take turns. Each turn, throw the five dice up to three
times, then enter the score of the dice in one empty row of your column of the
score sheet. The game ends when every player has filled all thirteen rows; the
highest total wins.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Как играть в Dobrant&lt;/h2&gt;
&lt;p&gt;От одного до пятнадцати игроков ходят по очереди. За ход можно бросить пять кубиков до трёх
раз, а затем записать очки кубиков в одну пустую строку своего столбца
таблицы очков. Игра заканчивается, когда каждый игрок заполнил все тринадцать строк;
побеждает наибольшая сумма.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;A turn&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Press &lt;b&gt;Throw&lt;/b&gt; (or Space or Enter on it). Holding it keeps the dice shaking.&lt;/li&gt;
&lt;li&gt;After the first or second throw, click the dice you want to &lt;b&gt;throw again&lt;/b&gt;
(or press 1&amp;ndash;5). A mark on a die means &amp;ldquo;throw this one again&amp;rdquo;: the next throw
throws only the marked dice. With no mark, all five are thrown.&lt;/li&gt;
&lt;li&gt;Click an empty cell in your column (or move there with the arrow keys and press
Enter or Space) to enter the score. A row whose rule the dice do not meet scores 0.&lt;/li&gt;
&lt;li&gt;The meter under the dice shows the throws of the turn. After the third throw,
Throw only reminds you to enter a score.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Undo&lt;/b&gt; takes back the entry you just made; the turn is yours again with the same dice.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;The sheet&apos;s tooltips show what the current dice would score in the row under the pointer.
The line at the bottom of the window always says whose turn it is and what they may do.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Ход&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Нажмите &lt;b&gt;Бросить&lt;/b&gt; (или пробел либо Enter на этой кнопке). Пока кнопка нажата, кубики трясутся.&lt;/li&gt;
&lt;li&gt;После первого или второго броска щёлкните кубики, которые хотите &lt;b&gt;бросить снова&lt;/b&gt;
(или нажмите 1&amp;ndash;5). Отметка на кубике означает «бросить этот кубик снова»: следующий бросок
бросает только отмеченные кубики. Если отметок нет, бросаются все пять.&lt;/li&gt;
&lt;li&gt;Щёлкните пустую клетку в своём столбце (или перейдите туда стрелками и нажмите
Enter или пробел), чтобы записать очки. Строка, условие которой кубики не выполняют, получает 0.&lt;/li&gt;
&lt;li&gt;Счётчик под кубиками показывает броски этого хода. После третьего броска
кнопка «Бросить» лишь напоминает, что нужно записать очки.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Отмена&lt;/b&gt; отменяет только что сделанную запись; ход снова ваш, с теми же кубиками.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Подсказки таблицы показывают, сколько дали бы текущие кубики в строке под указателем.
Строка внизу окна всегда говорит, чей сейчас ход и что можно сделать.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Computer seats, Hint and Review&lt;/h3&gt;
&lt;p&gt;Computer seats are played by hand like the others unless &lt;b&gt;Computers play&lt;/b&gt; is
ticked in the set-up (Local Play only: in a network game every computer keeps its own
sheet). Then they throw, mark and enter by themselves. Beside the box choose their
&lt;b&gt;strength&lt;/b&gt; (&lt;i&gt;Optimal&lt;/i&gt; plays for the highest expected total, &lt;i&gt;Casual&lt;/i&gt;
picks among the good moves at random) and their &lt;b&gt;pace&lt;/b&gt; (&lt;i&gt;Slow&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Fast&lt;/i&gt; or &lt;i&gt;Instant&lt;/i&gt;). While a computer seat plays, Throw, the dice, the sheet
and Undo do not take your presses. The choice is remembered.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Hint&lt;/b&gt; (or &lt;b&gt;H&lt;/b&gt;), after a throw: the best move in words, with the dice named by
their place from the top and what they show (&amp;ldquo;Throw again dice 4 and 5, the 2 and
the 1&amp;rdquo;: press 4 and 5 to mark them) and the rows by the sheet&apos;s own labels; the
expected final totals of the three best moves; and an outline on the dice to throw again
or on the cell to choose. The note appears beside the dice; press Hint or H again to
hide it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Review&lt;/b&gt; appears when a game is over: for each human player, the points their
choices lost against the best play and their three costliest decisions. Close it with
its &lt;i&gt;Close&lt;/i&gt; button or Escape.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Компьютерные игроки, подсказка и разбор&lt;/h3&gt;
&lt;p&gt;За компьютерных игроков ходят вручную, как за остальных, если в настройке игры не отмечено &lt;b&gt;Компьютеры играют&lt;/b&gt;
(только «На одном ПК»: в сетевой игре у каждого компьютера своя
таблица). Тогда они сами бросают, отмечают и записывают. Рядом с флажком выберите их
&lt;b&gt;силу&lt;/b&gt; (&lt;i&gt;Оптимальный&lt;/i&gt; играет на наибольшую ожидаемую сумму, &lt;i&gt;Любительский&lt;/i&gt;
выбирает случайно среди хороших ходов) и &lt;b&gt;темп&lt;/b&gt; (&lt;i&gt;Медленно&lt;/i&gt;, &lt;i&gt;Обычно&lt;/i&gt;,
&lt;i&gt;Быстро&lt;/i&gt; или &lt;i&gt;Мгновенно&lt;/i&gt;). Пока ходит компьютерный игрок, «Бросить», кубики, таблица
и «Отмена» не реагируют на нажатия. Выбор запоминается.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Подсказка&lt;/b&gt; (или &lt;b&gt;H&lt;/b&gt;) после броска: лучший ход словами, где кубики названы по
месту сверху и по тому, что на них выпало («Бросить снова кубики 4 и 5 (2 и
1)»: нажмите 4 и 5, чтобы отметить их), а строки — по надписям самой таблицы;
ожидаемые итоговые суммы трёх лучших ходов; и рамка вокруг кубиков, которые нужно бросить снова,
или вокруг клетки, которую нужно выбрать. Заметка появляется рядом с кубиками; нажмите «Подсказка» или H ещё раз, чтобы
скрыть её.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Разбор&lt;/b&gt; появляется, когда игра окончена: для каждого игрока-человека — сколько очков его
решения потеряли по сравнению с лучшей игрой, и три самых дорогих решения. Закройте его
кнопкой &lt;i&gt;Закрыть&lt;/i&gt; или клавишей Esc.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The thirteen rows&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Row&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;When it counts&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Score&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Only one! &amp;hellip; Only six!&lt;/td&gt;&lt;td&gt;always&lt;/td&gt;&lt;td&gt;the sum of the dice showing that number&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 the Same&lt;/td&gt;&lt;td&gt;at least three dice alike&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 the Same&lt;/td&gt;&lt;td&gt;at least four dice alike&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full-House&lt;/td&gt;&lt;td&gt;three alike and a pair of another number&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Small Straigth&lt;/td&gt;&lt;td&gt;four numbers in a row (1-2-3-4, 2-3-4-5 or 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Big Straigth&lt;/td&gt;&lt;td&gt;five in a row (1-2-3-4-5 or 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;all five dice alike&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;always&lt;/td&gt;&lt;td&gt;the sum of all five dice&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Тринадцать строк&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Строка&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Когда засчитывается&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Очки&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Единицы &amp;hellip; Шестёрки&lt;/td&gt;&lt;td&gt;всегда&lt;/td&gt;&lt;td&gt;сумма кубиков с этим числом&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 одинаковых&lt;/td&gt;&lt;td&gt;не менее трёх одинаковых кубиков&lt;/td&gt;&lt;td&gt;сумма всех пяти кубиков&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 одинаковых&lt;/td&gt;&lt;td&gt;не менее четырёх одинаковых кубиков&lt;/td&gt;&lt;td&gt;сумма всех пяти кубиков&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Фулл-хаус&lt;/td&gt;&lt;td&gt;три одинаковых и пара другого числа&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Малый стрит&lt;/td&gt;&lt;td&gt;четыре числа подряд (1-2-3-4, 2-3-4-5 или 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Большой стрит&lt;/td&gt;&lt;td&gt;пять подряд (1-2-3-4-5 или 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;все пять кубиков одинаковые&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Шанс&lt;/td&gt;&lt;td&gt;всегда&lt;/td&gt;&lt;td&gt;сумма всех пяти кубиков&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Bonus and totals&lt;/h3&gt;
&lt;p&gt;The six upper rows add up to &lt;i&gt;Result&lt;/i&gt;. When they reach &lt;b&gt;63&lt;/b&gt; or more
(three of each number, for instance), &lt;i&gt;Plus 35&lt;/i&gt; adds a bonus of &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;ResultTop&lt;/i&gt; is the upper part with its bonus, &lt;i&gt;ResultDown&lt;/i&gt; the sum of
the seven lower rows, and &lt;i&gt;Total&lt;/i&gt; both together.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Бонус и суммы&lt;/h3&gt;
&lt;p&gt;Шесть верхних строк складываются в &lt;i&gt;Результат&lt;/i&gt;. Если он достигает &lt;b&gt;63&lt;/b&gt; или больше
(например, по три каждого числа), &lt;i&gt;Плюс 35&lt;/i&gt; добавляет бонус &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Итог верха&lt;/i&gt; — верхняя часть с бонусом, &lt;i&gt;Итог низа&lt;/i&gt; — сумма
семи нижних строк, &lt;i&gt;Всего&lt;/i&gt; — обе вместе.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The end of the game&lt;/h3&gt;
&lt;p&gt;The entry that fills the last cell of the sheet ends the game: &amp;ldquo;The Game Is
Over!&amp;rdquo;, then the results window ranks the players by their totals, highest
first. From there, &lt;i&gt;Upload Results&lt;/i&gt; can send the results to the score board
when one is set up (see Settings). Every player&apos;s result also goes into your
&lt;b&gt;Best Results&lt;/b&gt; (the button below the sheet, or Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;New Game&lt;/i&gt; starts again: with &amp;ldquo;Same players&amp;rdquo; at once, with
&amp;ldquo;New players&amp;rdquo; through the set-up.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Конец игры&lt;/h3&gt;
&lt;p&gt;Запись, заполняющая последнюю клетку таблицы, заканчивает игру: «Игра
окончена!», затем окно результатов располагает игроков по суммам, начиная
с наибольшей. Оттуда кнопка &lt;i&gt;Отправить&lt;/i&gt; может отправить результаты на табло рекордов,
если оно настроено (см. Настройки). Результат каждого игрока также попадает в ваши
&lt;b&gt;Рекорды&lt;/b&gt; (кнопка под таблицей или Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Новая игра&lt;/i&gt; начинает заново: с «Те же игроки» сразу, с
«Новые игроки» — через настройку игры.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Playing over a network&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;On every computer: Start, then choose &lt;b&gt;LAN Play&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;On one computer choose the role &lt;b&gt;Server&lt;/b&gt;, check the port (1024 unless you
choose another) and press &lt;b&gt;Create&lt;/b&gt; on the network panel.&lt;/li&gt;
&lt;li&gt;On the others choose &lt;b&gt;Client&lt;/b&gt; (or &lt;b&gt;Watch&lt;/b&gt; to look on), type the server&apos;s
address and port and a nickname, and press &lt;b&gt;Connect&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;When everyone is connected, the server sets the numbers of players and presses
&lt;b&gt;Create&lt;/b&gt;; every computer gets the same game.&lt;/li&gt;
&lt;li&gt;Every throw is shown on all computers. Only the dice travel: each computer
keeps its own score sheet, with the scores entered on it. The chat runs beside the game; the server&apos;s
&lt;i&gt;Enable Chat&lt;/i&gt; passes lines between the clients.&lt;/li&gt;
&lt;/ol&gt;
</source>
        <translation>&lt;h3&gt;Игра по сети&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;На каждом компьютере: «Старт», затем выберите &lt;b&gt;По локальной сети&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;На одном компьютере выберите роль &lt;b&gt;Сервер&lt;/b&gt;, проверьте порт (1024, если вы не
выберете другой) и нажмите &lt;b&gt;Создать&lt;/b&gt; на сетевой панели.&lt;/li&gt;
&lt;li&gt;На остальных выберите &lt;b&gt;Клиент&lt;/b&gt; (или &lt;b&gt;Зритель&lt;/b&gt;, чтобы только смотреть), введите адрес
и порт сервера и ник, затем нажмите &lt;b&gt;Подключиться&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Когда все подключены, сервер задаёт число игроков и нажимает
&lt;b&gt;Создать&lt;/b&gt;; каждый компьютер получает одну и ту же игру.&lt;/li&gt;
&lt;li&gt;Каждый бросок виден на всех компьютерах. Передаются только кубики: каждый компьютер
ведёт свою таблицу очков, в которую записываются очки. Чат идёт рядом с игрой; флажок сервера
&lt;i&gt;Включить чат&lt;/i&gt; передаёт сообщения между клиентами.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;«Продолжить» и сохранённая игра&lt;/h3&gt;
&lt;p&gt;Незаконченная игра никогда не теряется: после каждого броска, отметки, записи и отмены она
сохраняется, так что закрытие окна, сбой или отключение питания ей не страшны. На титульном экране
рядом со &lt;b&gt;Старт&lt;/b&gt; появляется &lt;b&gt;Продолжить&lt;/b&gt;; эта кнопка возвращает игру в прежнем виде: таблицу,
кубики и отметки, броски, чей ход, отмену и компьютерных игроков. &lt;b&gt;Старт&lt;/b&gt;, &lt;b&gt;Новая игра&lt;/b&gt; и конец игры её удаляют.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Internet Play&lt;/h3&gt;
&lt;p&gt;Friends on other networks play through a &lt;b&gt;relay broker&lt;/b&gt; (an MQTT server), so nobody has to
open a port. Set it once in &lt;b&gt;Settings&lt;/b&gt; (the &lt;i&gt;Relay broker&lt;/i&gt; field, such as
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, with the CA file, user and password when your broker
asks for them; &lt;i&gt;Test relay&lt;/i&gt; tries the log-in). Then choose &lt;b&gt;Internet Play&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;The &lt;b&gt;Server&lt;/b&gt; presses &lt;b&gt;Create&lt;/b&gt;; the panel shows an &lt;b&gt;invite code&lt;/b&gt; such as
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copy&lt;/b&gt; puts it on the clipboard: send it to your friends.&lt;/li&gt;
&lt;li&gt;A &lt;b&gt;Client&lt;/b&gt; (or &lt;b&gt;Watch&lt;/b&gt;) types or pastes the code (small letters, blanks and dashes
do not matter) and presses &lt;b&gt;Connect&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;From then on everything is as in LAN Play. A dropped link to the broker is made again by
itself for two minutes (&amp;ldquo;Reconnecting to the relay&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;What the broker sees.&lt;/b&gt; Every record travels sealed with keys made from the code, which
the broker never sees. Its operator sees the topics (random names), the size and time of each
message and the network address of each player, never a nickname, chat line, die or the code.
Anyone who holds the code can join, as anyone on a LAN can: to shut the door, close the server
and press Create again for a new code.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Через Интернет&lt;/h3&gt;
&lt;p&gt;Друзья из других сетей играют через &lt;b&gt;брокер-ретранслятор&lt;/b&gt; (сервер MQTT), поэтому никому не нужно
открывать порт. Укажите его один раз в &lt;b&gt;Настройках&lt;/b&gt; (поле &lt;i&gt;Брокер-ретранслятор&lt;/i&gt;, например
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, а также файл ЦС, пользователя и пароль, если брокер
их требует; &lt;i&gt;Проверить ретранслятор&lt;/i&gt; пробует войти). Затем выберите &lt;b&gt;Через Интернет&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Сервер&lt;/b&gt; нажимает &lt;b&gt;Создать&lt;/b&gt;; на панели появляется &lt;b&gt;код приглашения&lt;/b&gt;, например
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Копировать&lt;/b&gt; помещает его в буфер обмена: отправьте его друзьям.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Клиент&lt;/b&gt; (или &lt;b&gt;Зритель&lt;/b&gt;) вводит или вставляет код (строчные буквы, пробелы и дефисы
не важны) и нажимает &lt;b&gt;Подключиться&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Дальше всё как при игре по локальной сети. Оборванная связь с брокером восстанавливается
сама в течение двух минут (&amp;ldquo;Повторное подключение к ретранслятору&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Что видит брокер.&lt;/b&gt; Каждая запись передаётся зашифрованной ключами, выведенными из кода,
который брокер никогда не видит. Его владелец видит темы (случайные имена), размер и время каждого
сообщения и сетевой адрес каждого игрока, но никогда — ник, строку чата, кубик или код.
Присоединиться может любой, у кого есть код, как любой в локальной сети: чтобы закрыть дверь, закройте сервер
и снова нажмите «Создать», чтобы получить новый код.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;move between the controls, left to right and top to bottom&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on Throw: throw (hold Space to keep shaking); on a button: press it
(the keypad&apos;s Enter too)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mark or unmark die 1 to 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrow keys&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the score sheet: move the current cell&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the score sheet: enter the score in the current cell&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on a player&apos;s name in the set-up: rename (the old name is
selected, so typing replaces it); Enter confirms, Escape cancels&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Hint: the best move for this throw&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;New Game&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Best Results&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Settings&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the results, upload, review, help, best-results or Settings window;
cancel a rename&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Клавиши&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;переход между элементами слева направо и сверху вниз&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Пробел&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на «Бросить»: бросить (удерживайте пробел, чтобы трясти дальше); на кнопке: нажать её
(Enter цифровой клавиатуры тоже)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;отметить кубик 1–5 или снять отметку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Стрелки&lt;/b&gt;&lt;/td&gt;&lt;td&gt;в таблице очков: сменить текущую клетку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Пробел&lt;/b&gt;&lt;/td&gt;&lt;td&gt;в таблице очков: записать очки в текущую клетку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на имени игрока при подготовке: переименовать (старое имя
выделено, так что ввод его заменяет); Enter подтверждает, Escape отменяет&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Подсказка: лучший ход для этого броска&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Отмена&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Новая игра&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Рекорды&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Настройки&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;эта справка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;закрыть окно результатов, отправки, разбора, справки, рекордов или настроек;
отменить переименование&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Settings&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Settings&lt;/b&gt; (on the title screen, below the sheet, or Ctrl+,) holds every setting in
four groups: &lt;i&gt;Internet Play&lt;/i&gt;, &lt;i&gt;Score board&lt;/i&gt;, &lt;i&gt;Game&lt;/i&gt; (sound and volume, the computer
seats&apos; strength and pace, the language) and &lt;i&gt;Hidden picture&lt;/i&gt;. Each field is checked as you
leave it, with the reason beside it, and OK waits until every field is right. OK writes only
what you changed. &lt;i&gt;Test relay&lt;/i&gt; logs in to the broker; &lt;i&gt;Test score board&lt;/i&gt; logs in by FTP
and writes, renames and removes a tiny file in &lt;code&gt;/dobran/&lt;/code&gt;. Both run in the background
for at most 30 seconds; press the button again to cancel.&lt;/p&gt;
&lt;p&gt;Passwords go to the desktop&apos;s keyring when there is one (a password found in the settings file
is moved there); without one they stay in the settings file, which is then made readable by you
only, and the window says so. A password is never shown or logged.&lt;/p&gt;
&lt;p&gt;The settings live in &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), one &lt;code&gt;Key=value&lt;/code&gt; a line, which
you may also write by hand: lines starting with &lt;code&gt;#&lt;/code&gt; or &lt;code&gt;;&lt;/code&gt; are comments and
stay as they are.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Key&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Meaning&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;When absent&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;the relay broker, mqtt:// or mqtts://host[:port]&lt;/td&gt;&lt;td&gt;no Internet Play&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;a certificate to trust for the broker&lt;/td&gt;&lt;td&gt;the system&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;the log-in at the broker&lt;/td&gt;&lt;td&gt;none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;the score board&apos;s server&lt;/td&gt;&lt;td&gt;no upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;its FTP port&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;the FTP account for the upload&lt;/td&gt;&lt;td&gt;none&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive or active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try or require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;a certificate to trust for the score board&lt;/td&gt;&lt;td&gt;the system&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;the page opened after an upload&lt;/td&gt;&lt;td&gt;on ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;the host asked before an upload whether the Internet is there&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on or off; 0 to 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;empty for the desktop&apos;s, or a code such as de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;the desktop&apos;s&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;a picture for a little surprise&lt;/td&gt;&lt;td&gt;the game&apos;s own&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;kept in ComputerSeats.conf beside it&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Настройки&lt;/b&gt; (на титульном экране, под таблицей или Ctrl+,) содержат все параметры в
четырёх группах: &lt;i&gt;Через Интернет&lt;/i&gt;, &lt;i&gt;Табло рекордов&lt;/i&gt;, &lt;i&gt;Игра&lt;/i&gt; (звук и громкость, сила и темп
компьютерных игроков, язык) и &lt;i&gt;Скрытая картинка&lt;/i&gt;. Каждое поле проверяется, когда вы
его покидаете, причина ошибки показывается рядом, и OK ждёт, пока все поля не будут верны. OK записывает только
то, что вы изменили. &lt;i&gt;Проверить ретранслятор&lt;/i&gt; входит на брокер; &lt;i&gt;Проверить табло&lt;/i&gt; входит по FTP,
записывает, переименовывает и удаляет крошечный файл в &lt;code&gt;/dobran/&lt;/code&gt;. Обе проверки идут в фоне
не дольше 30 секунд; нажмите кнопку ещё раз, чтобы отменить.&lt;/p&gt;
&lt;p&gt;Пароли хранятся в связке ключей рабочего стола, если она есть (пароль, найденный в файле настроек,
переносится туда); без неё они остаются в файле настроек, который тогда становится доступен для чтения только
вам, и окно об этом сообщает. Пароль никогда не показывается и не пишется в журнал.&lt;/p&gt;
&lt;p&gt;Настройки хранятся в &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), по одной строке &lt;code&gt;Key=value&lt;/code&gt;; этот файл
можно править и вручную: строки, начинающиеся с &lt;code&gt;#&lt;/code&gt; или &lt;code&gt;;&lt;/code&gt;, — комментарии и
остаются как есть.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Ключ&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Значение&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Если не задан&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;брокер-ретранслятор, mqtt:// или mqtts://host[:port]&lt;/td&gt;&lt;td&gt;нет игры через Интернет&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;сертификат, которому доверять для брокера&lt;/td&gt;&lt;td&gt;системные&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;вход на брокер&lt;/td&gt;&lt;td&gt;нет&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;сервер табло рекордов&lt;/td&gt;&lt;td&gt;без отправки&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;его порт FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;учётная запись FTP для отправки&lt;/td&gt;&lt;td&gt;нет&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive или active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try или require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;сертификат, которому доверять для табло рекордов&lt;/td&gt;&lt;td&gt;системные&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;страница, открываемая после отправки&lt;/td&gt;&lt;td&gt;на ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;узел, у которого перед отправкой проверяется доступ к Интернету&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on или off; от 0 до 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;пусто — язык рабочего стола, или код, например de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;язык рабочего стола&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;картинка для маленького сюрприза&lt;/td&gt;&lt;td&gt;собственная картинка игры&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;хранятся рядом, в ComputerSeats.conf&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Languages&lt;/h3&gt;
&lt;p&gt;The game speaks your desktop&apos;s language (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Language&lt;/i&gt; in Settings chooses another; it
applies at the next start. What travels between computers and what is stored (the dice, nicknames,
the score board&apos;s file, the saved game, the settings keys) is never translated.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Языки&lt;/h3&gt;
&lt;p&gt;Игра говорит на языке вашего рабочего стола (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). Параметр &lt;i&gt;Язык&lt;/i&gt; в настройках выбирает другой; он
вступает в силу при следующем запуске. То, что передаётся между компьютерами и что сохраняется (кубики, ники,
файл табло рекордов, сохранённая игра, ключи настроек), никогда не переводится.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Are the dice fair?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; opens the dice test bed: it draws as many dice as you ask from
the game&apos;s own generator, charts how often each face came against what fair dice would give, with
the chi-square statistic and its p-value, and saves the values as CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; does the same on the command
line; it exits with 0 when done, 1 when the CSV file cannot be written and 2 on bad arguments.&lt;/p&gt;
&lt;p&gt;Your best results are kept in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), the computer seats&apos; choice in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, and the strategy&apos;s table of values, which
Hint, Review and the computer seats use, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(made in the background when a game starts, the first time in about two seconds).&lt;/p&gt;
&lt;p&gt;On the command line, &lt;code&gt;dobrant --help&lt;/code&gt; lists the program&apos;s options and
&lt;code&gt;dobrant-advisor&lt;/code&gt; answers questions about the best play (see their manual pages).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Честны ли кубики?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; открывает стенд проверки кубиков: он бросает столько кубиков, сколько вы попросите,
собственным генератором игры, показывает на графике, как часто выпадала каждая грань по сравнению с честными кубиками,
со статистикой хи-квадрат и её p-значением, и сохраняет значения в CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; делает то же в командной
строке; код выхода 0 — готово, 1 — файл CSV не удалось записать, 2 — неверные аргументы.&lt;/p&gt;
&lt;p&gt;Ваши рекорды хранятся в &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), выбор компьютерных игроков — в
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, а таблица значений стратегии, которой пользуются
подсказка, разбор и компьютерные игроки, — в &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(строится в фоне при начале игры, в первый раз около двух секунд).&lt;/p&gt;
&lt;p&gt;В командной строке &lt;code&gt;dobrant --help&lt;/code&gt; перечисляет параметры программы, а
&lt;code&gt;dobrant-advisor&lt;/code&gt; отвечает на вопросы о лучшей игре (см. их страницы руководства).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удалось открыть файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Лучший ход для этого броска (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Ожидаемая итоговая сумма:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Поиск лучшего хода...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Законченную игру не удалось добавить в историю игр: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Не удалось найти адрес узла «%1»</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Неожиданный ответ на эхо-запрос</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Вместо этого кубики рисуются упрощённо.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Бросить</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>кубики: Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Те же игроки</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Новые игроки</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Сумма: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Всё! Теперь нужно куда-нибудь записать результат!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Ты что, не читал первое сообщение?! НУЖНО КУДА-НИБУДЬ ЗАПИСАТЬ РЕЗУЛЬТАТ!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Не играй со мной, а то я закрою игру!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Я правда это сделаю!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>Ну всё! Ты либо глупый, либо бестолковый!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Ооо! Понял! Ты не умеешь читать!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Игра окончена!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Записать %1 в «%2»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Бросить все пять снова</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Бросить снова кубик %1 (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Бросить снова кубики %1 (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Введите номер порта от 1 до 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Создать сервер</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Закрыть соединения</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Включить чат</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Код приглашения:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Код приглашения</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Копирует код приглашения для ваших друзей</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>Соединение %1:%2 закрыто: оно не читает то, что ему отправляют</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Подключено: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 покидает игру</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Время ожидания истекло!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Сервер не отвечает!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Такого сервера нет!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Общая ошибка TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Ошибка отправки TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Ошибка приёма TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Ошибка подключения TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Ошибка отключения TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Ошибка приёма подключения TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Неизвестная ошибка TCP (код = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Брокер-ретранслятор %1 отклонил вход. Проверьте RelayUser и RelayPassword в %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Не удалось проверить сертификат брокера-ретранслятора %1, поэтому ничего не отправлено. Если у брокера собственный сертификат, укажите этот сертификат в RelayCaFile в %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Соединение с брокером-ретранслятором %1 потеряно, и восстановить его за две минуты не удалось. Проверьте RelayBroker в %2 и сеть, затем начните игру заново.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Ни одна игра не отвечает на этот код приглашения. Проверьте код, а также что сервер нажал «Создать» с тем же RelayBroker (в %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Не удаётся разобрать адрес брокера-ретранслятора «%1». RelayBroker в %2 должен выглядеть так: mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Брокер-ретранслятор %1 недоступен. Проверьте RelayBroker в %2 и сеть.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>появится после «Создать»</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>код сервера</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Введите код приглашения, который показывает сервер: 16 букв и цифр, например K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Не удалось прочитать число игроков, полученное от сервера!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Это сообщение чата нельзя отправить: «ask:», «HowManyPlayers» и строки, начинающиеся с «ThePlayersAre:», — служебные слова самой игры!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Для игры через Интернет нужен брокер-ретранслятор, а он не задан. Откройте настройки (кнопка на титульном экране или Ctrl+,) и введите его в поле «Брокер-ретранслятор», например

mqtts://relay.example.org:8883

вместе с пользователем и паролем, если брокер их требует, или добавьте строку RelayBroker= в %1. Затем нажмите кнопку ещё раз.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 снова в игре</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Не удалось снова присоединиться к игре: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Другая сторона</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1: чат выключен, ваша строка не показана.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Не удалось открыть файл «%1». Нет такого файла или каталога.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Не удалось прочитать картинку «%1».</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Чей ход и что можно сделать</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Чтобы начать новую игру, выберите «Те же игроки» или «Новые игроки», затем нажмите «Новая игра».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Повторное подключение к ретранслятору…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Не удаётся разобрать адрес брокера-ретранслятора.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Нет подключения к Интернету!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Сколько стоили решения каждого игрока по сравнению с оптимальной игрой</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Сколько очков потеряли решения каждого игрока по сравнению с оптимальной игрой (ожидаемо) и самые дорогие его решения:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Поиск лучших ходов...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (бросок %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Разбор</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Сколько очков потеряли решения каждого игрока по сравнению с оптимальной игрой (ожидаемо) и самые дорогие его решения:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Потеряно очков</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Сделано</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший ход</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Каждый выбор был лучшим.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Сохранённую игру %1 нельзя использовать (%2), и её не удалось отложить в сторону: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Сохранённую игру %1 не удалось использовать (%2). Она отложена как %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Не удалось прочитать сохранённую игру %1: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать картинку «%1»: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Не удалось создать локальный файл данных: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Не удалось записать локальный файл данных: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>картинку %1 игрока %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>копию результатов этой отправки (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>файл результатов dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Итог верха</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>3 одинаковых</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>4 одинаковых</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Фулл-хаус</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Малый стрит</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Бол. стрит</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Шанс</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Двойки</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Тройки</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Четвёрки</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Пятёрки</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Шестёрки</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>Плюс 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Итог верха</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Сумма всех</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 очков</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 очков</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 очков</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 очков</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Сумма всех</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Итог низа</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Всего</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>Ещё %n очко!</numerusform>
            <numerusform>Ещё %n очка!</numerusform>
            <numerusform>Ещё %n очков!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Переводы строк и другие управляющие символы здесь недопустимы.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Адрес должен начинаться с mqtt:// или mqtts://, например mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Это не адрес брокера вида mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт должен быть числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Этот файл нельзя прочитать.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Только имя или адрес узла, например scores.example.org, без ftp:// и пути.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Громкость должна быть числом от 0 до 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Страница должна быть полным адресом http:// или https://.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Допустимые значения: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Этот язык не предлагается.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Type the relay broker&apos;s address first.</source>
        <translation>Сначала введите адрес брокера-ретранслятора.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Сначала исправьте отмеченные выше поля.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Не удалось загрузить модуль игры через Интернет Dobrant: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Проверить ретранслятор</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Вход на %1 выполнен: этот брокер подходит для игры через Интернет.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Проверка отменена.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 не ответил за %2 с.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 отказал во входе: проверьте пользователя и пароль.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Не удалось проверить сертификат %1: укажите в качестве файла ЦС сертификат брокера.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Не удаётся разобрать адрес %1.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>Не удалось связаться с %1: проверьте адрес и сеть.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Сначала введите узел табло рекордов.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Вход на %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Проверить табло</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Вход на %1 выполнен, тестовый файл в /dobran/ записан, переименован и удалён: отправка должна работать.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 не закончил за %2 с.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>чтение…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Через Интернет</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Брокер-ретранслятор:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Файл ЦС:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>системные сертификаты</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Табло рекордов</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Узел:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>нет: без отправки</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Порт FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Режим FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Пассивный</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Если сервер предлагает</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Адрес страницы:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Узел для пинга:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Сила компьютеров:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Любительский</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Темп компьютеров:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Мгновенно</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Новый язык вступит в силу при следующем запуске.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Скрытая картинка</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>собственная картинка игры</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Картинки (*.gif *.png *.jpg *.jpeg *.bmp);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Пароли хранятся в связке ключей рабочего стола.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Связка ключей не отвечает, поэтому пароли хранятся в файле настроек %1, доступном для чтения только вам.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Запрос паролей у связки ключей рабочего стола…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Режим игры</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>На одном ПК</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>По локальной сети</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Через Интернет</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Компьютеры</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Зритель</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Максимальное число игроков — 15!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Компьютеры </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Люди    </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Роль</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Не удалось загрузить сетевой модуль Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Не удалось загрузить модуль игры через Интернет Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Ошибка сокета %1 (вид %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Не удалось слушать порт %1: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>игра в кости — Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Все законченные игры: ваши суммы, графики, мастерство и удача</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Не удалось загрузить модуль статистики Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 в виде таблицы</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>компьютер</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>по сети</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Игроки</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Показать &amp;компьютерных игроков</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Показатели</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Суммы</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Суммы</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Суммы во времени</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Во времени</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>К&amp;атегории</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Мастерство и удача</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Мастерство и удача</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Чтение истории игр...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Не удаётся прочитать историю игр: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Законченных игр пока нет. Здесь хранится каждая законченная игра.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 игра</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>Игр: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Сыграно игр</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшая</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худшая</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Доля бонусов</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Ноль в «%1»</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Очки, потерянные своими решениями, за игру</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Удача, за игру</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Среднее оптимальной стратегии</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Любительский</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Суммы: %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Нет игр для показа.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, доля игр (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Оптимальная стратегия (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Сумма (каждый столбец: %1 очков от своего числа)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Доля игр (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Столбчатая диаграмма сумм игрока %1 (%2) с шагом %3 очков; чаще всего от %4 до %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Рядом с каждым столбцом — доля игр оптимальной стратегии (среднее %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Как часто выпадала каждая сумма, рядом — как часто её набирает оптимальная стратегия.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Как часто выпадала каждая сумма. Вычисляются суммы оптимальной стратегии...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Доля (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Суммы игрока %1 во времени</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Среднее за последние %1 игр</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Линейный график сумм игрока %1 по играм, от старых к новым, от %2 до %3, со средним за последние %4 игр; последнее среднее — %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Сумма каждой игры и среднее за последние %1 игр, которое показывает тенденцию.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Среднее за последние %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Среднее по категориям: %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Оптимальная стратегия</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Среднее очков</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Столбчатая диаграмма среднего результата игрока %1 в каждой из 13 категорий</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, рядом — результат оптимальной стратегии; больше всего отставание в «%1» (%2 против %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Средний результат в каждой категории рядом со средним оптимальной стратегии.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Ноль (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Нет игр с записанными решениями для показа.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Потеряно очков</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Удача</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Потеряно очков, среднее за последние %1 игр</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Удача, среднее за последние %1 игр</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Линейный график очков, потерянных игроком %1 своими решениями, и удачи по играм; в среднем потеряно %2 очков, удача %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Мастерство: очки, которые ваши решения отдали по сравнению с лучшей игрой, в сумме за игру; чем меньше, тем лучше.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Удача: сколько кубики дали сверх среднего лучшей игры (%1) с учётом отданных вами очков (сумма - (%1 - потерянные очки)); выше нуля — кубики были благосклонны.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>В среднем %1 терял(а) %2 очков за игру из-за своих решений, а кубики дали %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Игры игрока %1 записаны в %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Не удалось записать статистику в %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 ходит…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: запишите очки ещё раз</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: бросок 1 из 3. Нажмите «Бросить», чтобы бросить кубики.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: бросок %2 из 3. Щёлкните кубики для переброса или клетку для записи.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: бросок 3 из 3. Щёлкните клетку, чтобы записать очки.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: эти кубики пришли с другого компьютера. Нажмите «Бросить», чтобы бросить свои.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: эти кубики пришли с другого компьютера; щёлкните клетку, чтобы записать их.</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> КБ/с</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>Завершено за: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Результаты для отправки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Картинка для %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Отправить %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Путь к картинке для %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Файл слишком большой! Выберите другой.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>у него имя собственного файла табло рекордов</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>отправляются только картинки с окончанием .jpg, .jpeg, .gif, .png или .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Файл настроек %1 содержит пароль FTP и доступен для чтения другим пользователям. Закройте к нему доступ, например так: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls в файле настроек %1 должен быть off, try или require, а не «%2».</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode в файле настроек %1 должен быть passive или active, а не «%2».</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage в файле настроек %1 должен быть полным адресом http:// или https://, а не «%2».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Отправка длилась дольше %1 и была остановлена. Табло рекордов сохраняет прежние результаты, если не всё успело дойти; повторите попытку позже.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Отправка не удалась. %1
TLS-сертификату табло рекордов нет доверия, поэтому ничего не отправлено. Чтобы доверять ему, укажите файл его сертификата в FtpCaFile в файле настроек %2; FtpTls=off там отправляет без шифрования.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Отправка не удалась. %1
FTP-сервер не поддерживает TLS, а FtpTls=require в файле настроек %2 не разрешает отправку без него.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Отправка не удалась. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Не указан файл картинки для %1. Выберите картинку или снимите её флажок. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Картинку «%1» для %2 нельзя отправить: %3. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>в имени файла есть управляющий символ</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Скорость скачивания: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Скорость отправки: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Результаты отправлены. Не удалось запустить веб-браузер, чтобы показать табло рекордов; оно находится по адресу %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Табло рекордов не настроено. Укажите его узел, пользователя и пароль в настройках (Ctrl+, в игре) или ScoreBoardHost, FtpUserName и FtpPassword в файле настроек %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>неизвестная ошибка базы данных</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>драйвер SQLite для Qt не установлен (пакет Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>история записана более новой версией Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>файл содержит не историю Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>повреждённую историю %1 не удалось отложить</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>История игр в %1 была повреждена. Она сохранена как %2, и начата новая история.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>файл не является историей Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>история не открыта</translation>
    </message>
</context>
</TS>
