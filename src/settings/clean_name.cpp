/*
 * Cleans a player's name in two steps: withoutInvisibles filters it one code point at a time, then
 * cleanName trims it and cuts it between whole characters.
 */
#include "settings/clean_name.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace highscores {

namespace {

QString withoutInvisibles(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name.at(i);
        char32_t codePoint = unit.unicode();
        qsizetype units = 1;
        if (unit.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, name.at(i + 1));
            units = 2;
        }
        switch (QChar::category(codePoint)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        // A surrogate without its partner was not joined above, so it keeps its own category and
        // is dropped here.
        case QChar::Other_Surrogate: // half a pair
            break;
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            kept += QLatin1Char(' ');
            break;
        default:
            kept += QStringView(name).mid(i, units);
        }
        i += units - 1;
    }
    return kept;
}

} // namespace

QString cleanName(const QString &name)
{
    // Trimmed after the filter, so that separators turned into spaces go from the ends too.
    const QString kept = withoutInvisibles(name).trimmed();
    if (kept.size() <= kMaxNameLength)
        return kept;
    // The last place at or before the limit where one character ends.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, kept);
    characters.setPosition(kMaxNameLength);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    // The cut can expose a blank at the end, hence the second trim. A first character longer than
    // the limit leaves an empty name.
    return kept.left(std::max<qsizetype>(0, characters.position())).trimmed();
}

} // namespace highscores
