#include "InputRules.h"

#include "Numbers.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace InputRules {

namespace {

bool AllNumbers(const QStringList& pieces)
{
    return std::all_of(pieces.begin(), pieces.end(), [](const QString& p) { return Numbers::IsNumber(p); });
}

bool IsLatinLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A station: a number, a letter and a number ("K12"), or "-", a letter and a number ("-K12").
bool IsStation(const QString& s)
{
    if (Numbers::IsNumber(s))
        return true;
    if (s.size() >= 3 && s[0] == u'-' && IsLatinLetter(s[1]) && Numbers::IsNumber(s.mid(2)))
        return true;
    return s.size() >= 2 && IsLatinLetter(s[0]) && Numbers::IsNumber(s.mid(1));
}

Verdict Reject(const QString& message = QString()) { return {false, message, QString()}; }

// "3x20+(4x30)/2": numbers joined by "x", "X", "+", "/" or "*", blanks and brackets ignored.
Verdict SpanCombination(const QString& text)
{
    QString t = text;
    t.remove(u' ').remove(u'(').remove(u')');
    for (QChar joint : {u'X', u'x', u'+', u'/'})
        t.replace(joint, u'*');
    if (!AllNumbers(t.split(u'*')))
        return Reject(QStringLiteral("跨径组合语法不正确!"));
    return {true, QString(), text};
}

// "200+300+200" or "200/300": spacings joined by "+" or "/".
Verdict PileSpacing(const QString& text)
{
    QString t = text;
    if (!AllNumbers(t.replace(u'/', u'+').split(u'+')))
        return Reject();
    return {true, QString(), text};
}

// One station, or two joined by "/".
Verdict StationNumber(const QString& text)
{
    const QStringList pieces = text.split(u'/');
    if (pieces.size() > 2 || !std::all_of(pieces.begin(), pieces.end(), IsStation))
        return Reject(QStringLiteral("中心桩号语法不正确!"));
    return {true, QString(), text};
}

// The crossing angle is corrected into 30 .. 150 degrees rather than refused.
Verdict CrossingAngle(const QString& text)
{
    const auto angle = Numbers::StrictNumber(text);
    if (!angle)
        return Reject();
    if (*angle < 30)
        return {true, QString(), QStringLiteral("30")};
    if (*angle > 150)
        return {true, QString(), QStringLiteral("150")};
    return {true, QString(), text};
}

struct LabelRule {
    const char16_t* word;
    Verdict (*check)(const QString&);
};

// The first word the label contains chooses the rule.
constexpr std::array kRules{
    LabelRule{u"跨径", SpanCombination},
    LabelRule{u"桩间距", PileSpacing},
    LabelRule{u"中心桩号", StationNumber},
    LabelRule{u"桥梁交角", CrossingAngle},
};

} // namespace

Verdict Check(const QString& label, const QString& text)
{
    for (const LabelRule& rule : kRules)
        if (label.contains(QString::fromUtf16(rule.word)))
            return rule.check(text);
    return {true, QString(), text};
}

} // namespace InputRules
