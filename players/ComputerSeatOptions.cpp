/*
 * Shows the computer-seat choices as a check box and two combo boxes, and keeps them in a small
 * text file. The widgets themselves hold the state: the getters read them, a change by the user
 * saves them and then emits changed(), and load() sets them from the file. Loading raises
 * m_loading so that its own changes are not saved.
 */
#include "players/ComputerSeatOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <iterator>

namespace {
QString NetworkReason()
{
    // A free function has no tr(), so the class's translation context is named here.
    return QCoreApplication::translate("ComputerSeatOptions",
        "In network games every machine keeps its own sheet, so computer seats are played by hand.");
}

// The choice file names the pace in English whatever the language shown.
const char *const PaceNames[] = {"Slow", "Normal", "Fast", "Instant"};
}

ComputerSeatOptions::ComputerSeatOptions(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ComputerSeatOptions"));
    ComputersPlay = new QCheckBox(tr("Computers play"), this);
    ComputersPlay->setGeometry(0, 0, 150, 20);
    Strength = new QComboBox(this);
    // The order matters: casual() and load() take index 1 as Casual.
    Strength->addItems({tr("Optimal"), tr("Casual")});
    Strength->setGeometry(18, 24, 100, 24);
    Strength->setAccessibleName(tr("Computer strength"));
    Strength->setEnabled(false);
    Pace = new QComboBox(this);
    // Item order must match PaceChoice and PaceNames, since one index serves all three.
    Pace->addItems({tr("Slow"), tr("Normal"), tr("Fast"), tr("Instant")});
    Pace->setCurrentIndex(Normal);
    Pace->setGeometry(124, 24, 80, 24);
    Pace->setAccessibleName(tr("Computer pace"));
    Pace->setToolTip(tr("How fast computer seats play"));
    Pace->setEnabled(false);
    resize(210, 50);

    // Runs before the signals are connected, so the first values are neither saved again nor
    // announced.
    load();
    connect(ComputersPlay, &QCheckBox::toggled, this, [this](bool on) {
        Strength->setEnabled(on && ComputersPlay->isEnabled());
        Pace->setEnabled(on && ComputersPlay->isEnabled());
        save();
        emit changed();
    });
    for (QComboBox *choice : {Strength, Pace}) {
        connect(choice, &QComboBox::currentIndexChanged, this, [this] {
            save();
            emit changed();
        });
    }
}

bool ComputerSeatOptions::computersPlay() const
{
    // In a network game the box is disabled but keeps its check mark, so both must be asked.
    return ComputersPlay->isEnabled() && ComputersPlay->isChecked();
}

bool ComputerSeatOptions::casual() const
{
    return Strength->currentIndex() == 1;
}

ComputerSeatOptions::PaceChoice ComputerSeatOptions::pace() const
{
    return PaceChoice(qBound(0, Pace->currentIndex(), int(Instant)));
}

void ComputerSeatOptions::setAvailable(bool available)
{
    // Enabling and disabling leaves the choices as they are and emits no changed(), so they return
    // when seats are available again.
    ComputersPlay->setEnabled(available);
    Strength->setEnabled(available && ComputersPlay->isChecked());
    Pace->setEnabled(available && ComputersPlay->isChecked());
    ComputersPlay->setToolTip(available ? QString() : NetworkReason());
    Strength->setToolTip(available ? QString() : NetworkReason());
    Pace->setToolTip(available ? tr("How fast computer seats play") : NetworkReason());
}

QString ComputerSeatOptions::choiceFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Dobrant/ComputerSeats.conf");
}

void ComputerSeatOptions::load()
{
    // "ComputersPlay=0|1", "Strength=Optimal|Casual" and "Pace=Slow|Normal|Fast|Instant",
    // a line each; anything else is ignored.
    QFile file(choiceFile());
    // With no readable file, or one above 4096 bytes, the widgets keep their present values.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > 4096)
        return;
    // On a later load the setters below fire the connected handlers; without this flag save()
    // would write half-loaded values. The handlers still emit changed(), so listeners can be
    // called in mid-load.
    m_loading = true;
    // What the file leaves out takes its usual value, also when read again.
    ComputersPlay->setChecked(false);
    Strength->setCurrentIndex(0);
    Pace->setCurrentIndex(Normal);
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "ComputersPlay=1")
            ComputersPlay->setChecked(true);
        else if (line == "Strength=Casual")
            Strength->setCurrentIndex(1);
        else if (line.startsWith("Pace=")) {
            // mid(5) drops "Pace=": "Pace=Fast" leaves "Fast", index 2. An unknown name leaves
            // Normal.
            for (int index = 0; index < int(std::size(PaceNames)); ++index)
                if (line.mid(5) == PaceNames[index])
                    Pace->setCurrentIndex(index);
        }
    }
    // Needed in the constructor's load, when no toggled handler is connected yet to do it.
    Strength->setEnabled(ComputersPlay->isChecked());
    Pace->setEnabled(ComputersPlay->isChecked());
    m_loading = false;
}

void ComputerSeatOptions::save() const
{
    if (m_loading)
        return;
    const QString path = choiceFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file, and the old choices stay in place until commit()
    // replaces them.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return; // the choice then lasts for this run only
    file.write(QByteArrayLiteral("ComputersPlay=") + (ComputersPlay->isChecked() ? "1" : "0") + '\n');
    file.write(QByteArrayLiteral("Strength=") + (casual() ? "Casual" : "Optimal") + '\n');
    // The range check keeps the array read in bounds; with nothing selected the index is -1 and
    // Normal is written.
    const int pace = Pace->currentIndex();
    file.write(QByteArrayLiteral("Pace=") + PaceNames[pace >= 0 && pace < int(std::size(PaceNames)) ? pace : int(Normal)] + '\n');
    file.commit();
}
