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
        <translation>Імена комп&apos;ютерів</translation>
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
        <translation>Ім&apos;я</translation>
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
        <translation>комп&apos;ютер</translation>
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
    <message>
        <source>Everyone</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Комп&apos;ютерні гравці</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показати:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>комп&apos;ютер, оптимальний</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>комп&apos;ютер, аматорський</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>У цих гравців поки немає результатів.</translation>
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
        <translation>Чат з іншими комп&apos;ютерами цієї гри</translation>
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
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Якщо не позначено, рядки інших не показуються, і їм про це повідомляється</translation>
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
        <translation>dobrant: немає дисплея: грі потрібен графічний сеанс (не задано ні DISPLAY, ні WAYLAND_DISPLAY)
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
        <translation>Використання: dobrant [--help | --version | --check-install | --dice-test]
Гра в кості зі спільною таблицею очок для одного–п&apos;ятнадцяти гравців: на одному
комп&apos;ютері, у локальній мережі або через Інтернет із брокером-ретранслятором.
Відкриває вікно: потрібен графічний сеанс (X11 або Wayland).

  -h, --help         показати цю довідку й вийти
  -v, --version      показати версію й вийти
  --check-install    показати, де гра знайшла свої картинки й модулі
  --dice-test        відкрити стенд перевірки кубиків: кинути багато кубиків, побудувати графік і зберегти

Як грати: натисніть F1 у грі або див. dobrant(6).
Налаштування (брокер-ретранслятор, табло рекордів, звук, мова): кнопка «Налаштування»
або Ctrl+, у грі; вони зберігаються в ~/.config/Dobrant/Dobrant.conf.
Порадник зі стратегії в командному рядку: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>У мережевій грі кожен комп&apos;ютер веде свою таблицю, тому за комп&apos;ютерних гравців ходять вручну.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Комп&apos;ютери грають</translation>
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
        <translation>Сила комп&apos;ютерів</translation>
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
        <translation>Темп комп&apos;ютерів</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Як швидко ходять комп&apos;ютерні гравці</translation>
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
&lt;p&gt;Від одного до п&apos;ятнадцяти гравців ходять по черзі. За хід можна кинути п&apos;ять кубиків до трьох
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
кидає лише позначені кубики. Якщо позначок немає, кидаються всі п&apos;ять.&lt;/li&gt;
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
        <translation>&lt;h3&gt;Комп&apos;ютерні гравці, підказка й розбір&lt;/h3&gt;
