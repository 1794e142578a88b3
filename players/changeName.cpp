/*
 * Builds the start frame's widgets and wires its two buttons, each of which sets Started to 1 and
 * hides the frame; ShowRenameView() brings the same frame back.
 */
#include "players/changeName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFrame4::TFrame4(QWidget *parent)
    : QFrame(parent)
{
    Label1 = new QLabel(QStringLiteral("Enter New Name"), this);
    NewName = new QLineEdit(QStringLiteral("New Name"), this);
    ChangeNameOKButton = new QPushButton(QStringLiteral("OK"), this);
    Button1 = new QPushButton(QStringLiteral("Start"), this);
    Label2 = new QLabel(QStringLiteral("DOBRAN"), this);
    Label3 = new QLabel(this);
    connect(Button1, &QPushButton::clicked, this, &TFrame4::Button1Click);
    connect(ChangeNameOKButton, &QPushButton::clicked, this, &TFrame4::ChangeNameOKButtonClick);
}

void TFrame4::ShowRenameView()
{
    show();
}

void TFrame4::Button1Click()
{
    // Stays 1 from here on: nothing in this class sets it back to 0.
    Started = 1;
    hide();
}

void TFrame4::ChangeNameOKButtonClick()
{
    Started = 1;
    hide();
}
