<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Кубик %1: не кинутий</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Кубик %1: %2, позначений</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Кубик %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Позначені кубики буде кинуто знову; натисніть %1, щоб позначити або зняти позначку</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Лічильник кидків</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 за кожен кидок ходу</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Кинути кубики; утримуйте пробіл, щоб далі трусити</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Склад нової гри</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Імена людей</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Імена комп'ютерів</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 або Enter — перейменувати гравця</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Таблиця очок</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Стрілки — переміщення, Enter або пробіл — записати очки кубиків у поточну клітинку</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Рекорди зараз використовує інша копія Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Не вдалося створити файл блокування %1: немає дозволу на запис у %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Не вдалося створити файл блокування %1: диск із %2 заповнений.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Не вдалося створити файл блокування %1 у %2 (диск заповнений?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Рекорди в %1 не читаються, і файл не вдалося відкласти вбік.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Не вдалося прочитати рекорди в %1. Файл збережено як %2, розпочато новий список.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Нові результати не додано, щоб нічого не втратити.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>Не вдалося записати %1 повністю; диск заповнений?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Не вдалося зберегти ваші рекорди: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Таблиця рекордів</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Гравців</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>комп'ютер</translation>
    </message>
    <message>
        <source>human</source>
        <translation>людина</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>новий, з останньої гри</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Завершених ігор ще немає. Кожна завершена гра додає сюди результат кожного гравця.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Десять найкращих сум. Виділено результати щойно зіграної гри.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Десять найкращих сум.</translation>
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
        <translation>Чат з іншими комп'ютерами цієї гри</translation>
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
        <translation>Надіслати</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: dobrant [--help | --version | --check-install | --dice-test]
A dice game with a shared score sheet for one to fifteen players, on one
computer or over a local network. It opens a window: it needs a graphical
session (X11 or Wayland).

  -h, --help         print this help and exit
  -v, --version      print the version and exit
  --check-install    print where the game found its pictures and modules
  --dice-test        open the dice test bed: draw many dice, chart and save them

How to play: press F1 in the game, or see dobrant(6).
The strategy advisor on the command line: dobrant-advisor(6).
</source>
        <translation>Використання: dobrant [--help | --version | --check-install | --dice-test]
Гра в кості зі спільною таблицею очок для одного–п'ятнадцяти гравців на одному
комп'ютері або в локальній мережі. Відкриває вікно, тому потрібен графічний
сеанс (X11 або Wayland).

  -h, --help         показати цю довідку й вийти
  -v, --version      показати версію й вийти
  --check-install    показати, де гра знайшла свої зображення та модулі
  --dice-test        відкрити стенд перевірки кубиків: кинути багато кубиків, побудувати графік і зберегти

Як грати: натисніть F1 у грі або див. dobrant(6).
Порадник зі стратегії в командному рядку: dobrant-advisor(6).
</translation>
    </message>
    <message>
        <source>dobrant %1
</source>
        <translation>dobrant %1
</translation>
    </message>
    <message>
        <source>dobrant: no display: the game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)
