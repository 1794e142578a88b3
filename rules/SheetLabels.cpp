/*
 * Looks up the row labels of two columns in fixed tables and hands them out in English,
 * translated, or trimmed for reading. The English text doubles as the translation key, so changing
 * a table entry also cuts it off from its translations. Translated labels are padded so that they
 * line up with the English ones, using a text measure that a caller may install at run time.
 */
#include "rules/SheetLabels.h"

#include <QCoreApplication>

namespace {

// Indexed by row - 1.
const char *const LabelsCol0[21] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    QT_TRANSLATE_NOOP("ScoreSheet", "       Result"), QT_TRANSLATE_NOOP("ScoreSheet", "       Bonus"),
    QT_TRANSLATE_NOOP("ScoreSheet", "    ResultTop"), QT_TRANSLATE_NOOP("ScoreSheet", "   3 the Same"),
    QT_TRANSLATE_NOOP("ScoreSheet", "   4 the Same"), QT_TRANSLATE_NOOP("ScoreSheet", "   Full-House"),
    QT_TRANSLATE_NOOP("ScoreSheet", " Small Straigth"), QT_TRANSLATE_NOOP("ScoreSheet", " Big Straigth"),
    QT_TRANSLATE_NOOP("ScoreSheet", "      Dobrant"), QT_TRANSLATE_NOOP("ScoreSheet", "      Chance"),
    nullptr, nullptr, nullptr, nullptr, nullptr,
};

const char *const LabelsCol1[21] = {
    QT_TRANSLATE_NOOP("ScoreSheet", "    Only one!"), QT_TRANSLATE_NOOP("ScoreSheet", "    Only two!"),
    QT_TRANSLATE_NOOP("ScoreSheet", "   Only three!"), QT_TRANSLATE_NOOP("ScoreSheet", "    Only four!"),
    QT_TRANSLATE_NOOP("ScoreSheet", "    Only five!"), QT_TRANSLATE_NOOP("ScoreSheet", "    Only six!"),
    QT_TRANSLATE_NOOP("ScoreSheet", "      Result"), QT_TRANSLATE_NOOP("ScoreSheet", "      Plus 35"),
    QT_TRANSLATE_NOOP("ScoreSheet", "   ResultTop"), QT_TRANSLATE_NOOP("ScoreSheet", "          All"),
    QT_TRANSLATE_NOOP("ScoreSheet", "          All"), QT_TRANSLATE_NOOP("ScoreSheet", "    25 Points"),
    QT_TRANSLATE_NOOP("ScoreSheet", "    30 Points"), QT_TRANSLATE_NOOP("ScoreSheet", "    40 Points"),
    QT_TRANSLATE_NOOP("ScoreSheet", "    50 Points"), QT_TRANSLATE_NOOP("ScoreSheet", "         All"),
    QT_TRANSLATE_NOOP("ScoreSheet", "   ResultDown"), QT_TRANSLATE_NOOP("ScoreSheet", "    ResultTop"),
    QT_TRANSLATE_NOOP("ScoreSheet", "       Total"), nullptr, nullptr,
};

// Holds the one shared measuring function. It is empty until SetSheetTextWidth fills it, and
// SheetLabel then falls back to counting characters.
std::function<int(const QString &)> &textWidth()
{
    static std::function<int(const QString &)> width;
    return width;
}

const char *sourceOf(int col, int row)
{
    // Rows count from 1 and the tables from 0, so row 0 must be turned away before the subtraction
    // below. Rows without a label give null as well, which callers turn into an empty string.
    if (row < 1 || row > 21 || col < 0 || col > 1)
        return nullptr;
    return (col == 0 ? LabelsCol0 : LabelsCol1)[row - 1];
}

} // namespace

QString SheetLabelSource(int col, int row)
{
    const char *source = sourceOf(col, row);
    return source ? QString::fromLatin1(source) : QString();
}

void SetSheetTextWidth(std::function<int(const QString &)> width)
{
    textWidth() = std::move(width);
}

QString SheetLabel(int col, int row)
{
    const char *source = sourceOf(col, row);
    if (!source)
        return QString();
    const QString english = QString::fromLatin1(source);
    const QString shown = QCoreApplication::translate("ScoreSheet", source);
    // translate() returns its source text when it finds no translation, so equal texts need no
    // padding.
    if (shown == english)
        return english;
    // A translation may come with blanks of its own; otherwise it is padded to the English length.
    if (shown.startsWith(QLatin1Char(' ')))
        return shown;
    qsizetype pad = english.size() - shown.size();
    if (const auto &width = textWidth()) {
        const QString text = english.trimmed();
        // At least 1, because the width of a blank is the divisor below.
        const int blank = qMax(1, width(QStringLiteral(" ")));
        // Middle of the English label in pixels: its leading blanks plus half its text. With
        // blanks of 4, four of them in front and a text of 60, that is 16 + 30 = 46; a translation
        // 36 wide then gets (46 - 18) / 4 = 7 blanks.
        const int middle = width(english.left(english.size() - text.size())) + width(text) / 2;
        pad = qRound(double(middle - width(shown) / 2) / blank);
    }
    return pad > 0 ? QString(pad, QLatin1Char(' ')) + shown : shown;
}

QString CategoryLabel(int category)
{
    if (category < 0 || category > 12)
        return QString();
    // Categories 0 to 5 are rows 1 to 6 with their names in column 1; 6 to 12 are rows 10 to 16
    // with their names in column 0, hence the offset of 4.
    return (category < 6 ? SheetLabel(1, category + 1) : SheetLabel(0, category + 4)).trimmed();
}
