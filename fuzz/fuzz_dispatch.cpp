// Feeds arbitrary byte streams to the network session's receive dispatch, in
// arbitrary pieces, with more bytes arriving while a record's message box is
// open. Checks that every whole record is taken, that only whole records go
// out, that the dice stay faces, that a server keeps its identifier and that
// the memo stays bounded.
//
// Input: byte 0 sets the machine's state, byte 1 the piece sizes and the seat
// counts the host reports, the rest is the stream.

#include "net/PlayHost.h"
#include "net/PlayInfo.h"
#include "net/NetworkPanel.h"
#include "platform/Messages.h"
#include "platform/SocketsMemory.h"
#include "rules/Game.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <cstdint>
#include <cstdlib>

namespace {

struct FuzzHost : PlayHost {
    QString humans = QStringLiteral("2");
    QString computers = QStringLiteral("3");
    int games = 0;
    QString HumansText() const override { return humans; }
    QString ComputersText() const override { return computers; }
    void CreateNetworkGame(int, int) override { ++games; }
};

const char *const CountTexts[8] = {"0", "3", "9", "10", "15", "16", "abc", ""};

QApplication *app;
NetworkPanel *frame;
FuzzHost *host;
TMemoryConnection *connection;
const uint8_t *rest;
size_t restSize;
size_t piece;

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Delivers the next piece of the stream; false when none is left.
bool DeliverPiece()
{
    if (restSize == 0)
        return false;
    const size_t n = restSize < piece ? restSize : piece;
    connection->Deliver(reinterpret_cast<const char *>(rest), qsizetype(n));
    rest += n;
    restSize -= n;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_dispatch";
    static char *argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    host = new FuzzHost;
    frame = new NetworkPanel;
    frame->session()->setHost(host);
    // A message box stands for a nested event loop: more bytes come in and
    // raise a read while the box is open.
    SetMessageHandler([](const QString &) {
        if (DeliverPiece())
            frame->session()->socketRead(connection);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t state = data[0];
    const uint8_t shape = data[1];

    theGame().clear();
    frame->session()->setNetworkGame((state >> 1) & 1);
    frame->session()->assumeIdentity(state & 1, (state >> 3) & 3);
    const int myIdBefore = frame->session()->myId();
    frame->enableChatCheck->setChecked(state & 4);
    frame->chatMemo->clear();
    host->humans = QString::fromLatin1(CountTexts[shape & 7]);
    host->computers = QString::fromLatin1(CountTexts[(shape >> 3) & 7]);

    static const size_t Pieces[4] = {1, 100, 368, 1000};
    piece = Pieces[shape >> 6];
    rest = data + 2;
    restSize = size - 2;

    connection = new TMemoryConnection;
    while (DeliverPiece())
        frame->session()->socketRead(connection);
    frame->session()->socketRead(connection);

    // Every whole record was taken; only a partial one may wait.
    Check(connection->ReceiveLength() < TPlayInfo::Size);
    // Answers go out as whole records, their sender slot cleared.
    Check(connection->Outgoing.size() % TPlayInfo::Size == 0);
    for (qsizetype at = 0; at < connection->Outgoing.size(); at += TPlayInfo::Size)
        for (int i = 0; i < 4; ++i)
            Check(connection->Outgoing[at + i] == 0);
    const GameState &gs = theGame().state();
    for (int die : gs.Dice)
        Check(die >= 0 && die <= 6);
    int faces = 0;
    for (int count : gs.FaceCounts)
        faces += count;
    Check(faces == 0 || faces == 5);
    // A server takes no identifier from its clients, and the memo is bounded.
    Check(!frame->session()->isServer() || frame->session()->myId() == myIdBefore);
    Check(frame->chatMemo->blockCount() <= NetworkPanel::MaxMemoLines);

    delete connection;
    connection = nullptr;
    // The program runs an event loop between reads; without one, the events
    // the widgets post would pile up here from input to input.
    QCoreApplication::sendPostedEvents();
    return 0;
}
