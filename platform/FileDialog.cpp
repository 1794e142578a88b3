/*
 * Asks for a file to open or save, through a replaceable handler or, when none is set, Qt's own
 * dialog. Each setter hands back the former handler, so a caller can put it back afterwards.
 * QtFileFilter stands apart and works on text alone.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {
// A static inside the function is built on first use, so the slot is ready however early it is
// called.
OpenFileHandler &handlerSlot()
{
    static OpenFileHandler handler;
    return handler;
}
SaveFileHandler &saveHandlerSlot()
{
    static SaveFileHandler handler;
    return handler;
}
} // namespace

QString ChooseOpenFile(QWidget *parent, const QString &filter)
{
    if (handlerSlot())
        return handlerSlot()(parent, filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

OpenFileHandler SetOpenFileHandler(OpenFileHandler handler)
{
    OpenFileHandler old = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return old;
}

QString ChooseSaveFile(QWidget *parent, const QString &filter, const QString &suggestedName)
{
    if (saveHandlerSlot())
        return saveHandlerSlot()(parent, filter, suggestedName);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

SaveFileHandler SetSaveFileHandler(SaveFileHandler handler)
{
    SaveFileHandler old = std::move(saveHandlerSlot());
    saveHandlerSlot() = std::move(handler);
    return old;
}

QString QtFileFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in twos; a last description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // "Pictures (*.bmp)|*.bmp;*.png" becomes "Pictures (*.bmp *.png)", and "Text|*.txt"
        // becomes "Text (*.txt)".
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            description.truncate(open);
        else
            description += QLatin1Char(' ');
        entries << description + QLatin1Char('(') + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}
