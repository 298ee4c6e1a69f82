/*
 * Lays out and cleans stirrup group texts. Default picks one to four groups by count, each range
 * rounded with Numbers::Round. Normalise parses a typed text piece by piece and rebuilds it
 * through the same Group writer.
 */
#include "StirrupGroups.h"

#include "Numbers.h"

#include <QStringList>
#include <algorithm>

namespace StirrupGroups {

namespace {

QString Group(double first, double last) { return Numbers::ToText(first) + u'-' + Numbers::ToText(last); }

double Whole(double v) { return Numbers::Round(v, 0); }

} // namespace

QString Default(double n, double fourGroupsFrom)
{
    if (n <= 5)
        return Group(1, n);
    if (n <= 13) {
        // e.g. n = 8: f = Whole(14 / 3) = 5, giving "1-6,3-8".
        const double f = Whole((2 * n - 2) / 3);
        return Group(1, f + 1) + u',' + Group(n - f, n);
    }
    if (n < fourGroupsFrom) {
        // e.g. n = 14: f = Whole(5.2) = 5, g = Whole((13 - 7.8) / 2) = 3, giving "1-6,4-11,9-14".
        const double f = Whole((2 * n - 2) / 5);
        const double g = Whole(((n - 1) - (3 * n - 3) / 5) * 0.5);
        return Group(1, f + 1) + u',' + Group(g + 1, n - g) + u',' + Group(n - f, n);
    }
    const double f = Whole((2 * n - 2) / 7);
    const double g = Whole(2 * (n - 2 * f) / 3) - 1;
    const double h = Numbers::Int(f / 2);
    return Group(1, f + 1) + u',' + Group(h + 1, f + g + 1) + u',' + Group(n - f - g, n - h) + u',' + Group(n - f, n);
}

QString Normalise(const QString& layout, double positions)
{
    if (layout.trimmed().isEmpty())
        return QString();
    QString text = layout;
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    QStringList kept;
    for (const QString& piece : text.split(u',')) {
        if (piece.trimmed().isEmpty())
            continue;
        const QStringList ends = piece.split(u'-');
        if (ends.size() != 2)
            continue;
        const auto a = Numbers::StrictWhole(ends[0]);
        const auto b = Numbers::StrictWhole(ends[1]);
        // A group whose two ends are equal spans no stirrup and is dropped.
        if (!a || !b || *a == *b)
            continue;
        double low = std::min(*a, *b), high = std::max(*a, *b);
        // With 10 positions, "12-15" and "0-1" are dropped, "0-4" becomes "1-4" and "12-8" becomes
        // "8-10".
        if (low >= positions || high <= 1)
            continue;
        low = std::max(low, 1.0);
        high = std::min(high, positions);
        kept << Group(low, high);
    }
    return kept.join(u',');
}

} // namespace StirrupGroups
