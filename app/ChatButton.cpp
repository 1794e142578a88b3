/*
 * Gives the chat of a network game a button on the game's page and a tool window that mirrors the
 * network panel's memo. Lines are sent through the panel, and its MemoLineAdded signal brings new
 * ones to the button, which appends them to an open window or counts them in its caption. The
 * window and the panel pointer are set only once the set-up is built; the button stays hidden
 * until then, so its click handler does not meet a null window.
 */
#include "app/ChatButton.h"

#include "net/NetworkPanel.h"
#include "players/SetupPanel.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ChatWindow::ChatWindow(NetworkPanel *panel, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_panel(panel)
{
    setWindowTitle(tr("Chat"));
    resize(280, 320);
    memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setMaximumBlockCount(NetworkPanel::MaxMemoLines);
    lineEdit = new QLineEdit(this);
    lineEdit->setMaxLength(255); // what a record carries
    sendButton = new QPushButton(tr("Send"), this);
    enableChatCheck = new QCheckBox(m_panel->enableChatCheck->text(), this);
    enableChatCheck->setChecked(m_panel->enableChatCheck->isChecked());
    enableChatCheck->setToolTip(tr("Unticked, the lines of the others are not shown, and they are told so"));
    auto *row = new QHBoxLayout;
    row->addWidget(lineEdit);
    row->addWidget(sendButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addLayout(row);
    layout->addWidget(enableChatCheck);

    // One state, two boxes: the panel's stays where the set-up has it.
    connect(enableChatCheck, &QCheckBox::toggled, m_panel->enableChatCheck, &QCheckBox::setChecked);
    // The two connections form a circle that ends by itself, as toggled is emitted only when the
    // state really changes.
    connect(m_panel->enableChatCheck, &QCheckBox::toggled, enableChatCheck, &QCheckBox::setChecked);

    connect(sendButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { sendClicked(); }); });
    connect(lineEdit, &QLineEdit::returnPressed, this, [this] { RunGuarded(this, [this] { sendClicked(); }); });
}

// Lines that came while the window was closed were only counted, not appended. Replacing the whole
// text brings them in without doubling older ones.
void ChatWindow::showEvent(QShowEvent *event)
{
    // The panel's memo holds the whole (bounded) history; start from it.
    memo->setPlainText(m_panel->chatMemo->toPlainText());
    memo->moveCursor(QTextCursor::End);
    lineEdit->setFocus();
    QWidget::showEvent(event);
}

// The typed text stays in the edit when the panel reports that the line was not sent, so it can be
// tried again.
void ChatWindow::sendClicked()
{
    // The panel adds the line to its memo, and so to this one.
    if (m_panel->SendChatLine(lineEdit->text()))
        lineEdit->clear();
}

ChatButton::ChatButton(QWidget *page, QWidget *form, SetupPanel *setupFrame)
    : QPushButton(tr("Chat"), page)
    , m_setupFrame(setupFrame)
{
    setObjectName(QStringLiteral("ChatButton"));
    setGeometry(289, 608, 75, 25);
    setToolTip(tr("Chat with the other machines of the game"));
    // An explicit hide keeps the button from appearing together with its page; UpdateShown decides
    // from then on.
    hide();

    // The network panel, and so the chat, come with the set-up.
    setupFrame->WhenBuilt(this, [this, form] {
        m_panel = m_setupFrame->networkPanel;
        m_window = new ChatWindow(m_panel, form);
        m_setupFrame->installEventFilter(this);
        connect(m_panel, &NetworkPanel::ConnectionsChanged, this, &ChatButton::UpdateShown);
        connect(m_panel, &NetworkPanel::MemoLineAdded, this, &ChatButton::LineAdded);
    });
    connect(this, &QPushButton::clicked, this, [this, form] {
        const QRect frame = form->frameGeometry();
        m_window->move(frame.right() + 8, frame.top());
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        // The count is cleared after show(), whose show event has already loaded the counted
        // lines.
        m_unread = 0;
        ShowUnread();
    });
}

bool ChatButton::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event is passed on, and the frame shows or hides as usual.
    if (watched == m_setupFrame && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        UpdateShown();
    return QPushButton::eventFilter(watched, event);
}

// isHidden() asks about the frame's own hiding, so a frame that is merely out of sight with its
// parent does not count as a running game.
void ChatButton::UpdateShown()
{
    // A game runs once the set-up frame has made way for the sheet.
    const bool shown = m_panel->HasConnection() && m_setupFrame->isHidden();
    setVisible(shown);
    if (!shown)
        m_window->hide();
}

void ChatButton::LineAdded(const QString &line)
{
    if (m_window->isVisible()) {
        m_window->memo->appendPlainText(line);
        return;
    }
    ++m_unread;
    ShowUnread();
}

// The caption stops at two digits while the counter goes on: 99 gives "Chat (99)", 100 gives "Chat
// (99+)".
void ChatButton::ShowUnread()
{
    if (m_unread == 0)
        setText(tr("Chat"));
    else
        setText(m_unread > 99 ? tr("Chat (99+)") : tr("Chat (%1)").arg(m_unread));
}
