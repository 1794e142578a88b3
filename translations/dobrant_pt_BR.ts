<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Dado %1: não lançado</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Dado %1: %2, marcado</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>Os dados marcados são lançados de novo; pressione %1 para marcar ou desmarcar</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Medidor de jogadas</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 para cada jogada da rodada</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Lançar os dados; segure Espaço para continuar chacoalhando</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Novo jogo com</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Nomes dos humanos</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Nomes dos computadores</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 ou Enter renomeia o jogador</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Cartela de pontos</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>As setas movem; Enter ou Espaço marca os pontos dos dados na casa atual</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Os melhores resultados estão em uso por outro Dobrant (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Não foi possível criar o arquivo de trava %1: sem permissão de escrita em %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Não foi possível criar o arquivo de trava %1: o disco de %2 está cheio.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Não foi possível criar o arquivo de trava %1 em %2 (o disco está cheio?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Os melhores resultados em %1 estão ilegíveis, e o arquivo não pôde ser separado.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Os melhores resultados em %1 estavam ilegíveis. O arquivo foi guardado como %2 e uma nova lista foi iniciada.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Os novos resultados não foram adicionados, para que nada se perca.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>Não foi possível gravar %1 por inteiro; o disco está cheio?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>Não foi possível salvar seus melhores resultados: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Melhores resultados</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>human</source>
        <translation>humano</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>novo, do último jogo</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Nenhum jogo terminado ainda. Cada jogo terminado acrescenta aqui o resultado de cada jogador.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Os dez melhores totais. Destacados: resultados do jogo que acabou de ser jogado.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Os dez melhores totais.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computadores</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>computador, Ótimo</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>computador, Casual</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Ainda não há resultados destes jogadores.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Conversar com os outros computadores do jogo</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Chat (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Chat (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>Desmarcado, as linhas dos outros não são mostradas, e eles são avisados</translation>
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
        <translation>dobrant: sem tela: o jogo precisa de uma sessão gráfica (nem DISPLAY nem WAYLAND_DISPLAY está definido)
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
        <translation>Uso: dobrant [--help | --version | --check-install | --dice-test]
Um jogo de dados com uma cartela de pontos comum para um a quinze jogadores, em um
computador, numa rede local ou pela Internet através de um broker de retransmissão.
Ele abre uma janela: precisa de uma sessão gráfica (X11 ou Wayland).

  -h, --help         mostra esta ajuda e sai
  -v, --version      mostra a versão e sai
  --check-install    mostra onde o jogo encontrou suas imagens e módulos
  --dice-test        abre a bancada de teste dos dados: sorteia muitos dados, faz o gráfico e salva

Como jogar: pressione F1 no jogo ou veja dobrant(6).
Configurações (broker, placar, som, idioma): o botão Configurações
ou Ctrl+, no jogo; elas ficam em ~/.config/Dobrant/Dobrant.conf.
O conselheiro de estratégia na linha de comando: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>Em jogos em rede cada computador tem sua própria cartela, então os lugares de computador são jogados à mão.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>PCs jogam</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Nível dos computadores</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Imediato</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Ritmo dos computadores</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Com que rapidez os computadores jogam</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Como jogar (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>linha 1: era esperado o cabeçalho “%1”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>linha %1: “%2” não é uma face de 1 a 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Bancada de teste de dados do Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Quantidade:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Quantidade de dados a sortear</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Sortear</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Salvar como &amp;CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Valores sorteados</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Pressione Sortear para sortear os dados.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 sorteios. Qui-quadrado %2 com %3 graus de liberdade, valor p %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>improvável para dados honestos</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>como dados honestos dariam</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por vírgula (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 valores salvos em %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Contagem por face</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Nenhum sorteio ainda</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Face %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>esperado %1 cada</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - esperado %1 por face</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Sorteio %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Não foi possível carregar a parte de FTP do Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>Não foi possível entrar no servidor FTP %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Nenhum arquivo a enviar foi indicado</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>Não foi possível ler o arquivo “%1”: não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>Não foi possível gravar %1 no servidor FTP %2 como %3</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Continuar o jogo que ficou inacabado</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Não foi possível salvar o jogo para depois: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Não foi possível remover o jogo salvo: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Começar um novo jogo? O jogo inacabado será perdido.</translation>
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
        <translation>&lt;h2&gt;Como jogar Dobrant&lt;/h2&gt;
&lt;p&gt;De um a quinze jogadores se revezam. Em cada rodada, jogue os cinco dados até três
vezes e marque os pontos dos dados em uma linha vazia da sua coluna da
cartela. O jogo termina quando todos preencheram as treze linhas; vence o
maior total.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Uma rodada&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Pressione &lt;b&gt;Jogar&lt;/b&gt; (ou Espaço ou Enter nele). Enquanto segurar, os dados continuam chacoalhando.&lt;/li&gt;
&lt;li&gt;Depois do primeiro ou do segundo lance, clique nos dados que quer &lt;b&gt;jogar de novo&lt;/b&gt;
(ou pressione 1&amp;ndash;5). Uma marca num dado quer dizer &amp;ldquo;jogar este de novo&amp;rdquo;: o próximo lance
joga só os dados marcados. Sem marca, os cinco são jogados.&lt;/li&gt;
&lt;li&gt;Clique numa casa vazia da sua coluna (ou vá até ela com as setas e pressione
Enter ou Espaço) para marcar os pontos. Uma linha cuja regra os dados não cumprem vale 0.&lt;/li&gt;
&lt;li&gt;O medidor sob os dados mostra os lances da rodada. Depois do terceiro lance,
Jogar só lembra você de marcar.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Desfazer&lt;/b&gt; desfaz a marcação que você acabou de fazer; a vez volta a ser sua com os mesmos dados.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;As dicas da cartela mostram quanto os dados atuais valeriam na linha sob o ponteiro.
A linha no pé da janela sempre diz de quem é a vez e o que pode fazer.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Lugares de computador, Dica e Análise&lt;/h3&gt;
&lt;p&gt;Os lugares de computador são jogados à mão como os outros, a menos que &lt;b&gt;PCs jogam&lt;/b&gt; esteja
marcado na preparação (só no jogo local: em rede cada computador tem sua própria
cartela). Aí eles jogam, marcam e anotam sozinhos. Ao lado da caixa escolha o
&lt;b&gt;nível&lt;/b&gt; (&lt;i&gt;Ótimo&lt;/i&gt; busca o maior total esperado, &lt;i&gt;Casual&lt;/i&gt;
escolhe ao acaso entre as boas jogadas) e o &lt;b&gt;ritmo&lt;/b&gt; (&lt;i&gt;Lento&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Rápido&lt;/i&gt; ou &lt;i&gt;Imediato&lt;/i&gt;). Enquanto um computador joga, Jogar, os dados, a cartela
e Desfazer não aceitam seus comandos. A escolha é lembrada.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Dica&lt;/b&gt; (ou &lt;b&gt;H&lt;/b&gt;), depois de um lance: a melhor jogada em palavras, com os dados indicados pela
posição de cima para baixo e pelo valor (&amp;ldquo;Jogar de novo os dados 4 e 5, o 2 e
o 1&amp;rdquo;: pressione 4 e 5 para marcá-los) e as linhas pelos nomes da cartela; os
totais finais esperados das três melhores jogadas; e um contorno nos dados a jogar de novo
ou na casa a escolher. A nota aparece ao lado dos dados; pressione Dica ou H de novo para
escondê-la.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Análise&lt;/b&gt; aparece quando o jogo acaba: para cada jogador humano, os pontos que suas
escolhas perderam frente ao melhor jogo e suas três decisões mais caras. Feche com
o botão &lt;i&gt;Fechar&lt;/i&gt; ou Esc.&lt;/p&gt;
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
        <translation>&lt;h3&gt;As treze linhas&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Linha&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Quando conta&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Pontos&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Só uns! &amp;hellip; Só seis!&lt;/td&gt;&lt;td&gt;sempre&lt;/td&gt;&lt;td&gt;a soma dos dados com esse número&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Trinca&lt;/td&gt;&lt;td&gt;pelo menos três dados iguais&lt;/td&gt;&lt;td&gt;a soma dos cinco dados&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Quadra&lt;/td&gt;&lt;td&gt;pelo menos quatro dados iguais&lt;/td&gt;&lt;td&gt;a soma dos cinco dados&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;três iguais e um par de outro número&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sequência baixa&lt;/td&gt;&lt;td&gt;quatro números seguidos (1-2-3-4, 2-3-4-5 ou 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sequência alta&lt;/td&gt;&lt;td&gt;cinco seguidos (1-2-3-4-5 ou 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;os cinco dados iguais&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;sempre&lt;/td&gt;&lt;td&gt;a soma dos cinco dados&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bônus e totais&lt;/h3&gt;
&lt;p&gt;As seis linhas de cima somam em &lt;i&gt;Soma&lt;/i&gt;. Se chegarem a &lt;b&gt;63&lt;/b&gt; ou mais
(três de cada número, por exemplo), &lt;i&gt;mais 35&lt;/i&gt; dá um bônus de &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Total de cima&lt;/i&gt; é a parte de cima com o bônus, &lt;i&gt;Total de baixo&lt;/i&gt; a soma
das sete linhas de baixo, e &lt;i&gt;Total&lt;/i&gt; as duas juntas.&lt;/p&gt;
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
        <translation>&lt;h3&gt;O fim do jogo&lt;/h3&gt;
&lt;p&gt;A marcação que preenche a última casa da cartela encerra o jogo: &amp;ldquo;O jogo
acabou!&amp;rdquo;, e a janela de resultados ordena os jogadores pelo total, o maior
primeiro. De lá, &lt;i&gt;Enviar resultados&lt;/i&gt; pode enviar os resultados ao placar
se houver um configurado (veja Configurações). O resultado de cada jogador também vai para os seus
&lt;b&gt;Recordes&lt;/b&gt; (o botão sob a cartela, ou Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Novo jogo&lt;/i&gt; recomeça: com &amp;ldquo;Mesmos jogadores&amp;rdquo; na hora, com
&amp;ldquo;Novos jogadores&amp;rdquo; passando pela preparação.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Jogar em rede&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Em cada computador: Começar, e escolha &lt;b&gt;Rede local&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Em um computador escolha o papel &lt;b&gt;Servidor&lt;/b&gt;, confira a porta (1024, a menos que
escolha outra) e pressione &lt;b&gt;Criar&lt;/b&gt; no painel de rede.&lt;/li&gt;
&lt;li&gt;Nos outros escolha &lt;b&gt;Cliente&lt;/b&gt; (ou &lt;b&gt;Assistir&lt;/b&gt; para só olhar), digite o endereço
e a porta do servidor e um apelido, e pressione &lt;b&gt;Conectar&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Quando todos estiverem conectados, o servidor define o número de jogadores e pressiona
&lt;b&gt;Criar&lt;/b&gt;; todos os computadores recebem o mesmo jogo.&lt;/li&gt;
&lt;li&gt;Cada lance aparece em todos os computadores. Só os dados viajam: cada computador
tem sua própria cartela, com os pontos marcados nela. O chat corre ao lado do jogo; o
&lt;i&gt;Chat ativo&lt;/i&gt; do servidor repassa as linhas entre os clientes.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Continuar e o jogo salvo&lt;/h3&gt;
&lt;p&gt;Um jogo não terminado nunca se perde: depois de cada jogada, marcação, anotação e Desfazer ele é salvo, então
Fechar, uma falha ou uma queda de energia o preservam. A tela de título mostra então &lt;b&gt;Continuar&lt;/b&gt; ao lado de
&lt;b&gt;Começar&lt;/b&gt;; ele traz o jogo de volta como estava: cartela, dados e marcações, jogadas, de quem é a vez,
Desfazer e os lugares de computador. &lt;b&gt;Começar&lt;/b&gt;, &lt;b&gt;Novo jogo&lt;/b&gt; e o fim do jogo o descartam.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Internet&lt;/h3&gt;
&lt;p&gt;Amigos em outras redes jogam através de um &lt;b&gt;broker de retransmissão&lt;/b&gt; (um servidor MQTT), assim ninguém precisa
abrir uma porta. Configure-o uma vez em &lt;b&gt;Configurações&lt;/b&gt; (o campo &lt;i&gt;Broker&lt;/i&gt;, por exemplo
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, com o arquivo CA, o usuário e a senha quando seu broker
pedir; &lt;i&gt;Testar broker&lt;/i&gt; tenta o login). Depois escolha &lt;b&gt;Internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;O &lt;b&gt;Servidor&lt;/b&gt; pressiona &lt;b&gt;Criar&lt;/b&gt;; o painel mostra um &lt;b&gt;código de convite&lt;/b&gt; como
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copiar&lt;/b&gt; o coloca na área de transferência: envie-o aos seus amigos.&lt;/li&gt;
&lt;li&gt;Um &lt;b&gt;Cliente&lt;/b&gt; (ou &lt;b&gt;Assistir&lt;/b&gt;) digita ou cola o código (minúsculas, espaços e hífens
não importam) e pressiona &lt;b&gt;Conectar&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Daí em diante tudo é como na rede local. Uma conexão perdida com o broker é refeita
sozinha durante dois minutos (&amp;ldquo;Reconectando ao broker&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;O que o broker vê.&lt;/b&gt; Cada registro viaja lacrado com chaves derivadas do código, que
o broker nunca vê. O operador dele vê os tópicos (nomes aleatórios), o tamanho e a hora de cada
mensagem e o endereço de rede de cada jogador, nunca um apelido, uma linha de chat, um dado ou o código.
Quem tiver o código pode entrar, como qualquer um numa rede local: para fechar a porta, feche o servidor
e pressione Criar de novo para um código novo.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;mover entre os controles, da esquerda para a direita e de cima para baixo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Espaço&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;em Jogar: jogar os dados (segure Espaço para continuar sacudindo); num botão: pressioná-lo
(o Enter do teclado numérico também)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;marcar ou desmarcar o dado 1 a 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Setas&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na cartela de pontos: mover a célula atual&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Espaço&lt;/b&gt;&lt;/td&gt;&lt;td&gt;na cartela de pontos: anotar os pontos na célula atual&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;no nome de um jogador na preparação: renomear (o nome antigo fica
selecionado, então digitar o substitui); Enter confirma, Escape cancela&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Dica: a melhor jogada para este lançamento&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Desfazer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Novo jogo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Recordes&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Configurações&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;esta ajuda&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;fechar a janela de resultados, envio, análise, ajuda, recordes ou configurações;
cancelar uma renomeação&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Configurações&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Configurações&lt;/b&gt; (na tela de título, abaixo da cartela, ou Ctrl+,) reúne todas as configurações em
quatro grupos: &lt;i&gt;Internet&lt;/i&gt;, &lt;i&gt;Placar&lt;/i&gt;, &lt;i&gt;Jogo&lt;/i&gt; (som e volume, nível e ritmo dos
computadores, o idioma) e &lt;i&gt;Imagem escondida&lt;/i&gt;. Cada campo é verificado quando você
sai dele, com o motivo ao lado, e OK espera até que todos os campos estejam certos. OK grava só
o que você mudou. &lt;i&gt;Testar broker&lt;/i&gt; faz login no broker; &lt;i&gt;Testar placar&lt;/i&gt; faz login por FTP
e grava, renomeia e apaga um arquivo minúsculo em &lt;code&gt;/dobran/&lt;/code&gt;. Os dois rodam em segundo plano
por no máximo 30 segundos; pressione o botão de novo para cancelar.&lt;/p&gt;
&lt;p&gt;As senhas vão para o chaveiro da área de trabalho quando existe um (uma senha encontrada no arquivo de configurações
é movida para lá); sem ele elas ficam no arquivo de configurações, que então fica legível só
por você, e a janela avisa. Uma senha nunca é mostrada nem registrada em log.&lt;/p&gt;
&lt;p&gt;As configurações ficam em &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), um &lt;code&gt;Key=value&lt;/code&gt; por linha, que
você também pode escrever à mão: linhas que começam com &lt;code&gt;#&lt;/code&gt; ou &lt;code&gt;;&lt;/code&gt; são comentários e
ficam como estão.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Chave&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Significado&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Se ausente&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;o broker de retransmissão, mqtt:// ou mqtts://host[:porta]&lt;/td&gt;&lt;td&gt;sem jogo pela Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;um certificado confiável para o broker&lt;/td&gt;&lt;td&gt;os do sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;o login no broker&lt;/td&gt;&lt;td&gt;nenhum&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;o servidor do placar&lt;/td&gt;&lt;td&gt;sem envio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;sua porta FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;a conta FTP para o envio&lt;/td&gt;&lt;td&gt;nenhuma&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive ou active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try ou require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;um certificado confiável para o placar&lt;/td&gt;&lt;td&gt;os do sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;a página aberta depois de um envio&lt;/td&gt;&lt;td&gt;em ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;o host consultado antes de um envio para saber se há Internet&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on ou off; de 0 a 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;vazio para o da área de trabalho, ou um código como de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;o da área de trabalho&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;uma imagem para uma pequena surpresa&lt;/td&gt;&lt;td&gt;a do jogo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;guardados em ComputerSeats.conf, ao lado&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Idiomas&lt;/h3&gt;
&lt;p&gt;O jogo fala o idioma da sua área de trabalho (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Idioma&lt;/i&gt; em Configurações escolhe outro; ele
vale a partir do próximo início. O que viaja entre computadores e o que é guardado (os dados, os apelidos,
o arquivo do placar, o jogo salvo, as chaves das configurações) nunca é traduzido.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Os dados são justos?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; abre a bancada de teste dos dados: ela sorteia quantos dados você pedir com
o próprio gerador do jogo, mostra num gráfico quantas vezes saiu cada face diante do que dados justos dariam, com
a estatística qui-quadrado e seu valor-p, e salva os valores em CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; faz o mesmo na linha de
comando; ele sai com 0 ao terminar, 1 quando o arquivo CSV não pode ser gravado e 2 com argumentos inválidos.&lt;/p&gt;
&lt;p&gt;Seus recordes ficam em &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), a escolha dos lugares de computador em
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, e a tabela de valores da estratégia, que
Dica, Análise e os lugares de computador usam, em &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(criada em segundo plano quando um jogo começa, na primeira vez em cerca de dois segundos).&lt;/p&gt;
&lt;p&gt;Na linha de comando, &lt;code&gt;dobrant --help&lt;/code&gt; lista as opções do programa e
&lt;code&gt;dobrant-advisor&lt;/code&gt; responde perguntas sobre a melhor jogada (veja suas páginas de manual).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo “%1”. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>A melhor jogada para este lance (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Total final esperado:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Calculando a melhor jogada…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>O jogo terminado não pôde ser adicionado ao histórico de jogos: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>Não foi possível resolver o nome de host “%1”</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Resposta inesperada ao pedido de eco</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Em vez disso, os dados são desenhados de forma simples.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>dados de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Mesmos jogadores</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Novos jogadores</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Soma: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Chega! Você tem que marcar o resultado em algum lugar!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>Você não leu a primeira mensagem! VOCÊ TEM QUE MARCAR O RESULTADO EM ALGUM LUGAR!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Não brinque comigo ou eu acabo com o jogo!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Eu vou mesmo fazer isso!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>OK! Ou você é bobo ou é tonto!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Ahhh! Entendi! Você não sabe ler!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>O jogo acabou!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Marcar %1 em “%2”</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>o %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Jogar os cinco de novo</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Jogar de novo o dado %1, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Jogar de novo os dados %1, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Digite um número de porta de 1 a 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Criar servidor</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Fechar conexões</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Chat ativo</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Convite:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código de convite</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Copia o código de convite para seus amigos</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 fechado: não lê o que lhe é enviado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectados: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>O servidor</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 saiu do jogo</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Tempo esgotado!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>O servidor não responde!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Servidor inexistente!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Erro geral de TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>Erro de envio TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>Erro de recepção TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>Erro de conexão TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>Erro de desconexão TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>Erro de aceitação TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Erro TCP desconhecido (código = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>O broker %1 recusou o login. Verifique RelayUser e RelayPassword em %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Não foi possível verificar o certificado do broker %1, então nada foi enviado. Se o broker tiver um certificado próprio, indique-o em RelayCaFile em %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>A conexão com o broker %1 caiu e não pôde ser refeita por dois minutos. Verifique RelayBroker em %2 e a rede, e comece o jogo de novo.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Nenhum jogo responde a este código de convite. Verifique o código e se o servidor pressionou Criar com o mesmo RelayBroker (em %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>O endereço do broker “%1” está ilegível. RelayBroker em %2 deve ter a forma mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Não foi possível alcançar o broker %1. Verifique RelayBroker em %2 e a rede.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>vem de Criar</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>o código do servidor</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Digite o código de convite que o servidor mostra: 16 letras e dígitos, como K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Não foi possível ler os números de jogadores vindos do servidor!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Esta linha não pode ser enviada: “ask:”, “HowManyPlayers” e linhas que começam com “ThePlayersAre:” são palavras do próprio jogo!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>O jogo pela Internet precisa de um broker de retransmissão, e nenhum está configurado. Abra Configurações (o botão na tela de título ou Ctrl+,) e digite-o no campo Broker, por exemplo

mqtts://relay.example.org:8883

com o usuário e a senha quando seu broker pedir, ou ponha uma linha RelayBroker= em %1. Depois pressione o botão de novo.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 voltou</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Não foi possível voltar à partida: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>O outro lado</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 está com o chat desligado e não viu sua mensagem.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Não foi possível abrir o arquivo “%1”. Arquivo ou diretório inexistente.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>Não foi possível ler a imagem “%1”.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>De quem é a vez e o que pode fazer</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Para um novo jogo, escolha “Mesmos jogadores” ou “Novos jogadores” e pressione Novo jogo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Reconectando ao relay…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>O endereço do broker está ilegível.</translation>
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
        <translation>Enviar resultados</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>Sem conexão com a Internet!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Quanto as escolhas de cada jogador custaram frente ao jogo ótimo</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Pontos que as escolhas de cada lugar perderam frente ao jogo ótimo (esperados), e suas decisões mais caras:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Calculando as melhores jogadas…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (lance %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Pontos que as escolhas de cada lugar perderam frente ao jogo ótimo (esperados), e suas decisões mais caras:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Pontos perdidos</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Cada escolha foi a melhor.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>O jogo salvo %1 não pode ser usado (%2) e não pôde ser separado: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>O jogo salvo %1 não pôde ser usado (%2). Ele foi separado como %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>O jogo salvo %1 está ilegível: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler a imagem “%1”: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Não foi possível criar o arquivo de dados local: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Não foi possível gravar o arquivo de dados local: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>a imagem %1 de %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>a cópia dos resultados deste envio (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>o arquivo de resultados dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Total de cima</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Sequência baixa</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Sequência alta</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Só uns!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>Só dois!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Só três!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Só quatros!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Só cincos!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Só seis!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>mais 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Total de cima</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 pontos</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 pontos</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 pontos</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 pontos</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Total de baixo</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Total</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>falta %n!</numerusform>
            <numerusform>faltam %n!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Quebras de linha e outros caracteres de controle não podem ser usados aqui.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>O endereço deve começar com mqtt:// ou mqtts://, por exemplo mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Isto não é um endereço de broker como mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>A porta deve ser um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Este arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Só um nome de host ou endereço, como scores.example.org, sem ftp:// nem caminho.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>O volume deve ser um número de 0 a 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>A página deve ser um endereço http:// ou https:// completo.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Deve ser um destes: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Este idioma não está disponível.</translation>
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
        <translation>Digite primeiro o endereço do broker.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Corrija primeiro os campos marcados acima.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>A parte de jogo pela Internet do Dobrant não pôde ser carregada: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Testar broker</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Login em %1 feito: o jogo pela Internet pode usar este broker.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Teste cancelado.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 recusou o login: verifique o usuário e a senha.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>Não foi possível verificar o certificado de %1: indique como arquivo CA o certificado do broker.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>O endereço %1 está ilegível.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>Não foi possível alcançar %1: verifique o endereço e a rede.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Digite primeiro o host do placar.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Fazendo login em %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Testar placar</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Login em %1 feito; um arquivo de teste foi gravado, renomeado e apagado em /dobran/: os envios podem funcionar.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 não terminou em %2 segundos.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lendo…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Broker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Arquivo CA:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>os certificados do sistema</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>nenhum: sem envio</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Porta FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Modo FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Quando o servidor oferecer</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Endereço da página:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Host de ping:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Nível dos PCs:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Ritmo dos PCs:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Um novo idioma vale a partir do próximo início.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Imagem escondida</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>a do jogo</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Imagens (*.gif *.png *.jpg *.jpeg *.bmp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>As senhas ficam no chaveiro da área de trabalho.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Nenhum chaveiro responde, então as senhas ficam no arquivo de configurações %1, legível só por você.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Pedindo as senhas ao chaveiro da área de trabalho…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Modo de jogo</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Humanos</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Computad.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>No máximo 15 jogadores!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Computadores </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>  Humanos  </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Papel</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Não foi possível carregar a parte de rede do Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Não foi possível carregar a parte de jogo pela Internet do Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Erro de socket %1 (tipo %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Não foi possível escutar na porta %1: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>um jogo de dados de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Cada jogo terminado: seus totais, gráficos, habilidade e sorte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>A parte de estatísticas do Dobrant não pôde ser carregada: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 como tabela</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computador</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>pela rede</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jogadores</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Mostrar &amp;computadores</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totais</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totais ao longo do tempo</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>Ao &amp;longo do tempo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>C&amp;ategorias</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Habilidade e sorte</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Habilidade e sorte</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Lendo o histórico de jogos...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>O histórico de jogos não pode ser lido: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Ainda não há jogos terminados. Cada jogo terminado é guardado aqui.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 jogo</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 jogos</translation>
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
        <translation>Jogos disputados</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Taxa de bônus</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Zero em “%1”</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Pontos perdidos pelas próprias escolhas, por jogo</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Sorte, por jogo</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Média da estratégia ótima</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Casual</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ótimo</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Totais de %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Nenhum jogo para mostrar.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, parcela dos jogos (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Estratégia ótima (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Total (cada barra: %1 pontos a partir do seu número)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Parcela dos jogos (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Gráfico de barras dos totais %2 de %1 em passos de %3 pontos; mais frequente de %4 a %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Ao lado de cada barra, a parcela dos jogos da estratégia ótima (média %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Quantas vezes saiu cada total, ao lado de quantas vezes a estratégia ótima o faz.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Quantas vezes saiu cada total. Calculando os totais da estratégia ótima...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Parcela (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Totais de %1 ao longo do tempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Média dos últimos %1 jogos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Gráfico de linhas dos totais de %1 jogo a jogo, do mais antigo ao mais recente, de %2 a %3, com a média dos últimos %4 jogos; a média mais recente é %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>O total de cada jogo e a média dos últimos %1 jogos, que mostra a tendência.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Média dos últimos %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Média por categoria de %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Estratégia ótima</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Pontos médios</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Gráfico de barras da pontuação média de %1 em cada uma das 13 categorias</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, ao lado da estratégia ótima; mais abaixo dela: “%1” (%2 contra %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>A pontuação média em cada categoria, ao lado da média da estratégia ótima nela.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Zero (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Nenhum jogo com escolhas registradas para mostrar.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Pontos perdidos</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Pontos perdidos, média dos últimos %1 jogos</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Sorte, média dos últimos %1 jogos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Gráfico de linhas dos pontos perdidos pelas escolhas de %1 e da sorte, jogo a jogo; em média %2 pontos perdidos e sorte %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Habilidade: os pontos que suas próprias escolhas deixaram escapar diante da melhor jogada, somados num jogo; quanto menor, melhor.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Sorte: o que os dados deram além da média da melhor jogada, %1, contados os pontos que você deixou escapar (total - (%1 - pontos perdidos)); acima de zero, os dados foram generosos.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>Em média %1 perdeu %2 pontos por jogo com suas escolhas, e os dados deram %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Os jogos de %1 foram gravados em %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>As estatísticas não puderam ser gravadas em %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 está jogando…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: marque seus pontos de novo</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: lance 1 de 3. Pressione Jogar para lançar os dados.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: lance %2 de 3. Clique nos dados para jogar de novo ou numa casa para marcar.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: lance 3 de 3. Clique numa casa para marcar.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: estes dados vieram de outro computador. Pressione Jogar para lançar os seus.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: estes dados vieram de outro computador; clique numa casa para marcá-los.</translation>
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
        <translation>Concluído em: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Enviar resultados</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Resultados a enviar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Imagem de %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Enviar %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Caminho da imagem de %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>O arquivo é grande demais! Escolha outro.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>tem o nome de um arquivo do próprio placar</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>só são enviadas imagens terminadas em .jpg, .jpeg, .gif, .png ou .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>O arquivo de configurações %1 contém a senha de FTP e pode ser lido por outros usuários. Torne-o privado, por exemplo com: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls no arquivo de configurações %1 deve ser off, try ou require, e não “%2”.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode no arquivo de configurações %1 deve ser passive ou active, e não “%2”.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage no arquivo de configurações %1 deve ser um endereço http:// ou https:// completo, e não “%2”.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>O envio levou mais de %1 e foi interrompido. O placar mantém os resultados anteriores, a menos que tudo já tivesse chegado; tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>O envio falhou. %1
O certificado TLS do placar não é confiável, então nada foi enviado. Para confiar nele, defina FtpCaFile com o arquivo do certificado no arquivo de configurações %2; FtpTls=off envia sem criptografia.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>O envio falhou. %1
O servidor FTP não oferece TLS, e FtpTls=require no arquivo de configurações %2 não permite envio sem ele.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>O envio falhou. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>Nenhum arquivo de imagem indicado para %1. Escolha uma imagem ou desmarque a caixa da imagem. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>A imagem “%1” de %2 não pode ser enviada: %3. Nada foi enviado.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>o nome do arquivo contém um caractere de controle</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Download: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Upload: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Os resultados foram enviados. Nenhum navegador pôde ser aberto para mostrar o placar; ele está em %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>O placar não está configurado. Defina o host, o usuário e a senha em Configurações (Ctrl+, no jogo), ou ScoreBoardHost, FtpUserName e FtpPassword no arquivo de configurações %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>erro desconhecido do banco de dados</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>o driver SQLite do Qt não está instalado (pacote Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>o histórico foi gravado por um Dobrant mais novo</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>o arquivo contém algo que não é um histórico do Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>o histórico danificado %1 não pôde ser posto de lado</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>O histórico de jogos em %1 estava danificado. Ele foi guardado como %2 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>a pasta %1 não pôde ser criada</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 não é um arquivo</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>o arquivo não é um histórico do Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>o histórico não está aberto</translation>
    </message>
</context>
</TS>
