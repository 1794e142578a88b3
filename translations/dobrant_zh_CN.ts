<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>骰子 %1：未掷出</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>骰子 %1：%2，已标记</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>骰子 %1：%2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>已标记的骰子会重掷；按 %1 标记或取消标记</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>掷骰计数条</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>本回合每掷一次为 100</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>掷骰子；按住空格键可继续摇动</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>新游戏的玩家</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>真人玩家的名字</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>电脑玩家的名字</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>按 F2 或 Enter 重命名玩家</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>记分表</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>方向键移动，Enter 或空格键把骰子的得分填入当前格</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>最佳成绩正被另一个 Dobrant 使用（%1）。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>无法创建锁文件 %1：没有写入 %2 的权限。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>无法创建锁文件 %1：%2 所在的磁盘已满。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>无法在 %2 中创建锁文件 %1（磁盘已满？）。</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>无法读取 %1 中的最佳成绩，也无法把该文件移到一旁。</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>无法读取 %1 中的最佳成绩。该文件已保留为 %2，并已开始新的列表。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>新成绩未添加，以免丢失任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>无法完整写入 %1；磁盘是否已满？</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>无法保存你的最佳成绩：%1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>human</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>新纪录，来自上一局</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>还没有已完成的游戏。每完成一局，每位玩家的成绩都会加到这里。</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>十个最高总分。高亮：刚结束那一局的成绩。</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>十个最高总分。</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>People</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>电脑座位</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>电脑，最优</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>电脑，随意</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>这些玩家还没有成绩。</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>与本局的其他电脑聊天</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>聊天 (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>聊天 (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>不勾选时，不显示其他人的消息，并会告知对方</translation>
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
        <translation>dobrant：没有显示器：游戏需要图形会话（DISPLAY 和 WAYLAND_DISPLAY 均未设置）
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
        <translation>用法：dobrant [--help | --version | --check-install | --dice-test]
一款一到十五名玩家共用一张记分表的骰子游戏，可在同一台
电脑上、局域网内，或通过中继代理在互联网上游玩。
它会打开一个窗口：需要图形会话（X11 或 Wayland）。

  -h, --help         显示此帮助并退出
  -v, --version      显示版本并退出
  --check-install    显示游戏在哪里找到了它的图片和模块
  --dice-test        打开骰子测试台：掷大量骰子，绘制图表并保存

玩法：在游戏中按 F1，或参阅 dobrant(6)。
设置（中继代理、排行榜、声音、语言）：游戏中的“设置”按钮
或 Ctrl+,；它们保存在 ~/.config/Dobrant/Dobrant.conf 中。
命令行上的策略顾问：dobrant-advisor(6)。
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>联网游戏中每台机器各自保存记分表，因此电脑座位需手动操作。</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>电脑自动玩</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最优</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>随意</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>电脑强度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>即时</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>电脑速度</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>电脑座位的行动速度</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>玩法 (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>第 1 行：应为表头“%1”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>第 %1 行：“%2”不是 1 到 6 的点数</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrant 骰子试验台</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>数量(&amp;C)：</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>要掷的骰子数量</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>掷骰(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>另存为 CSV(&amp;S)...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>掷出的点数</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>按“掷骰”来掷骰子。</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>共掷 %1 次。卡方 %2，自由度 %3，p 值 %4：%5。</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>对公平的骰子来说不太可能</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>与公平的骰子相符</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>逗号分隔值 (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>已将 %1 个点数保存到 %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>各点数次数</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>尚未掷骰</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>%1 点：%2， </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>每种期望 %1 次</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - 每种点数期望 %1 次</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>第 %1 次：%2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>无法加载 Dobrant 的 FTP 部分：%1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>无法登录 FTP 服务器 %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>未指定要发送的文件</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>无法读取文件“%1”：它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>无法读取文件“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>无法将 %1 以 %3 存储到 FTP 服务器 %2</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>继续上次未完成的游戏</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>无法保存游戏以便稍后继续：%1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>无法删除已保存的游戏：%1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>开始新游戏吗？未完成的游戏将会丢失。</translation>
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
        <translation>&lt;h2&gt;Dobrant 玩法&lt;/h2&gt;
&lt;p&gt;一到十五名玩家轮流进行。每个回合最多掷五颗骰子三
次，然后把骰子的得分填入记分表中你那一列的一个空行。
每位玩家填满全部十三行后游戏结束；
总分最高者获胜。&lt;/p&gt;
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
        <translation>&lt;h3&gt;一个回合&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;按&lt;b&gt;掷骰&lt;/b&gt;（或在按钮上按空格键或 Enter）。按住不放，骰子会一直摇动。&lt;/li&gt;
&lt;li&gt;第一次或第二次掷骰后，点击你想&lt;b&gt;重掷&lt;/b&gt;的骰子
（或按 1&amp;ndash;5）。骰子上的标记表示“重掷这颗”：下一次只掷
已标记的骰子。没有标记时，五颗全部重掷。&lt;/li&gt;
&lt;li&gt;点击你那一列中的空格（或用方向键移到那里，再按
Enter 或空格键）即可填入得分。骰子不符合规则的行得 0 分。&lt;/li&gt;
&lt;li&gt;骰子下方的计数条显示本回合的掷骰次数。第三次掷骰后，
“掷骰”只会提醒你填写得分。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;撤销&lt;/b&gt;会撤回你刚填入的得分；仍由你行动，骰子不变。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;记分表的提示框会显示当前骰子填入指针下方那一行能得多少分。
窗口底部的一行始终说明轮到谁以及可以做什么。&lt;/p&gt;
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
        <translation>&lt;h3&gt;电脑座位、提示和复盘&lt;/h3&gt;
&lt;p&gt;除非在设置中勾选了&lt;b&gt;电脑自动玩&lt;/b&gt;，电脑座位和其他座位一样由人手动操作
（仅限本机游戏：联网游戏中每台电脑各自保存
记分表）。勾选后它们会自己掷骰、标记和填写。在勾选框旁边选择它们的
&lt;b&gt;强度&lt;/b&gt;（&lt;i&gt;最优&lt;/i&gt;追求最高的期望总分，&lt;i&gt;随意&lt;/i&gt;
在较好的走法中随机选择）和&lt;b&gt;速度&lt;/b&gt;（&lt;i&gt;慢&lt;/i&gt;、&lt;i&gt;正常&lt;/i&gt;、
&lt;i&gt;快&lt;/i&gt;或&lt;i&gt;即时&lt;/i&gt;）。电脑座位行动时，“掷骰”、骰子、记分表
和“撤销”都不响应你的操作。选择会被记住。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;提示&lt;/b&gt;（或 &lt;b&gt;H&lt;/b&gt;）在掷骰后可用：用文字给出最佳走法，骰子按
从上往下的位置和点数称呼（“重掷第 4 和 5 颗骰子（2 和
1）”：按 4 和 5 即可标记它们），行则用记分表上的名称；
三种最佳走法的期望最终总分；以及在要重掷的骰子
或要选择的格子周围画出轮廓。说明显示在骰子旁边；再按一次“提示”或 H
即可隐藏。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;复盘&lt;/b&gt;在游戏结束时出现：针对每位真人玩家，列出其选择与最佳打法相比
损失的分数，以及代价最大的三个决定。用
&lt;i&gt;关闭&lt;/i&gt;按钮或 Esc 键关闭它。&lt;/p&gt;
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
        <translation>&lt;h3&gt;十三行&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;行&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;何时得分&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;得分&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;一点 &amp;hellip; 六点&lt;/td&gt;&lt;td&gt;总是&lt;/td&gt;&lt;td&gt;显示该点数的骰子之和&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;三条&lt;/td&gt;&lt;td&gt;至少三颗骰子点数相同&lt;/td&gt;&lt;td&gt;五颗骰子的点数总和&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;四条&lt;/td&gt;&lt;td&gt;至少四颗骰子点数相同&lt;/td&gt;&lt;td&gt;五颗骰子的点数总和&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;葫芦&lt;/td&gt;&lt;td&gt;三颗相同加另一点数的一对&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;小顺&lt;/td&gt;&lt;td&gt;四个连续点数（1-2-3-4、2-3-4-5 或 3-4-5-6）&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;大顺&lt;/td&gt;&lt;td&gt;五个连续点数（1-2-3-4-5 或 2-3-4-5-6）&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;五颗骰子点数全部相同&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;机会&lt;/td&gt;&lt;td&gt;总是&lt;/td&gt;&lt;td&gt;五颗骰子的点数总和&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;奖励与总分&lt;/h3&gt;
&lt;p&gt;上方六行相加为&lt;i&gt;小计&lt;/i&gt;。当它达到 &lt;b&gt;63&lt;/b&gt; 或以上
（例如每个点数各三颗），&lt;i&gt;加35&lt;/i&gt; 会加上 &lt;b&gt;35&lt;/b&gt; 分奖励。
&lt;i&gt;上半区合计&lt;/i&gt;是含奖励的上半部分，&lt;i&gt;下半区合计&lt;/i&gt;是
下方七行之和，&lt;i&gt;总分&lt;/i&gt;是两者相加。&lt;/p&gt;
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
        <translation>&lt;h3&gt;游戏结束&lt;/h3&gt;
&lt;p&gt;填满记分表最后一格的那次填写会结束游戏：“游戏
结束！”，然后结果窗口按总分从高到低
为玩家排名。在那里，若已设置排行榜，&lt;i&gt;上传成绩&lt;/i&gt;可把成绩发送到排行榜
（参见“设置”）。每位玩家的成绩也会记入你的
&lt;b&gt;最佳成绩&lt;/b&gt;（记分表下方的按钮，或 Ctrl+B）。&lt;/p&gt;
&lt;p&gt;&lt;i&gt;新游戏&lt;/i&gt;重新开始：选“相同玩家”立即开始，选
“新玩家”则经过设置。&lt;/p&gt;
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
        <translation>&lt;h3&gt;联网游戏&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;在每台电脑上：按“开始”，然后选择&lt;b&gt;局域网游戏&lt;/b&gt;。&lt;/li&gt;
&lt;li&gt;在一台电脑上选择&lt;b&gt;服务器&lt;/b&gt;角色，检查端口（若不另选
则为 1024），然后在网络面板上按&lt;b&gt;创建&lt;/b&gt;。&lt;/li&gt;
&lt;li&gt;在其他电脑上选择&lt;b&gt;客户端&lt;/b&gt;（或选&lt;b&gt;观战&lt;/b&gt;仅观看），输入服务器的
地址、端口和昵称，然后按&lt;b&gt;连接&lt;/b&gt;。&lt;/li&gt;
&lt;li&gt;所有人都连接后，服务器设置玩家人数并按
&lt;b&gt;创建&lt;/b&gt;；每台电脑都会得到同一局游戏。&lt;/li&gt;
&lt;li&gt;每次掷骰都会显示在所有电脑上。只传送骰子：每台电脑
各自保存记分表，得分就填在上面。聊天与游戏同时进行；服务器的
&lt;i&gt;启用聊天&lt;/i&gt;会在客户端之间转发消息。&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;继续与已保存的游戏&lt;/h3&gt;
&lt;p&gt;未完成的游戏永远不会丢失：每次掷骰、标记、记分和撤销之后都会保存，因此关闭窗口、程序崩溃或断电都不会让它丢失。此时标题画面会在 &lt;b&gt;开始&lt;/b&gt; 旁边显示 &lt;b&gt;继续&lt;/b&gt;；它会把游戏原样恢复：记分表、骰子和标记、掷骰次数、轮到谁、撤销记录以及电脑座位。&lt;b&gt;开始&lt;/b&gt;、&lt;b&gt;新游戏&lt;/b&gt; 和游戏结束会丢弃它。&lt;/p&gt;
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
        <translation>&lt;h3&gt;互联网游戏&lt;/h3&gt;
&lt;p&gt;不同网络中的朋友通过 &lt;b&gt;中继代理&lt;/b&gt;（一台 MQTT 服务器）一起玩，因此谁都不必开放端口。在 &lt;b&gt;设置&lt;/b&gt; 中设置一次即可（&lt;i&gt;中继代理&lt;/i&gt; 栏，例如 &lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;，如果代理需要，再填上 CA 文件、用户名和密码；&lt;i&gt;测试中继&lt;/i&gt; 会尝试登录）。然后选择 &lt;b&gt;互联网游戏&lt;/b&gt;：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;服务器&lt;/b&gt; 按 &lt;b&gt;创建&lt;/b&gt;；面板会显示一个 &lt;b&gt;邀请码&lt;/b&gt;，例如 K7QM-2XPD-9RVA-H4TN。&lt;b&gt;复制&lt;/b&gt; 会把它放到剪贴板：发给你的朋友。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;客户端&lt;/b&gt;（或 &lt;b&gt;观战&lt;/b&gt;）输入或粘贴邀请码（小写字母、空格和短横线都无所谓），然后按 &lt;b&gt;连接&lt;/b&gt;。&lt;/li&gt;
&lt;li&gt;之后一切与局域网游戏相同。与代理的连接断开后，会在两分钟内自动重连（&amp;ldquo;正在重新连接中继&amp;hellip;&amp;rdquo;）。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;代理能看到什么。&lt;/b&gt; 每条记录都用由邀请码生成的密钥封装后传送，而代理永远看不到邀请码。代理的运营者能看到主题（随机名称）、每条消息的大小和时间以及每位玩家的网络地址，但看不到昵称、聊天内容、骰子或邀请码。任何持有邀请码的人都能加入，就像局域网里的任何人一样：要关上这扇门，请关闭服务器，再按一次“创建”获取新的邀请码。&lt;/p&gt;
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
        <translation>&lt;h3&gt;按键&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;在控件之间移动，从左到右、从上到下&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;空格&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;在“掷骰”上：掷骰（按住空格可持续摇动）；在按钮上：按下它（小键盘的 Enter 也可以）&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;标记或取消标记第 1 至 5 颗骰子&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;方向键&lt;/b&gt;&lt;/td&gt;&lt;td&gt;在记分表上：移动当前格&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;空格&lt;/b&gt;&lt;/td&gt;&lt;td&gt;在记分表上：在当前格记分&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;在准备界面的玩家名字上：改名（旧名字会被选中，直接输入即可替换）；Enter 确认，Escape 取消&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;提示：这次掷骰的最佳走法&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;撤销&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;新游戏&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;最佳成绩&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;设置&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;本帮助&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;关闭结果、上传、复盘、帮助、最佳成绩或设置窗口；取消改名&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;设置&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;设置&lt;/b&gt;（在标题画面、记分表下方，或按 Ctrl+,）把所有设置分为四组：&lt;i&gt;互联网游戏&lt;/i&gt;、&lt;i&gt;排行榜&lt;/i&gt;、&lt;i&gt;游戏&lt;/i&gt;（声音和音量、电脑座位的强度和速度、语言）以及 &lt;i&gt;隐藏图片&lt;/i&gt;。每一栏在你离开时都会检查，并在旁边给出原因；OK 会等到所有栏都正确为止。OK 只写入你改动过的内容。&lt;i&gt;测试中继&lt;/i&gt; 会登录代理；&lt;i&gt;测试排行榜&lt;/i&gt; 会通过 FTP 登录，并在 &lt;code&gt;/dobran/&lt;/code&gt; 中写入、重命名并删除一个很小的文件。两者都在后台运行，最多 30 秒；再按一次按钮即可取消。&lt;/p&gt;
&lt;p&gt;如果桌面有密钥环，密码会存入其中（在设置文件中找到的密码会被移过去）；没有密钥环时，密码留在设置文件中，该文件随后会设为仅你可读，窗口也会说明这一点。密码从不显示，也从不写入日志。&lt;/p&gt;
&lt;p&gt;设置保存在 &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;（&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;）中，每行一个 &lt;code&gt;Key=value&lt;/code&gt;，你也可以手工编辑：以 &lt;code&gt;#&lt;/code&gt; 或 &lt;code&gt;;&lt;/code&gt; 开头的行是注释，会原样保留。&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;键&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;含义&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;缺省时&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;中继代理，mqtt:// 或 mqtts://host[:port]&lt;/td&gt;&lt;td&gt;无互联网游戏&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;代理所信任的证书&lt;/td&gt;&lt;td&gt;系统的证书&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;代理的登录信息&lt;/td&gt;&lt;td&gt;无&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;排行榜的服务器&lt;/td&gt;&lt;td&gt;不上传&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;它的 FTP 端口&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;用于上传的 FTP 账户&lt;/td&gt;&lt;td&gt;无&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive 或 active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off、try 或 require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;排行榜所信任的证书&lt;/td&gt;&lt;td&gt;系统的证书&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;上传后打开的页面&lt;/td&gt;&lt;td&gt;位于 ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;上传前用来确认能否上网的主机&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on 或 off；0 到 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;留空表示桌面的语言，或 de、pt_BR、zh_CN 这样的代码&lt;/td&gt;&lt;td&gt;桌面的语言&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;一张带来小惊喜的图片&lt;/td&gt;&lt;td&gt;游戏自带的&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;保存在旁边的 ComputerSeats.conf 中&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;语言&lt;/h3&gt;
&lt;p&gt;游戏使用你桌面的语言（&lt;code&gt;LANGUAGE&lt;/code&gt;、&lt;code&gt;LC_ALL&lt;/code&gt;、&lt;code&gt;LC_MESSAGES&lt;/code&gt;、&lt;code&gt;LANG&lt;/code&gt;）。设置中的 &lt;i&gt;语言&lt;/i&gt; 可选择其他语言；下次启动时生效。在电脑之间传送的内容和保存的内容（骰子、昵称、排行榜的文件、已保存的游戏、设置的键）永远不会被翻译。&lt;/p&gt;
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
        <translation>&lt;h3&gt;骰子公平吗？&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; 会打开骰子测试台：它用游戏自己的随机数生成器掷出你指定数量的骰子，用图表对比每一面出现的次数与公平骰子的期望值，给出卡方统计量及其 p 值，并把数值保存为 CSV。&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; 在命令行上做同样的事；完成时退出码为 0，CSV 文件无法写入时为 1，参数错误时为 2。&lt;/p&gt;
&lt;p&gt;你的最佳成绩保存在 &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;（&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;），电脑座位的选择保存在 &lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;，而提示、复盘和电脑座位所用的策略数值表保存在 &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;（游戏开始时在后台生成，第一次约需两秒）。&lt;/p&gt;
&lt;p&gt;在命令行上，&lt;code&gt;dobrant --help&lt;/code&gt; 列出程序的选项，&lt;code&gt;dobrant-advisor&lt;/code&gt; 解答关于最佳打法的问题（参见它们的手册页）。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>本次掷骰的最佳走法 (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>期望最终总分：</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>正在计算最佳走法...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>无法将已结束的游戏加入游戏历史：%1。</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>无法解析主机名“%1”</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>回显请求的应答异常</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
改为以简单方式绘制骰子。</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>掷骰</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>骰子：Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>相同玩家</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>新玩家</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>合计：%1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>够了！你得把结果填到某一格里！</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>你没看第一条消息吗！你必须把结果填到某一格里！</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>别耍我，不然我就关掉游戏！</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>我真的会这么做！</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>好吧！你要么是笨，要么是傻！</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>哦哦！我明白了！你不识字！！！</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>游戏结束！</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>在“%2”中填入 %1</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>五颗全部重掷</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>重掷第 %1 颗骰子（%2）</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>重掷第 %1 颗骰子（%2）</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>请输入 1 到 65535 之间的端口号！</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>创建服务器</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>关闭连接</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>启用聊天</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>邀请码：</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>邀请码</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>复制邀请码给你的朋友</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>已关闭 %1:%2：对方不读取发给它的数据</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>已连接：%1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 离开了游戏</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>超时！</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>服务器无响应！</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>没有这个服务器！</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>一般 TCP 错误！</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP 发送错误！</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP 接收错误！</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP 连接错误！</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP 断开错误！</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP 接受连接错误！</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>未知 TCP 错误（代码 = %1）</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>中继代理 %1 拒绝登录。请检查 %2 中的 RelayUser 和 RelayPassword。</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>无法验证中继代理 %1 的证书，因此未发送任何内容。如果该代理使用自己的证书，请在 %2 中把 RelayCaFile 设为该证书。</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>与中继代理 %1 的连接已断开，两分钟内未能重新建立。请检查 %2 中的 RelayBroker 和网络，然后重新开始游戏。</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>没有游戏响应此邀请码。请检查邀请码，并确认服务器已用相同的 RelayBroker（在 %1 中）按下“创建”。</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>无法识别中继代理地址“%1”。%2 中的 RelayBroker 应形如 mqtts://relay.example.org:8883。</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>无法连接到中继代理 %1。请检查 %2 中的 RelayBroker 和网络。</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>按“创建”后生成</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>服务器的邀请码</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>请输入服务器显示的邀请码：16 个字母和数字，例如 K7QM-2XPD-9RVA-H4TN。</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>无法读取服务器发来的玩家人数！</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>无法发送这条聊天消息：“ask:”、“HowManyPlayers”以及以“ThePlayersAre:”开头的行是游戏本身的用语！</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>互联网游戏需要一个中继代理，但尚未设置。请打开设置（标题画面上的按钮，或 Ctrl+,），并在“中继代理”栏中填写，例如

mqtts://relay.example.org:8883

如果代理需要，再填上用户名和密码；或者在 %1 中加入一行 RelayBroker=。然后再按一次该按钮。</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 回来了</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>无法重新加入游戏：%1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 关闭了聊天，没有看到你的消息。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>无法打开文件“%1”。没有那个文件或目录。</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>无法读取图片“%1”。</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>轮到谁以及可以做什么</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>要开始新游戏，请选择“相同玩家”或“新玩家”，然后按“新游戏”。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>正在重新连接中继…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>无法识别中继代理地址。</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>上传成绩</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>没有互联网连接！</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>每位玩家的选择与最佳打法相比损失了多少</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>每个座位的选择与最佳打法相比损失的分数（期望值），以及代价最大的决定：</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>正在计算最佳走法...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  （第 %1 掷）</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>每个座位的选择与最佳打法相比损失的分数（期望值），以及代价最大的决定：</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>损失分数</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>骰子</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>实际走法</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳走法</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>代价</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>每个选择都是最佳的。</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>无法使用已保存的游戏 %1（%2），也无法把它移到一旁：%3。</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>无法使用已保存的游戏 %1（%2）。它已被移到一旁，保存为 %3。</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>无法读取已保存的游戏 %1：%2。</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>无法读取图片“%1”：%2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>无法创建本地数据文件：%1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>无法写入本地数据文件：%1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>%2 的图片 %1</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>本次上传的成绩副本（%1）</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>成绩文件 dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>上半区合计</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>葫芦</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>小顺</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>大顺</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>机会</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>一点</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>二点</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>三点</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>四点</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>五点</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>六点</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>加35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>上半区合计</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>点数总和</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25分</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40分</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50分</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>点数总和</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>下半区合计</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>总分</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>还差 %n 分！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>这里不能使用换行符和其他控制字符。</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>地址必须以 mqtt:// 或 mqtts:// 开头，例如 mqtts://relay.example.org:8883。</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>这不是像 mqtts://relay.example.org:8883 这样的代理地址。</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>端口必须是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>无法读取此文件。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>只填主机名或地址，例如 scores.example.org，不要带 ftp:// 或路径。</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>音量必须是 0 到 100 之间的数字。</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>页面必须是完整的 http:// 或 https:// 地址。</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>必须是以下之一：%1。</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>不提供此语言。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Type the relay broker&apos;s address first.</source>
        <translation>请先填写中继代理的地址。</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>请先修正上面标出的栏。</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>无法加载 Dobrant 的互联网游戏部分：%1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>测试中继</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>已登录 %1：互联网游戏可以使用此代理。</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>测试已取消。</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 在 %2 秒内没有应答。</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 拒绝登录：请检查用户名和密码。</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>无法验证 %1 的证书：请把 CA 文件设为代理的证书。</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>无法识别地址 %1。</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>无法连接 %1：请检查地址和网络。</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>请先填写排行榜的主机。</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>正在登录 %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>测试排行榜</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>已登录 %1，并在 /dobran/ 中写入、重命名并删除了测试文件：上传应该可以正常进行。</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 在 %2 秒内没有完成。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>互联网游戏</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>中继代理：</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA 文件：</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>系统的证书</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>排行榜</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>无：不上传</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP 端口：</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP 模式：</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>被动</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>主动</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS：</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>服务器提供时</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>页面地址：</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping 主机：</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>电脑强度：</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最优</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>随意</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>电脑速度：</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>即时</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>新语言将在下次启动时生效。</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>隐藏图片</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>游戏自带的</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>图片 (*.gif *.png *.jpg *.jpeg *.bmp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>密码保存在桌面的密钥环中。</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>没有密钥环应答，因此密码保存在设置文件 %1 中，该文件已设为仅你可读。</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>正在向桌面的密钥环请求密码…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>游戏方式</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>本机游戏</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>局域网游戏</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>互联网游戏</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>真人</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观战</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>玩家人数最多为 15！</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> 电脑 </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   真人   </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>角色</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>无法加载 Dobrant 的网络部分：%1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>无法加载 Dobrant 的互联网游戏部分：%1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>套接字错误 %1（类型 %2）</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>无法在端口 %1 上监听：%2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>输入新名字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>骰子游戏，作者：Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>每局已结束的游戏：你的总分、图表、技术与运气</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>无法加载 Dobrant 的统计部分：%1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1（表格）</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>通过网络</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>玩家(&amp;P)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>显示电脑座位(&amp;C)</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>数据(&amp;F)</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>总分(&amp;T)</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>总分走势</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>走势(&amp;O)</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>项目(&amp;A)</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>技术与运气</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>技术与运气(&amp;S)</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>正在读取游戏历史...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>无法读取游戏历史：%1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>还没有已结束的游戏。每局结束的游戏都会保存在这里。</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 局</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 局</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1（%2，%3）</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩局数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>奖励达成率</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>“%1”记零分</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>因自己的选择损失的分数（每局）</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>运气（每局）</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>最优策略的平均分</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>随意</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最优</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>数据项</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>%1 的总分</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>没有可显示的游戏。</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1，局数占比 (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>最优策略 (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>总分（每根柱：从其数值起 %1 分）</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>局数占比 (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>%1 的%2总分柱状图，每 %3 分一档；最常见的是 %4 到 %5。</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>每根柱旁是最优策略的局数占比（平均 %1）。</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>每个总分出现的频率，旁边是最优策略得到该总分的频率。</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>每个总分出现的频率。正在计算最优策略的总分...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>占比 (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>%1 的总分走势</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>最近 %1 局的平均</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>局</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>%1 每局总分的折线图，从旧到新，从 %2 到 %3，并附最近 %4 局的平均；最新平均为 %5。</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>每局的总分，以及显示趋势的最近 %1 局平均。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>最近 %1 局平均</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>%1 各项目的平均分</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>最优策略</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>平均分</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>%1 在 13 个项目中各项平均分的柱状图</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>，旁边是最优策略的平均分；差距最大的是“%1”（%2 对 %3）。</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>每个项目的平均分，旁边是最优策略在该项目的平均分。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>零分 (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>没有记录了选择的游戏可显示。</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>损失分数</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>运气</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>损失分数，最近 %1 局平均</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>运气，最近 %1 局平均</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>%1 每局因自己的选择损失的分数和运气的折线图；平均损失 %2 分，运气 %3。</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>技术：与最佳打法相比，你自己的选择送掉的分数，按局累计；越低越好。</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>运气：扣除你送掉的分数后，骰子在最佳打法平均分 %1 之外多给的分数（总分 - (%1 - 损失分数)）；高于零说明骰子很眷顾你。</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>%1 平均每局因自己的选择损失 %2 分，骰子给了 %3。</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>%1 的游戏已写入 %2。</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>无法将统计写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 正在玩…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1：请重新填写得分</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1：第 1/3 次掷骰。按“掷骰”来掷骰子。</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1：第 %2/3 次掷骰。点击骰子以重掷，或点击格子以填写得分。</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1：第 3/3 次掷骰。点击格子以填写得分。</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1：这些骰子来自另一台电脑。按“掷骰”来掷你自己的骰子。</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1：这些骰子来自另一台电脑；点击格子以填写得分。</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>用时： </translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>上传成绩</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>要上传的成绩</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>%1 的图片</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>上传 %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>%1 的图片路径</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>文件太大！请另选一个。</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>它与排行榜自身的文件同名</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>只发送以 .jpg、.jpeg、.gif、.png 或 .bmp 结尾的图片</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>设置文件 %1 含有 FTP 密码，且其他用户可以读取。请将其设为私有，例如：chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>设置文件 %1 中的 FtpTls 必须是 off、try 或 require，而不是“%2”。</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>设置文件 %1 中的 FtpMode 必须是 passive 或 active，而不是“%2”。</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>设置文件 %1 中的 ScoreBoardPage 必须是完整的 http:// 或 https:// 地址，而不是“%2”。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>上传超过了 %1，已被停止。除非所有内容都已送达，排行榜会保留之前的成绩；请稍后再试。</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>上传失败。%1
排行榜的 TLS 证书不受信任，因此未发送任何内容。若要信任它，请在设置文件 %2 中把 FtpCaFile 设为其证书文件；在那里设置 FtpTls=off 则不加密发送。</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>上传失败。%1
FTP 服务器不提供 TLS，而设置文件 %2 中的 FtpTls=require 不允许在没有 TLS 的情况下上传。</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>上传失败。%1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>未给 %1 指定图片文件。请选择一张图片，或取消勾选其图片框。未发送任何内容。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>无法发送 %2 的图片“%1”：%3。未发送任何内容。</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>它的文件名含有控制字符</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取它（%1）</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>下载速度： </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>上传速度： </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>成绩已发送。无法启动网页浏览器来显示排行榜；它的地址是 %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>排行榜尚未配置。请在设置（游戏中按 Ctrl+,）中填写其主机、用户名和密码，或在设置文件 %1 中填写 ScoreBoardHost、FtpUserName 和 FtpPassword。</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>未安装 Qt 的 SQLite 驱动（Debian 软件包 libqt6sql6-sqlite）</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>该历史由更新版本的 Dobrant 写入</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>该文件包含的不是 Dobrant 历史</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>无法将损坏的历史 %1 移到一旁</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>%1 中的游戏历史已损坏。它已保存为 %2，并已开始新的历史。</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>该文件不是 Dobrant 历史</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>历史未打开</translation>
    </message>
</context>
</TS>
