<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Dado %1: sin lanzar</translation>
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
        <translation>Los dados marcados se vuelven a lanzar; pulsa %1 para marcar o desmarcar</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Indicador de tiradas</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>100 por cada tirada del turno</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Lanzar los dados; mantén Espacio para seguir agitando</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Nueva partida con</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>Nombres de los humanos</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Nombres de los ordenadores</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 o Intro cambia el nombre del jugador</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Hoja de puntuación</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Las flechas mueven; Intro o Espacio anota los puntos de los dados en la casilla actual</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>Otro Dobrant está usando los mejores resultados (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>No se pudo crear el archivo de bloqueo %1: no hay permiso de escritura en %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>No se pudo crear el archivo de bloqueo %1: el disco de %2 está lleno.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>No se pudo crear el archivo de bloqueo %1 en %2 (¿está lleno el disco?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>Los mejores resultados de %1 no se pueden leer, y el archivo no se pudo apartar.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>Los mejores resultados de %1 no se pudieron leer. El archivo se guardó como %2 y se empezó una lista nueva.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Los resultados nuevos no se añadieron, para que no se pierda nada.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 no se pudo escribir entero; ¿está lleno el disco?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>No se pudieron guardar tus mejores resultados: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Mejores resultados</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>human</source>
        <translation>humano</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>nuevo, de la última partida</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Aún no hay partidas terminadas. Cada partida terminada añade aquí el resultado de cada jugador.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>Los diez mejores totales. Resaltados: resultados de la partida recién jugada.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>Los diez mejores totales.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Ordenadores</translation>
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
        <translation>ordenador, Óptimo</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>ordenador, Relajado</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Aún no hay resultados de estos jugadores.</translation>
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
        <translation>Chatear con los otros equipos de la partida</translation>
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
        <translation>Sin marcar, las líneas de los demás no se muestran y se les avisa</translation>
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
        <translation>dobrant: sin pantalla: el juego necesita una sesión gráfica (no está definido ni DISPLAY ni WAYLAND_DISPLAY)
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
Un juego de dados con una hoja de puntuación común para uno a quince jugadores, en un
ordenador, en una red local o por Internet a través de un bróker de retransmisión.
Abre una ventana: necesita una sesión gráfica (X11 o Wayland).

  -h, --help         muestra esta ayuda y sale
  -v, --version      muestra la versión y sale
  --check-install    muestra dónde encontró el juego sus imágenes y módulos
  --dice-test        abre el banco de pruebas de dados: tira muchos dados, los grafica y los guarda

Cómo jugar: pulsa F1 en el juego o consulta dobrant(6).
Ajustes (bróker, marcador, sonido, idioma): el botón Ajustes
o Ctrl+, en el juego; se guardan en ~/.config/Dobrant/Dobrant.conf.
El asesor de estrategia en la línea de órdenes: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>En red cada equipo lleva su propia hoja, así que los puestos de ordenador se juegan a mano.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Juegan ordenad.</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Nivel de los ordenadores</translation>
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
        <translation>Inmediato</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Ritmo de los ordenadores</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>A qué velocidad juegan los ordenadores</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Cómo jugar (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>línea 1: se esperaba la cabecera «%1»</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>línea %1: «%2» no es una cara del 1 al 6</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Banco de pruebas de dados de Dobrant</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Cantidad:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Cantidad de dados que tirar</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Valores obtenidos</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Pulsa Tirar para tirar los dados.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 tiradas. Chi cuadrado %2 con %3 grados de libertad, valor p %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>improbable con dados equilibrados</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>como darían dados equilibrados</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 valores guardados en %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Recuento por cara</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Aún no hay tiradas</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Cara %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>esperado %1 cada una</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - esperado %1 por cara</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Tirada %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>No se pudo cargar la parte FTP de Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>No se puede iniciar sesión en el servidor FTP %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>No se indicó ningún archivo que enviar</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>No se puede leer el archivo «%1»: no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>No se puede guardar %1 en el servidor FTP %2 como %3</translation>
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
        <translation>Seguir con la partida que quedó sin terminar</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>No se pudo guardar la partida para más tarde: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>No se pudo borrar la partida guardada: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>¿Empezar una partida nueva? Se perderá la partida sin terminar.</translation>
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
        <translation>&lt;h2&gt;Cómo jugar a Dobrant&lt;/h2&gt;
&lt;p&gt;De uno a quince jugadores juegan por turnos. En cada turno, tira los cinco dados hasta tres
veces y anota los puntos de los dados en una fila vacía de tu columna de la
hoja de puntuación. La partida termina cuando todos han llenado sus trece filas; gana el
total más alto.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Un turno&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Pulsa &lt;b&gt;Tirar&lt;/b&gt; (o Espacio o Intro sobre él). Mientras lo mantienes, los dados se siguen agitando.&lt;/li&gt;
&lt;li&gt;Tras la primera o la segunda tirada, pulsa los dados que quieras &lt;b&gt;volver a tirar&lt;/b&gt;
(o pulsa 1&amp;ndash;5). Una marca en un dado significa &amp;laquo;volver a tirar este&amp;raquo;: la siguiente tirada
lanza solo los dados marcados. Sin marcas se lanzan los cinco.&lt;/li&gt;
&lt;li&gt;Pulsa una casilla vacía de tu columna (o ve hasta ella con las flechas y pulsa
Intro o Espacio) para anotar los puntos. Una fila cuya regla no cumplen los dados vale 0.&lt;/li&gt;
&lt;li&gt;El indicador bajo los dados muestra las tiradas del turno. Tras la tercera tirada,
Tirar solo te recuerda que anotes.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Deshacer&lt;/b&gt; retira la anotación que acabas de hacer; vuelve a ser tu turno con los mismos dados.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Las ayudas emergentes de la hoja muestran lo que valdrían los dados actuales en la fila bajo el puntero.
La línea al pie de la ventana dice siempre a quién le toca y qué puede hacer.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Puestos de ordenador, Pista y Repaso&lt;/h3&gt;
&lt;p&gt;Los puestos de ordenador se juegan a mano como los demás, salvo que &lt;b&gt;Juegan ordenad.&lt;/b&gt; esté
marcado en la preparación (solo en juego local: en red cada ordenador lleva su propia
hoja). Entonces tiran, marcan y anotan solos. Junto a la casilla eliges su
&lt;b&gt;nivel&lt;/b&gt; (&lt;i&gt;Óptimo&lt;/i&gt; juega por el mayor total esperado, &lt;i&gt;Relajado&lt;/i&gt;
elige al azar entre las buenas jugadas) y su &lt;b&gt;ritmo&lt;/b&gt; (&lt;i&gt;Lento&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Rápido&lt;/i&gt; o &lt;i&gt;Inmediato&lt;/i&gt;). Mientras juega un ordenador, Tirar, los dados, la hoja
y Deshacer no aceptan tus pulsaciones. La elección se recuerda.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Pista&lt;/b&gt; (o &lt;b&gt;H&lt;/b&gt;), tras una tirada: la mejor jugada en palabras, con los dados nombrados por
su posición desde arriba y lo que muestran (&amp;laquo;Volver a tirar los dados 4 y 5, el 2 y
el 1&amp;raquo;: pulsa 4 y 5 para marcarlos) y las filas por los nombres de la hoja; los
totales finales esperados de las tres mejores jugadas; y un contorno en los dados que volver a tirar
o en la casilla que elegir. La nota aparece junto a los dados; pulsa Pista o H de nuevo para
ocultarla.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Repaso&lt;/b&gt; aparece al acabar la partida: para cada jugador humano, los puntos que sus
decisiones perdieron frente al mejor juego y sus tres decisiones más caras. Ciérralo con
su botón &lt;i&gt;Cerrar&lt;/i&gt; o con Escape.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Las trece filas&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Fila&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Cuándo cuenta&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Puntos&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;¡Solo unos! &amp;hellip; ¡Solo seises!&lt;/td&gt;&lt;td&gt;siempre&lt;/td&gt;&lt;td&gt;la suma de los dados que muestran ese número&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Trío&lt;/td&gt;&lt;td&gt;al menos tres dados iguales&lt;/td&gt;&lt;td&gt;la suma de los cinco dados&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Póker&lt;/td&gt;&lt;td&gt;al menos cuatro dados iguales&lt;/td&gt;&lt;td&gt;la suma de los cinco dados&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full&lt;/td&gt;&lt;td&gt;tres iguales y una pareja de otro número&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Escalera corta&lt;/td&gt;&lt;td&gt;cuatro números seguidos (1-2-3-4, 2-3-4-5 o 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Escalera larga&lt;/td&gt;&lt;td&gt;cinco seguidos (1-2-3-4-5 o 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;los cinco dados iguales&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Chance&lt;/td&gt;&lt;td&gt;siempre&lt;/td&gt;&lt;td&gt;la suma de los cinco dados&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus y totales&lt;/h3&gt;
&lt;p&gt;Las seis filas de arriba se suman en &lt;i&gt;Suma&lt;/i&gt;. Si llegan a &lt;b&gt;63&lt;/b&gt; o más
(tres de cada número, por ejemplo), &lt;i&gt;más 35&lt;/i&gt; añade un bonus de &lt;b&gt;35&lt;/b&gt;.
&lt;i&gt;Total arriba&lt;/i&gt; es la parte de arriba con su bonus, &lt;i&gt;Total abajo&lt;/i&gt; la suma
de las siete filas de abajo, y &lt;i&gt;Total&lt;/i&gt; ambas juntas.&lt;/p&gt;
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
        <translation>&lt;h3&gt;El final de la partida&lt;/h3&gt;
&lt;p&gt;La anotación que llena la última casilla de la hoja termina la partida: &amp;laquo;¡La partida ha
terminado!&amp;raquo;, y la ventana de resultados ordena a los jugadores por su total, el más alto
primero. Desde allí, &lt;i&gt;Subir resultados&lt;/i&gt; puede enviar los resultados al marcador
si hay uno configurado (ver Ajustes). El resultado de cada jugador va también a tus
&lt;b&gt;Récords&lt;/b&gt; (el botón bajo la hoja, o Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Nueva partida&lt;/i&gt; vuelve a empezar: con &amp;laquo;Mismos jugadores&amp;raquo; enseguida, con
&amp;laquo;Nuevos jugadores&amp;raquo; pasando por la preparación.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Jugar en red&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;En cada ordenador: Empezar y luego elige &lt;b&gt;Red local&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;En un ordenador elige el papel &lt;b&gt;Servidor&lt;/b&gt;, revisa el puerto (1024 salvo que
elijas otro) y pulsa &lt;b&gt;Crear&lt;/b&gt; en el panel de red.&lt;/li&gt;
&lt;li&gt;En los demás elige &lt;b&gt;Cliente&lt;/b&gt; (o &lt;b&gt;Mirar&lt;/b&gt; para solo mirar), escribe la dirección
y el puerto del servidor y un apodo, y pulsa &lt;b&gt;Conectar&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;Cuando todos están conectados, el servidor fija el número de jugadores y pulsa
&lt;b&gt;Crear&lt;/b&gt;; todos los ordenadores reciben la misma partida.&lt;/li&gt;
&lt;li&gt;Cada tirada se ve en todos los ordenadores. Solo viajan los dados: cada ordenador
lleva su propia hoja de puntuación, con los puntos anotados en ella. El chat va junto a la partida; el
&lt;i&gt;Chat activo&lt;/i&gt; del servidor pasa las líneas entre los clientes.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Continuar y la partida guardada&lt;/h3&gt;
&lt;p&gt;Una partida sin terminar nunca se pierde: tras cada tirada, marca, anotación y Deshacer se guarda, así que
Cerrar, un cuelgue o un corte de luz la conservan. La pantalla de título muestra entonces &lt;b&gt;Continuar&lt;/b&gt; junto a
&lt;b&gt;Empezar&lt;/b&gt;; devuelve la partida tal como estaba: hoja, dados y marcas, tiradas, a quién le toca,
Deshacer y los puestos de ordenador. &lt;b&gt;Empezar&lt;/b&gt;, &lt;b&gt;Nueva partida&lt;/b&gt; y el final de la partida la descartan.&lt;/p&gt;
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
&lt;p&gt;Los amigos de otras redes juegan a través de un &lt;b&gt;bróker de retransmisión&lt;/b&gt; (un servidor MQTT), así que nadie tiene que
abrir un puerto. Configúralo una vez en &lt;b&gt;Ajustes&lt;/b&gt; (el campo &lt;i&gt;Bróker&lt;/i&gt;, por ejemplo
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;, con el archivo CA, el usuario y la contraseña si tu bróker
los pide; &lt;i&gt;Probar bróker&lt;/i&gt; prueba el inicio de sesión). Después elige &lt;b&gt;Internet&lt;/b&gt;:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;El &lt;b&gt;Servidor&lt;/b&gt; pulsa &lt;b&gt;Crear&lt;/b&gt;; el panel muestra un &lt;b&gt;código de invitación&lt;/b&gt; como
K7QM-2XPD-9RVA-H4TN. &lt;b&gt;Copiar&lt;/b&gt; lo pone en el portapapeles: envíaselo a tus amigos.&lt;/li&gt;
&lt;li&gt;Un &lt;b&gt;Cliente&lt;/b&gt; (o &lt;b&gt;Mirar&lt;/b&gt;) escribe o pega el código (minúsculas, espacios y guiones
no importan) y pulsa &lt;b&gt;Conectar&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;A partir de ahí todo es como en red local. Una conexión caída con el bróker se restablece
sola durante dos minutos (&amp;laquo;Reconectando con el bróker&amp;hellip;&amp;raquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Qué ve el bróker.&lt;/b&gt; Cada registro viaja sellado con claves derivadas del código, que
el bróker nunca ve. Su operador ve los temas (nombres aleatorios), el tamaño y la hora de cada
mensaje y la dirección de red de cada jugador, nunca un apodo, una línea de chat, un dado ni el código.
Quien tenga el código puede unirse, como cualquiera en una red local: para cerrar la puerta, cierra el servidor
y pulsa Crear otra vez para obtener un código nuevo.&lt;/p&gt;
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
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Mayús+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;moverse entre los controles, de izquierda a derecha y de arriba abajo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Espacio&lt;/b&gt;, &lt;b&gt;Intro&lt;/b&gt;&lt;/td&gt;&lt;td&gt;en Tirar: tirar (mantén Espacio para seguir agitando); en un botón: pulsarlo
(también el Intro del teclado numérico)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;marcar o desmarcar los dados 1 a 5&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Flechas&lt;/b&gt;&lt;/td&gt;&lt;td&gt;en la hoja de puntuación: mover la casilla actual&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Intro&lt;/b&gt;, &lt;b&gt;Espacio&lt;/b&gt;&lt;/td&gt;&lt;td&gt;en la hoja de puntuación: anotar los puntos en la casilla actual&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Intro&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sobre el nombre de un jugador en la preparación: renombrar (el nombre anterior queda
seleccionado, así que lo que escribas lo sustituye); Intro confirma, Escape cancela&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Pista: la mejor jugada para esta tirada&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Deshacer&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Nueva partida&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Récords&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ajustes&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;esta ayuda&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;cerrar la ventana de resultados, subida, repaso, ayuda, récords o ajustes;
cancelar un cambio de nombre&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Ajustes&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Ajustes&lt;/b&gt; (en la pantalla de título, bajo la hoja o Ctrl+,) reúne todos los ajustes en
cuatro grupos: &lt;i&gt;Internet&lt;/i&gt;, &lt;i&gt;Marcador&lt;/i&gt;, &lt;i&gt;Juego&lt;/i&gt; (sonido y volumen, nivel y ritmo de los
ordenadores, el idioma) e &lt;i&gt;Imagen oculta&lt;/i&gt;. Cada campo se comprueba al
salir de él, con el motivo al lado, y Aceptar espera a que todos los campos estén bien. Aceptar solo guarda
lo que has cambiado. &lt;i&gt;Probar bróker&lt;/i&gt; inicia sesión en el bróker; &lt;i&gt;Probar marcador&lt;/i&gt; inicia sesión por FTP
y escribe, renombra y borra un archivo diminuto en &lt;code&gt;/dobran/&lt;/code&gt;. Ambas pruebas se ejecutan en segundo plano
durante 30 segundos como máximo; pulsa el botón otra vez para cancelar.&lt;/p&gt;
&lt;p&gt;Las contraseñas van al llavero del escritorio cuando lo hay (una contraseña encontrada en el archivo de ajustes
se mueve allí); sin él se quedan en el archivo de ajustes, que entonces solo puedes
leer tú, y la ventana lo indica. Una contraseña nunca se muestra ni se registra.&lt;/p&gt;
&lt;p&gt;Los ajustes están en &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;), un &lt;code&gt;Key=value&lt;/code&gt; por línea, que
también puedes escribir a mano: las líneas que empiezan por &lt;code&gt;#&lt;/code&gt; o &lt;code&gt;;&lt;/code&gt; son comentarios y
se quedan como están.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Clave&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Significado&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Si falta&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;el bróker de retransmisión, mqtt:// o mqtts://host[:puerto]&lt;/td&gt;&lt;td&gt;sin juego por Internet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;un certificado de confianza para el bróker&lt;/td&gt;&lt;td&gt;los del sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;el inicio de sesión en el bróker&lt;/td&gt;&lt;td&gt;ninguno&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;el servidor del marcador&lt;/td&gt;&lt;td&gt;sin subida&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;su puerto FTP&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;la cuenta FTP para la subida&lt;/td&gt;&lt;td&gt;ninguna&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive o active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try o require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;un certificado de confianza para el marcador&lt;/td&gt;&lt;td&gt;los del sistema&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;la página que se abre tras una subida&lt;/td&gt;&lt;td&gt;en ScoreBoardHost&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;el host al que se pregunta antes de una subida si hay Internet&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on u off; de 0 a 100&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;vacío para el del escritorio, o un código como de, pt_BR, zh_CN&lt;/td&gt;&lt;td&gt;el del escritorio&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;una imagen para una pequeña sorpresa&lt;/td&gt;&lt;td&gt;la del juego&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;se guardan en ComputerSeats.conf, a su lado&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
&lt;p&gt;El juego habla el idioma de tu escritorio (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). &lt;i&gt;Idioma&lt;/i&gt; en Ajustes elige otro; se
aplica en el próximo inicio. Lo que viaja entre ordenadores y lo que se guarda (los dados, los apodos,
el archivo del marcador, la partida guardada, las claves de los ajustes) nunca se traduce.&lt;/p&gt;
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
        <translation>&lt;h3&gt;¿Son justos los dados?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; abre el banco de pruebas de dados: tira tantos dados como pidas con
el propio generador del juego, muestra en un gráfico cuántas veces salió cada cara frente a lo que darían unos dados justos, con
el estadístico chi cuadrado y su valor p, y guarda los valores en CSV.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; hace lo mismo en la línea de
órdenes; termina con 0 al acabar, con 1 si no se puede escribir el archivo CSV y con 2 si los argumentos son incorrectos.&lt;/p&gt;
&lt;p&gt;Tus récords se guardan en &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;), la elección de los puestos de ordenador en
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt;, y la tabla de valores de la estrategia, que usan
Pista, Repaso y los puestos de ordenador, en &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt;
(se crea en segundo plano cuando empieza una partida, la primera vez en unos dos segundos).&lt;/p&gt;
&lt;p&gt;En la línea de órdenes, &lt;code&gt;dobrant --help&lt;/code&gt; lista las opciones del programa y
&lt;code&gt;dobrant-advisor&lt;/code&gt; responde preguntas sobre la mejor jugada (consulta sus páginas de manual).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>La mejor jugada para esta tirada (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Total final esperado:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>Calculando la mejor jugada…</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>No se pudo añadir la partida terminada al historial de partidas: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>No se puede resolver el nombre de host «%1»</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Respuesta inesperada a la solicitud de eco</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
En su lugar, los dados se dibujan de forma sencilla.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>dados de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Mismos jugadores</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Nuevos jugadores</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Suma: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>¡Se acabó! ¡Tienes que anotar el resultado en algún sitio!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>¿No leíste el primer mensaje? ¡TIENES QUE ANOTAR EL RESULTADO EN ALGÚN SITIO!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>¡No juegues conmigo o acabo con la partida!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>¡Lo haré de verdad!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>¡Vale! ¡O eres tonto o eres bobo!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>¡Oooh! ¡Ya lo entiendo! ¡¡¡No sabes leer!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>¡La partida ha terminado!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>Anotar %1 en «%2»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>el %1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Volver a tirar los cinco</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>Volver a tirar el dado %1, %2</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>Volver a tirar los dados %1, %2</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>¡Introduce un número de puerto del 1 al 65535!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Crear servidor</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Cerrar conexiones</translation>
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
        <translation>Chat activo</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Código de invitación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Copia el código de invitación para tus amigos</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 cerrado: no lee lo que se le envía</translation>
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
        <translation>El servidor</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 ha dejado la partida</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>¡Tiempo agotado!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>¡El servidor no responde!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>¡No existe ese servidor!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>¡Error general de TCP!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>¡Error de envío TCP!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>¡Error de recepción TCP!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>¡Error de conexión TCP!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>¡Error de desconexión TCP!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>¡Error de aceptación TCP!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Error TCP desconocido (código = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>El bróker %1 rechazó el inicio de sesión. Revisa RelayUser y RelayPassword en %2.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>No se pudo comprobar el certificado del bróker %1, así que no se envió nada. Si el bróker tiene un certificado propio, indica ese certificado en RelayCaFile en %2.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Se perdió la conexión con el bróker %1 y no se pudo recuperar en dos minutos. Revisa RelayBroker en %2 y la red, y vuelve a empezar la partida.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Ninguna partida responde a este código de invitación. Revisa el código y que el servidor haya pulsado Crear con el mismo RelayBroker (en %1).</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>No se puede leer la dirección del bróker «%1». RelayBroker en %2 debe tener la forma mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>No se pudo llegar al bróker %1. Revisa RelayBroker en %2 y la red.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>lo da Crear</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>el código del servidor</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Escribe el código de invitación que muestra el servidor: 16 letras y cifras, como K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>¡No se pudieron leer los números de jugadores del servidor!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Esta línea no se puede enviar: ¡«ask:», «HowManyPlayers» y las líneas que empiezan por «ThePlayersAre:» son palabras del propio juego!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>El juego por Internet necesita un bróker de retransmisión y no hay ninguno configurado. Abre Ajustes (el botón de la pantalla de título o Ctrl+,) y escríbelo en el campo Bróker, por ejemplo

mqtts://relay.example.org:8883

con el usuario y la contraseña si tu bróker los pide, o pon una línea RelayBroker= en %1. Después pulsa el botón otra vez.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 ha vuelto</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>No se pudo volver a unirse a la partida: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>El otro lado</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 tiene el chat desactivado y no ha visto tu mensaje.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>No se puede abrir el archivo «%1». No existe el archivo o el directorio.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>No se puede leer la imagen «%1».</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>A quién le toca y qué puede hacer</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Para una partida nueva, elige «Mismos jugadores» o «Nuevos jugadores» y pulsa Nueva partida.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Reconectando con el relé…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>No se puede leer la dirección del bróker.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Subir resultados</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>¡No hay conexión a Internet!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Lo que costaron las decisiones de cada jugador frente al juego óptimo</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Puntos que perdieron las decisiones de cada puesto frente al juego óptimo (esperados), y sus decisiones más caras:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>Calculando las mejores jugadas…</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (tirada %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Puntos que perdieron las decisiones de cada puesto frente al juego óptimo (esperados), y sus decisiones más caras:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Cada decisión fue la mejor.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>La partida guardada %1 no se puede usar (%2) y no se pudo apartar: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>La partida guardada %1 no se pudo usar (%2). Se apartó como %3.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>No se puede leer la partida guardada %1: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>No se puede leer la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>No se puede crear el archivo de datos local: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>No se puede escribir el archivo de datos local: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>la imagen %1 de %2</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>la copia de los resultados de esta subida (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>el archivo de resultados dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Total arriba</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Escalera larga</translation>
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
        <translation>¡Solo unos!</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>¡Solo doses!</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>¡Solo treses!</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>¡Solo cuatros!</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>¡Solo cincos!</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>¡Solo seises!</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>más 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Total arriba</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 puntos</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 puntos</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 puntos</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 puntos</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Total abajo</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Total</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>¡falta %n!</numerusform>
            <numerusform>¡faltan %n!</numerusform>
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
        <translation>Aquí no se pueden usar saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>La dirección debe empezar por mqtt:// o mqtts://, por ejemplo mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Esto no es una dirección de bróker como mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>No se puede leer este archivo.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Solo un nombre de host o una dirección, como scores.example.org, sin ftp:// ni ruta.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>El volumen debe ser un número de 0 a 100.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>La página debe ser una dirección http:// o https:// completa.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Debe ser uno de: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Este idioma no está disponible.</translation>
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
        <translation>Escribe primero la dirección del bróker.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Corrige primero los campos marcados arriba.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>No se pudo cargar la parte de Dobrant para jugar por Internet: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Probar bróker</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>Sesión iniciada en %1: el juego por Internet puede usar este bróker.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Prueba cancelada.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 rechazó el inicio de sesión: revisa el usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>No se pudo comprobar el certificado de %1: indica como archivo CA el certificado del bróker.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>No se puede leer la dirección %1.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>No se pudo contactar con %1: revisa la dirección y la red.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Escribe primero el host del marcador.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>Iniciando sesión en %1…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Probar marcador</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>Sesión iniciada en %1; se escribió, renombró y borró un archivo de prueba en /dobran/: las subidas pueden funcionar.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1 no terminó en %2 segundos.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>leyendo…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Bróker:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>Archivo CA:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>los certificados del sistema</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>ninguno: sin subida</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>Puerto FTP:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>Modo FTP:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Pasivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Si el servidor lo ofrece</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Dirección de la página:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Host de ping:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Nivel de ordenadores:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Ritmo de ordenadores:</translation>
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
        <translation>Instantáneo</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Un idioma nuevo se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Imagen oculta</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>la del juego</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Imágenes (*.gif *.png *.jpg *.jpeg *.bmp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Las contraseñas se guardan en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Ningún llavero responde, así que las contraseñas se guardan en el archivo de ajustes %1, que solo puedes leer tú.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Pidiendo las contraseñas al llavero del escritorio…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Humanos</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Ordenadores</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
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
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>¡El máximo es de 15 jugadores!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Ordenadores </translation>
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
        <translation>Conexión</translation>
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
        <translation>No se pudo cargar la parte de red de Dobrant: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>No se pudo cargar la parte de juego por Internet de Dobrant: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Error de socket %1 (tipo %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>No se puede escuchar en el puerto %1: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>un juego de dados de Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Cada partida terminada: tus totales, gráficos, habilidad y suerte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>No se pudo cargar la parte de estadísticas de Dobrant: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 como tabla</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>en red</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>Mostrar &amp;ordenadores</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totales</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totales en el tiempo</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>E&amp;volución</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>C&amp;ategorías</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Habilidad y suerte</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>&amp;Habilidad y suerte</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Leyendo el historial de partidas...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>No se puede leer el historial de partidas: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Aún no hay partidas terminadas. Cada partida terminada se guarda aquí.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 partidas</translation>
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
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Tasa de bonus</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>Cero en «%1»</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Puntos perdidos por decisiones propias, por partida</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Suerte, por partida</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>Media de la estrategia óptima</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Relajado</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Totales de %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>No hay partidas que mostrar.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, porcentaje de partidas (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>Estrategia óptima (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Total (cada barra: %1 puntos desde su número)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Porcentaje de partidas (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>Gráfico de barras de los totales %2 de %1 en pasos de %3 puntos; lo más frecuente, de %4 a %5.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Junto a cada barra, el porcentaje de partidas de la estrategia óptima (media %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Cuántas veces salió cada total, junto a cuántas veces lo consigue la estrategia óptima.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Cuántas veces salió cada total. Calculando los totales de la estrategia óptima...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Porcentaje (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Totales de %1 en el tiempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Media de las últimas %1 partidas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>Gráfico de líneas de los totales de %1 partida a partida, de la más antigua a la más reciente, de %2 a %3, con la media de las últimas %4 partidas; la última media es %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>El total de cada partida y la media de las últimas %1 partidas, que muestra la tendencia.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Media de las últimas %1</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Media por categoría de %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>Estrategia óptima</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Puntos medios</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>Gráfico de barras de la puntuación media de %1 en cada una de las 13 categorías</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, junto a la de la estrategia óptima; la más por debajo: «%1» (%2 frente a %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>La puntuación media en cada categoría, junto a la media de la estrategia óptima en ella.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Cero (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>No hay partidas con decisiones registradas que mostrar.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Puntos perdidos, media de las últimas %1 partidas</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Suerte, media de las últimas %1 partidas</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>Gráfico de líneas de los puntos perdidos por las decisiones de %1 y de la suerte, partida a partida; de media %2 puntos perdidos y una suerte de %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Habilidad: los puntos que tus propias decisiones cedieron frente a la mejor jugada, sumados en una partida; cuanto menos, mejor.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Suerte: lo que dieron los dados por encima de la media de la mejor jugada, %1, una vez contados los puntos cedidos (total - (%1 - puntos perdidos)); por encima de cero, los dados fueron generosos.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>De media, %1 perdió %2 puntos por partida por sus decisiones, y los dados dieron %3.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>Las partidas de %1 se escribieron en %2.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>No se pudieron escribir las estadísticas en %1: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 está jugando…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: vuelve a anotar tus puntos</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: tirada 1 de 3. Pulsa Tirar para lanzar los dados.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: tirada %2 de 3. Pulsa los dados para volver a tirar o una casilla para anotar.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: tirada 3 de 3. Pulsa una casilla para anotar.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: estos dados vienen de otro equipo. Pulsa Tirar para lanzar los tuyos.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: estos dados vienen de otro equipo; pulsa una casilla para anotarlos.</translation>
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
        <translation>Terminado en: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Subir resultados</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Resultados que subir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>Ruta de la imagen de %1</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>¡El archivo es demasiado grande! Elige otro.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>tiene el nombre de un archivo propio del marcador</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>solo se envían imágenes acabadas en .jpg, .jpeg, .gif, .png o .bmp</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>El archivo de ajustes %1 contiene la contraseña FTP y otros usuarios pueden leerlo. Hazlo privado, por ejemplo con: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>FtpTls en el archivo de ajustes %1 debe ser off, try o require, no «%2».</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>FtpMode en el archivo de ajustes %1 debe ser passive o active, no «%2».</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>ScoreBoardPage en el archivo de ajustes %1 debe ser una dirección http:// o https:// completa, no «%2».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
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
        <translation>La subida tardó más de %1 y se detuvo. El marcador conserva sus resultados anteriores salvo que ya hubiera llegado todo; inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>La subida falló. %1
El certificado TLS del marcador no es de confianza, así que no se envió nada. Para confiar en él, indica su archivo de certificado en FtpCaFile en el archivo de ajustes %2; FtpTls=off envía sin cifrado.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>La subida falló. %1
El servidor FTP no ofrece TLS, y FtpTls=require en el archivo de ajustes %2 no permite subir sin él.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>La subida falló. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>No hay archivo de imagen para %1. Elige una imagen o desmarca su casilla de imagen. No se envió nada.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>La imagen «%1» de %2 no se puede enviar: %3. No se envió nada.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>su nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>Bajada: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Subida: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Los resultados se enviaron. No se pudo abrir ningún navegador para mostrar el marcador; está en %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>El marcador no está configurado. Indica su host, usuario y contraseña en Ajustes (Ctrl+, en el juego), o ScoreBoardHost, FtpUserName y FtpPassword en el archivo de ajustes %1.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>error desconocido de la base de datos</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>el controlador SQLite de Qt no está instalado (paquete de Debian libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>el historial lo escribió un Dobrant más reciente</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>el archivo contiene algo que no es un historial de Dobrant</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>no se pudo apartar el historial dañado %1</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>El historial de partidas de %1 estaba dañado. Se guardó como %2 y se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>el archivo no es un historial de Dobrant</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>el historial no está abierto</translation>
    </message>
</context>
</TS>
