/*
 * Puts a strategy action into one translated sentence: an entry names its score and row, a throw
 * lists the chosen dice by place and face.
 */
#include "app/MoveText.h"

#include "rules/SheetLabels.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// "a", "a and b", "a, b and c"
QString listOf(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    QString text = items.front();
    // The two-argument arg() fills both marks in one pass, so text already joined is not searched
    // for marks again.
    for (qsizetype i = 1; i < items.size(); ++i)
        text = (i + 1 == items.size() ? QCoreApplication::translate("MoveText", "%1 and %2")
                                      : QCoreApplication::translate("MoveText", "%1, %2"))
                   .arg(text, items[i]);
    return text;
}

} // namespace

QString MoveText(const strategy::Action &a, const int dice[5])
{
    if (a.enter)
        return QCoreApplication::translate("MoveText", "Enter %1 in \"%2\"").arg(a.score).arg(CategoryLabel(a.category));
    QStringList places;
    QStringList faces;
    // Bit i of rethrow selects dice[i], told as place i + 1: dice 3 5 5 2 6 with bits 0 and 4 set
    // give "Throw again dice 1 and 5, the 3 and the 6".
    for (int i = 0; i < 5; ++i) {
        if (a.rethrow & (1u << i)) {
            places << QString::number(i + 1);
            faces << QCoreApplication::translate("MoveText", "the %1").arg(dice[i]);
        }
    }
    if (places.size() == 5)
        return QCoreApplication::translate("MoveText", "Throw all five again");
    if (places.size() == 1)
        return QCoreApplication::translate("MoveText", "Throw again die %1, %2").arg(places.front(), faces.front());
    return QCoreApplication::translate("MoveText", "Throw again dice %1, %2").arg(listOf(places), listOf(faces));
}
