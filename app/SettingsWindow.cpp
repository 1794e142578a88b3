/*
 * Builds the settings dialog and carries values between its widgets, the editor and the password
 * store. Each key has one widget in m_fields and one reason label in m_reasons, and a change runs
 * through fieldLeft, which updates the editor, shows or hides the reason and sets the OK button.
 * Passwords take a path of their own: they arrive later from Passwords, are checked like the rest,
 * but never enter the editor. OK checks every field again, saves the editor's changes, then stores
 * changed passwords. ShowSettings keeps at most one such window open.
 */
#include "app/SettingsWindow.h"

#include "platform/FileDialog.h"
#include "platform/Keyring.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/SocketBackend.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Gives the value in the form the files use. A combo box returns its item data and not the words
// on show: "Passive" on screen is passive here, whatever the language. A null or other kind of
// widget gives an empty string.
QString ValueOf(const QWidget *w)
{
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return line->text();
    if (auto *choice = qobject_cast<const QComboBox *>(w))
        return choice->currentData().toString();
    if (auto *box = qobject_cast<const QCheckBox *>(w))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto *spin = qobject_cast<const QSpinBox *>(w))
        return QString::number(spin->value());
    return QString();
}

bool IsPassword(const QString &key)
{
    return key == QLatin1String("RelayPassword") || key == QLatin1String("FtpPassword");
}

} // namespace

// The order matters: the editor is loaded before the builders read from it, and the fields and the
// OK button exist before the first check. The passwords are asked for last, as their answers write
// into the finished widgets.
SettingsWindow::SettingsWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(tr("Settings"));
    m_editor.Load();

    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->addWidget(buildInternetPlay());
    left->addWidget(buildScoreBoard());
    left->addStretch(1);
    right->addWidget(buildGame());
    right->addWidget(buildHiddenPicture());
    right->addStretch(1);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    layout->addLayout(columns);

    passwordPlace = new QLabel(this);
    passwordPlace->setObjectName(QStringLiteral("PasswordPlace"));
    passwordPlace->setWordWrap(true);
    layout->addWidget(passwordPlace);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);

    // A value from a hand-written file that is wrong shows its reason at once.
    for (const QString &key : SettingsEditor::Keys())
        if (!m_editor.Check(key).isEmpty())
            showCheck(key);
    updateOk();
    readPassword(QStringLiteral("RelayPassword"));
    readPassword(QStringLiteral("FtpPassword"));
    // Shown now, while the answers may still be awaited, and again as each password arrives.
    showPasswordPlace();
}

// Ends the tests while the members they use still exist.
SettingsWindow::~SettingsWindow()
{
    stopTests();
}

// The field goes into m_fields before addReason, which looks it up there. The returned line lets
// the caller add a placeholder.
QLineEdit *SettingsWindow::addLine(QFormLayout *form, const QString &key, const QString &label)
{
    auto *line = new QLineEdit(m_editor.Value(key), form->parentWidget());
    line->setObjectName(key);
    form->addRow(label, line);
    m_fields.insert(key, line);
    // Sent on Enter or when the focus leaves, so a half-typed address is not called wrong while
    // the player is still typing.
    connect(line, &QLineEdit::editingFinished, this, [this, key] { fieldLeft(key); });
    connect(line, &QLineEdit::textEdited, this, [this, key] {
        // A field being mended loses its complaint as soon as it is right.
        if (m_reasons[key]->isVisible() && SettingsEditor::Check(key, ValueOf(m_fields[key])).isEmpty())
            fieldLeft(key);
    });
    addReason(form, key);
    return line;
}

// Like addLine, but starts empty and disabled, and readPassword fills and enables it. The disabled
// state also tells accept that the stored password was never read, so that the empty line does not
// overwrite it.
QLineEdit *SettingsWindow::addPassword(QFormLayout *form, const QString &key, const QString &label)
{
    auto *line = new QLineEdit(form->parentWidget());
    line->setObjectName(key);
    line->setEchoMode(QLineEdit::Password);
    line->setEnabled(false); // until the keyring has answered
    line->setPlaceholderText(tr("reading\u2026"));
    form->addRow(label, line);
    m_fields.insert(key, line);
    connect(line, &QLineEdit::editingFinished, this, [this, key] { fieldLeft(key); });
    addReason(form, key);
    return line;
}

