/*
 * Builds the widgets of the player set-up and defines the two values it shares with other code,
 * ClientMode and DefaultNames. The constructor makes the whole tree below the frame, so Qt's
 * parent ownership deletes it together with the frame. The start screen is embedded as a child and
 * made last, which stacks it above its siblings.
 */
#include "players/players2.h"

#include "net/internet.h"
#include "platform/RadioGroup.h"
#include "players/changeName.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

int ClientMode = 0;

const QStringList DefaultNames = {
    QStringLiteral("Anna"), QStringLiteral("Boris"), QStringLiteral("Clara"), QStringLiteral("David"),
    QStringLiteral("Elena"), QStringLiteral("Felix"), QStringLiteral("Greta"), QStringLiteral("Hugo"),
    QStringLiteral("Ida"), QStringLiteral("Jonas"), QStringLiteral("Karla"), QStringLiteral("Lukas"),
    QStringLiteral("Mira"), QStringLiteral("Nils"), QStringLiteral("Olga"),
};

TFrame2::TFrame2(QWidget *parent)
    : QFrame(parent)
{
    GroupBox3 = new QGroupBox(QStringLiteral("Play Options"), this);
    PlayMode = new RadioGroup(QStringLiteral("playMode"),
                              {QStringLiteral("Local Play"), QStringLiteral("LAN Play"), QStringLiteral("Internet Play")},
                              1, GroupBox3);
    GroupBox1 = new QGroupBox(QStringLiteral("Players"), this);
    // Only the captions are children of the box. The edits and tables below belong to the frame,
    // so hiding or moving a group box does not take them along.
    Label3 = new QLabel(QStringLiteral("Humans"), GroupBox1);
    Label4 = new QLabel(QStringLiteral("Computers"), GroupBox1);
    GroupBox2 = new QGroupBox(QStringLiteral("Names"), this);
    Humans = new QLineEdit(QStringLiteral("0"), this);
    Computers = new QLineEdit(QStringLiteral("0"), this);
    NamesTable1 = new QTableWidget(2, 1, this);
    NamesTable2 = new QTableWidget(2, 1, this);
    CreateGame = new QPushButton(QStringLiteral("Create"), this);
    Modus = new RadioGroup(QStringLiteral("Modus"),
                           {QStringLiteral("Server"), QStringLiteral("Client"), QStringLiteral("Watch")}, 2, this);
    // Without an explicit hide() a child appears as soon as its parent is shown.
    Modus->hide();
    Frame51 = new TFrame5(this);
    Frame51->hide();
    Frame41 = new TFrame4(this);
}

void TFrame2::HumansChange() {}
void TFrame2::ComputersChange() {}
void TFrame2::NamesTable1onMouseDown(const QPoint &) {}
void TFrame2::NamesTable2onMouseDown(const QPoint &) {}
void TFrame2::Frame41ChangeNameOKButtonClick() {}
void TFrame2::PlayModeClick() {}
void TFrame2::ModusClick() {}
