<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Die %1: not thrown</source>
        <translation>Zar %1: atılmadı</translation>
    </message>
    <message>
        <source>Die %1: %2, marked</source>
        <translation>Zar %1: %2, işaretli</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Zar %1: %2</translation>
    </message>
    <message>
        <source>Marked dice are thrown again; press %1 to mark or unmark</source>
        <translation>İşaretli zarlar yeniden atılır; işaretlemek ya da işareti kaldırmak için %1 tuşuna basın</translation>
    </message>
    <message>
        <source>Throw meter</source>
        <translation>Atış göstergesi</translation>
    </message>
    <message>
        <source>100 for each throw of the turn</source>
        <translation>Turdaki her atış için 100</translation>
    </message>
    <message>
        <source>Throw the dice; hold Space to keep shaking</source>
        <translation>Zarları at; sallamaya devam etmek için Boşluk tuşunu basılı tutun</translation>
    </message>
    <message>
        <source>New Game with</source>
        <translation>Yeni oyunun oyuncuları</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Names of the humans</source>
        <translation>İnsanların adları</translation>
    </message>
    <message>
        <source>Names of the computers</source>
        <translation>Bilgisayarların adları</translation>
    </message>
    <message>
        <source>F2 or Enter renames the player</source>
        <translation>F2 ya da Enter oyuncunun adını değiştirir</translation>
    </message>
    <message>
        <source>Score sheet</source>
        <translation>Puan tablosu</translation>
    </message>
    <message>
        <source>Arrow keys move, Enter or Space enters the score of the dice in the current cell</source>
        <translation>Ok tuşları hareket ettirir, Enter ya da Boşluk zarların puanını geçerli hücreye yazar</translation>
    </message>
</context>
<context>
    <name>BestResults</name>
    <message>
        <source>The best results are in use by another Dobrant (%1).</source>
        <translation>En iyi sonuçlar başka bir Dobrant tarafından kullanılıyor (%1).</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: there is no permission to write in %2.</source>
        <translation>Kilit dosyası %1 oluşturulamadı: şu konuma yazma izni yok: %2.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made: the disk holding %2 is full.</source>
        <translation>Kilit dosyası %1 oluşturulamadı: %2 konumunun bulunduğu disk dolu.</translation>
    </message>
    <message>
        <source>The lock file %1 could not be made in %2 (is the disk full?).</source>
        <translation>Kilit dosyası %1, %2 içinde oluşturulamadı (disk dolu mu?).</translation>
    </message>
    <message>
        <source>The best results in %1 cannot be read, and the file could not be set aside.</source>
        <translation>%1 içindeki en iyi sonuçlar okunamıyor ve dosya kenara alınamadı.</translation>
    </message>
    <message>
        <source>The best results in %1 could not be read. The file was kept as %2 and a new list was started.</source>
        <translation>%1 içindeki en iyi sonuçlar okunamadı. Dosya %2 olarak saklandı ve yeni bir liste başlatıldı.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The new results were not added, so that nothing is lost.</source>
        <translation>Hiçbir şey kaybolmasın diye yeni sonuçlar eklenmedi.</translation>
    </message>
    <message>
        <source>%1 could not be written whole; is the disk full?</source>
        <translation>%1 tam olarak yazılamadı; disk dolu mu?</translation>
    </message>
    <message>
        <source>Your best results could not be saved: %1</source>
        <translation>En iyi sonuçlarınız kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>BestResultsWindow</name>
    <message>
        <source>Best Results</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>En iyi sonuçlar</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Oyuncu sayısı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>bilgisayar</translation>
    </message>
    <message>
        <source>human</source>
        <translation>insan</translation>
    </message>
    <message>
        <source>new, from the last game</source>
        <translation>yeni, son oyundan</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game adds each player&apos;s result here.</source>
        <translation>Henüz bitmiş oyun yok. Biten her oyun, her oyuncunun sonucunu buraya ekler.</translation>
    </message>
    <message>
        <source>The ten best totals. Highlighted: results of the game just played.</source>
        <translation>En iyi on toplam. Vurgulananlar: az önce oynanan oyunun sonuçları.</translation>
    </message>
    <message>
        <source>The ten best totals.</source>
        <translation>En iyi on toplam.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Herkes</translation>
    </message>
    <message>
        <source>People</source>
        <translation>İnsanlar</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Bilgisayar oyuncuları</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Göster:</translation>
    </message>
    <message>
        <source>computer, Optimal</source>
        <translation>bilgisayar, en iyi</translation>
    </message>
    <message>
        <source>computer, Casual</source>
        <translation>bilgisayar, rahat</translation>
    </message>
    <message>
        <source>No results of these players yet.</source>
        <translation>Bu oyuncuların henüz sonucu yok.</translation>
    </message>
</context>
<context>
    <name>ChatButton</name>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Chat with the other machines of the game</source>
        <translation>Oyundaki diğer bilgisayarlarla sohbet et</translation>
    </message>
    <message>
        <source>Chat (99+)</source>
        <translation>Sohbet (99+)</translation>
    </message>
    <message>
        <source>Chat (%1)</source>
        <translation>Sohbet (%1)</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Unticked, the lines of the others are not shown, and they are told so</source>
        <translation>İşaretli değilse diğerlerinin satırları gösterilmez ve onlara bu bildirilir</translation>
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
        <translation>dobrant: ekran yok: oyun grafik bir oturum gerektirir (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı)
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
        <translation>Kullanım: dobrant [--help | --version | --check-install | --dice-test]
Bir ile on beş oyuncu için ortak puan tablolu bir zar oyunu: tek bir
bilgisayarda, yerel ağda ya da bir aktarma aracısı üzerinden İnternette.
Bir pencere açar: grafik oturum gerekir (X11 ya da Wayland).

  -h, --help         bu yardımı yazdır ve çık
  -v, --version      sürümü yazdır ve çık
  --check-install    oyunun resimlerini ve modüllerini nerede bulduğunu yazdır
  --dice-test        zar test tezgâhını aç: çok sayıda zar at, grafiğini çiz ve kaydet

Nasıl oynanır: oyunda F1&apos;e basın ya da dobrant(6) sayfasına bakın.
Ayarlar (aktarma aracısı, skor tahtası, ses, dil): oyunda Ayarlar düğmesi
ya da Ctrl+,; ~/.config/Dobrant/Dobrant.conf dosyasında tutulur.
Komut satırında strateji danışmanı: dobrant-advisor(6).
</translation>
    </message>
</context>
<context>
    <name>ComputerSeatOptions</name>
    <message>
        <source>In network games every machine keeps its own sheet, so computer seats are played by hand.</source>
        <translation>Ağ oyunlarında her makine kendi tablosunu tutar, bu yüzden bilgisayar oyuncuları elle oynanır.</translation>
    </message>
    <message>
        <source>Computers play</source>
        <translation>Bilgisayarlar oynar</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rahat</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <translation>Bilgisayar gücü</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Anında</translation>
    </message>
    <message>
        <source>Computer pace</source>
        <translation>Bilgisayar hızı</translation>
    </message>
    <message>
        <source>How fast computer seats play</source>
        <translation>Bilgisayar oyuncularının ne kadar hızlı oynadığı</translation>
    </message>
</context>
<context>
    <name>DesktopFeatures</name>
    <message>
        <source>Best Results</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Nasıl oynanır (F1)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
    </message>
</context>
<context>
    <name>DiceCsv</name>
    <message>
        <source>line 1: expected the header &quot;%1&quot;</source>
        <translation>satır 1: &quot;%1&quot; başlığı bekleniyordu</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a face from 1 to 6</source>
        <translation>satır %1: &quot;%2&quot;, 1 ile 6 arasında bir zar yüzü değil</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