// names are shown and values are stored. They pair up by position, so values needs at least as
// many entries as names.
void SettingsWindow::addChoice(QFormLayout *form, const QString &key, const QString &label, const QStringList &names,
                               const QStringList &values)
{
    auto *choice = new QComboBox(form->parentWidget());
    choice->setObjectName(key);
    for (qsizetype i = 0; i < names.size(); ++i)
        choice->addItem(names[i], values[i]);
    // MatchFixedString ignores case, so casual in the file selects the item with the data Casual.
    int index = choice->findData(m_editor.Value(key), Qt::UserRole, Qt::MatchFixedString);
    if (index < 0) {
        // What the file says, even when the game cannot use it: the reason says why.
        choice->addItem(m_editor.Value(key), m_editor.Value(key));
        index = choice->count() - 1;
    }
    // Done before the connect below: a signal now would run fieldLeft, which needs the field and
    // its reason label, and neither is registered yet.
    choice->setCurrentIndex(index);
    form->addRow(label, choice);
    m_fields.insert(key, choice);
    connect(choice, &QComboBox::currentIndexChanged, this, [this, key] { fieldLeft(key); });
    addReason(form, key);
}

// Adds the red line under a field that says why its value is wrong. The field must already be in
// m_fields, as the last line here uses it.
void SettingsWindow::addReason(QFormLayout *form, const QString &key)
{
    auto *why = new QLabel(form->parentWidget());
    why->setObjectName(key + QStringLiteral("Reason"));
    why->setWordWrap(true);
    QPalette pal = why->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    why->setPalette(pal);
    // Hidden stands for "no complaint": updateOk and the tests read this state and keep no
    // separate flag.
    why->hide();
    form->addRow(QString(), why);
    m_reasons.insert(key, why);
    m_fields[key]->setAccessibleDescription(QString());
}

QWidget *SettingsWindow::buildInternetPlay()
{
    auto *group = new QGroupBox(tr("Internet Play"), this);
    auto *form = new QFormLayout(group);
    QLineEdit *broker = addLine(form, QStringLiteral("RelayBroker"), tr("Relay broker:"));
    broker->setAccessibleName(QStringLiteral("Relay broker"));
    broker->setPlaceholderText(QStringLiteral("mqtts://relay.example.org:8883"));
    // A placeholder shows only while the field is empty and is not part of its text, so it is
    // never saved. It says what an empty field means.
    addLine(form, QStringLiteral("RelayCaFile"), tr("CA file:"))->setPlaceholderText(tr("the system's certificates"));
    addLine(form, QStringLiteral("RelayUser"), tr("User:"));
    addPassword(form, QStringLiteral("RelayPassword"), tr("Password:"));
    testRelayButton = new QPushButton(tr("Test relay"), group);
    testRelayButton->setObjectName(QStringLiteral("TestRelay"));
    relayResult = new QLabel(group);
    relayResult->setObjectName(QStringLiteral("RelayResult"));
    relayResult->setWordWrap(true);
    form->addRow(testRelayButton, relayResult);
    connect(testRelayButton, &QPushButton::clicked, this, &SettingsWindow::testRelay);
    return group;
}

QWidget *SettingsWindow::buildScoreBoard()
{
    auto *group = new QGroupBox(tr("Score board"), this);
    auto *form = new QFormLayout(group);
    addLine(form, QStringLiteral("ScoreBoardHost"), tr("Host:"))->setPlaceholderText(tr("none: no upload"));
    addLine(form, QStringLiteral("ScoreBoardFtpPort"), tr("FTP port:"));
    addLine(form, QStringLiteral("FtpUserName"), tr("User:"));
    addPassword(form, QStringLiteral("FtpPassword"), tr("Password:"));
    addChoice(form, QStringLiteral("FtpMode"), tr("FTP mode:"), {tr("Passive"), tr("Active")},
              {QStringLiteral("passive"), QStringLiteral("active")});
    // The words and the values must keep the same order: "When the server offers it" is try,
    // "Required" is require and "Off" is off.
    addChoice(form, QStringLiteral("FtpTls"), tr("TLS:"),
              {tr("When the server offers it"), tr("Required"), tr("Off")},
              {QStringLiteral("try"), QStringLiteral("require"), QStringLiteral("off")});
    addLine(form, QStringLiteral("FtpCaFile"), tr("CA file:"))->setPlaceholderText(tr("the system's certificates"));
    addLine(form, QStringLiteral("ScoreBoardPage"), tr("Page address:"))
        ->setPlaceholderText(QStringLiteral("http://host/dobran/dobran_data.php"));
    addLine(form, QStringLiteral("PingHost"), tr("Ping host:"));
    testScoreBoardButton = new QPushButton(tr("Test score board"), group);
    testScoreBoardButton->setObjectName(QStringLiteral("TestScoreBoard"));
    scoreBoardResult = new QLabel(group);
    scoreBoardResult->setObjectName(QStringLiteral("ScoreBoardResult"));
    scoreBoardResult->setWordWrap(true);
    form->addRow(testScoreBoardButton, scoreBoardResult);
    connect(testScoreBoardButton, &QPushButton::clicked, this, &SettingsWindow::testScoreBoard);
    return group;
}

