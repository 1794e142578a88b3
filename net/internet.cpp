/*
 * Builds the panel's edit fields and server button with their starting texts; Qt deletes them
 * together with the panel, their parent.
 */
#include "net/internet.h"

#include <QLineEdit>
#include <QPushButton>

TFrame5::TFrame5(QWidget *parent)
    : QFrame(parent)
{
    EditNickname = new QLineEdit(QStringLiteral("Nickname"), this);
    EditIP = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    EditPORT = new QLineEdit(QStringLiteral("1024"), this);
    ServerStart = new QPushButton(QStringLiteral("Create Server"), this);
}

void TFrame5::BroadcastDice() {}
void TFrame5::SendAskToAll() {}