&lt;p&gt;За комп&apos;ютерних гравців ходять вручну, як і за інших, якщо в налаштуванні гри не позначено &lt;b&gt;Комп&apos;ютери грають&lt;/b&gt;
(лише «На одному ПК»: у мережевій грі кожен комп&apos;ютер веде свою
таблицю). Тоді вони самі кидають, позначають і записують. Поруч із прапорцем виберіть їхню
&lt;b&gt;силу&lt;/b&gt; (&lt;i&gt;Оптимальний&lt;/i&gt; грає на найбільшу очікувану суму, &lt;i&gt;Аматорський&lt;/i&gt;
випадково вибирає серед добрих ходів) і &lt;b&gt;темп&lt;/b&gt; (&lt;i&gt;Повільно&lt;/i&gt;, &lt;i&gt;Звичайно&lt;/i&gt;,
&lt;i&gt;Швидко&lt;/i&gt; або &lt;i&gt;Миттєво&lt;/i&gt;). Поки ходить комп&apos;ютерний гравець, «Кинути», кубики, таблиця
і «Скасувати» не реагують на натискання. Вибір запам&apos;ятовується.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Підказка&lt;/b&gt; (або &lt;b&gt;H&lt;/b&gt;) після кидка: найкращий хід словами, де кубики названо за
місцем згори й тим, що на них випало («Кинути знову кубики 4 і 5 (2 і
1)»: натисніть 4 і 5, щоб позначити їх), а рядки — за написами самої таблиці;
очікувані підсумкові суми трьох найкращих ходів; і рамка навколо кубиків, які треба кинути знову,
або навколо клітинки, яку треба вибрати. Примітка з&apos;являється поруч із кубиками; натисніть «Підказка» або H ще раз, щоб
сховати її.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Розбір&lt;/b&gt; з&apos;являється, коли гру закінчено: для кожного гравця-людини — скільки очок його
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
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Рядок&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Коли зараховується&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Очки&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Одиниці &amp;hellip; Шістки&lt;/td&gt;&lt;td&gt;завжди&lt;/td&gt;&lt;td&gt;сума кубиків із цим числом&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;3 однакових&lt;/td&gt;&lt;td&gt;щонайменше три однакові кубики&lt;/td&gt;&lt;td&gt;сума всіх п&apos;яти кубиків&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;4 однакових&lt;/td&gt;&lt;td&gt;щонайменше чотири однакові кубики&lt;/td&gt;&lt;td&gt;сума всіх п&apos;яти кубиків&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Фул-хаус&lt;/td&gt;&lt;td&gt;три однакові й пара іншого числа&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Малий стріт&lt;/td&gt;&lt;td&gt;чотири числа поспіль (1-2-3-4, 2-3-4-5 або 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Великий стріт&lt;/td&gt;&lt;td&gt;п&apos;ять поспіль (1-2-3-4-5 або 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;усі п&apos;ять кубиків однакові&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Шанс&lt;/td&gt;&lt;td&gt;завжди&lt;/td&gt;&lt;td&gt;сума всіх п&apos;яти кубиків&lt;/td&gt;&lt;/tr&gt;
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
&lt;li&gt;На кожному комп&apos;ютері: «Старт», потім виберіть &lt;b&gt;У локальній мережі&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;На одному комп&apos;ютері виберіть роль &lt;b&gt;Сервер&lt;/b&gt;, перевірте порт (1024, якщо ви не
виберете інший) і натисніть &lt;b&gt;Створити&lt;/b&gt; на мережевій панелі.&lt;/li&gt;
&lt;li&gt;На інших виберіть &lt;b&gt;Клієнт&lt;/b&gt; (або &lt;b&gt;Глядач&lt;/b&gt;, щоб лише дивитися), введіть адресу
й порт сервера та нікнейм, потім натисніть &lt;b&gt;Під&apos;єднатися&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Коли всі під&apos;єднані, сервер задає кількість гравців і натискає
&lt;b&gt;Створити&lt;/b&gt;; кожен комп&apos;ютер отримує ту саму гру.&lt;/li&gt;
&lt;li&gt;Кожен кидок видно на всіх комп&apos;ютерах. Передаються лише кубики: кожен комп&apos;ютер
веде свою таблицю очок, у яку записуються очки. Чат іде поруч із грою; прапорець сервера
&lt;i&gt;Увімкнути чат&lt;/i&gt; передає повідомлення між клієнтами.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;«Продовжити» і збережена гра&lt;/h3&gt;
&lt;p&gt;Незавершена гра ніколи не втрачається: після кожного кидка, позначки, запису й скасування її
збережено, тож закриття вікна, збій чи вимкнення живлення їй не страшні. На титульному екрані
поруч зі &lt;b&gt;Старт&lt;/b&gt; з&apos;являється &lt;b&gt;Продовжити&lt;/b&gt;; ця кнопка повертає гру такою, як була: таблицю,
кубики й позначки, кидки, чий хід, скасування та комп&apos;ютерних гравців. &lt;b&gt;Старт&lt;/b&gt;, &lt;b&gt;Нова гра&lt;/b&gt; і кінець гри її видаляють.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Через Інтернет&lt;/h3&gt;
&lt;p&gt;Друзі з інших мереж грають через &lt;b&gt;брокер-ретранслятор&lt;/b&gt; (сервер MQTT), тож нікому не треба
відкривати порт. Вкажіть його один раз у &lt;b&gt;Налаштуваннях&lt;/b&gt; (поле &lt;i&gt;Брокер-ретранслятор&lt;/i&gt;, наприклад
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, а також файл ЦС, користувача й пароль, якщо брокер
їх вимагає; &lt;i&gt;Перевірити ретранслятор&lt;/i&gt; пробує увійти). Потім виберіть &lt;b&gt;Через Інтернет&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Сервер&lt;/b&gt; натискає &lt;b&gt;Створити&lt;/b&gt;; на панелі з&apos;являється &lt;b&gt;код запрошення&lt;/b&gt;, наприклад
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Копіювати&lt;/b&gt; кладе його в буфер обміну: надішліть його друзям.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Клієнт&lt;/b&gt; (або &lt;b&gt;Глядач&lt;/b&gt;) вводить чи вставляє код (малі літери, пробіли й дефіси
не важливі) і натискає &lt;b&gt;Під&apos;єднатися&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Далі все як у грі в локальній мережі. Обірваний зв&apos;язок із брокером відновлюється
сам упродовж двох хвилин (&amp;ldquo;Повторне з&apos;єднання з ретранслятором&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Що бачить брокер.&lt;/b&gt; Кожен запис передається зашифрованим ключами, виведеними з коду,
якого брокер ніколи не бачить. Його власник бачить теми (випадкові назви), розмір і час кожного
повідомлення та мережеву адресу кожного гравця, але ніколи — нік, рядок чату, кубик чи код.
Приєднатися може будь-хто з кодом, як будь-хто в локальній мережі: щоб зачинити двері, закрийте сервер
і знову натисніть «Створити», щоб отримати новий код.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Клавіші&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;перехід між елементами зліва направо й згори вниз&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Пробіл&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на «Кинути»: кинути (утримуйте пробіл, щоб трусити далі); на кнопці: натиснути її
(Enter цифрової клавіатури теж)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;позначити кубик 1–5 або зняти позначку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Стрілки&lt;/b&gt;&lt;/td&gt;&lt;td&gt;у таблиці очок: змінити поточну клітинку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Пробіл&lt;/b&gt;&lt;/td&gt;&lt;td&gt;у таблиці очок: записати очки в поточну клітинку&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;на імені гравця під час підготовки: перейменувати (старе ім&apos;я
виділено, тож введення його замінює); Enter підтверджує, Escape скасовує&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Підказка: найкращий хід для цього кидка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Скасувати&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Нова гра&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Рекорди&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Налаштування&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ця довідка&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;закрити вікно результатів, надсилання, розбору, довідки, рекордів або налаштувань;
скасувати перейменування&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Налаштування&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Налаштування&lt;/b&gt; (на титульному екрані, під таблицею або Ctrl+,) містять усі параметри в
чотирьох групах: &lt;i&gt;Через Інтернет&lt;/i&gt;, &lt;i&gt;Табло рекордів&lt;/i&gt;, &lt;i&gt;Гра&lt;/i&gt; (звук і гучність, сила й темп
комп&apos;ютерних гравців, мова) і &lt;i&gt;Прихована картинка&lt;/i&gt;. Кожне поле перевіряється, коли ви
його залишаєте, причина показується поруч, і OK чекає, доки всі поля не будуть правильні. OK записує лише
те, що ви змінили. &lt;i&gt;Перевірити ретранслятор&lt;/i&gt; входить на брокер; &lt;i&gt;Перевірити табло&lt;/i&gt; входить через FTP,
записує, перейменовує й видаляє крихітний файл у &lt;code&gt;/dobran/&lt;/code&gt;. Обидві перевірки йдуть у фоні
не довше 30 секунд; натисніть кнопку ще раз, щоб скасувати.&lt;/p&gt;
&lt;p&gt;Паролі зберігаються у зв&apos;язці ключів робочого стола, якщо вона є (пароль, знайдений у файлі налаштувань,
переноситься туди); без неї вони лишаються у файлі налаштувань, який тоді стає доступним для читання лише
вам, і вікно про це повідомляє. Пароль ніколи не показується й не пишеться в журнал.&lt;/p&gt;
&lt;p&gt;Налаштування зберігаються в &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), по одному рядку &lt;code&gt;Key=value&lt;/code&gt;; цей файл
можна редагувати й вручну: рядки, що починаються з &lt;code&gt;#&lt;/code&gt; або &lt;code&gt;;&lt;/code&gt;, — коментарі й
лишаються як є.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Ключ&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Значення&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Якщо не задано&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;брокер-ретранслятор, mqtt:// або mqtts://host[:port]&lt;/td&gt;&lt;td&gt;немає гри через Інтернет&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;сертифікат, якому довіряти для брокера&lt;/td&gt;&lt;td&gt;системні&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;вхід на брокер&lt;/td&gt;&lt;td&gt;немає&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;сервер табло рекордів&lt;/td&gt;&lt;td&gt;без надсилання&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;його порт FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;обліковий запис FTP для надсилання&lt;/td&gt;&lt;td&gt;немає&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive або active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try або require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;сертифікат, якому довіряти для табло рекордів&lt;/td&gt;&lt;td&gt;системні&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;сторінка, що відкривається після надсилання&lt;/td&gt;&lt;td&gt;на ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;вузол, у якого перед надсиланням перевіряється доступ до Інтернету&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on або off; від 0 до 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;порожньо — мова робочого стола, або код, наприклад de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;мова робочого стола&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;картинка для маленького сюрпризу&lt;/td&gt;&lt;td&gt;власна картинка гри&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;зберігаються поруч, у ComputerSeats.conf&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Мови&lt;/h3&gt;
&lt;p&gt;Гра розмовляє мовою вашого робочого стола (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). Параметр &lt;i&gt;Мова&lt;/i&gt; в налаштуваннях вибирає іншу; вона
діє з наступного запуску. Те, що передається між комп&apos;ютерами й що зберігається (кубики, ніки,
файл табло рекордів, збережена гра, ключі налаштувань), ніколи не перекладається.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Чи чесні кубики?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; відкриває стенд перевірки кубиків: він кидає стільки кубиків, скільки ви попросите,
власним генератором гри, показує на графіку, як часто випадала кожна грань порівняно з чесними кубиками,
зі статистикою хі-квадрат та її p-значенням, і зберігає значення у CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; робить те саме в командному
рядку; код виходу 0 — готово, 1 — файл CSV не вдалося записати, 2 — неправильні аргументи.&lt;/p&gt;
&lt;p&gt;Ваші рекорди зберігаються в &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), вибір комп&apos;ютерних гравців — у
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, а таблиця значень стратегії, якою користуються
підказка, розбір і комп&apos;ютерні гравці, — у &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(будується у фоні на початку гри, уперше приблизно за дві секунди).&lt;/p&gt;
&lt;p&gt;У командному рядку &lt;code&gt;dobrant --help&lt;/code&gt; перелічує параметри програми, а
&lt;code&gt;dobrant-advisor&lt;/code&gt; відповідає на запитання про найкращу гру (див. їхні сторінки посібника).&lt;/p&gt;</translation>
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
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Завершену гру не вдалося додати до історії ігор: %1.</translation>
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
        <translation>Під&apos;єднатися</translation>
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
        <translation>Кинути всі п&apos;ять знову</translation>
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
        <translation>Закрити з&apos;єднання</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>З&apos;єднання</translation>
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
        <translation>З&apos;єднання %1:%2 закрито: воно не читає того, що йому надсилають</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під&apos;єднатися</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднатися</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Під&apos;єднано: %1</translation>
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
        <translation>Помилка з&apos;єднання TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Помилка роз&apos;єднання TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Помилка прийняття з&apos;єднання TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Невідома помилка TCP (код = %1)</translation>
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
        <translation>З&apos;єднання з брокером-ретранслятором %1 втрачено, і відновити його за дві хвилини не вдалося. Перевірте RelayBroker у %2 і мережу, потім почніть гру знову.</translation>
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
        <translation>з&apos;явиться після «Створити»</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>код сервера</translation>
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
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>Для гри через Інтернет потрібен брокер-ретранслятор, а його не задано. Відкрийте налаштування (кнопка на титульному екрані або Ctrl+,) і введіть його в поле «Брокер-ретранслятор», наприклад

mqtts://relay.example.org:8883

разом із користувачем і паролем, якщо брокер їх вимагає, або додайте рядок RelayBroker= до %1. Потім натисніть кнопку ще раз.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 знову в грі</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Не вдалося знову приєднатися до гри: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Інша сторона</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1: чат вимкнено, ваш рядок не показано.</translation>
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
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Повторне з&apos;єднання з ретранслятором…</translation>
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
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Немає з&apos;єднання з Інтернетом!</translation>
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
        <translation>П&apos;ятірки</translation>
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
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Переведення рядка та інші керівні символи тут неприпустимі.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Адреса має починатися з mqtt:// або mqtts://, наприклад mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Це не адреса брокера на зразок mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Порт має бути числом від 1 до 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Цей файл неможливо прочитати.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Такого файлу немає.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Лише назва або адреса вузла, наприклад scores.example.org, без ftp:// і шляху.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Гучність має бути числом від 0 до 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Сторінка має бути повною адресою http:// або https://.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Допустимі значення: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Ця мова недоступна.</translation>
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
        <translation>Спершу введіть адресу брокера-ретранслятора.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Спершу виправте позначені вище поля.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Не вдалося завантажити модуль гри через Інтернет Dobrant: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>З&apos;єднання з %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Перевірити ретранслятор</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Вхід на %1 виконано: цей брокер придатний для гри через Інтернет.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Перевірку скасовано.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 не відповів за %2 с.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 відмовив у вході: перевірте користувача й пароль.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Не вдалося перевірити сертифікат %1: вкажіть як файл ЦС сертифікат брокера.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>Не вдається розібрати адресу %1.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>Не вдалося зв&apos;язатися з %1: перевірте адресу й мережу.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Скасування…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Спершу введіть вузол табло рекордів.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Вхід на %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Перевірити табло</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Вхід на %1 виконано, тестовий файл у /dobran/ записано, перейменовано й видалено: надсилання має працювати.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 не завершив за %2 с.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>читання…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Через Інтернет</translation>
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
        <translation>системні сертифікати</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Табло рекордів</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Вузол:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>немає: без надсилання</translation>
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
        <translation>Пасивний</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Якщо сервер пропонує</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обов&apos;язково</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Адреса сторінки:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Вузол для пінгу:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Гучність:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Сила комп&apos;ютерів:</translation>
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
        <source>Computer pace:</source>
        <translation>Темп комп&apos;ютерів:</translation>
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
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Нова мова діятиме з наступного запуску.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Прихована картинка</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>власна картинка гри</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Картинки (*.gif *.png *.jpg *.jpeg *.bmp);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Паролі зберігаються у зв&apos;язці ключів робочого стола.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Зв&apos;язка ключів не відповідає, тому паролі зберігаються у файлі налаштувань %1, доступному для читання лише вам.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Запит паролів у зв&apos;язки ключів робочого стола…</translation>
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
        <translation>Комп&apos;ютери</translation>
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
        <translation> Комп&apos;ютери </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   Люди    </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під&apos;єднатися</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>З&apos;єднання</translation>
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
        <translation>Введіть нове ім&apos;я</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>гра в кості — Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Усі завершені ігри: ваші суми, графіки, майстерність і везіння</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Не вдалося завантажити модуль статистики Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 у вигляді таблиці</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>комп&apos;ютер</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>через мережу</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Гравці</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Показати &amp;комп&apos;ютерних гравців</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Показники</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Суми</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Суми</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Суми з часом</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>З &amp;часом</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>К&amp;атегорії</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Майстерність і везіння</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Майстерність і везіння</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Читання історії ігор...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Експорт у CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Не вдається прочитати історію ігор: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Завершених ігор поки немає. Тут зберігається кожна завершена гра.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 гра</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>Ігор: %1</translation>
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
        <translation>Зіграно ігор</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медіана</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Найкраща</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Найгірша</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Частка бонусів</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Нуль у «%1»</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Очки, втрачені власними рішеннями, за гру</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Везіння, за гру</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Середнє оптимальної стратегії</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Аматорський</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальний</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Суми: %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Немає ігор для показу.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, частка ігор (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Оптимальна стратегія (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Сума (кожен стовпчик: %1 очок від свого числа)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Частка ігор (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Стовпчикова діаграма сум гравця %1 (%2) із кроком %3 очок; найчастіше від %4 до %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Поруч із кожним стовпчиком — частка ігор оптимальної стратегії (середнє %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Як часто випадала кожна сума, поруч — як часто її набирає оптимальна стратегія.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Як часто випадала кожна сума. Обчислюються суми оптимальної стратегії...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Частка (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Суми гравця %1 з часом</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Середнє за останні %1 ігор</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Лінійний графік сум гравця %1 за іграми, від старих до нових, від %2 до %3, із середнім за останні %4 ігор; останнє середнє — %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Сума кожної гри та середнє за останні %1 ігор, яке показує тенденцію.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Середнє за останні %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Середнє за категоріями: %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Оптимальна стратегія</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Середні очки</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Стовпчикова діаграма середнього результату гравця %1 у кожній із 13 категорій</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, поруч — результат оптимальної стратегії; найбільше відставання в «%1» (%2 проти %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Середній результат у кожній категорії поруч із середнім оптимальної стратегії.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Нуль (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Немає ігор із записаними рішеннями для показу.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Втрачено очок</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Везіння</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Втрачено очок, середнє за останні %1 ігор</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Везіння, середнє за останні %1 ігор</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Лінійний графік очок, втрачених гравцем %1 через власні рішення, і везіння за іграми; у середньому втрачено %2 очок, везіння %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Майстерність: очки, які ваші рішення віддали порівняно з найкращою грою, у сумі за гру; що менше, то краще.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Везіння: скільки кубики дали понад середнє найкращої гри (%1) з урахуванням відданих вами очок (сума - (%1 - втрачені очки)); вище нуля — кубики були прихильні.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>У середньому %1 втрачав(ла) %2 очок за гру через свої рішення, а кубики дали %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Ігри гравця %1 записано до %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Не вдалося записати статистику до %1: %2</translation>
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
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: ці кубики надійшли з іншого комп’ютера. Натисніть «Кинути», щоб кинути свої.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: ці кубики надійшли з іншого комп’ютера; клацніть клітинку, щоб записати їх.</translation>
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
        <translation>Ім&apos;я</translation>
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
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Табло рекордів не налаштовано. Вкажіть його вузол, користувача й пароль у налаштуваннях (Ctrl+, у грі) або ScoreBoardHost, FtpUserName і FtpPassword у файлі налаштувань %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>невідома помилка бази даних</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>драйвер SQLite для Qt не встановлено (пакет Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>історію записано новішою версією Dobrant</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>файл містить не історію Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>пошкоджену історію %1 не вдалося відкласти</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>Історію ігор у %1 було пошкоджено. Її збережено як %2, і розпочато нову історію.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>файл не є історією Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>історію не відкрито</translation>
    </message>
</context>
</TS>