// The check box and the spin box are set up by hand, as addLine and addChoice do not fit them.
// They follow the same order: set the value, register the field, connect, then add the reason, so
// no signal comes while the group is half built.
QWidget *SettingsWindow::buildGame()
{
    auto *group = new QGroupBox(tr("Game"), this);
    auto *form = new QFormLayout(group);
    auto *sound = new QCheckBox(tr("Sound"), group);
    sound->setObjectName(QStringLiteral("Sound"));
    // Only off clears the box; the editor has already made the value lower case.
    sound->setChecked(m_editor.Value(QStringLiteral("Sound")) != QLatin1String("off"));
    form->addRow(QString(), sound);
    m_fields.insert(QStringLiteral("Sound"), sound);
    connect(sound, &QCheckBox::toggled, this, [this] { fieldLeft(QStringLiteral("Sound")); });
    addReason(form, QStringLiteral("Sound"));

    auto *volume = new QSpinBox(group);
    volume->setObjectName(QStringLiteral("SoundVolume"));
    volume->setRange(0, 100);
    volume->setSuffix(QStringLiteral(" %"));
    // Text that is no number counts as 0, and 250 becomes 100.
    volume->setValue(qBound(0, m_editor.Value(QStringLiteral("SoundVolume")).toInt(), 100));
    form->addRow(tr("Volume:"), volume);
    m_fields.insert(QStringLiteral("SoundVolume"), volume);
    connect(volume, &QSpinBox::valueChanged, this, [this] { fieldLeft(QStringLiteral("SoundVolume")); });
    addReason(form, QStringLiteral("SoundVolume"));

    addChoice(form, QStringLiteral("Strength"), tr("Computer strength:"), {tr("Optimal"), tr("Casual")},
              {QStringLiteral("Optimal"), QStringLiteral("Casual")});
    addChoice(form, QStringLiteral("Pace"), tr("Computer pace:"), {tr("Slow"), tr("Normal"), tr("Fast"), tr("Instant")},
              {QStringLiteral("Slow"), QStringLiteral("Normal"), QStringLiteral("Fast"), QStringLiteral("Instant")});
    addChoice(form, QStringLiteral("Language"), tr("Language:"), SettingsEditor::LanguageNames(),
              SettingsEditor::LanguageCodes());
    auto *note = new QLabel(tr("A new language applies at the next start."), group);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    form->addRow(QString(), note);
    return group;
}

QWidget *SettingsWindow::buildHiddenPicture()
{
    auto *group = new QGroupBox(tr("Hidden picture"), this);
    auto *form = new QFormLayout(group);
    QLineEdit *path = addLine(form, QStringLiteral("HiddenPicturePath"), tr("Picture:"));
    path->setPlaceholderText(tr("the game's own"));
    auto *browse = new QPushButton(tr("Browse\u2026"), group);
    browse->setObjectName(QStringLiteral("BrowsePicture"));
    form->addRow(QString(), browse);
    connect(browse, &QPushButton::clicked, this, [this, path] {
        // An empty answer leaves the path as it was.
        const QString chosen = ChooseOpenFile(this, tr("Pictures (*.gif *.png *.jpg *.jpeg *.bmp);;All files (*)"));
        if (chosen.isEmpty())
            return;
        // setText sends neither textEdited nor editingFinished, so fieldLeft has to be called by
        // hand, or the editor would keep the old path.
        path->setText(chosen);
        fieldLeft(QStringLiteral("HiddenPicturePath"));
    });
    return group;
}

// The one way from a widget to the editor, used by the signals, the tests and accept. A wrong
// value is stored as well: the hidden or visible reason, not the editor, keeps OK from being
// pressed.
void SettingsWindow::fieldLeft(const QString &key)
{
    if (!IsPassword(key))
        m_editor.SetValue(key, ValueOf(m_fields.value(key)));
    showCheck(key);
    updateOk();
}

// Checks what the widget holds rather than the editor's value, so that it works for passwords too.
// True when the value can be used.
bool SettingsWindow::showCheck(const QString &key)
{
    QWidget *w = m_fields.value(key);
    const QString why = SettingsEditor::Check(key, ValueOf(w));
    QLabel *label = m_reasons.value(key);
    label->setText(why);
    label->setVisible(!why.isEmpty());
    w->setAccessibleDescription(why); // a screen reader hears the reason with the field
    return why.isEmpty();
}