</source>
        <translation>dobrant: немає дисплея: грі потрібен графічний сеанс (не задано ні DISPLAY, ні WAYLAND_DISPLAY)
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>У мережевій грі кожен комп'ютер веде свою таблицю, тому за комп'ютерних гравців ходять вручну.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Комп'ютери грають</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальний</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Аматорський</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Сила комп'ютерів</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Миттєво</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Темп комп'ютерів</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Як швидко ходять комп'ютерні гравці</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Як грати (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>рядок 1: очікувався заголовок «%1»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>рядок %1: «%2» — не грань від 1 до 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Стенд перевірки кубиків Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Кількість:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Скільки кубиків кинути</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Кинути</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Зберегти як CSV...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Випалі значення</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Натисніть «Кинути», щоб кинути кубики.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>Кидків: %1. Хі-квадрат %2 при %3 ступенях свободи, p-значення %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>малоймовірно для чесних кубиків</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>як і в чесних кубиків</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Значення, розділені комами (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не вдалося зберегти %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>Збережено значень: %1, у %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Частоти граней</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Кидків ще немає</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Грань %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>очікується по %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Грань</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - очікується %1 на грань</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Кидок %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Не вдалося завантажити FTP-модуль Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Не вдалося увійти на FTP-сервер %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Не вказано файл для надсилання</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Не вдалося прочитати файл «%1»: це не звичайний файл</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Не вдалося зберегти %1 на FTP-сервері %2 як %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Продовжити незавершену гру</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Не вдалося зберегти гру на потім: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Не вдалося видалити збережену гру: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Почати нову гру? Незавершену гру буде втрачено.</translation>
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
        <translation>&lt;h2&gt;Як грати в Dobrant&lt;/h2&gt;
&lt;p&gt;Від одного до п'ятнадцяти гравців ходять по черзі. За хід можна кинути п'ять кубиків до трьох
разів, а потім записати очки кубиків в один порожній рядок свого стовпця
таблиці очок. Гра закінчується, коли кожен гравець заповнив усі тринадцять рядків;
перемагає найбільша сума.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Хід&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Натисніть &lt;b&gt;Кинути&lt;/b&gt; (або пробіл чи Enter на цій кнопці). Поки кнопку утримано, кубики трусяться.&lt;/li&gt;
&lt;li&gt;Після першого або другого кидка клацніть кубики, які хочете &lt;b&gt;кинути знову&lt;/b&gt;
(або натисніть 1&amp;ndash;5). Позначка на кубику означає «кинути цей кубик знову»: наступний кидок
кидає лише позначені кубики. Якщо позначок немає, кидаються всі п'ять.&lt;/li&gt;
&lt;li&gt;Клацніть порожню клітинку у своєму стовпці (або перейдіть туди стрілками й натисніть
Enter чи пробіл), щоб записати очки. Рядок, умову якого кубики не виконують, отримує 0.&lt;/li&gt;
&lt;li&gt;Лічильник під кубиками показує кидки цього ходу. Після третього кидка
кнопка «Кинути» лише нагадує, що треба записати очки.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Скасувати&lt;/b&gt; скасовує щойно зроблений запис; хід знову ваш, з тими самими кубиками.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Підказки таблиці показують, скільки дали б поточні кубики в рядку під вказівником.
Рядок унизу вікна завжди каже, чий зараз хід і що можна зробити.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Комп'ютерні гравці, підказка й розбір&lt;/h3&gt;
&lt;p&gt;За комп'ютерних гравців ходять вручну, як і за інших, якщо в налаштуванні гри не позначено &lt;b&gt;Комп'ютери грають&lt;/b&gt;
(лише «На одному ПК»: у мережевій грі кожен комп'ютер веде свою
таблицю). Тоді вони самі кидають, позначають і записують. Поруч із прапорцем виберіть їхню
&lt;b&gt;силу&lt;/b&gt; (&lt;i&gt;Оптимальний&lt;/i&gt; грає на найбільшу очікувану суму, &lt;i&gt;Аматорський&lt;/i&gt;
випадково вибирає серед добрих ходів) і &lt;b&gt;темп&lt;/b&gt; (&lt;i&gt;Повільно&lt;/i&gt;, &lt;i&gt;Звичайно&lt;/i&gt;,
&lt;i&gt;Швидко&lt;/i&gt; або &lt;i&gt;Миттєво&lt;/i&gt;). Поки ходить комп'ютерний гравець, «Кинути», кубики, таблиця
і «Скасувати» не реагують на натискання. Вибір запам'ятовується.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Підказка&lt;/b&gt; (або &lt;b&gt;H&lt;/b&gt;) після кидка: найкращий хід словами, де кубики названо за
місцем згори й тим, що на них випало («Кинути знову кубики 4 і 5 (2 і
1)»: натисніть 4 і 5, щоб позначити їх), а рядки — за написами самої таблиці;
очікувані підсумкові суми трьох найкращих ходів; і рамка навколо кубиків, які треба кинути знову,
або навколо клітинки, яку треба вибрати. Примітка з'являється поруч із кубиками; натисніть «Підказка» або H ще раз, щоб
сховати її.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Розбір&lt;/b&gt; з'являється, коли гру закінчено: для кожного гравця-людини — скільки очок його
рішення втратили порівняно з найкращою грою, і три найдорожчі рішення. Закрийте його
кнопкою &lt;i&gt;Закрити&lt;/i&gt; або клавішею Esc.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Тринадцять рядків&lt;/h3&gt;
&lt;table border="1" cellspacing="0" cellpadding="4"&gt;
&lt;tr&gt;&lt;th align="left"&gt;Рядок&lt;/th&gt;&lt;th align="left"&gt;Коли зараховується&lt;/th&gt;&lt;th align="left"&gt;Очки&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Одиниці &amp;hellip; Шістки&lt;/td&gt;&lt;td&gt;завжди&lt;/td&gt;&lt;td&gt;сума кубиків із цим числом&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 однакових&lt;/td&gt;&lt;td&gt;щонайменше три однакові кубики&lt;/td&gt;&lt;td&gt;сума всіх п'яти кубиків&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 однакових&lt;/td&gt;&lt;td&gt;щонайменше чотири однакові кубики&lt;/td&gt;&lt;td&gt;сума всіх п'яти кубиків&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Фул-хаус&lt;/td&gt;&lt;td&gt;три однакові й пара іншого числа&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Малий стріт&lt;/td&gt;&lt;td&gt;чотири числа поспіль (1-2-3-4, 2-3-4-5 або 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Великий стріт&lt;/td&gt;&lt;td&gt;п'ять поспіль (1-2-3-4-5 або 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;усі п'ять кубиків однакові&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Шанс&lt;/td&gt;&lt;td&gt;завжди&lt;/td&gt;&lt;td&gt;сума всіх п'яти кубиків&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Бонус і суми&lt;/h3&gt;
&lt;p&gt;Шість верхніх рядків складаються в &lt;i&gt;Результат&lt;/i&gt;. Якщо він сягає &lt;b&gt;63&lt;/b&gt; або більше
(наприклад, по три кожного числа), &lt;i&gt;Плюс 35&lt;/i&gt; додає бонус &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Сума верху&lt;/i&gt; — верхня частина з бонусом, &lt;i&gt;Сума низу&lt;/i&gt; — сума
семи нижніх рядків, &lt;i&gt;Разом&lt;/i&gt; — обидві разом.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Кінець гри&lt;/h3&gt;
&lt;p&gt;Запис, що заповнює останню клітинку таблиці, закінчує гру: «Гру
закінчено!», потім вікно результатів розставляє гравців за сумами, починаючи
з найбільшої. Звідти кнопка &lt;i&gt;Надіслати&lt;/i&gt; може надіслати результати на табло рекордів,
якщо його налаштовано (див. Налаштування). Результат кожного гравця також потрапляє до ваших
&lt;b&gt;Рекордів&lt;/b&gt; (кнопка під таблицею або Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Нова гра&lt;/i&gt; починає знову: з «Ті самі гравці» одразу, з
«Нові гравці» — через налаштування гри.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Гра через мережу&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;На кожному комп'ютері: «Старт», потім виберіть &lt;b&gt;У локальній мережі&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;На одному комп'ютері виберіть роль &lt;b&gt;Сервер&lt;/b&gt;, перевірте порт (1024, якщо ви не
виберете інший) і натисніть &lt;b&gt;Створити&lt;/b&gt; на мережевій панелі.&lt;/li&gt;
&lt;li&gt;На інших виберіть &lt;b&gt;Клієнт&lt;/b&gt; (або &lt;b&gt;Глядач&lt;/b&gt;, щоб лише дивитися), введіть адресу
й порт сервера та нікнейм, потім натисніть &lt;b&gt;Під'єднатися&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Коли всі під'єднані, сервер задає кількість гравців і натискає
&lt;b&gt;Створити&lt;/b&gt;; кожен комп'ютер отримує ту саму гру.&lt;/li&gt;
&lt;li&gt;Кожен кидок видно на всіх комп'ютерах. Передаються лише кубики: кожен комп'ютер
веде свою таблицю очок, у яку записуються очки. Чат іде поруч із грою; прапорець сервера
&lt;i&gt;Увімкнути чат&lt;/i&gt; передає повідомлення між клієнтами.&lt;/li&gt;
&lt;/ol&gt;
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
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;close the results, upload, review, help or best-results window;
cancel a rename&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;h3&gt;Клавіші&lt;/h3&gt;
&lt;table cellspacing="0" cellpadding="3"&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;перехід між елементами зліва направо й згори вниз&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Пробіл&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на «Кинути»: кидок (утримуйте пробіл, щоб трусити); на кнопці: натиснути її
(Enter цифрової клавіатури теж)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;позначити кубик 1–5 або зняти позначку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Стрілки&lt;/b&gt;&lt;/td&gt;&lt;td&gt;у таблиці очок: переміщення поточної клітинки&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Пробіл&lt;/b&gt;&lt;/td&gt;&lt;td&gt;у таблиці очок: записати очки в поточну клітинку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на імені гравця в налаштуванні гри: перейменувати (старе ім'я
виділено, тож введення замінює його); Enter підтверджує, Esc скасовує&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Підказка: найкращий хід для цього кидка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Скасувати&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Нова гра&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Рекорди&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ця довідка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;закрити вікно результатів, надсилання, розбору, довідки чи рекордів;
скасувати перейменування&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Settings&lt;/h3&gt;
&lt;p&gt;The game reads its settings from &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), an INI file that you write
yourself; the game never changes it. Keep it readable only by you: it may hold a password.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Key&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Meaning&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;the score board&apos;s server; empty: no upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;its FTP port, 21 unless set&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;the FTP account for the upload&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;the host asked before an upload whether the Internet is there&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;a GIF picture for a little surprise&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Example:&lt;/p&gt;
&lt;pre&gt;[General]
ScoreBoardHost=scores.example.org
FtpUserName=dobrant
FtpPassword=secret&lt;/pre&gt;
&lt;p&gt;Your best results are kept in &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), the computer seats&apos; choice in
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, and the strategy&apos;s table of values, which
Hint, Review and the computer seats use, in &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(made in the background when a game starts, the first time in about two seconds).&lt;/p&gt;
&lt;p&gt;On the command line, &lt;code&gt;dobrant --help&lt;/code&gt; lists the program&apos;s options and
&lt;code&gt;dobrant-advisor&lt;/code&gt; answers questions about the best play (see their manual pages).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Налаштування&lt;/h3&gt;
&lt;p&gt;Гра читає налаштування з &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;) — INI-файлу, який ви пишете
самі; гра його ніколи не змінює. Зробіть його доступним для читання лише вам: у ньому може бути пароль.&lt;/p&gt;
&lt;table border="1" cellspacing="0" cellpadding="4"&gt;
&lt;tr&gt;&lt;th align="left"&gt;Ключ&lt;/th&gt;&lt;th align="left"&gt;Значення&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;сервер табло рекордів; порожньо — без надсилання&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;його FTP-порт, 21, якщо не задано&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;обліковий запис FTP для надсилання&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;вузол, у якого перед надсиланням перевіряється наявність Інтернету&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;зображення GIF для маленького сюрпризу&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Приклад:&lt;/p&gt;
&lt;pre&gt;[General]
ScoreBoardHost=scores.example.org
FtpUserName=dobrant
FtpPassword=secret&lt;/pre&gt;
&lt;p&gt;Ваші рекорди зберігаються в &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), вибір для комп'ютерних гравців — у
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, а таблиця цінності стратегії, якою
користуються підказка, розбір і комп'ютерні гравці, — у &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(вона будується у фоні на початку гри, уперше приблизно за дві секунди).&lt;/p&gt;
&lt;p&gt;У командному рядку &lt;code&gt;dobrant --help&lt;/code&gt; перелічує параметри програми, а
&lt;code&gt;dobrant-advisor&lt;/code&gt; відповідає на запитання про найкращу гру (див. їхні сторінки довідки).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдалося відкрити файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Найкращий хід для цього кидка (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Очікувана підсумкова сума:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Пошук найкращого ходу...</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Не вдалося знайти адресу вузла «%1»</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Неочікувана відповідь на ехо-запит</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Натомість кубики малюються спрощено.</translation>
    </message>
    <message>
        <source>Please enter valid number of players!</source>
        <translation>Введіть правильну кількість гравців!</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Найбільша кількість гравців — 15!</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Кинути</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>кубики: Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Ті самі гравці</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Нові гравці</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під'єднатися</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Сума: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Усе! Тепер треба кудись записати результат!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Ти що, не читав першого повідомлення?! ТРЕБА КУДИСЬ ЗАПИСАТИ РЕЗУЛЬТАТ!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Не грайся зі мною, бо я закрию гру!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Я справді це зроблю!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>Ну все! Ти або дурний, або нетямущий!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Ооо! Зрозумів! Ти не вмієш читати!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Гру закінчено!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Записати %1 у «%2»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Кинути всі п'ять знову</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Кинути знову кубик %1 (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Кинути знову кубики %1 (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Введіть номер порту від 1 до 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Створити сервер</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Закрити з'єднання</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>З'єднання</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Увімкнути чат</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Код запрошення:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Код запрошення</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Копіює код запрошення для ваших друзів</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>З'єднання %1:%2 закрито: воно не читає того, що йому надсилають</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під'єднатися</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від'єднатися</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Під'єднано: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Гравець %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 виходить із гри</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Час очікування минув!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Сервер не відповідає!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Такого сервера немає!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Загальна помилка TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Помилка надсилання TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Помилка отримання TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Помилка з'єднання TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Помилка роз'єднання TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Помилка прийняття з'єднання TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Невідома помилка TCP (код = %1)</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Put a line such as

RelayBroker=mqtts://relay.example.org:8883

into %1 (with RelayUser=, RelayPassword= and RelayCaFile= when your broker asks for them), then press the button again.</source>
        <translation>Для гри через Інтернет потрібен брокер-ретранслятор, а його не задано. Додайте рядок на зразок

RelayBroker=mqtts://relay.example.org:8883

до %1 (а також RelayUser=, RelayPassword= і RelayCaFile=, якщо їх вимагає ваш брокер), потім знову натисніть кнопку.</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Брокер-ретранслятор %1 відхилив вхід. Перевірте RelayUser і RelayPassword у %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Не вдалося перевірити сертифікат брокера-ретранслятора %1, тому нічого не надіслано. Якщо брокер має власний сертифікат, вкажіть цей сертифікат у RelayCaFile в %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>З'єднання з брокером-ретранслятором %1 втрачено, і відновити його за дві хвилини не вдалося. Перевірте RelayBroker у %2 і мережу, потім почніть гру знову.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Жодна гра не відповідає на цей код запрошення. Перевірте код, а також що сервер натиснув «Створити» з тим самим RelayBroker (у %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Не вдається розібрати адресу брокера-ретранслятора «%1». RelayBroker у %2 має виглядати так: mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Брокер-ретранслятор %1 недоступний. Перевірте RelayBroker у %2 і мережу.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>з'явиться після «Створити»</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>код сервера</translation>
    </message>
    <message>
        <source>The settings file %1 holds the relay password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Файл налаштувань %1 містить пароль ретранслятора й доступний для читання іншим користувачам. Закрийте до нього доступ, наприклад так: chmod 600 %1</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Введіть код запрошення, який показує сервер: 16 літер і цифр, наприклад K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Не вдалося прочитати кількість гравців, отриману від сервера!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Це повідомлення чату не можна надіслати: «ask:», «HowManyPlayers» і рядки, що починаються з «ThePlayersAre:», — службові слова самої гри!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Не вдалося відкрити файл «%1». Немає такого файлу або каталогу.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Не вдалося прочитати зображення «%1».</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Чий хід і що можна зробити</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Щоб почати нову гру, виберіть «Ті самі гравці» або «Нові гравці», потім натисніть «Нова гра».</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Повторне з'єднання з ретранслятором…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Не вдається розібрати адресу брокера-ретранслятора.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Немає з'єднання з Інтернетом!</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Розбір</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Скільки коштували рішення кожного гравця порівняно з оптимальною грою</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Скільки очок утратили рішення кожного гравця порівняно з оптимальною грою (очікувано) і його найдорожчі рішення:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Пошук найкращих ходів...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (кидок %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Розбір</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Скільки очок утратили рішення кожного гравця порівняно з оптимальною грою (очікувано) і його найдорожчі рішення:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Втрачено очок</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Зроблено</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Найкращий хід</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Кожен вибір був найкращим.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Збережену гру %1 не можна використати (%2), і її не вдалося відкласти вбік: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Збережену гру %1 не вдалося використати (%2). Її відкладено як %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Не вдалося прочитати збережену гру %1: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати зображення «%1»: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Не вдалося створити локальний файл даних: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Не вдалося записати локальний файл даних: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>зображення %1 гравця %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>копію результатів цього надсилання (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>файл результатів dobran_data_file.txt</translation>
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
        <translation>Сума верху</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>3 однакових</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>4 однакових</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Фул-хаус</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Малий стріт</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Великий стріт</translation>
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
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Двійки</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Трійки</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Четвірки</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>П'ятірки</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Шістки</translation>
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
        <translation>Сума верху</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Сума всіх</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 очок</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 очок</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 очок</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 очок</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Сума всіх</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Сума низу</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Разом</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>Ще %n очко!</numerusform>
            <numerusform>Ще %n очки!</numerusform>
            <numerusform>Ще %n очок!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Режим гри</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>На одному ПК</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>У локальній мережі</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Через Інтернет</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Комп'ютери</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Імена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>Найбільша кількість гравців — 15!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Комп'ютери </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Люди    </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під'єднатися</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>З'єднання</translation>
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
        <translation>Не вдалося завантажити мережевий модуль Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Не вдалося завантажити модуль гри через Інтернет Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Помилка сокета %1 (вид %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Не вдалося слухати порт %1: %2</translation>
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
        <translation>Введіть нове ім'я</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>гра в кості — Mira Dobrant &amp; Jonas Brant</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 ходить…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: запишіть очки ще раз</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: кидок 1 з 3. Натисніть «Кинути», щоб кинути кубики.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: кидок %2 з 3. Клацніть кубики для перекидання або клітинку для запису.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: кидок 3 з 3. Клацніть клітинку, щоб записати очки.</translation>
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
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Результати для надсилання</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Зображення для %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Надіслати %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Шлях до зображення для %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Файл завеликий! Виберіть інший.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>він має назву власного файлу табло рекордів</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>надсилаються лише зображення із закінченням .jpg, .jpeg, .gif, .png або .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>The score board is not configured. Set ScoreBoardHost (and FtpUserName, FtpPassword) in the settings file %1.</source>
        <translation>Табло рекордів не налаштовано. Задайте ScoreBoardHost (і FtpUserName, FtpPassword) у файлі налаштувань %1.</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Файл налаштувань %1 містить пароль FTP і доступний для читання іншим користувачам. Закрийте до нього доступ, наприклад так: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls у файлі налаштувань %1 має бути off, try або require, а не «%2».</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode у файлі налаштувань %1 має бути passive або active, а не «%2».</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage у файлі налаштувань %1 має бути повною адресою http:// або https://, а не «%2».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Неочікувана помилка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Надсилання тривало довше за %1 і було зупинене. Табло рекордів зберігає попередні результати, якщо дійшло не все; спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Надіслати не вдалося. %1
TLS-сертифікат табло рекордів не є довіреним, тому нічого не надіслано. Щоб довіряти йому, вкажіть файл його сертифіката в FtpCaFile у файлі налаштувань %2; FtpTls=off там надсилає без шифрування.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Надіслати не вдалося. %1
FTP-сервер не підтримує TLS, а FtpTls=require у файлі налаштувань %2 не дозволяє надсилання без нього.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Надіслати не вдалося. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Не вказано файл зображення для %1. Виберіть зображення або зніміть його прапорець. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>Зображення «%1» для %2 не можна надіслати: %3. Нічого не надіслано.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>у назві файлу є керівний символ</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>його не можна прочитати (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Швидкість завантаження: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Швидкість надсилання: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Надсилання...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Результати надіслано. Не вдалося запустити веб-браузер, щоб показати табло рекордів; воно за адресою %1</translation>
    </message>
</context>
</TS>
