// The chat of a network session: lines typed here and relayed, the answer
// that chat is off, and the lines that tell of a peer leaving a running game
// and coming back.
#include "net/NetworkSession.h"

#include "net/NetworkRecords.h"
#include "net/PlayHost.h"

#include <QCoreApplication>


const QString NetworkSession::LeftTheGame = QStringLiteral(" left the game");
const QString NetworkSession::IsBack = QStringLiteral(" is back");

QString NetworkSession::LeftTheGameShown(const QString &line)
{
    if (!line.endsWith(LeftTheGame))
        return line;
    QString who = line.chopped(LeftTheGame.size());
    if (who == QLatin1String("The server")) {
        who = QCoreApplication::translate("NetworkPanel", "The server");
    } else if (who.startsWith(QLatin1String("Player "))) {
        bool ok = false;
        const int id = who.mid(7).toInt(&ok);
        if (ok)
            who = QCoreApplication::translate("NetworkPanel", "Player %1").arg(id);
    }
    return QCoreApplication::translate("NetworkPanel", "%1 left the game").arg(who);
}

QString NetworkSession::IsBackShown(const QString &line)
{
    if (!line.endsWith(IsBack))
        return line;
    QString who = line.chopped(IsBack.size());
    if (who == QLatin1String("The server"))
        who = QCoreApplication::translate("NetworkPanel", "The server");
    return QCoreApplication::translate("NetworkPanel", "%1 is back").arg(who);
}

bool NetworkSession::sendChatLine(const QString &text)
{
    const TPlayInfo record = m_isServer ? ServerChatRecord(text, m_nickname) : ClientChatRecord(text, m_nickname, m_myId);
    // Receivers read these words as set-up, not chat: refuse rather than
    // make every client start a game or wipe its sheet.
    if (IsSetupWord(record.TextBytes())) {
        emit errorToShow(ChatWordRefusedText());
        return false;
    }
    if (m_isServer)
        sendToEveryConnection(record);
    else
        sendToServer(record);
    addChatLine(m_nickname + QLatin1Char('-') + QString::number(m_myId) + QStringLiteral(": ") + record.Text());
    return true;
}

void NetworkSession::handleChat(TSocketConnection *, const TPlayInfo &record, bool)
{
    // A throw's record is no chat line, though a server still passes it
    // on: that is how a client's dice reach the other clients.
    const bool chatLine = !(record.HasDice() && record.TextBytes().isEmpty());
    const QString line = record.Nickname() + QStringLiteral(": ") + record.Text();
    if (m_isServer) {
        sendToEveryConnection(record);
        if (chatLine)
            addChatLine(line);
    } else if (record.SenderId() != m_myId && chatLine) {
        addChatLine(line);
    }
}

bool NetworkSession::isPresenceLine(const TPlayInfo &record)
{
    const QString text = record.Text();
    return record.SenderId() == 0 && record.CommandBytes().isEmpty() && !record.HasDice()
        && (text.endsWith(LeftTheGame) || text.endsWith(IsBack));
}

void NetworkSession::presenceLineArrived(const TPlayInfo &record)
{
    const QString text = record.Text();
    const bool left = text.endsWith(LeftTheGame);
    if (left)
        m_host->PeerLeft(LeftTheGameShown(text));
    else
        m_host->PeerBack(LeftTheGameShown(text.chopped(IsBack.size()) + LeftTheGame));
    // With chat on, the line shows as the server's chat line anyway.
    if (!m_chatEnabled)
        addChatLine(left ? LeftTheGameShown(text) : IsBackShown(text));
}

void NetworkSession::peerGone(TSocketConnection *connection, bool server)
{
    // What it sent before it left is still handled, in order, and before the line.
    if (mustWait() || m_dispatching)
        takeWholeRecords(connection);
    else
        socketRead(connection);
    const int id = m_clientIds.take(connection);
    const QString nickname = m_peerNicknames.take(connection);
    // This machine's own leaving is no news to it.
    if (!m_host || !m_host->GameRunning() || m_leavingOurselves)
        return;
    QString who = nickname;
    if (who.isEmpty())
        who = server ? QStringLiteral("The server") : QStringLiteral("Player %1").arg(id);
    const QString line = who + LeftTheGame;
    // Known by name: its coming back can be told.
    if (server)
        m_serverLeftAs = who;
    else if (!nickname.isEmpty() && !m_leftNicknames.contains(nickname))
        m_leftNicknames.append(nickname);
    addChatLine(LeftTheGameShown(line));
    m_host->PeerLeft(LeftTheGameShown(line));
    // The other clients hear it from the server, as a chat line of its own.
    if (!server && m_isServer)
        sendToOthers(connection, ServerChatRecord(line, m_nickname));
}

void NetworkSession::peerKnown(TSocketConnection *connection, const QString &nickname)
{
    m_peerNicknames.insert(connection, nickname);
    if (!m_leftNicknames.removeOne(nickname))
        return;
    const QString line = nickname + IsBack; // in English on the wire
    addChatLine(IsBackShown(line));
    if (m_host)
        m_host->PeerBack(LeftTheGameShown(nickname + LeftTheGame));
    // The other clients heard of its leaving from us; they hear of its return too.
    if (m_isServer)
        sendToOthers(connection, ServerChatRecord(line, m_nickname));
}

void NetworkSession::serverBack()
{
    // Joined again the server that left.
    if (m_serverLeftAs.isEmpty())
        return;
    const QString who = std::exchange(m_serverLeftAs, QString());
    addChatLine(IsBackShown(who + IsBack));
    if (m_host)
        m_host->PeerBack(LeftTheGameShown(who + LeftTheGame));
}

void NetworkSession::tellChatIsOff(TSocketConnection *from, const TPlayInfo &record, bool fromClient)
{
    // Only a line someone typed: throws, our own lines coming back and the
    // server's word on who left are no lines to answer.
    if (!from || record.TextBytes().isEmpty() || record.HasDice() || isPresenceLine(record))
        return;
    if (fromClient && m_isServer)
        send(from, ChatIsOffRecord(m_nickname, m_myId, record.SenderId()));
    else if (!fromClient && record.SenderId() != m_myId)
        sendToServer(ChatIsOffRecord(m_nickname, m_myId, record.SenderId()));
}

void NetworkSession::chatIsOffArrived(const TPlayInfo &record, bool fromClient)
{
    // A client's word about the line of another client goes on to that client only.
    if (fromClient && m_isServer && record.Id() != m_myId) {
        for (auto it = m_clientIds.cbegin(); it != m_clientIds.cend(); ++it)
            if (it.value() == record.Id()) {
                send(it.key(), record);
                break;
            }
        return;
    }
    if (!fromClient && record.Id() != m_myId)
        return;
    const QString who = record.Nickname().isEmpty() ? QCoreApplication::translate("NetworkPanel", "The other side") : record.Nickname();
    addChatLine(QCoreApplication::translate("NetworkPanel", "%1 has chat switched off and did not see your line.").arg(who));
}