// OK works only while no reason is shown. isHidden is used because isVisible is false for every
// label until the window itself is on screen, as during the constructor.
void SettingsWindow::updateOk()
{
    bool fine = true;
    for (auto it = m_reasons.cbegin(); it != m_reasons.cend(); ++it)
        fine = fine && it.value()->isHidden();
    okButton->setEnabled(fine);
}

// Goes through check, save, passwords and close in that order, and returns with the window still
// open when a value is wrong or the file cannot be written.
void SettingsWindow::accept()
{
    // Every field again, also those never visited: the file may be wrong.
    QWidget *firstWrong = nullptr;
    const QStringList keys = SettingsEditor::Keys() + QStringList{QStringLiteral("RelayPassword"), QStringLiteral("FtpPassword")};
    for (const QString &key : keys) {
        fieldLeft(key);
        // The walk goes on after the first wrong field, so that every reason is shown; only the
        // first gets the focus.
        if (!m_reasons[key]->isHidden() && !firstWrong)
            firstWrong = m_fields[key];
    }
    if (firstWrong) {
        firstWrong->setFocus();
        return;
    }
    QString error;
    // Saved before the passwords, so that a failure here leaves them untouched and the player can
    // try again.
    if (!m_editor.Save(&error)) {
        ShowMessage(error, this);
        return;
    }
    for (const QString key : {QStringLiteral("RelayPassword"), QStringLiteral("FtpPassword")}) {
        auto *line = static_cast<QLineEdit *>(m_fields[key]);
        // A password the player has emptied differs from the one loaded and is stored as empty.
        if (!line->isEnabled() || line->text() == m_passwordsLoaded.value(key))
            continue; // unread or unchanged: the stored one stays
        m_passwordsLoaded.insert(key, line->text());
        // Finishes after the window has gone; only a failure is reported.
        Passwords::Store(key, line->text(), qApp, [](Passwords::Place, const QString &failure) {
            if (!failure.isEmpty())
                ShowMessage(failure);
        });
    }
    // After Save, so that anything reading the settings file now finds the new values. The
    // passwords may still be on their way to the store.
    ApplySoundSettings();
    emit saved();
    QDialog::accept();
}

// The answer may come after the window is on screen. The loaded text is remembered, so that accept
// can tell an edited password from an untouched one.
void SettingsWindow::readPassword(const QString &key)
{
    Passwords::Read(key, this, [this, key](const QString &password) {
        auto *line = static_cast<QLineEdit *>(m_fields[key]);
        m_passwordsLoaded.insert(key, password);
        // Set from code, so no fieldLeft runs: a stored password is first checked when the field
        // is left or OK is pressed.
        line->setText(password);
        line->setPlaceholderText(QString());
        line->setEnabled(true);
        showPasswordPlace();
    });
}

// Describes where the last password went or came from. Unknown stands until the store has given
// its first answer.
void SettingsWindow::showPasswordPlace()
{
    switch (Passwords::LastPlace()) {
    case Passwords::Place::Keyring:
        passwordPlace->setText(tr("Passwords are kept in the desktop's keyring."));
        break;
    case Passwords::Place::File:
        passwordPlace->setText(tr("No keyring answers, so passwords are kept in the settings file %1, "
                                  "made readable by you only.")
                                   .arg(QDir::toNativeSeparators(Settings::filePath())));
        break;
    case Passwords::Place::Unknown:
        passwordPlace->setText(tr("Asking the desktop's keyring for the passwords\u2026"));
        break;
    }
}

namespace {
// The QPointer turns null by itself when the window is deleted, so ShowSettings never sees a
// dangling one.
QPointer<SettingsWindow> &settingsWindow()
{
    static QPointer<SettingsWindow> window;
    return window;
}
} // namespace

// Opens the window, or brings the open one to the front with its unsaved edits kept. onSaved may
// be empty; it is connected only when the window is made, so repeated calls do not make it run
// twice for one save.
SettingsWindow *ShowSettings(QWidget *parent, const std::function<void()> &onSaved)
{
    QPointer<SettingsWindow> &window = settingsWindow();
    if (!window) {
        window = new SettingsWindow(parent ? parent->window() : nullptr);
        // Closing deletes the window, so the next call makes a new one that reads the files
        // afresh.
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (onSaved)
            QObject::connect(window, &SettingsWindow::saved, window, onSaved);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
