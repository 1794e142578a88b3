/*
 * Shows messages and questions, either in a modal box or through a replaceable handler.
 * ShowMessage and AskYesNo report to the one DialogWatcher when they begin and end, whichever way
 * the text goes, so others can wait for AllClosed. RunGuarded feeds exceptions from event handlers
 * into ShowMessage.
 */
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <exception>

namespace {
MessageHandler &handlerSlot()
{
    static MessageHandler handler;
    return handler;
}
QuestionHandler &questionSlot()
{
    static QuestionHandler handler;
    return handler;
}
} // namespace

DialogWatcher &DialogWatch()
{
    static DialogWatcher *watcher = new DialogWatcher; // for the life of the process
    return *watcher;
}

void DialogWatcher::Leave()
{
    // Nested boxes count 1, 2, 1, 0, and only the step to 0 emits. A Leave without an Enter is
    // ignored.
    if (m_depth > 0 && --m_depth == 0)
        emit AllClosed();
}

void ShowMessage(const QString &text, QWidget *parent)
{
    DialogWatch().Enter();
    // Leaves on a return or an exception alike. Being declared before the box, it runs after the
    // box is destroyed.
    const auto closed = qScopeGuard([] { DialogWatch().Leave(); });
    if (handlerSlot()) {
        handlerSlot()(text);
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    MessageHandler old = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return old;
}

bool AskYesNo(const QString &text, QWidget *parent)
{
    DialogWatch().Enter();
    const auto closed = qScopeGuard([] { DialogWatch().Leave(); });
    if (questionSlot())
        return questionSlot()(text);
    if (handlerSlot()) {
        handlerSlot()(text);
        return true;
    }
    QMessageBox box(parent);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Pressing Enter at once therefore does not agree to anything.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QuestionHandler SetQuestionHandler(QuestionHandler handler)
{
    QuestionHandler old = std::move(questionSlot());
    questionSlot() = std::move(handler);
    return old;
}

void RunGuarded(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        ShowMessage(QString::fromLocal8Bit(e.what()), parent);
    } catch (...) {
        ShowMessage(QCoreApplication::translate("Messages", "Unexpected error"), parent);
    }
}