</context>
<context>
    <name>DiceTestWindow</name>
    <message>
        <source>Dobrant dice test bed</source>
        <translation>Dobrant zar deneme tezgâhı</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>&amp;Sayı:</translation>
    </message>
    <message>
        <source>Count of dice to draw</source>
        <translation>Atılacak zar sayısı</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;At</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>CSV olarak &amp;kaydet...</translation>
    </message>
    <message>
        <source>Values drawn</source>
        <translation>Atılan değerler</translation>
    </message>
    <message>
        <source>Press Draw to draw the dice.</source>
        <translation>Zarları atmak için At düğmesine basın.</translation>
    </message>
    <message>
        <source>%1 draws. Chi-square %2 with %3 degrees of freedom, p-value %4: %5.</source>
        <translation>%1 atış. Ki-kare %2, serbestlik derecesi %3, p-değeri %4: %5.</translation>
    </message>
    <message>
        <source>unlikely for fair dice</source>
        <translation>hilesiz zarlar için olası değil</translation>
    </message>
    <message>
        <source>as fair dice would give</source>
        <translation>hilesiz zarların vereceği gibi</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Virgülle ayrılmış değerler (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kaydedilemedi: %1: %2</translation>
    </message>
    <message>
        <source>Saved %1 values to %2</source>
        <translation>%1 değer kaydedildi: %2</translation>
    </message>
</context>
<context>
    <name>FaceChart</name>
    <message>
        <source>Face counts</source>
        <translation>Yüz sayıları</translation>
    </message>
    <message>
        <source>No draws yet</source>
        <translation>Henüz atış yok</translation>
    </message>
    <message>
        <source>Face %1: %2, </source>
        <translation>Yüz %1: %2, </translation>
    </message>
    <message>
        <source>expected %1 each</source>
        <translation>her biri için beklenen %1</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Yüz</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>- - expected %1 per face</source>
        <translation>- - yüz başına beklenen %1</translation>
    </message>
</context>
<context>
    <name>FaceListModel</name>
    <message>
        <source>Draw %1: %2</source>
        <translation>Atış %1: %2</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>The FTP part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant&apos;ın FTP bölümü yüklenemedi: %1</translation>
    </message>
</context>
<context>
    <name>FtpModule</name>
    <message>
        <source>Cannot log in to the FTP server %1</source>
        <translation>FTP sunucusuna giriş yapılamıyor: %1</translation>
    </message>
    <message>
        <source>No file to send was given</source>
        <translation>Gönderilecek dosya verilmedi</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: it is not a plain file</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: normal bir dosya değil</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot store %1 on the FTP server %2 as %3</source>
        <translation>%1, FTP sunucusu %2 üzerinde %3 olarak saklanamıyor</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Go on with the game that was left unfinished</source>
        <translation>Yarım kalan oyuna devam et</translation>
    </message>
    <message>
        <source>The game could not be saved for later: %1</source>
        <translation>Oyun sonrası için kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The saved game could not be removed: %1</source>
        <translation>Kayıtlı oyun silinemedi: %1</translation>
    </message>
    <message>
        <source>Start a new game? The unfinished game will be lost.</source>
        <translation>Yeni oyun başlatılsın mı? Bitmemiş oyun kaybolacak.</translation>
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
        <translation>&lt;h2&gt;Dobrant nasıl oynanır&lt;/h2&gt;
&lt;p&gt;Bir ile on beş oyuncu sırayla oynar. Her turda beş zarı en fazla üç
kez atın, ardından zarların puanını puan tablosundaki sütununuzun boş bir
satırına yazın. Her oyuncu on üç satırın hepsini doldurduğunda oyun biter;
en yüksek toplam kazanır.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Bir tur&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;At&lt;/b&gt; düğmesine basın (ya da üzerindeyken Boşluk veya Enter). Basılı tutmak zarları sallamaya devam eder.&lt;/li&gt;
&lt;li&gt;Birinci ya da ikinci atıştan sonra &lt;b&gt;yeniden atmak&lt;/b&gt; istediğiniz zarlara tıklayın
(ya da 1&amp;ndash;5 tuşlarına basın). Bir zardaki işaret &amp;ldquo;bunu yeniden at&amp;rdquo; demektir: sonraki atış
yalnızca işaretli zarları atar. İşaret yoksa beşi de atılır.&lt;/li&gt;
&lt;li&gt;Puanı yazmak için sütununuzdaki boş bir hücreye tıklayın (ya da ok tuşlarıyla oraya gidip
Enter veya Boşluk tuşuna basın). Kuralını zarların karşılamadığı bir satır 0 alır.&lt;/li&gt;
&lt;li&gt;Zarların altındaki gösterge turun atışlarını gösterir. Üçüncü atıştan sonra
At yalnızca bir puan yazmanızı hatırlatır.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Geri al&lt;/b&gt; az önce yaptığınız yazmayı geri alır; sıra aynı zarlarla yeniden sizdedir.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Tablonun ipuçları, işaretçinin altındaki satırda geçerli zarların kaç puan getireceğini gösterir.
Pencerenin altındaki satır her zaman sıranın kimde olduğunu ve ne yapabileceğini söyler.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Bilgisayar oyuncuları, İpucu ve Analiz&lt;/h3&gt;
&lt;p&gt;Kurulumda &lt;b&gt;Bilgisayarlar oynar&lt;/b&gt; işaretlenmedikçe bilgisayar oyuncuları da diğerleri gibi
elle oynanır (yalnızca Yerel oyun: ağ oyununda her bilgisayar kendi tablosunu
tutar). İşaretliyse kendi başlarına atar, işaretler ve yazarlar. Kutunun yanında
&lt;b&gt;güçlerini&lt;/b&gt; (&lt;i&gt;En iyi&lt;/i&gt; en yüksek beklenen toplam için oynar, &lt;i&gt;Rahat&lt;/i&gt;
iyi hamleler arasından rastgele seçer) ve &lt;b&gt;hızlarını&lt;/b&gt; (&lt;i&gt;Yavaş&lt;/i&gt;, &lt;i&gt;Normal&lt;/i&gt;,
&lt;i&gt;Hızlı&lt;/i&gt; ya da &lt;i&gt;Anında&lt;/i&gt;) seçin. Bir bilgisayar oyuncusu oynarken At, zarlar, tablo
ve Geri al basışlarınızı almaz. Seçim hatırlanır.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;İpucu&lt;/b&gt; (ya da &lt;b&gt;H&lt;/b&gt;), bir atıştan sonra: en iyi hamle sözcüklerle; zarlar yukarıdan
sıralarıyla ve gösterdikleri sayıyla (&amp;ldquo;4 ve 5 numaralı zarları yeniden at (2 ve
1)&amp;rdquo;: işaretlemek için 4 ve 5&apos;e basın), satırlar da tablonun kendi etiketleriyle adlandırılır;
en iyi üç hamlenin beklenen son toplamları; ve yeniden atılacak zarların ya da seçilecek
hücrenin çevresinde bir çerçeve. Not zarların yanında görünür; gizlemek için İpucu&apos;na ya da H&apos;ye
yeniden basın.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Analiz&lt;/b&gt; bir oyun bittiğinde görünür: her insan oyuncu için, seçimlerinin en iyi oyuna
göre kaybettirdiği puanlar ve en pahalı üç kararı. &lt;i&gt;Kapat&lt;/i&gt; düğmesiyle
ya da Escape ile kapatın.&lt;/p&gt;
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
        <translation>&lt;h3&gt;On üç satır&lt;/h3&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Satır&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Ne zaman sayılır&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Puan&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Birler &amp;hellip; Altılar&lt;/td&gt;&lt;td&gt;her zaman&lt;/td&gt;&lt;td&gt;o sayıyı gösteren zarların toplamı&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Üçlü&lt;/td&gt;&lt;td&gt;en az üç zar aynı&lt;/td&gt;&lt;td&gt;beş zarın toplamı&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Kare&lt;/td&gt;&lt;td&gt;en az dört zar aynı&lt;/td&gt;&lt;td&gt;beş zarın toplamı&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Full House&lt;/td&gt;&lt;td&gt;üç aynı ve başka bir sayıdan bir çift&lt;/td&gt;&lt;td&gt;25&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Küçük kent&lt;/td&gt;&lt;td&gt;art arda dört sayı (1-2-3-4, 2-3-4-5 ya da 3-4-5-6)&lt;/td&gt;&lt;td&gt;30&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Büyük kent&lt;/td&gt;&lt;td&gt;art arda beş sayı (1-2-3-4-5 ya da 2-3-4-5-6)&lt;/td&gt;&lt;td&gt;40&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Dobrant&lt;/td&gt;&lt;td&gt;beş zarın hepsi aynı&lt;/td&gt;&lt;td&gt;50&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Şans&lt;/td&gt;&lt;td&gt;her zaman&lt;/td&gt;&lt;td&gt;beş zarın toplamı&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Bonus ve toplamlar&lt;/h3&gt;
&lt;p&gt;Üstteki altı satır &lt;i&gt;Ara toplam&lt;/i&gt; olarak toplanır. Bu &lt;b&gt;63&lt;/b&gt; ya da daha fazlaya ulaştığında
(örneğin her sayıdan üçer tane), &lt;i&gt;Artı 35&lt;/i&gt; &lt;b&gt;35&lt;/b&gt; bonus ekler.
&lt;i&gt;Üst toplam&lt;/i&gt; bonusuyla birlikte üst bölüm, &lt;i&gt;Alt toplam&lt;/i&gt; alttaki
yedi satırın toplamı, &lt;i&gt;Genel toplam&lt;/i&gt; ise ikisi birlikte.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Oyunun sonu&lt;/h3&gt;
&lt;p&gt;Tablonun son hücresini dolduran yazma oyunu bitirir: &amp;ldquo;Oyun
bitti!&amp;rdquo;, ardından sonuçlar penceresi oyuncuları toplamlarına göre en yüksekten
başlayarak sıralar. Oradan &lt;i&gt;Sonuçları yükle&lt;/i&gt;, bir skor tahtası ayarlıysa sonuçları
ona gönderebilir (bkz. Ayarlar). Her oyuncunun sonucu ayrıca
&lt;b&gt;Rekorlar&lt;/b&gt; listenize girer (tablonun altındaki düğme ya da Ctrl+B).&lt;/p&gt;
&lt;p&gt;&lt;i&gt;Yeni oyun&lt;/i&gt; yeniden başlatır: &amp;ldquo;Aynı oyuncular&amp;rdquo; ile hemen,
&amp;ldquo;Yeni oyuncular&amp;rdquo; ile kurulum üzerinden.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Ağ üzerinden oynamak&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Her bilgisayarda: Başla, ardından &lt;b&gt;LAN oyunu&lt;/b&gt; seçin.&lt;/li&gt;
&lt;li&gt;Bir bilgisayarda &lt;b&gt;Sunucu&lt;/b&gt; rolünü seçin, bağlantı noktasını kontrol edin (başka birini
seçmezseniz 1024) ve ağ panelinde &lt;b&gt;Oluştur&lt;/b&gt; düğmesine basın.&lt;/li&gt;
&lt;li&gt;Diğerlerinde &lt;b&gt;İstemci&lt;/b&gt; (ya da yalnızca izlemek için &lt;b&gt;İzleyici&lt;/b&gt;) seçin, sunucunun
adresini, bağlantı noktasını ve bir takma ad yazın ve &lt;b&gt;Bağlan&lt;/b&gt; düğmesine basın.&lt;/li&gt;
&lt;li&gt;Herkes bağlandığında sunucu oyuncu sayılarını ayarlar ve
&lt;b&gt;Oluştur&lt;/b&gt; düğmesine basar; her bilgisayar aynı oyunu alır.&lt;/li&gt;
&lt;li&gt;Her atış tüm bilgisayarlarda gösterilir. Yalnızca zarlar gönderilir: her bilgisayar
puanların yazıldığı kendi puan tablosunu tutar. Sohbet oyunun yanında sürer; sunucunun
&lt;i&gt;Sohbeti etkinleştir&lt;/i&gt; seçeneği satırları istemciler arasında iletir.&lt;/li&gt;
&lt;/ol&gt;
</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Continue and the saved game&lt;/h3&gt;
&lt;p&gt;An unfinished game is never lost: after every throw, mark, entry and Undo it is saved, so
Close, a crash or a power cut keep it. The title screen then shows &lt;b&gt;Continue&lt;/b&gt; beside
&lt;b&gt;Start&lt;/b&gt;; it brings the game back as it was: sheet, dice and marks, throws, whose turn,
Undo and the computer seats. &lt;b&gt;Start&lt;/b&gt;, &lt;b&gt;New Game&lt;/b&gt; and the end of the game drop it.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Devam et ve kayıtlı oyun&lt;/h3&gt;
&lt;p&gt;Bitmemiş bir oyun asla kaybolmaz: her atış, işaret, yazma ve Geri al sonrasında kaydedilir;
böylece Kapat, bir çökme ya da elektrik kesintisi onu korur. Başlangıç ekranı o zaman &lt;b&gt;Başla&lt;/b&gt;
yanında &lt;b&gt;Devam et&lt;/b&gt; gösterir; oyunu olduğu gibi geri getirir: tablo, zarlar ve işaretler, atışlar, sıranın kimde olduğu,
Geri al ve bilgisayar oyuncuları. &lt;b&gt;Başla&lt;/b&gt;, &lt;b&gt;Yeni oyun&lt;/b&gt; ve oyunun sonu onu siler.&lt;/p&gt;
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
        <translation>&lt;h3&gt;İnternet oyunu&lt;/h3&gt;
&lt;p&gt;Başka ağlardaki arkadaşlar bir &lt;b&gt;aktarma aracısı&lt;/b&gt; (bir MQTT sunucusu) üzerinden oynar, böylece kimsenin
port açması gerekmez. Onu bir kez &lt;b&gt;Ayarlar&lt;/b&gt;&apos;da belirleyin (&lt;i&gt;Aktarma aracısı&lt;/i&gt; alanı, örneğin
&lt;code&gt;mqtts://relay.example.org:8883&lt;/code&gt;; aracınız isterse CA dosyası, kullanıcı ve parolayla birlikte;
&lt;i&gt;Aktarıcıyı sına&lt;/i&gt; girişi dener). Sonra &lt;b&gt;İnternet oyunu&lt;/b&gt;&apos;nu seçin:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Sunucu&lt;/b&gt; &lt;b&gt;Oluştur&lt;/b&gt;&apos;a basar; panel K7QM-2XPD-9RVA-H4TN gibi bir &lt;b&gt;davet kodu&lt;/b&gt;
gösterir. &lt;b&gt;Kopyala&lt;/b&gt; onu panoya koyar: arkadaşlarınıza gönderin.&lt;/li&gt;
&lt;li&gt;Bir &lt;b&gt;İstemci&lt;/b&gt; (ya da &lt;b&gt;İzleyici&lt;/b&gt;) kodu yazar ya da yapıştırır (küçük harfler, boşluklar ve tireler
önemli değildir) ve &lt;b&gt;Bağlan&lt;/b&gt;&apos;a basar.&lt;/li&gt;
&lt;li&gt;Bundan sonra her şey LAN oyunundaki gibidir. Aracıyla kopan bağlantı iki dakika boyunca
kendiliğinden yeniden kurulur (&amp;ldquo;Aktarıcıya yeniden bağlanılıyor&amp;hellip;&amp;rdquo;).&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;b&gt;Aracı neyi görür.&lt;/b&gt; Her kayıt, koddan türetilen ve aracının hiç görmediği anahtarlarla mühürlenmiş
olarak gider. İşletmecisi konuları (rastgele adlar), her iletinin boyutunu ve zamanını
ve her oyuncunun ağ adresini görür; asla bir takma adı, sohbet satırını, zarı ya da kodu görmez.
Kodu bilen herkes katılabilir, tıpkı bir LAN&apos;daki herkes gibi: kapıyı kapatmak için sunucuyu kapatın
ve yeni bir kod için yeniden Oluştur&apos;a basın.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Tuşlar&lt;/h3&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;denetimler arasında soldan sağa ve yukarıdan aşağıya geç&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Boşluk&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;At üzerinde: at (sallamaya devam etmek için Boşluk&apos;u basılı tutun); bir düğmede: ona bas
(tuş takımının Enter&apos;ı da)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;1&lt;/b&gt; &amp;ndash; &lt;b&gt;5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;1 ile 5 arasındaki zarı işaretle ya da işareti kaldır&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ok tuşları&lt;/b&gt;&lt;/td&gt;&lt;td&gt;puan tablosunda: geçerli hücreyi taşı&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Enter&lt;/b&gt;, &lt;b&gt;Boşluk&lt;/b&gt;&lt;/td&gt;&lt;td&gt;puan tablosunda: puanı geçerli hücreye yaz&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F2&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;hazırlıkta bir oyuncunun adında: yeniden adlandır (eski ad
seçilidir, yazdığınız onun yerine geçer); Enter onaylar, Escape iptal eder&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;H&lt;/b&gt;&lt;/td&gt;&lt;td&gt;İpucu: bu atış için en iyi hamle&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Geri al&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Yeni oyun&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+B&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Rekorlar&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+,&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ayarlar&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;bu yardım&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Escape&lt;/b&gt;&lt;/td&gt;&lt;td&gt;sonuçlar, yükleme, analiz, yardım, rekorlar ya da Ayarlar penceresini kapat;
yeniden adlandırmayı iptal et&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Ayarlar&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Ayarlar&lt;/b&gt; (başlangıç ekranında, tablonun altında ya da Ctrl+,) tüm ayarları
dört grupta toplar: &lt;i&gt;İnternet oyunu&lt;/i&gt;, &lt;i&gt;Skor tahtası&lt;/i&gt;, &lt;i&gt;Oyun&lt;/i&gt; (ses ve ses düzeyi, bilgisayar
oyuncularının gücü ve hızı, dil) ve &lt;i&gt;Gizli resim&lt;/i&gt;. Her alan siz ondan
çıkarken denetlenir, nedeni yanında yazar; Tamam tüm alanlar doğru olana kadar bekler. Tamam yalnızca
değiştirdiklerinizi yazar. &lt;i&gt;Aktarıcıyı sına&lt;/i&gt; aracıya giriş yapar; &lt;i&gt;Skor tahtasını sına&lt;/i&gt; FTP ile giriş yapar,
&lt;code&gt;/dobran/&lt;/code&gt; içinde küçük bir dosya yazar, yeniden adlandırır ve siler. İkisi de arka planda
en çok 30 saniye çalışır; iptal için düğmeye yeniden basın.&lt;/p&gt;
&lt;p&gt;Parolalar, varsa masaüstünün anahtarlığına gider (ayarlar dosyasında bulunan bir parola
oraya taşınır); anahtarlık yoksa ayarlar dosyasında kalırlar, dosya o zaman yalnızca sizin okuyabileceğiniz
hâle getirilir ve pencere bunu söyler. Parola asla gösterilmez ya da günlüğe yazılmaz.&lt;/p&gt;
&lt;p&gt;Ayarlar &lt;code&gt;~/.config/Dobrant/Dobrant.conf&lt;/code&gt;
(&lt;code&gt;$XDG_CONFIG_HOME/Dobrant/Dobrant.conf&lt;/code&gt;) dosyasındadır, her satırda bir &lt;code&gt;Key=value&lt;/code&gt;;
bu dosyayı elle de yazabilirsiniz: &lt;code&gt;#&lt;/code&gt; ya da &lt;code&gt;;&lt;/code&gt; ile başlayan satırlar yorumdur ve
olduğu gibi kalır.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;th align=&quot;left&quot;&gt;Anahtar&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Anlamı&lt;/th&gt;&lt;th align=&quot;left&quot;&gt;Yoksa&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayBroker&lt;/td&gt;&lt;td&gt;aktarma aracısı, mqtt:// ya da mqtts://host[:port]&lt;/td&gt;&lt;td&gt;İnternet oyunu yok&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayCaFile&lt;/td&gt;&lt;td&gt;aracı için güvenilecek sertifika&lt;/td&gt;&lt;td&gt;sistemin&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;RelayUser, RelayPassword&lt;/td&gt;&lt;td&gt;aracıdaki giriş bilgileri&lt;/td&gt;&lt;td&gt;yok&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardHost&lt;/td&gt;&lt;td&gt;skor tahtasının sunucusu&lt;/td&gt;&lt;td&gt;yükleme yok&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardFtpPort&lt;/td&gt;&lt;td&gt;onun FTP portu&lt;/td&gt;&lt;td&gt;21&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpUserName, FtpPassword&lt;/td&gt;&lt;td&gt;yükleme için FTP hesabı&lt;/td&gt;&lt;td&gt;yok&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpMode&lt;/td&gt;&lt;td&gt;passive ya da active&lt;/td&gt;&lt;td&gt;passive&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpTls&lt;/td&gt;&lt;td&gt;off, try ya da require&lt;/td&gt;&lt;td&gt;try&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;FtpCaFile&lt;/td&gt;&lt;td&gt;skor tahtası için güvenilecek sertifika&lt;/td&gt;&lt;td&gt;sistemin&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ScoreBoardPage&lt;/td&gt;&lt;td&gt;yüklemeden sonra açılan sayfa&lt;/td&gt;&lt;td&gt;ScoreBoardHost üzerinde&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;PingHost&lt;/td&gt;&lt;td&gt;yüklemeden önce İnternetin var olup olmadığı sorulan sunucu&lt;/td&gt;&lt;td&gt;www.google.com&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Sound, SoundVolume&lt;/td&gt;&lt;td&gt;on ya da off; 0 ile 100 arası&lt;/td&gt;&lt;td&gt;on, 100&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;Language&lt;/td&gt;&lt;td&gt;masaüstününki için boş ya da de, pt_BR, zh_CN gibi bir kod&lt;/td&gt;&lt;td&gt;masaüstününki&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;HiddenPicturePath&lt;/td&gt;&lt;td&gt;küçük bir sürpriz için bir resim&lt;/td&gt;&lt;td&gt;oyunun kendi resmi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;ComputersPlay, Strength, Pace&lt;/td&gt;&lt;td&gt;yanındaki ComputerSeats.conf dosyasında tutulur&lt;/td&gt;&lt;td&gt;0, Optimal, Normal&lt;/td&gt;&lt;/tr&gt;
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
        <translation>&lt;h3&gt;Diller&lt;/h3&gt;
&lt;p&gt;Oyun masaüstünüzün dilini konuşur (&lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;,
&lt;code&gt;LC_MESSAGES&lt;/code&gt;, &lt;code&gt;LANG&lt;/code&gt;). Ayarlar&apos;daki &lt;i&gt;Dil&lt;/i&gt; başka birini seçer; bir sonraki
başlangıçta geçerli olur. Bilgisayarlar arasında gidip gelen ve saklanan şeyler (zarlar, takma adlar,
skor tahtasının dosyası, kayıtlı oyun, ayar anahtarları) asla çevrilmez.&lt;/p&gt;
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
        <translation>&lt;h3&gt;Zarlar adil mi?&lt;/h3&gt;
&lt;p&gt;&lt;code&gt;dobrant --dice-test&lt;/code&gt; zar test tezgâhını açar: oyunun kendi üretecinden istediğiniz kadar zar
çeker, her yüzün ne sıklıkla geldiğini adil zarların vereceğiyle karşılaştırarak grafikte gösterir,
ki-kare istatistiği ve p-değeriyle birlikte, ve değerleri CSV olarak kaydeder.
&lt;code&gt;dobrant-advisor dice --draws N [--seed S] [--csv FILE]&lt;/code&gt; aynısını komut
satırında yapar; bitince 0, CSV dosyası yazılamazsa 1, hatalı argümanlarda 2 ile çıkar.&lt;/p&gt;
&lt;p&gt;Rekorlarınız &lt;code&gt;~/.local/share/Dobrant/best-results.txt&lt;/code&gt;
(&lt;code&gt;$XDG_DATA_HOME/Dobrant/&lt;/code&gt;) dosyasında, bilgisayar oyuncularının seçimi
&lt;code&gt;~/.config/Dobrant/ComputerSeats.conf&lt;/code&gt; dosyasında, İpucu, Analiz ve bilgisayar oyuncularının
kullandığı stratejinin değer tablosu ise &lt;code&gt;~/.cache/Dobrant/strategy-table.bin&lt;/code&gt; dosyasında tutulur
(bir oyun başlarken arka planda yapılır, ilk seferde yaklaşık iki saniyede).&lt;/p&gt;
&lt;p&gt;Komut satırında &lt;code&gt;dobrant --help&lt;/code&gt; programın seçeneklerini listeler,
&lt;code&gt;dobrant-advisor&lt;/code&gt; da en iyi oyunla ilgili soruları yanıtlar (kılavuz sayfalarına bakın).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HiddenPictureWindow</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. %2</translation>
    </message>
</context>
<context>
    <name>HintButton</name>
    <message>
        <source>Hint</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>The best move for this throw (H)</source>
        <translation>Bu atış için en iyi hamle (H)</translation>
    </message>
    <message>
        <source>Expected final total:</source>
        <translation>Beklenen son toplam:</translation>
    </message>
    <message>
        <source>Working out the best move...</source>
        <translation>En iyi hamle hesaplanıyor...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The finished game could not be added to the game history: %1.</source>
        <translation>Biten oyun oyun geçmişine eklenemedi: %1.</translation>
    </message>
</context>
<context>
    <name>IcmpEcho</name>
    <message>
        <source>Cannot resolve the host name &quot;%1&quot;</source>
        <translation>&quot;%1&quot; ana makine adı çözümlenemiyor</translation>
    </message>
    <message>
        <source>Unexpected answer to the echo request</source>
        <translation>Yankı isteğine beklenmeyen yanıt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1
The dice are drawn plainly instead.</source>
        <translation>%1
Bunun yerine zarlar sade çiziliyor.</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>At</translation>
    </message>
    <message>
        <source>dice by Mira Dobrant &amp; Jonas Brant</source>
        <translation>zarlar: Mira Dobrant &amp; Jonas Brant</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>MuteON</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Same players</source>
        <translation>Aynı oyuncular</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Yeni oyuncular</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Sum: %1</source>
        <translation>Toplam: %1</translation>
    </message>
    <message>
        <source>That&apos;s it! You have to enter the result somewhere!</source>
        <translation>Bu kadar! Sonucu bir yere yazmanız gerek!</translation>
    </message>
    <message>
        <source>Didn&apos;t You read the first message! YOU HAVE TO ENTER THE RESULT SOMEWHERE!</source>
        <translation>İlk mesajı okumadınız mı?! SONUCU BİR YERE YAZMANIZ GEREK!</translation>
    </message>
    <message>
        <source>Don&apos;t play with me or I will kill the game!</source>
        <translation>Benimle oynamayın, yoksa oyunu kapatırım!</translation>
    </message>
    <message>
        <source>I will realy do it!</source>
        <translation>Gerçekten yaparım!</translation>
    </message>
    <message>
        <source>OK! You are either stupid or dumm!</source>
        <translation>Tamam! Ya aptalsınız ya da kalın kafalı!</translation>
    </message>
    <message>
        <source>Oooo! I got it! You can&apos;t read!!!</source>
        <translation>Ooo! Anladım! Okuma bilmiyorsunuz!!!</translation>
    </message>
    <message>
        <source>The Game Is Over!</source>
        <translation>Oyun bitti!</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unexpected error</source>
        <translation>Beklenmeyen hata</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Enter %1 in &quot;%2&quot;</source>
        <translation>%1 puanı &quot;%2&quot; satırına yaz</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Throw all five again</source>
        <translation>Beşini de yeniden at</translation>
    </message>
    <message>
        <source>Throw again die %1, %2</source>
        <translation>%1 numaralı zarı yeniden at (%2)</translation>
    </message>
    <message>
        <source>Throw again dice %1, %2</source>
        <translation>%1 numaralı zarları yeniden at (%2)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>Please enter a port number from 1 to 65535!</source>
        <translation>Lütfen 1 ile 65535 arasında bir bağlantı noktası girin!</translation>
    </message>
    <message>
        <source>Create Server</source>
        <translation>Sunucu oluştur</translation>
    </message>
    <message>
        <source>Close connections</source>
        <translation>Bağlantıları kapat</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Enable Chat</source>
        <translation>Sohbeti etkinleştir</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Davet kodu:</translation>
    </message>
    <message>
        <source>Invite code</source>
        <translation>Davet kodu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copies the invite code for your friends</source>
        <translation>Davet kodunu arkadaşlarınız için kopyalar</translation>
    </message>
    <message>
        <source>Closed %1:%2: it does not read what is sent to it</source>
        <translation>%1:%2 kapatıldı: kendisine gönderileni okumuyor</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Bağlı: %1</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Oyuncu %1</translation>
    </message>
    <message>
        <source>%1 left the game</source>
        <translation>%1 oyundan ayrıldı</translation>
    </message>
    <message>
        <source>Time Out!</source>
        <translation>Zaman aşımı!</translation>
    </message>
    <message>
        <source>The Server don&apos;t respond!</source>
        <translation>Sunucu yanıt vermiyor!</translation>
    </message>
    <message>
        <source>No such Server!</source>
        <translation>Böyle bir sunucu yok!</translation>
    </message>
    <message>
        <source>General TCP error!</source>
        <translation>Genel TCP hatası!</translation>
    </message>
    <message>
        <source>TCP send error!</source>
        <translation>TCP gönderme hatası!</translation>
    </message>
    <message>
        <source>TCP receive error!</source>
        <translation>TCP alma hatası!</translation>
    </message>
    <message>
        <source>TCP connect error!</source>
        <translation>TCP bağlanma hatası!</translation>
    </message>
    <message>
        <source>TCP disconnect error!</source>
        <translation>TCP bağlantı kesme hatası!</translation>
    </message>
    <message>
        <source>TCP accept error!</source>
        <translation>TCP kabul hatası!</translation>
    </message>
    <message>
        <source>Unknown TCP error (code = %1)</source>
        <translation>Bilinmeyen TCP hatası (kod = %1)</translation>
    </message>
    <message>
        <source>The relay broker %1 refused the log-in. Check RelayUser and RelayPassword in %2.</source>
        <translation>Aktarma aracısı %1 girişi reddetti. %2 içindeki RelayUser ve RelayPassword değerlerini kontrol edin.</translation>
    </message>
    <message>
        <source>The certificate of the relay broker %1 could not be checked, so nothing was sent. If the broker has a certificate of its own, set RelayCaFile in %2 to that certificate.</source>
        <translation>Aktarma aracısı %1 sertifikası doğrulanamadı, bu yüzden hiçbir şey gönderilmedi. Aracının kendine ait bir sertifikası varsa %2 içindeki RelayCaFile değerini o sertifikaya ayarlayın.</translation>
    </message>
    <message>
        <source>The connection to the relay broker %1 was lost and could not be made again for two minutes. Check RelayBroker in %2 and the network, then start the game again.</source>
        <translation>Aktarma aracısı %1 ile bağlantı koptu ve iki dakika boyunca yeniden kurulamadı. %2 içindeki RelayBroker değerini ve ağı kontrol edin, sonra oyunu yeniden başlatın.</translation>
    </message>
    <message>
        <source>No game answers to this invite code. Check the code, and that the server has pressed Create with the same RelayBroker (in %1).</source>
        <translation>Bu davet koduna yanıt veren bir oyun yok. Kodu ve sunucunun aynı RelayBroker ile (%1 içinde) Oluştur düğmesine bastığını kontrol edin.</translation>
    </message>
    <message>
        <source>The relay broker address &quot;%1&quot; cannot be read. RelayBroker in %2 should look like mqtts://relay.example.org:8883.</source>
        <translation>Aktarma aracısı adresi &quot;%1&quot; okunamıyor. %2 içindeki RelayBroker mqtts://relay.example.org:8883 gibi görünmelidir.</translation>
    </message>
    <message>
        <source>The relay broker %1 could not be reached. Check RelayBroker in %2 and the network.</source>
        <translation>Aktarma aracısı %1 erişilemiyor. %2 içindeki RelayBroker değerini ve ağı kontrol edin.</translation>
    </message>
    <message>
        <source>made by Create</source>
        <translation>Oluştur ile üretilir</translation>
    </message>
    <message>
        <source>the server&apos;s code</source>
        <translation>sunucunun kodu</translation>
    </message>
    <message>
        <source>Please type the invite code that the server shows: 16 letters and digits, such as K7QM-2XPD-9RVA-H4TN.</source>
        <translation>Lütfen sunucunun gösterdiği davet kodunu yazın: 16 harf ve rakam, örneğin K7QM-2XPD-9RVA-H4TN.</translation>
    </message>
    <message>
        <source>The numbers of players from the server could not be read!</source>
        <translation>Sunucudan gelen oyuncu sayıları okunamadı!</translation>
    </message>
    <message>
        <source>This chat line cannot be sent: &quot;ask:&quot;, &quot;HowManyPlayers&quot; and lines beginning with &quot;ThePlayersAre:&quot; are words of the game itself!</source>
        <translation>Bu sohbet satırı gönderilemez: &quot;ask:&quot;, &quot;HowManyPlayers&quot; ve &quot;ThePlayersAre:&quot; ile başlayan satırlar oyunun kendi sözcükleridir!</translation>
    </message>
    <message>
        <source>Internet Play needs a relay broker, and none is set. Open Settings (the button on the title screen, or Ctrl+,) and type it into the Relay broker field, such as

mqtts://relay.example.org:8883

with the user and password when your broker asks for them, or put a line RelayBroker= into %1. Then press the button again.</source>
        <translation>İnternet oyunu bir aktarma aracısı gerektirir ve hiçbiri ayarlanmamış. Ayarlar&apos;ı açın (başlangıç ekranındaki düğme ya da Ctrl+,) ve onu Aktarma aracısı alanına yazın, örneğin

mqtts://relay.example.org:8883

aracınız isterse kullanıcı ve parolayla birlikte; ya da %1 dosyasına bir RelayBroker= satırı ekleyin. Sonra düğmeye yeniden basın.</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 geri döndü</translation>
    </message>
    <message>
        <source>Could not join the game again: %1</source>
        <translation>Oyuna yeniden katılınamadı: %1</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>%1 has chat switched off and did not see your line.</source>
        <translation>%1 sohbeti kapatmış, satırınızı görmedi.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>&quot;%1&quot; dosyası açılamıyor. Böyle bir dosya ya da dizin yok.</translation>
    </message>
    <message>
        <source>Cannot read picture &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; resmi okunamıyor.</translation>
    </message>
</context>
<context>
    <name>PromptLine</name>
    <message>
        <source>Whose turn it is and what they may do</source>
        <translation>Sıranın kimde olduğu ve ne yapabileceği</translation>
    </message>
    <message>
        <source>To start a new game, choose &quot;Same players&quot; or &quot;New players&quot;, then press New Game.</source>
        <translation>Yeni bir oyun başlatmak için &quot;Aynı oyuncular&quot; ya da &quot;Yeni oyuncular&quot; seçin, sonra Yeni oyun düğmesine basın.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>RelayModule</name>
    <message>
        <source>Reconnecting to the relay…</source>
        <translation>Aktarıcıya yeniden bağlanılıyor…</translation>
    </message>
    <message>
        <source>The relay broker address cannot be read.</source>
        <translation>Aktarma aracısı adresi okunamıyor.</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Sonuçları yükle</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>No Internet Connection Present!</source>
        <translation>İnternet bağlantısı yok!</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
</context>
<context>
    <name>ReviewButton</name>
    <message>
        <source>Review</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>What each player&apos;s choices cost against optimal play</source>
        <translation>Her oyuncunun seçimlerinin en iyi oyuna göre maliyeti</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Her oyuncunun seçimlerinin en iyi oyuna göre kaybettirdiği puanlar (beklenen) ve en pahalı kararları:</translation>
    </message>
    <message>
        <source>Working out the best moves...</source>
        <translation>En iyi hamleler hesaplanıyor...</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>  (throw %1)</source>
        <translation>  (atış %1)</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Points each seat&apos;s choices lost against optimal play (expected), and its costliest decisions:</source>
        <translation>Her oyuncunun seçimlerinin en iyi oyuna göre kaybettirdiği puanlar (beklenen) ve en pahalı kararları:</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Kaybedilen puan</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Zarlar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Yapılan</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Maliyet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Her seçim en iyisiydi.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>The saved game %1 cannot be used (%2) and could not be set aside: %3.</source>
        <translation>Kayıtlı oyun %1 kullanılamıyor (%2) ve kenara alınamadı: %3.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be used (%2). It was set aside as %3.</source>
        <translation>Kayıtlı oyun %1 kullanılamadı (%2). %3 olarak kenara alındı.</translation>
    </message>
    <message>
        <source>The saved game %1 cannot be read: %2.</source>
        <translation>Kayıtlı oyun %1 okunamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>ScoreBoardUpload</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; resmi okunamıyor: %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Cannot create the local data file: %1</source>
        <translation>Yerel veri dosyası oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot write the local data file: %1</source>
        <translation>Yerel veri dosyası yazılamıyor: %1</translation>
    </message>
    <message>
        <source>the picture %1 of %2</source>
        <translation>%2 oyuncusunun resmi %1</translation>
    </message>
    <message>
        <source>this upload&apos;s copy of the results (%1)</source>
        <translation>bu yüklemenin sonuç kopyası (%1)</translation>
    </message>
    <message>
        <source>the results file dobran_data_file.txt</source>
        <translation>sonuç dosyası dobran_data_file.txt</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>       Result</source>
        <translation>Ara toplam</translation>
    </message>
    <message>
        <source>       Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>    ResultTop</source>
        <translation>Üst toplam</translation>
    </message>
    <message>
        <source>   3 the Same</source>
        <translation>Üçlü</translation>
    </message>
    <message>
        <source>   4 the Same</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>   Full-House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source> Small Straigth</source>
        <translation>Küçük kent</translation>
    </message>
    <message>
        <source> Big Straigth</source>
        <translation>Büyük kent</translation>
    </message>
    <message>
        <source>      Dobrant</source>
        <translation>Dobrant</translation>
    </message>
    <message>
        <source>      Chance</source>
        <translation>Şans</translation>
    </message>
    <message>
        <source>    Only one!</source>
        <translation>Birler</translation>
    </message>
    <message>
        <source>    Only two!</source>
        <translation>İkiler</translation>
    </message>
    <message>
        <source>   Only three!</source>
        <translation>Üçler</translation>
    </message>
    <message>
        <source>    Only four!</source>
        <translation>Dörtler</translation>
    </message>
    <message>
        <source>    Only five!</source>
        <translation>Beşler</translation>
    </message>
    <message>
        <source>    Only six!</source>
        <translation>Altılar</translation>
    </message>
    <message>
        <source>      Result</source>
        <translation>Ara toplam</translation>
    </message>
    <message>
        <source>      Plus 35</source>
        <translation>Artı 35</translation>
    </message>
    <message>
        <source>   ResultTop</source>
        <translation>Üst toplam</translation>
    </message>
    <message>
        <source>          All</source>
        <translation>Tüm zarlar</translation>
    </message>
    <message>
        <source>    25 Points</source>
        <translation>25 puan</translation>
    </message>
    <message>
        <source>    30 Points</source>
        <translation>30 puan</translation>
    </message>
    <message>
        <source>    40 Points</source>
        <translation>40 puan</translation>
    </message>
    <message>
        <source>    50 Points</source>
        <translation>50 puan</translation>
    </message>
    <message>
        <source>         All</source>
        <translation>Tüm zarlar</translation>
    </message>
    <message>
        <source>   ResultDown</source>
        <translation>Alt toplam</translation>
    </message>
    <message>
        <source>       Total</source>
        <translation>Genel toplam</translation>
    </message>
    <message numerus="yes">
        <source>%n points more!</source>
        <translation>
            <numerusform>%n puan daha!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsEditor</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Line breaks and other control characters cannot be used here.</source>
        <translation>Satır sonları ve diğer denetim karakterleri burada kullanılamaz.</translation>
    </message>
    <message>
        <source>The address must start with mqtt:// or mqtts://, such as mqtts://relay.example.org:8883.</source>
        <translation>Adres mqtt:// ya da mqtts:// ile başlamalıdır, örneğin mqtts://relay.example.org:8883.</translation>
    </message>
    <message>
        <source>This is not a broker address such as mqtts://relay.example.org:8883.</source>
        <translation>Bu, mqtts://relay.example.org:8883 gibi bir aracı adresi değil.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Port 1 ile 65535 arasında bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>This file cannot be read.</source>
        <translation>Bu dosya okunamıyor.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>Only a host name or address, such as scores.example.org, without ftp:// or a path.</source>
        <translation>Yalnızca scores.example.org gibi bir sunucu adı ya da adresi; ftp:// ya da yol olmadan.</translation>
    </message>
    <message>
        <source>The volume must be a number from 0 to 100.</source>
        <translation>Ses düzeyi 0 ile 100 arasında bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>The page must be a full http:// or https:// address.</source>
        <translation>Sayfa tam bir http:// ya da https:// adresi olmalıdır.</translation>
    </message>
    <message>
        <source>It must be one of: %1.</source>
        <translation>Şunlardan biri olmalıdır: %1.</translation>
    </message>
    <message>
        <source>This language is not offered.</source>
        <translation>Bu dil sunulmuyor.</translation>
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
        <translation>Önce aktarma aracısının adresini yazın.</translation>
    </message>
    <message>
        <source>Mend the fields marked above first.</source>
        <translation>Önce yukarıda işaretlenen alanları düzeltin.</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant&apos;ın İnternet oyunu bölümü yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 adresine bağlanılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Test relay</source>
        <translation>Aktarıcıyı sına</translation>
    </message>
    <message>
        <source>Logged in to %1: Internet Play can use this broker.</source>
        <translation>%1 üzerinde giriş yapıldı: İnternet oyunu bu aracıyı kullanabilir.</translation>
    </message>
    <message>
        <source>Test cancelled.</source>
        <translation>Sınama iptal edildi.</translation>
    </message>
    <message>
        <source>%1 did not answer in %2 seconds.</source>
        <translation>%1, %2 saniye içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>%1 refused the log-in: check the user and password.</source>
        <translation>%1 girişi reddetti: kullanıcıyı ve parolayı denetleyin.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be checked: set the CA file to the broker&apos;s certificate.</source>
        <translation>%1 sertifikası denetlenemedi: CA dosyası olarak aracının sertifikasını belirleyin.</translation>
    </message>
    <message>
        <source>The address %1 cannot be read.</source>
        <translation>%1 adresi okunamıyor.</translation>
    </message>
    <message>
        <source>%1 could not be reached: check the address and the network.</source>
        <translation>%1 adresine ulaşılamadı: adresi ve ağı denetleyin.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>İptal ediliyor…</translation>
    </message>
    <message>
        <source>Type the score board&apos;s host first.</source>
        <translation>Önce skor tahtasının sunucusunu yazın.</translation>
    </message>
    <message>
        <source>Logging in to %1…</source>
        <translation>%1 üzerinde giriş yapılıyor…</translation>
    </message>
    <message>
        <source>Test score board</source>
        <translation>Skor tahtasını sına</translation>
    </message>
    <message>
        <source>Logged in to %1 and wrote, renamed and removed a test file in /dobran/: uploads can work.</source>
        <translation>%1 üzerinde giriş yapıldı; /dobran/ içinde bir test dosyası yazıldı, yeniden adlandırıldı ve silindi: yüklemeler çalışabilir.</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 seconds.</source>
        <translation>%1, %2 saniye içinde bitirmedi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>okunuyor…</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>İnternet oyunu</translation>
    </message>
    <message>
        <source>Relay broker:</source>
        <translation>Aktarma aracısı:</translation>
    </message>
    <message>
        <source>CA file:</source>
        <translation>CA dosyası:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>sistemin sertifikaları</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Score board</source>
        <translation>Skor tahtası</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>none: no upload</source>
        <translation>yok: yükleme yok</translation>
    </message>
    <message>
        <source>FTP port:</source>
        <translation>FTP portu:</translation>
    </message>
    <message>
        <source>FTP mode:</source>
        <translation>FTP kipi:</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>TLS:</source>
        <translation>TLS:</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Sunucu sunarsa</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Zorunlu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Page address:</source>
        <translation>Sayfa adresi:</translation>
    </message>
    <message>
        <source>Ping host:</source>
        <translation>Ping sunucusu:</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ses düzeyi:</translation>
    </message>
    <message>
        <source>Computer strength:</source>
        <translation>Bilgisayar gücü:</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rahat</translation>
    </message>
    <message>
        <source>Computer pace:</source>
        <translation>Bilgisayar hızı:</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Anında</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Yeni dil bir sonraki başlangıçta geçerli olur.</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <translation>Gizli resim</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Resim:</translation>
    </message>
    <message>
        <source>the game&apos;s own</source>
        <translation>oyunun kendi resmi</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Resimler (*.gif *.png *.jpg *.jpeg *.bmp);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Passwords are kept in the desktop&apos;s keyring.</source>
        <translation>Parolalar masaüstünün anahtarlığında tutulur.</translation>
    </message>
    <message>
        <source>No keyring answers, so passwords are kept in the settings file %1, made readable by you only.</source>
        <translation>Yanıt veren anahtarlık yok; parolalar yalnızca sizin okuyabileceğiniz %1 ayarlar dosyasında tutuluyor.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the passwords…</source>
        <translation>Parolalar masaüstünün anahtarlığından isteniyor…</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Play Options</source>
        <translation>Oyun seçenekleri</translation>
    </message>
    <message>
        <source>Local Play</source>
        <translation>Yerel oyun</translation>
    </message>
    <message>
        <source>LAN Play</source>
        <translation>LAN oyunu</translation>
    </message>
    <message>
        <source>Internet Play</source>
        <translation>İnternet oyunu</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>İnsanlar</translation>
    </message>
    <message>
        <source>Computers</source>
        <translation>Bilgisayarlar</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Adlar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Maximal number of players is 15!</source>
        <translation>En fazla oyuncu sayısı 15!</translation>
    </message>
    <message>
        <source> Computers </source>
        <translation> Bilgisayar </translation>
    </message>
    <message>
        <source>   Humans  </source>
        <translation>   İnsan   </translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>playMode</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Rol</translation>
    </message>
</context>
<context>
    <name>Sockets</name>
    <message>
        <source>The network part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant&apos;ın ağ bölümü yüklenemedi: %1</translation>
    </message>
    <message>
        <source>The Internet Play part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant&apos;ın İnternet oyunu bölümü yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Socket error %1 (kind %2)</source>
        <translation>Soket hatası %1 (tür %2)</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>%1 numaralı bağlantı noktası dinlenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Enter New Name</source>
        <translation>Yeni adı girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>a dice game by Mira Dobrant &amp; Jonas Brant</source>
        <translation>Mira Dobrant &amp; Jonas Brant&apos;tan bir zar oyunu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Every finished game: your totals, charts, skill and luck</source>
        <translation>Biten her oyun: toplamlarınız, grafikler, beceri ve şans</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics part of Dobrant could not be loaded: %1</source>
        <translation>Dobrant&apos;ın istatistik bölümü yüklenemedi: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>%1 as a table</source>
        <translation>Tablo olarak: %1</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>bilgisayar</translation>
    </message>
    <message>
        <source>over the network</source>
        <translation>ağ üzerinden</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Oyuncular</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Show &amp;computer seats</source>
        <translation>&amp;Bilgisayar oyuncularını göster</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Göstergeler</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Göstergeler</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Toplamlar</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Toplamlar</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Zaman içinde toplamlar</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Zaman içinde</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>C&amp;ategories</source>
        <translation>K&amp;ategoriler</translation>
    </message>
    <message>
        <source>Skill and luck</source>
        <translation>Beceri ve şans</translation>
    </message>
    <message>
        <source>&amp;Skill and luck</source>
        <translation>B&amp;eceri ve şans</translation>
    </message>
    <message>
        <source>Reading the game history...</source>
        <translation>Oyun geçmişi okunuyor...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV olarak &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The game history cannot be read: %1</source>
        <translation>Oyun geçmişi okunamıyor: %1</translation>
    </message>
    <message>
        <source>No finished games yet. Every finished game is kept here.</source>
        <translation>Henüz biten oyun yok. Biten her oyun burada saklanır.</translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 oyun</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 oyun</translation>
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
        <translation>Oynanan oyun</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Ortanca</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>En kötü</translation>
    </message>
    <message>
        <source>Bonus rate</source>
        <translation>Bonus oranı</translation>
    </message>
    <message>
        <source>Zero in &quot;%1&quot;</source>
        <translation>&quot;%1&quot; içinde sıfır</translation>
    </message>
    <message>
        <source>Points lost to own choices, per game</source>
        <translation>Kendi seçimleriyle kaybedilen puan, oyun başına</translation>
    </message>
    <message>
        <source>Luck, per game</source>
        <translation>Şans, oyun başına</translation>
    </message>
    <message>
        <source>Optimal strategy&apos;s mean</source>
        <translation>En iyi stratejinin ortalaması</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Casual</source>
        <translation>Rahat</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Gösterge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Totals of %1</source>
        <translation>Toplamlar: %1</translation>
    </message>
    <message>
        <source>No games to show.</source>
        <translation>Gösterilecek oyun yok.</translation>
    </message>
    <message>
        <source>%1, share of games (%)</source>
        <translation>%1, oyunların payı (%)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Optimal strategy (%)</source>
        <translation>En iyi strateji (%)</translation>
    </message>
    <message>
        <source>Total (each bar: %1 points from its number)</source>
        <translation>Toplam (her çubuk: sayısından itibaren %1 puan)</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Oyunların payı (%)</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s %2 totals in steps of %3 points; most often %4 to %5.</source>
        <translation>%1 oyuncusunun %2 toplamlarının %3 puanlık adımlarla çubuk grafiği; en sık %4 ile %5 arası.</translation>
    </message>
    <message>
        <source>Beside each bar, the share of the optimal strategy&apos;s games (mean %1).</source>
        <translation>Her çubuğun yanında, en iyi stratejinin oyunlarındaki payı (ortalama %1).</translation>
    </message>
    <message>
        <source>How often each total came, beside how often the optimal strategy scores it.</source>
        <translation>Her toplamın ne sıklıkla geldiği, yanında en iyi stratejinin onu ne sıklıkla aldığı.</translation>
    </message>
    <message>
        <source>How often each total came. Working out the optimal strategy&apos;s totals...</source>
        <translation>Her toplamın ne sıklıkla geldiği. En iyi stratejinin toplamları hesaplanıyor...</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Pay (%)</translation>
    </message>
    <message>
        <source>Totals of %1 over time</source>
        <translation>Zaman içinde toplamlar: %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Average of the last %1 games</source>
        <translation>Son %1 oyunun ortalaması</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s totals game by game, oldest first, from %2 to %3, with the average of the last %4 games; the latest average is %5.</source>
        <translation>%1 oyuncusunun oyun oyun toplamlarının çizgi grafiği, eskiden yeniye, %2 ile %3 arası, son %4 oyunun ortalamasıyla; son ortalama %5.</translation>
    </message>
    <message>
        <source>Each game&apos;s total, and the average of the last %1 games, which shows the trend.</source>
        <translation>Her oyunun toplamı ve eğilimi gösteren son %1 oyunun ortalaması.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Average of the last %1</source>
        <translation>Son %1 ortalaması</translation>
    </message>
    <message>
        <source>Average per category of %1</source>
        <translation>Kategori başına ortalama: %1</translation>
    </message>
    <message>
        <source>Optimal strategy</source>
        <translation>En iyi strateji</translation>
    </message>
    <message>
        <source>Average points</source>
        <translation>Ortalama puan</translation>
    </message>
    <message>
        <source>Bar chart of %1&apos;s average score in each of the 13 categories</source>
        <translation>%1 oyuncusunun 13 kategorinin her birindeki ortalama puanının çubuk grafiği</translation>
    </message>
    <message>
        <source>, beside the optimal strategy&apos;s; furthest below it: &quot;%1&quot; (%2 against %3).</source>
        <translation>, en iyi stratejininkiyle yan yana; en çok geride kalınan: &quot;%1&quot; (%2, karşısında %3).</translation>
    </message>
    <message>
        <source>The average score in each category, beside what the optimal strategy averages there.</source>
        <translation>Her kategorideki ortalama puan, yanında en iyi stratejinin orada ortalaması.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Zero (%)</source>
        <translation>Sıfır (%)</translation>
    </message>
    <message>
        <source>No games with recorded choices to show.</source>
        <translation>Gösterilecek, seçimleri kaydedilmiş oyun yok.</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Kaybedilen puan</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Şans</translation>
    </message>
    <message>
        <source>Points lost, average of the last %1 games</source>
        <translation>Kaybedilen puan, son %1 oyunun ortalaması</translation>
    </message>
    <message>
        <source>Luck, average of the last %1 games</source>
        <translation>Şans, son %1 oyunun ortalaması</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Line chart of %1&apos;s points lost to own choices and luck, game by game; on average %2 points lost and luck %3.</source>
        <translation>%1 oyuncusunun kendi seçimleriyle kaybettiği puanların ve şansın oyun oyun çizgi grafiği; ortalama %2 puan kaybedildi, şans %3.</translation>
    </message>
    <message>
        <source>Skill: the points your own choices gave away against the best play, added up over a game; lower is better.</source>
        <translation>Beceri: kendi seçimlerinizin en iyi oyuna göre kaybettirdiği puanlar, bir oyun boyunca toplanır; düşük olan iyidir.</translation>
    </message>
    <message>
        <source>Luck: what the dice gave beyond the best play&apos;s average of %1, once the points you gave away are counted (total - (%1 - points lost)); above zero, the dice were kind.</source>
        <translation>Şans: kaybettiğiniz puanlar hesaba katıldıktan sonra zarların en iyi oyunun %1 ortalamasının ötesinde verdiği (toplam - (%1 - kaybedilen puan)); sıfırın üstünde zarlar cömertti.</translation>
    </message>
    <message>
        <source>On average %1 lost %2 points a game to their choices, and the dice gave %3.</source>
        <translation>%1 ortalama olarak seçimleri yüzünden oyun başına %2 puan kaybetti, zarlar da %3 verdi.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>The games of %1 were written to %2.</source>
        <translation>%1 oyuncusunun oyunları %2 dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>İstatistikler %1 dosyasına yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>TurnPrompt</name>
    <message>
        <source>Game over</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>%1 is playing…</source>
        <translation>%1 oynuyor…</translation>
    </message>
    <message>
        <source>%1: enter your score again</source>
        <translation>%1: puanınızı yeniden yazın</translation>
    </message>
    <message>
        <source>%1: throw 1 of 3. Press Throw to throw the dice.</source>
        <translation>%1: atış 1/3. Zarları atmak için At düğmesine basın.</translation>
    </message>
    <message>
        <source>%1: throw %2 of 3. Click the dice to throw again, or a cell to score.</source>
        <translation>%1: atış %2/3. Yeniden atılacak zarlara ya da bir hücreye tıklayın.</translation>
    </message>
    <message>
        <source>%1: throw 3 of 3. Click a cell to score.</source>
        <translation>%1: atış 3/3. Puan yazmak için bir hücreye tıklayın.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine. Press Throw to throw your own.</source>
        <translation>%1: bu zarlar başka bir bilgisayardan geldi. Kendi zarlarınız için At&apos;a basın.</translation>
    </message>
    <message>
        <source>%1: these dice came from another machine; a cell scores them.</source>
        <translation>%1: bu zarlar başka bir bilgisayardan geldi; yazmak için bir hücreye tıklayın.</translation>
    </message>
</context>
<context>
    <name>UploadWindow</name>
    <message>
        <source> KB/s</source>
        <translation> KB/sn</translation>
    </message>
    <message>
        <source>Completed in: </source>
        <translation>Tamamlanma süresi: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Upload Results</source>
        <translation>Sonuçları yükle</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Results to upload</source>
        <translation>Yüklenecek sonuçlar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Picture for %1</source>
        <translation>%1 için resim</translation>
    </message>
    <message>
        <source>Upload %1</source>
        <translation>%1 yüklensin</translation>
    </message>
    <message>
        <source>Picture path for %1</source>
        <translation>%1 için resim yolu</translation>
    </message>
    <message>
        <source>The File is too big! Please choose another one.</source>
        <translation>Dosya çok büyük! Lütfen başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>it has the name of the score board&apos;s own file</source>
        <translation>skor tahtasının kendi dosyasıyla aynı adı taşıyor</translation>
    </message>
    <message>
        <source>only pictures ending in .jpg, .jpeg, .gif, .png or .bmp are sent</source>
        <translation>yalnızca .jpg, .jpeg, .gif, .png ya da .bmp ile biten resimler gönderilir</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>The settings file %1 holds the FTP password and can be read by other users. Make it private, for example with: chmod 600 %1</source>
        <translation>Ayar dosyası %1 FTP parolasını içeriyor ve diğer kullanıcılar tarafından okunabiliyor. Dosyayı gizli yapın, örneğin: chmod 600 %1</translation>
    </message>
    <message>
        <source>FtpTls in the settings file %1 must be off, try or require, not &quot;%2&quot;.</source>
        <translation>%1 ayar dosyasındaki FtpTls off, try ya da require olmalı, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>FtpMode in the settings file %1 must be passive or active, not &quot;%2&quot;.</source>
        <translation>%1 ayar dosyasındaki FtpMode passive ya da active olmalı, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>ScoreBoardPage in the settings file %1 must be a full http:// or https:// address, not &quot;%2&quot;.</source>
        <translation>%1 ayar dosyasındaki ScoreBoardPage tam bir http:// ya da https:// adresi olmalı, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Beklenmeyen hata</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 dakika</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 saniye</translation>
    </message>
    <message>
        <source>The upload took longer than %1 and was stopped. The score board keeps its earlier results unless everything had arrived; try again later.</source>
        <translation>Yükleme %1 süresinden uzun sürdü ve durduruldu. Her şey ulaşmadıysa skor tahtası önceki sonuçlarını korur; daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The score board&apos;s TLS certificate is not trusted, so nothing was sent. To trust it, set FtpCaFile to its certificate file in the settings file %2; FtpTls=off there sends without encryption.</source>
        <translation>Yükleme başarısız oldu. %1
Skor tahtasının TLS sertifikasına güvenilmiyor, bu yüzden hiçbir şey gönderilmedi. Güvenmek için %2 ayar dosyasında FtpCaFile değerini sertifika dosyasına ayarlayın; oradaki FtpTls=off şifrelemeden gönderir.</translation>
    </message>
    <message>
        <source>The upload failed. %1
The FTP server does not offer TLS, and FtpTls=require in the settings file %2 allows no upload without it.</source>
        <translation>Yükleme başarısız oldu. %1
FTP sunucusu TLS sunmuyor ve %2 ayar dosyasındaki FtpTls=require onsuz yüklemeye izin vermiyor.</translation>
    </message>
    <message>
        <source>The upload failed. %1</source>
        <translation>Yükleme başarısız oldu. %1</translation>
    </message>
    <message>
        <source>No picture file is given for %1. Choose a picture or untick its picture box. Nothing was sent.</source>
        <translation>%1 için resim dosyası verilmedi. Bir resim seçin ya da resim kutusunun işaretini kaldırın. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; for %2 cannot be sent: %3. Nothing was sent.</source>
        <translation>%2 için &quot;%1&quot; resmi gönderilemiyor: %3. Hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>its file name holds a control character</source>
        <translation>dosya adında bir denetim karakteri var</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>Download speed: </source>
        <translation>İndirme hızı: </translation>
    </message>
    <message>
        <source>Upload speed: </source>
        <translation>Yükleme hızı: </translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Comlpeted</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>The results were sent. No web browser could be started to show the score board; it is at %1</source>
        <translation>Sonuçlar gönderildi. Skor tahtasını göstermek için bir web tarayıcısı başlatılamadı; adresi: %1</translation>
    </message>
    <message>
        <source>The score board is not configured. Set its host, user and password in Settings (Ctrl+, in the game), or ScoreBoardHost, FtpUserName and FtpPassword in the settings file %1.</source>
        <translation>Skor tahtası yapılandırılmamış. Sunucusunu, kullanıcısını ve parolasını Ayarlar&apos;da (oyunda Ctrl+,) ya da %1 ayarlar dosyasında ScoreBoardHost, FtpUserName ve FtpPassword olarak belirleyin.</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>unknown database error</source>
        <translation>bilinmeyen veritabanı hatası</translation>
    </message>
</context>
<context>
    <name>history::Database</name>
    <message>
        <source>the SQLite driver of Qt is not installed (Debian package libqt6sql6-sqlite)</source>
        <translation>Qt&apos;nin SQLite sürücüsü kurulu değil (Debian paketi libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the history was written by a newer Dobrant</source>
        <translation>geçmiş daha yeni bir Dobrant tarafından yazılmış</translation>
    </message>
    <message>
        <source>the file holds something other than a Dobrant history</source>
        <translation>dosya Dobrant geçmişinden başka bir şey içeriyor</translation>
    </message>
    <message>
        <source>the damaged history %1 could not be set aside</source>
        <translation>hasarlı geçmiş %1 kenara alınamadı</translation>
    </message>
    <message>
        <source>The game history in %1 was damaged. It was kept as %2 and a new history was started.</source>
        <translation>%1 içindeki oyun geçmişi hasarlıydı. %2 olarak saklandı ve yeni bir geçmiş başlatıldı.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 bir dosya değil</translation>
    </message>
    <message>
        <source>the file is not a Dobrant history</source>
        <translation>dosya bir Dobrant geçmişi değil</translation>
    </message>
    <message>
        <source>the history is not open</source>
        <translation>geçmiş açık değil</translation>
    </message>
</context>
</TS>
