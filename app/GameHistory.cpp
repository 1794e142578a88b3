/*
 * Wires a history recorder to the window: it pulls decisions and strength through callbacks and
 * reports back through signals.
 */
#include "app/GameHistory.h"

#include "app/ComputerSeat.h"
#include "app/DecisionRecorder.h"
#include "app/MainWindow.h"
#include "app/ReviewButton.h"
#include "platform/Messages.h"
#include "players/ComputerSeatOptions.h"
#include "results/StatisticsLauncher.h"
#include "stats/HistoryRecorder.h"

history::HistoryRecorder *FollowGameForHistory(MainWindow *form)
{
    auto *recorder = new history::HistoryRecorder(form);
    recorder->setObjectName(QStringLiteral("HistoryRecorder"));
    // The review button must already exist here, as the callback keeps this pointer.
    DecisionRecorder *decisions = form->reviewButton->recorder;
    recorder->setDecisionSource([decisions](int seat) { return decisions->decisionsOf(seat); });
    ComputerSeat *computers = form->computerSeat;
    // Strength is looked up at each call, so a choice changed after wiring still counts.
    recorder->setStrengthSource([computers] {
        return computers->Options->casual() ? QStringLiteral("casual") : QStringLiteral("optimal");
    });
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(recorder, &history::HistoryRecorder::notice, form,
                     [form](const QString &text) { ShowMessage(text, form); });
    QObject::connect(recorder, &history::HistoryRecorder::recorded, form, [] { RefreshStatisticsIfOpen(); });
    return recorder;
}
