#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the program hands the statistics window module: where the history is,
// and its seams for messages and the save dialog (the module has no copy of
// the program's own, so that tests reach the window through them).
struct StatisticsHooks {
    QString historyPath;
    std::function<void(const QString &text, QWidget *parent)> showMessage;
    std::function<QString(QWidget *parent, const QString &filter, const QString &suggestedName)> chooseSaveFile;
};

// The module's one entry: makes the window (not shown). The hooks are copied.
using StatisticsWindowFactory = QWidget *(*)(const StatisticsHooks *hooks, QWidget *parent);
inline constexpr const char *StatisticsWindowFactoryName = "dobrant_create_statistics_window";
