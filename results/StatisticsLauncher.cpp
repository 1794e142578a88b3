/*
 * Keeps at most one statistics window, whose code is loaded from a separate module on first use.
 * ShowStatistics creates it or has it reload, and the other functions look at the same guarded
 * pointer.
 */
#include "results/StatisticsLauncher.h"

#include "platform/FileDialog.h"
#include "platform/InstallPaths.h"
#include "platform/Messages.h"
#include "stats/History.h"
#include "stats/StatisticsApi.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QWidget>

namespace {

// The QPointer turns null by itself when the window is deleted on closing, which makes the next
// ShowStatistics create a new one.
QPointer<QWidget> &window()
{
    static QPointer<QWidget> w;
    return w;
}

} // namespace

void ShowStatistics(QWidget *parent)
{
    QPointer<QWidget> &w = window();
    if (!w) {
        // Loaded once and kept: the window's classes live in it.
        static QLibrary module(ModulePath(QStringLiteral("dobrant_statswindow")));
        auto create = reinterpret_cast<StatisticsWindowFactory>(module.resolve(StatisticsWindowFactoryName));
        if (!create) {
            ShowMessage(QCoreApplication::translate("Statistics", "The statistics part of Dobrant could not be loaded: %1")
                            .arg(module.errorString()),
                        parent);
            return;
        }
        // hooks is a local, so its address is good only during the create call.
        StatisticsHooks hooks;
        hooks.historyPath = history::DefaultPath();
        hooks.showMessage = [](const QString &text, QWidget *p) { ShowMessage(text, p); };
        hooks.chooseSaveFile = [](QWidget *p, const QString &filter, const QString &suggested) {
            return ChooseSaveFile(p, filter, suggested);
        };
        w = create(&hooks, nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The window has no parent, so this connection ends it together with the caller's
        // top-level window.
        if (parent)
            QObject::connect(parent->window(), &QObject::destroyed, w.data(), &QObject::deleteLater);
    } else {
        // Called by name because only QWidget is known here; reload must therefore be a slot or
        // invokable.
        QMetaObject::invokeMethod(w.data(), "reload");
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void RefreshStatisticsIfOpen()
{
    if (QWidget *w = window())
        QMetaObject::invokeMethod(w, "reload");
}

QWidget *StatisticsWindowIfOpen()
{
    return window();
}
