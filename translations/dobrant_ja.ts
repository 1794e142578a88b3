<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>サイコロ %1: 未投擲</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>サイコロ %1: %2、印あり</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>サイコロ %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>印の付いたサイコロは振り直されます。%1 で印を付ける/外す</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>投擲メーター</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>このターンの投擲ごとに 100</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>サイコロを振る。スペースを押し続けると振り続けます</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>新しいゲームのメンバー</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>人間の名前</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>コンピューターの名前</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 または Enter でプレイヤー名を変更</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>スコア表</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>矢印キーで移動、Enter またはスペースで現在のマスにサイコロの得点を記入</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>ベスト記録は別の Dobrant (%1) が使用中です。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>ロックファイル %1 を作成できませんでした: %2 への書き込み権限がありません。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>ロックファイル %1 を作成できませんでした: %2 のあるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>ロックファイル %1 を %2 に作成できませんでした (ディスクがいっぱいでは?)。</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>%1 のベスト記録を読めず、ファイルを退避することもできませんでした。</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>%1 のベスト記録を読めませんでした。ファイルは %2 として残し、新しい一覧を始めました。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>何も失われないよう、新しい結果は追加しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 を完全には書き込めませんでした。ディスクがいっぱいでは?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>ベスト記録を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>human</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>新記録 (前回のゲーム)</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>終了したゲームはまだありません。ゲームが終わるたびに各プレイヤーの結果がここに加わります。</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>合計のトップ10。強調表示: 今終わったゲームの結果。</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>合計のトップ10。</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>コンピューター席</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S):</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>コンピューター、最善</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>コンピューター、気まま</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>このプレイヤーたちの記録はまだありません。</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>このゲームの他のマシンとチャット</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>チャット (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>チャット (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>チェックを外すと、ほかの人の発言は表示されず、そのことが相手に伝えられます</translation>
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
        <translation>dobrant: ディスプレイがありません: ゲームにはグラフィカルセッションが必要です (DISPLAY も WAYLAND_DISPLAY も設定されていません)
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
        <translation>使い方: dobrant [--help | --version | --check-install | --dice-test]
1 人から 15 人で一枚のスコア表を共有するダイスゲームです。1 台の
コンピューターで、LAN で、または中継ブローカーを通してインターネットで遊べます。
ウィンドウを開くため、グラフィカルセッション (X11 または Wayland) が必要です。

  -h, --help         このヘルプを表示して終了
  -v, --version      バージョンを表示して終了
  --check-install    ゲームが画像とモジュールをどこで見つけたかを表示
  --dice-test        ダイステスト台を開く: たくさんのダイスを振り、グラフにして保存

遊び方: ゲーム中に F1 を押すか、dobrant(6) を参照してください。
設定 (中継ブローカー、スコアボード、サウンド、言語): ゲーム中の「設定」ボタン
または Ctrl+,。設定は ~/.config/Dobrant/Dobrant.conf に保存されます。
コマンドラインの戦略アドバイザー: dobrant-advisor(6)。
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>ネットワーク対戦では各マシンが自分のスコア表を持つため、コンピューター席は手で操作します。</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>コンピューターが操作</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最善</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>気まま</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>コンピューターの強さ</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>コンピューターの速さ</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>コンピューター席の操作の速さ</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>遊び方 (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>1 行目: 見出し「%1」が必要です</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>%1 行目: 「%2」は 1〜6 の目ではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrant サイコロ試験台</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>個数(&amp;C):</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>振るサイコロの個数</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>振る(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>CSV で保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>出た値</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>「振る」を押すとサイコロを振ります。</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 回。カイ二乗 %2 (自由度 %3)、p 値 %4: %5。</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>公正なサイコロとしては考えにくい</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>公正なサイコロどおり</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>カンマ区切り値 (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 個の値を %2 に保存しました</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>目ごとの回数</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>まだ振っていません</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>%1 の目: %2、 </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>期待値 各 %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>目</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - 期待値 1 目あたり %1</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>%1 回目: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant の FTP 部分を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>FTP サーバー %1 にログインできません</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>送信するファイルが指定されていません</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>ファイル「%1」を読めません: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>ファイル「%1」を読めません: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>%1 を FTP サーバー %2 に %3 として保存できません</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>続きから</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>途中で終わったゲームを続けます</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>ゲームを後で続けるための保存ができませんでした: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>保存したゲームを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>新しいゲームを始めますか? 途中のゲームは失われます。</translation>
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
        <translation>&lt;h2&gt;Dobrant の遊び方&lt;/h2&gt;
&lt;p&gt;1〜15 人が順番にプレイします。各ターンでは 5 個のサイコロを最大 3
回振り、そのサイコロの得点をスコア表の自分の列の空いている行に 1 つ
記入します。全員が 13 行すべてを埋めるとゲーム終了です。
合計がいちばん高い人の勝ちです。&lt;/p&gt;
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
        <translation>&lt;h3&gt;1 ターン&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;振る&lt;/b&gt; を押します (またはボタン上でスペースか Enter)。押し続けるとサイコロが振られ続けます。&lt;/li&gt;
&lt;li&gt;1 回目か 2 回目のあと、&lt;b&gt;振り直したい&lt;/b&gt;サイコロをクリックします
(または 1&amp;ndash;5 を押します)。サイコロの印は「これを振り直す」という意味です。次の投擲では
印の付いたサイコロだけを振ります。印がなければ 5 個すべてを振ります。&lt;/li&gt;
&lt;li&gt;自分の列の空いているマスをクリックして (または矢印キーで移動して
Enter かスペースを押して) 得点を記入します。サイコロが条件を満たさない行は 0 点です。&lt;/li&gt;
&lt;li&gt;サイコロの下のメーターはこのターンの投擲回数を示します。3 回目のあとは
「振る」は得点の記入を促すだけです。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;元に戻す&lt;/b&gt; は直前の記入を取り消します。同じサイコロのまま、再びあなたの番になります。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;スコア表のツールチップは、ポインターの下の行に今のサイコロで記入したときの得点を示します。
ウィンドウ下端の行は、いつも誰の番で何ができるかを表示します。&lt;/p&gt;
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
        <translation>&lt;h3&gt;コンピューター席、ヒント、振り返り&lt;/h3&gt;
&lt;p&gt;設定で &lt;b&gt;コンピューターが操作&lt;/b&gt; にチェックを入れない限り、コンピューター席も他の席と同じく
手で操作します (ローカルプレイのみ: ネットワーク対戦では各コンピューターが自分の
スコア表を持ちます)。チェックすると、振る・印を付ける・記入するを自動で行います。チェックボックスの横で
&lt;b&gt;強さ&lt;/b&gt; (&lt;i&gt;最善&lt;/i&gt; は期待合計が最も高くなるように、&lt;i&gt;気まま&lt;/i&gt;
は良い手の中からランダムに選びます) と &lt;b&gt;速さ&lt;/b&gt; (&lt;i&gt;遅い&lt;/i&gt;、&lt;i&gt;普通&lt;/i&gt;、
&lt;i&gt;速い&lt;/i&gt;、&lt;i&gt;瞬時&lt;/i&gt;) を選びます。コンピューター席の操作中は、「振る」、サイコロ、スコア表、
「元に戻す」は押しても反応しません。選択は記憶されます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;ヒント&lt;/b&gt; (または &lt;b&gt;H&lt;/b&gt;) は投擲のあとに使えます: 最善手を文章で示し、サイコロは
上からの位置と出目で (「サイコロ 4 と 5 (2 と
1) を振り直す」: 4 と 5 を押して印を付けます)、行はスコア表の表記で呼びます。
上位 3 手の期待最終合計も示し、振り直すサイコロ
または選ぶマスを枠で囲みます。メモはサイコロの横に表示され、「ヒント」か H をもう一度押すと
消えます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;振り返り&lt;/b&gt; はゲーム終了時に表示されます: 人間のプレイヤーごとに、最善のプレイと比べて
選択で失った点数と、最も高くついた 3 つの判断を示します。
&lt;i&gt;閉じる&lt;/i&gt; ボタンか Esc で閉じます。&lt;/p&gt;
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
        <translation>&lt;h3&gt;13 の行&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;行&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;成立条件&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;得点&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;1の目 &amp;hellip; 6の目&lt;/td&gt;&lt;td&gt;常に&lt;/td&gt;&lt;td&gt;その数の目のサイコロの合計&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;スリーカード&lt;/td&gt;&lt;td&gt;同じ目が 3 個以上&lt;/td&gt;&lt;td&gt;5 個すべての目の合計&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;フォーカード&lt;/td&gt;&lt;td&gt;同じ目が 4 個以上&lt;/td&gt;&lt;td&gt;5 個すべての目の合計&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;フルハウス&lt;/td&gt;&lt;td&gt;同じ目 3 個と別の目のペア&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;小ストレート&lt;/td&gt;&lt;td&gt;4 つの連続した数 (1-2-3-4、2-3-4-5、3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;大ストレート&lt;/td&gt;&lt;td&gt;5 つの連続した数 (1-2-3-4-5、2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;5 個すべてが同じ目&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;チャンス&lt;/td&gt;&lt;td&gt;常に&lt;/td&gt;&lt;td&gt;5 個すべての目の合計&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;ボーナスと合計&lt;/h3&gt;
&lt;p&gt;上の 6 行を足したものが &lt;i&gt;小計&lt;/i&gt; です。これが &lt;b&gt;63&lt;/b&gt; 以上になると
(たとえば各数 3 個ずつ)、&lt;i&gt;プラス35&lt;/i&gt; でボーナス &lt;b&gt;35&lt;/b&gt; が加わります。
&lt;i&gt;上段合計&lt;/i&gt; はボーナスを含む上段、&lt;i&gt;下段合計&lt;/i&gt; は
下の 7 行の合計、&lt;i&gt;総合計&lt;/i&gt; はその両方を足したものです。&lt;/p&gt;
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
        <translation>&lt;h3&gt;ゲームの終わり&lt;/h3&gt;
&lt;p&gt;スコア表の最後のマスを埋める記入でゲームが終わります:「ゲーム
終了!」のあと、結果ウィンドウがプレイヤーを合計の高い順に
並べます。そこから &lt;i&gt;アップロード&lt;/i&gt; で、スコアボードが設定されていれば
結果を送れます (設定を参照)。各プレイヤーの結果はあなたの
&lt;b&gt;ベスト記録&lt;/b&gt; にも入ります (スコア表の下のボタン、または Ctrl+B)。&lt;/p&gt;
&lt;p&gt;&lt;i&gt;新しいゲーム&lt;/i&gt; で再開します:「同じメンバー」ならすぐに、
「新しいメンバー」なら設定画面を経て始まります。&lt;/p&gt;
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
        <translation>&lt;h3&gt;ネットワーク対戦&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;すべてのコンピューターで「スタート」を押し、&lt;b&gt;LAN対戦&lt;/b&gt; を選びます。&lt;/li&gt;
&lt;li&gt;1 台で役割 &lt;b&gt;サーバー&lt;/b&gt; を選び、ポートを確認し (別のものを選ばなければ
1024)、ネットワークパネルの &lt;b&gt;作成&lt;/b&gt; を押します。&lt;/li&gt;
&lt;li&gt;他のコンピューターでは &lt;b&gt;参加&lt;/b&gt; (見るだけなら &lt;b&gt;観戦&lt;/b&gt;) を選び、サーバーの
アドレスとポート、ニックネームを入力して &lt;b&gt;接続&lt;/b&gt; を押します。&lt;/li&gt;
&lt;li&gt;全員が接続したら、サーバーがプレイヤー数を設定して
&lt;b&gt;作成&lt;/b&gt; を押します。すべてのコンピューターに同じゲームが届きます。&lt;/li&gt;
&lt;li&gt;どの投擲もすべてのコンピューターに表示されます。送られるのはサイコロだけで、各コンピューターは
得点を記入した自分のスコア表を持ちます。チャットはゲームと並行して動き、サーバーの
&lt;i&gt;チャットを有効化&lt;/i&gt; が参加者の間でメッセージを中継します。&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;続きからと保存されたゲーム&lt;/h3&gt;
&lt;p&gt;終わっていないゲームが失われることはありません。振るたび、印を付けるたび、記入や元に戻すのたびに保存されるので、閉じても、クラッシュや停電があっても残ります。そのときタイトル画面には &lt;b&gt;スタート&lt;/b&gt; の横に &lt;b&gt;続きから&lt;/b&gt; が表示され、スコア表、ダイスと印、振った回数、誰の番か、元に戻すの履歴、コンピューター席まで、ゲームをそのままの状態で再開します。&lt;b&gt;スタート&lt;/b&gt;、&lt;b&gt;新しいゲーム&lt;/b&gt;、ゲームの終了で保存は消えます。&lt;/p&gt;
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
        <translation>&lt;h3&gt;ネット対戦&lt;/h3&gt;
&lt;p&gt;別のネットワークにいる友だちとは &lt;b&gt;中継ブローカー&lt;/b&gt; (MQTT サーバー) を通して遊ぶので、誰もポートを開ける必要はありません。&lt;b&gt;設定&lt;/b&gt; で一度だけ指定してください (&lt;i&gt;中継ブローカー&lt;/i&gt; 欄に &lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt; のように入力し、ブローカーが求める場合は CA ファイル、ユーザー、パスワードも。&lt;i&gt;中継をテスト&lt;/i&gt; でログインを試せます)。それから &lt;b&gt;ネット対戦&lt;/b&gt; を選びます:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;サーバー&lt;/b&gt; が &lt;b&gt;作成&lt;/b&gt; を押すと、パネルに K7QM-2XPD-9RVA-H4TN のような &lt;b&gt;招待コード&lt;/b&gt; が表示されます。&lt;b&gt;コピー&lt;/b&gt; でクリップボードに入れて、友だちに送ってください。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;参加&lt;/b&gt; (または &lt;b&gt;観戦&lt;/b&gt;) する人はコードを入力または貼り付け (小文字、空白、ハイフンは気にしなくてかまいません)、&lt;b&gt;接続&lt;/b&gt; を押します。&lt;/li&gt;
&lt;li&gt;あとは LAN対戦と同じです。ブローカーとの接続が切れても 2 分間は自動でつなぎ直します (&amp;ldquo;中継に再接続中&amp;hellip;&amp;rdquo;)。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;ブローカーに見えるもの。&lt;/b&gt; すべての記録は、ブローカーが決して見ることのないコードから作った鍵で封をして送られます。運営者に見えるのはトピック (ランダムな名前)、各メッセージの大きさと時刻、各プレイヤーのネットワークアドレスだけで、ニックネーム、チャットの行、ダイス、コードは見えません。LAN で誰でも参加できるのと同じく、コードを持っている人は誰でも参加できます。締め出したいときはサーバーを閉じ、もう一度「作成」を押して新しいコードにしてください。&lt;/p&gt;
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
        <translation>&lt;h3&gt;キー操作&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;操作部品の間を左から右、上から下へ移動&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;「振る」上: 振る (Space を押し続けると振り続けます)。ボタン上: そのボタンを押す (テンキーの Enter も可)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ダイス 1～5 に印を付ける / 外す&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;矢印キー&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スコア表上: 選択中のマスを移動&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt;&lt;/td&gt;&lt;td&gt;スコア表上: 選択中のマスに点を記入&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;準備画面のプレイヤー名上: 名前を変更 (古い名前が選択されるので、入力すると置き換わります)。Enter で確定、Escape で取り消し&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ヒント: この出目での最善手&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;元に戻す&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;新しいゲーム&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ベスト記録&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;設定&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;このヘルプ&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;結果、アップロード、振り返り、ヘルプ、ベスト記録、設定の各ウィンドウを閉じる。名前の変更を取り消す&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;設定&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;設定&lt;/b&gt; (タイトル画面、スコア表の下、または Ctrl+,) にはすべての設定が 4 つのグループにまとめられています: &lt;i&gt;ネット対戦&lt;/i&gt;、&lt;i&gt;スコアボード&lt;/i&gt;、&lt;i&gt;ゲーム&lt;/i&gt; (サウンドと音量、コンピューター席の強さと速さ、言語)、&lt;i&gt;隠し画像&lt;/i&gt;。各欄は離れるときに確認され、理由が横に表示されます。すべての欄が正しくなるまで OK は待ちます。OK は変更した項目だけを書き込みます。&lt;i&gt;中継をテスト&lt;/i&gt; はブローカーにログインし、&lt;i&gt;スコアボードをテスト&lt;/i&gt; は FTP でログインして &lt;code&gt;/dobran/&lt;/code&gt; に小さなファイルを書き込み、名前を変え、削除します。どちらもバックグラウンドで最長 30 秒動きます。もう一度ボタンを押すと取り消せます。&lt;/p&gt;
&lt;p&gt;パスワードは、デスクトップのキーリングがあればそこに保存されます (設定ファイルにあったパスワードはそちらへ移されます)。キーリングがなければ設定ファイルに残り、そのファイルはあなただけが読めるようにされ、ウィンドウにその旨が表示されます。パスワードが表示されたりログに残されたりすることはありません。&lt;/p&gt;
&lt;p&gt;設定は &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt; (&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;) に 1 行に 1 つの &lt;code&gt;Key=value&lt;/code&gt; の形で保存され、手で書くこともできます。&lt;code&gt;#&lt;/code&gt; または &lt;code&gt;;&lt;/code&gt; で始まる行はコメントで、そのまま残ります。&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;キー&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;意味&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;ないとき&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;中継ブローカー、mqtt:// または mqtts://host[:port]&lt;/td&gt;&lt;td&gt;ネット対戦なし&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;ブローカー用に信頼する証明書&lt;/td&gt;&lt;td&gt;システムのもの&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;ブローカーへのログイン&lt;/td&gt;&lt;td&gt;なし&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;スコアボードのサーバー&lt;/td&gt;&lt;td&gt;アップロードなし&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;その FTP ポート&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;アップロード用の FTP アカウント&lt;/td&gt;&lt;td&gt;なし&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive または active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off、try または require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;スコアボード用に信頼する証明書&lt;/td&gt;&lt;td&gt;システムのもの&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;アップロード後に開くページ&lt;/td&gt;&lt;td&gt;ScoreBoardHost 上&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;アップロード前にインターネットがつながっているか確かめるホスト&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on または off、0～100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;空ならデスクトップの言語、または de、pt_BR、zh_CN のようなコード&lt;/td&gt;&lt;td&gt;デスクトップの言語&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;ちょっとしたお楽しみの画像&lt;/td&gt;&lt;td&gt;ゲーム付属のもの&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;同じ場所の ComputerSeats.conf に保存&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;言語&lt;/h3&gt;
&lt;p&gt;ゲームはデスクトップの言語 (&lt;code&gt;LANGUAGE&lt;/code&gt;、&lt;code&gt;LC_ALL&lt;/code&gt;、&lt;code&gt;LC_MESSAGES&lt;/code&gt;、&lt;code&gt;LANG&lt;/code&gt;) で表示されます。設定の &lt;i&gt;言語&lt;/i&gt; で別の言語を選べます。次回の起動から有効になります。コンピューター間でやり取りされるものや保存されるもの (ダイス、ニックネーム、スコアボードのファイル、保存されたゲーム、設定のキー) は翻訳されません。&lt;/p&gt;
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
        <translation>&lt;h3&gt;ダイスは公平?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; はダイステスト台を開きます。ゲーム自身の乱数生成器から指定した数だけダイスを振り、各目の出た回数を公平なダイスの期待値と並べてグラフにし、カイ二乗統計量とその p 値を示し、値を CSV で保存します。&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; はコマンドラインで同じことをします。終了コードは、完了で 0、CSV ファイルを書けないと 1、引数が不正だと 2 です。&lt;/p&gt;
&lt;p&gt;ベスト記録は &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt; (&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;)、コンピューター席の選択は &lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;、ヒント・振り返り・コンピューター席が使う戦略の値の表は &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt; に保存されます (ゲーム開始時にバックグラウンドで作られ、初回は約 2 秒かかります)。&lt;/p&gt;
&lt;p&gt;コマンドラインでは &lt;code&gt;dobrant --help&lt;/code&gt; がプログラムのオプションを一覧し、&lt;code&gt;dobrant-advisor&lt;/code&gt; が最善のプレイについての質問に答えます (それぞれのマニュアルページを参照)。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>この投擲の最善手 (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>期待最終合計:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>最善手を計算中...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>終わったゲームをゲーム履歴に追加できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>ホスト名「%1」を解決できません</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>エコー要求に対する予期しない応答</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
代わりにサイコロを簡易表示で描きます。</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>振る</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>サイコロ: Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>消音</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>同じメンバー</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>新しいメンバー</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>はい終わり! どこかに結果を記入してください!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>最初のメッセージを読まなかったの?! どこかに結果を記入しなきゃダメ!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>ふざけないで。でないとゲームを終了しちゃうよ!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>本当にやるからね!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>もう! おバカさんか、おマヌケさんのどっちかだね!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>おおっ! わかった! 字が読めないんだね!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>ゲーム終了!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>「%2」に %1 を記入</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>5 個すべて振り直す</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>サイコロ %1 (%2) を振り直す</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>サイコロ %1 (%2) を振り直す</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>1〜65535 のポート番号を入力してください!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>サーバー作成</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>接続を閉じる</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>チャットを有効化</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>招待コード:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>招待コード</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>友だちに渡す招待コードをコピーします</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 を閉じました: 送ったデータを読み取りません</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続済み: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 がゲームを離れました</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>タイムアウト!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>サーバーが応答しません!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>そのようなサーバーはありません!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>一般的な TCP エラー!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP 送信エラー!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP 受信エラー!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP 接続エラー!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP 切断エラー!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP 受け入れエラー!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>不明な TCP エラー (コード = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>中継ブローカー %1 がログインを拒否しました。%2 の RelayUser と RelayPassword を確認してください。</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>中継ブローカー %1 の証明書を確認できなかったため、何も送信していません。ブローカーが独自の証明書を使っている場合は、%2 の RelayCaFile にその証明書を指定してください。</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>中継ブローカー %1 との接続が切れ、2 分間再接続できませんでした。%2 の RelayBroker とネットワークを確認してから、ゲームを始め直してください。</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>この招待コードに応答するゲームがありません。コードと、サーバーが同じ RelayBroker (%1 内) で「作成」を押したかを確認してください。</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>中継ブローカーのアドレス「%1」を読み取れません。%2 の RelayBroker は mqtts://relay.example.org:8883 のような形式にしてください。</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>中継ブローカー %1 に到達できませんでした。%2 の RelayBroker とネットワークを確認してください。</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>「作成」で発行されます</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>サーバーのコード</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>サーバーに表示されている招待コードを入力してください: 英数字 16 文字 (例: K7QM-2XPD-9RVA-H4TN)。</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>サーバーから受け取ったプレイヤー数を読み取れませんでした!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>このチャット行は送信できません: 「ask:」「HowManyPlayers」および「ThePlayersAre:」で始まる行はゲーム自身の言葉です!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>ネット対戦には中継ブローカーが必要ですが、設定されていません。設定 (タイトル画面のボタン、または Ctrl+,) を開き、中継ブローカー欄に次のように入力してください。例:

mqtts://relay.example.org:8883

ブローカーが求める場合はユーザーとパスワードも入力します。または %1 に RelayBroker= の行を書いてください。それからもう一度ボタンを押してください。</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 が戻りました</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>ゲームに再参加できませんでした: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>相手側</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 はチャットをオフにしているため、あなたの発言は表示されませんでした。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>ファイル「%1」を開けません。そのようなファイルやディレクトリはありません。</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>画像「%1」を読めません。</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>誰の番で何ができるか</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>新しいゲームを始めるには、「同じメンバー」か「新しいメンバー」を選んで「新しいゲーム」を押してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>中継に再接続中…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>中継ブローカーのアドレスを読み取れません。</translation>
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
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>インターネットに接続されていません!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>各プレイヤーの選択が最善のプレイと比べてどれだけ損をしたか</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>各席の選択が最善のプレイと比べて失った点数 (期待値) と、最も高くついた判断:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>最善手を計算中...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (%1 投目)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>各席の選択が最善のプレイと比べて失った点数 (期待値) と、最も高くついた判断:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>席</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>失った点</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>サイコロ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>実際の手</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最善手</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>すべての選択が最善でした。</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>保存したゲーム %1 は使用できず (%2)、退避もできませんでした: %3。</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>保存したゲーム %1 は使用できませんでした (%2)。%3 として退避しました。</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>保存したゲーム %1 を読めません: %2。</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>画像「%1」を読めません: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>ローカルのデータファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>ローカルのデータファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>%2 の画像 %1</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>今回のアップロードの結果のコピー (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>結果ファイル dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>ボーナス</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>上段合計</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>小ストレート</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>大ストレート</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>チャンス</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>1の目</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>2の目</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>3の目</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>4の目</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>5の目</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>6の目</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>プラス35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>上段合計</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>目の合計</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25点</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30点</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40点</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50点</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>目の合計</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>下段合計</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>総合計</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>あと %n 点!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>改行などの制御文字はここでは使えません。</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>アドレスは mqtt:// または mqtts:// で始めてください (例: mqtts://relay.example.org:8883)。</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>mqtts://relay.example.org:8883 のようなブローカーのアドレスではありません。</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>ポートは 1～65535 の数にしてください。</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>このファイルは読めません。</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>そのようなファイルはありません。</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>scores.example.org のようなホスト名またはアドレスだけを、ftp:// やパスなしで入力してください。</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>音量は 0～100 の数にしてください。</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>ページは http:// または https:// で始まる完全なアドレスにしてください。</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>次のいずれかにしてください: %1。</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>この言語は用意されていません。</translation>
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
        <translation>先に中継ブローカーのアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>先に上で印の付いた欄を直してください。</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant のネット対戦部分を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>中継をテスト</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>%1 にログインしました: ネット対戦でこのブローカーを使えます。</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>テストを取り消しました。</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 は %2 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 がログインを拒否しました: ユーザーとパスワードを確認してください。</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>%1 の証明書を確認できませんでした: CA ファイルにブローカーの証明書を指定してください。</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>アドレス %1 を読み取れません。</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 に到達できませんでした: アドレスとネットワークを確認してください。</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>取り消し中…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>先にスコアボードのホストを入力してください。</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>%1 にログイン中…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>スコアボードをテスト</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>%1 にログインし、/dobran/ でテストファイルの書き込み、名前の変更、削除ができました: アップロードできるはずです。</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 は %2 秒以内に終わりませんでした。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>ネット対戦</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>中継ブローカー:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA ファイル:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>システムの証明書</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ユーザー:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>なし: アップロードしない</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP ポート:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP モード:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>パッシブ</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>サーバーが対応していれば</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>ページのアドレス:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping ホスト:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>コンピューターの強さ:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最善</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>気まま</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>コンピューターの速さ:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>瞬時</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>新しい言語は次回の起動から有効になります。</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>隠し画像</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>ゲーム付属のもの</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>画像 (*.gif *.png *.jpg *.jpeg *.bmp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>パスワードはデスクトップのキーリングに保存されます。</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>応答するキーリングがないため、パスワードは設定ファイル %1 に保存されます (あなただけが読めるようにしてあります)。</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>デスクトップのキーリングにパスワードを問い合わせ中…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>プレイ方法</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>ローカルプレイ</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>LAN対戦</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>ネット対戦</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>観戦</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>プレイヤーは最大 15 人です!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> コンピューター </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   人間   </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>役割</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant のネットワーク部分を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant のネット対戦部分を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>ソケットエラー %1 (種類 %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>ポート %1 で待ち受けできません: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>新しい名前を入力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>Mira Dobrant &amp; Jonas Brant によるサイコロゲーム</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>終わったすべてのゲーム: 合計、グラフ、腕前と運</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant の統計部分を読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 (表形式)</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>ネットワーク経由</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>プレイヤー(&amp;P)</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>コンピューター席を表示(&amp;C)</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>数値(&amp;F)</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>合計(&amp;T)</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>合計の推移</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>推移(&amp;O)</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>役</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>役(&amp;A)</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>腕前と運</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>腕前と運(&amp;S)</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>ゲーム履歴を読み込み中...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV に書き出し(&amp;E)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>ゲーム履歴を読めません: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>終わったゲームはまだありません。終わったゲームはすべてここに残ります。</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 ゲーム</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 ゲーム</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2、%3)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>ゲーム数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中央値</translation>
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
        <translation>ボーナス達成率</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>「%1」で 0 点</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>自分の選択で失った点 (1 ゲームあたり)</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>運 (1 ゲームあたり)</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>最善戦略の平均</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>気まま</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最善</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>%1 の合計</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>表示するゲームがありません。</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1、ゲームの割合 (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>最善戦略 (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>合計 (各棒: その数から %1 点)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>ゲームの割合 (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>%1 の %2 の合計を %3 点刻みで示した棒グラフ。最も多いのは %4～%5。</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>各棒の横に、最善戦略のゲームの割合 (平均 %1)。</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>各合計が出た頻度と、最善戦略がその合計を取る頻度を並べています。</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>各合計が出た頻度。最善戦略の合計を計算中...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>割合 (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>%1 の合計の推移</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>直近 %1 ゲームの平均</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>%1 の合計をゲームごとに古い順に示した折れ線グラフ。%2 から %3、直近 %4 ゲームの平均付き。最新の平均は %5。</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>各ゲームの合計と、傾向を示す直近 %1 ゲームの平均。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>直近 %1 の平均</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>%1 の役ごとの平均</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>最善戦略</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>平均点</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>%1 の 13 の役それぞれの平均点を示した棒グラフ</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>、最善戦略と並べて表示。最も下回っているのは「%1」(%2 対 %3)。</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>各役の平均点と、最善戦略がそこで取る平均点を並べています。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>役</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>0 点 (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>選択が記録されたゲームがありません。</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>失った点</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>運</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>失った点、直近 %1 ゲームの平均</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>運、直近 %1 ゲームの平均</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>%1 が自分の選択で失った点と運をゲームごとに示した折れ線グラフ。平均で %2 点を失い、運は %3。</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>腕前: 最善のプレイと比べて自分の選択で失った点を 1 ゲーム分合計したもの。少ないほど良い。</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>運: 自分が失った点を考慮したうえで、ダイスが最善のプレイの平均 %1 を超えてもたらした点 (合計 - (%1 - 失った点))。0 より上ならダイスが味方しました。</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>%1 は平均で 1 ゲームあたり %2 点を選択で失い、ダイスは %3 をもたらしました。</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>%1 のゲームを %2 に書き出しました。</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>統計を %1 に書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 がプレイ中…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: 得点をもう一度記入してください</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: 1/3 投目。「振る」を押してサイコロを振ってください。</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: %2/3 投目。振り直すサイコロか、記入するマスをクリックしてください。</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: 3/3 投目。記入するマスをクリックしてください。</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: このサイコロは別のコンピューターから届きました。自分で振るには「振る」を押してください。</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: このサイコロは別のコンピューターから届きました。記入するマスをクリックしてください。</translation>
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
        <translation>所要時間: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>アップロードする結果</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>%1 の画像</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>%1 をアップロード</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>%1 の画像のパス</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>ファイルが大きすぎます! 別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>スコアボード自身のファイルと同じ名前です</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>送信できるのは .jpg、.jpeg、.gif、.png、.bmp で終わる画像だけです</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>設定ファイル %1 には FTP パスワードが含まれ、他のユーザーが読める状態です。非公開にしてください。例: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>設定ファイル %1 の FtpTls は off、try、require のいずれかにしてください (「%2」は無効です)。</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>設定ファイル %1 の FtpMode は passive か active にしてください (「%2」は無効です)。</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>設定ファイル %1 の ScoreBoardPage は http:// または https:// で始まる完全なアドレスにしてください (「%2」は無効です)。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>アップロードが %1 を超えたため停止しました。すべてが届いていない限り、スコアボードは以前の結果を保ちます。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>アップロードに失敗しました。%1
スコアボードの TLS 証明書が信頼されていないため、何も送信していません。信頼するには、設定ファイル %2 の FtpCaFile にその証明書ファイルを指定してください。そこで FtpTls=off にすると暗号化なしで送信します。</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>アップロードに失敗しました。%1
FTP サーバーが TLS に対応しておらず、設定ファイル %2 の FtpTls=require では TLS なしのアップロードは許可されません。</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>アップロードに失敗しました。%1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>%1 の画像ファイルが指定されていません。画像を選ぶか、画像のチェックを外してください。何も送信していません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>%2 の画像「%1」を送信できません: %3。何も送信していません。</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>ファイル名に制御文字が含まれています</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>ダウンロード速度: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>アップロード速度: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>結果を送信しました。スコアボードを表示する Web ブラウザーを起動できませんでした。スコアボードの場所: %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>スコアボードが設定されていません。設定 (ゲーム中に Ctrl+,) でホスト、ユーザー、パスワードを指定するか、設定ファイル %1 に ScoreBoardHost、FtpUserName、FtpPassword を書いてください。</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>不明なデータベースエラー</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>Qt の SQLite ドライバーがインストールされていません (Debian パッケージ libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>履歴はより新しい Dobrant で書かれています</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>ファイルの中身は Dobrant の履歴ではありません</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>壊れた履歴 %1 を退避できませんでした</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>%1 のゲーム履歴が壊れていました。%2 として保管し、新しい履歴を始めました。</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>ファイルは Dobrant の履歴ではありません</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>履歴が開かれていません</translation>
    </message>
</context>
</TS>
