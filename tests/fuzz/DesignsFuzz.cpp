// Values as a user types them into the grid or a template carries them, handed to a registered
// design: entries drawn from the design's own keys (and keys it does not know, and entries of no
// proper form) with values of every size, sign and form, with or without adjusting; then every
// drawing the design makes, and one input in 16 the export of its sheet. Checks: no sanitizer
// report; every extent finite and ordered, and a sheet's within 1e6 mm of its origin (or, for
// values that ask for more, in proportion to them: see Reach); no "nan" or "inf" in a drawn text
// the entries did not bring; the copy made from the value list (and a substructure's Clone)
// reports the same value list, before the drawing and after it; and each input within 2 s.
//
// VELMORA_FUZZ_DESIGNS, a list of type codes ("301,302,303"), keeps a run to those designs.
// With VELMORA_FUZZ_SEEDS naming a folder, the target first writes there one input per design
// that applies the design's own default values. VELMORA_FUZZ_KEYS=1 lists each design's keys by
// their index, for writing an input by hand, and shows the entries each input gives.
#include "DesignRegistry.h"
#include "EntityTexts.h"
#include "FuzzCheck.h"
#include "FuzzDesignSetup.h"
#include "FuzzExtent.h"
#include "FuzzInput.h"
#include "ModToDWG.h"
#include "Numbers.h"
#include "glTable.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace {

// Every built design in the registry's order; an input's first byte picks one, the same in every
// run, so that an input found in a run kept to some designs replays as it failed.
const std::vector<const DesignRegistry::Entry*>& Designs()
{
    static const std::vector<const DesignRegistry::Entry*> designs = [] {
        std::vector<const DesignRegistry::Entry*> out;
        for (const DesignRegistry::Entry& e : DesignRegistry::Program().Entries())
            if (e.Built())
                out.push_back(&e);
        return out;
    }();
    return designs;
}

// Whether the run is kept away from a design (VELMORA_FUZZ_DESIGNS).
bool Skipped(int32_t code)
{
    static const QStringList only = qEnvironmentVariable("VELMORA_FUZZ_DESIGNS").split(u',', Qt::SkipEmptyParts);
    return !only.isEmpty() && !only.contains(QString::number(code));
}

// A design of either kind behind one face.
struct Design {
    SubStrPtr sub;
    RebStrPtr reb;

    explicit Design(const DesignRegistry::Entry& e)
        : sub(e.makeSub ? e.makeSub() : nullptr), reb(e.makeReb ? e.makeReb() : nullptr)
    {
    }
    QStringList GetValue() const { return sub ? sub->GetValue() : reb->GetValue(); }
    void SetValue(const QStringList& v, bool adjust) const { sub ? sub->SetValue(v, adjust) : reb->SetValue(v, adjust); }
};

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// A value text of one of the forms a grid cell or a template line can hold; `own` is the value
// the design reports for the key.
QString Value(FuzzInput& in, const QString& own)
{
    static const char* const kWords[] = {"nan", "inf", "-inf", "NaN", "1e999", "-1e999", "", "abc", "-0",
                                         "4.9e-324", "-4.9e-324", "1e-10", "0.001", "1e308", "-1e308",
                                         "2147483647", "-2147483648", "2147483648", "-2147483649", "1e10",
                                         "0.5", "1.5", "-0.5", " 12 ", "12abc", "+", ".", "1e", "0x10"};
    constexpr int kWordCount = int(sizeof kWords / sizeof kWords[0]);
    const double ownNumber = Numbers::LeadingNumber(own);
    switch (in.Byte() % 12) {
    case 0: return Numbers::ToText(in.Number());
    case 1: return own;
    case 2: { // the reported number a few last bits off, written in full
        const int steps = in.Int(-4, 4);
        double v = ownNumber;
        for (int i = 0; i < std::abs(steps); ++i)
            v = std::nextafter(v, steps > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return QString::fromLatin1(buffer);
    }
    case 3: return Numbers::ToText(ownNumber * in.Number());
    case 4: return in.Text(24);
    case 5: return QString::fromLatin1(kWords[in.Byte() % kWordCount]);
    case 6: { // a long run of digits
        QString s = in.Byte() % 2 ? QStringLiteral("-") : QString();
        s += QString(in.Int(1, 255) * (in.Byte() % 4 + 1), u'9');
        if (in.Byte() % 2)
            s.insert(s.size() / 2, u'.');
        return s;
    }
    case 7: { // a spacing list of many pieces
        static const char* const kPieces[] = {"200", "300", "0", "-50", "1e9", "1e300", "5.5", "abc", "", "0.001"};
        const int n = in.Int(0, 255) * (in.Byte() % 8 + 1);
        QStringList pieces;
        const int first = in.Byte();
        for (int i = 0; i < n; ++i)
            pieces << QString::fromLatin1(kPieces[(first + i * 7) % 10]);
        return pieces.join(in.Byte() % 4 ? u'+' : u'*');
    }
    case 8: return QString::number(in.Int(-3, 12)); // option and diameter indices, in and out of range
    case 9: return Numbers::ToText(in.Bounded(1e4));
    case 10: return own + QString::number(in.Int(0, 9));
    default: return Numbers::ToText(ownNumber + in.Int(-128, 127));
    }
}

QStringList Entries(FuzzInput& in, const QStringList& own)
{
    QStringList keys, values;
    for (const QString& e : own) {
        const qsizetype eq = e.indexOf(u'=');
        keys << e.left(eq);
        values << e.mid(eq + 1);
    }
    static const char* const kStrangers[] = {"不存在", "X", "scalestr", "12345", " 桩根数", "=", "ScaleStr "};
    QStringList out;
    const int count = in.Int(0, 48);
    for (int i = 0; i < count && in.More(); ++i) {
        const int pick = in.Byte();
        const int k = pick < 240 && !keys.isEmpty() ? in.Byte() % int(keys.size()) : -1;
        const QString key = k >= 0 ? keys[k] : QString::fromUtf8(kStrangers[pick % 7]);
        const QString value = Value(in, k >= 0 ? values[k] : QString());
        switch (in.Byte() % 16) {
        case 0: out << key; break;                                   // no "="
        case 1: out << key + u'=' + value + u'=' + in.Text(); break; // a second "="
        case 2: out << u'=' + value; break;                          // no key
        case 3: out << key.toLower() + u'=' + value; break;
        default: out << key + u'=' + value;
        }
    }
    return out;
}

bool Brings(const QStringList& entries, const QString& word)
{
    for (const QString& e : entries)
        if (e.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

bool Finite(const Scope& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Every extent finite and ordered, a sheet's within `reach` of its origin on its plane; no "nan"
// or "inf" in a text unless the entries brought the word.
void CheckDrawing(glBlock& b, double reach, bool nanAllowed, bool infAllowed)
{
    auto checkText = [&](const QString& text) {
        if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) && !nanAllowed)
            std::fprintf(stderr, "text: %s\n", qPrintable(text));
        FUZZ_CHECK(nanAllowed || !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        FUZZ_CHECK(infAllowed || !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    };
    // The block's extent first: it makes its dimension style the current one, which the extents of
    // its dimensions depend on.
    const Scope whole = b.GetScope(false);
    for (const glBlock::Element& e : *b.ElementS()) {
        const Scope s = e.entity->GetScope();
        if (!Finite(s) || !(std::fabs(s[0]) <= reach && std::fabs(s[1]) <= reach && std::fabs(s[3]) <= reach &&
                            std::fabs(s[4]) <= reach))
            std::fprintf(stderr, "%s (%s, %d) spans %g %g %g .. %g %g %g\n", e.entity->ClassName(),
                         e.entity->Layer().toUtf8().constData(), e.entity->Pitch(), s[0], s[1], s[2], s[3], s[4], s[5]);
        FUZZ_CHECK(Finite(s));
        CheckOrdered(s);
        if (const auto* table = dynamic_cast<const glTable*>(e.entity.get()))
            for (const glTableCellPtr& cell : *table)
                checkText(cell->Text);
    }
    for (const DrawnText& t : DrawnTexts(b))
        checkText(t.text);
    FUZZ_CHECK(Finite(whole));
    CheckOrdered(whole);
    // On the sheet's plane: a polyline keeps each vertex's bulge as its third value.
    for (int k : {0, 1, 3, 4}) {
        if (!(std::fabs(whole[k]) <= reach))
            std::fprintf(stderr, "extent %g beyond %g\n", whole[k], reach);
        FUZZ_CHECK(std::fabs(whole[k]) <= reach);
    }
    b.Draw();
}

// How far from its origin a sheet may reach: 1e6 mm, a kilometre of paper, while the design's
// lengths stay within 1e4 (100 m in the grid's centimetres), it is drawn at 1:100 or smaller and
// square. Larger values and skews ask for more, in proportion: a pier 10 km wide at 1:1 is 1e7 mm
// of paper, as asked for. A skew beyond the accepted ones, a near-parallel crossing or an overflow
// blows a sheet up far beyond any of these.
double Reach(const QStringList& values)
{
    static const QStringList kScales = {QStringLiteral("ScaleStr"), QStringLiteral("绘图比例")};
    double largest = 0, scale = 100, skew = 1;
    for (const QString& entry : values) {
        const qsizetype eq = entry.indexOf(u'=');
        const QString key = entry.left(eq), value = entry.mid(eq + 1);
        if (kScales.contains(key)) {
            if (const auto v = Numbers::StrictNumber(value); v && *v >= 1)
                scale = *v;
            continue;
        }
        if (key == QStringLiteral("斜交角度")) {
            // An elevation stretches along a skewed support by 1 / cos(90 - angle), up to 115
            // times at the skews a pier or an abutment takes.
            if (const auto v = Numbers::StrictNumber(value))
                skew = std::max(1.0, 1 / std::fabs(std::cos((90 - *v) * 3.14159265358979 / 180)));
            continue;
        }
        double sum = 0; // a spacing list's pieces add up along the member
        for (const QString& piece : value.split(u'+'))
            if (const auto v = Numbers::StrictNumber(piece))
                sum += std::fabs(*v);
        largest = std::max(largest, sum);
    }
    return 1e6 * std::max(1.0, largest / 1e4) * std::max(1.0, 100 / scale) * std::min(skew, 1e3);
}

// The copy made from the value list reports the same list.
void CheckCopy(const DesignRegistry::Entry& e, const Design& d)
{
    const QStringList values = d.GetValue();
    const Design copy(e);
    copy.SetValue(values, false);
    const QStringList again = copy.GetValue();
    if (again != values)
        for (qsizetype i = 0; i < values.size() && i < again.size(); ++i)
            if (values[i] != again[i])
                std::fprintf(stderr, "copy of %d: %s came back %s\n", e.code, qPrintable(values[i]), qPrintable(again[i]));
    FUZZ_CHECK(again == values);
    if (d.sub)
        FUZZ_CHECK(d.sub->Clone()->GetValue() == values);
}

// The export of a sheet into a drawing of the CAD session, not saved.
void Export(glBlock& sheet)
{
    ModToDWG::UseSession(CadSession::Create());
    if (ModToDWG::OpenAcadSession({}))
        sheet.ToDWG();
    ModToDWG::ReleaseAcadSession();
}

void WriteSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const auto& designs = Designs();
    for (size_t i = 0; i < designs.size(); ++i) {
        if (Skipped(designs[i]->code))
            continue;
        // The design, no adjusting, then every value as its own entry: the own value form (1) of
        // the key at that index, written as it is (the default form).
        const QStringList own = Design(*designs[i]).GetValue();
        QByteArray bytes;
        bytes += char(i);
        bytes += char(0);
        bytes += char(std::min<qsizetype>(own.size(), 48));
        for (qsizetype k = 0; k < own.size() && k < 48; ++k)
            for (const int b : {0, int(k), 1, 4})
                bytes += char(b);
        QFile f(QDir(folder).filePath(QStringLiteral("%1-default").arg(designs[i]->code)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
}

// One run of an input: the design, its entries, the drawings, the copies and the export, checked.
// Its CPU time in seconds.
double RunOnce(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const auto& designs = Designs();
    if (designs.empty())
        return 0;
    const double start = CpuSeconds();
    const DesignRegistry::Entry& e = *designs[in.Byte() % designs.size()];
    if (Skipped(e.code))
        return 0;
    const int flags = in.Byte();
    const Design d(e);
    const QStringList entries = Entries(in, d.GetValue());
    if (qEnvironmentVariableIsSet("VELMORA_FUZZ_KEYS")) // the input, read
        std::fprintf(stderr, "%d%s: %s\n", e.code, flags & 1 ? " adjusting" : "", entries.join(u'|').toUtf8().constData());
    d.SetValue(entries, flags & 1);
    CheckCopy(e, d);

    const bool nan = Brings(entries, QStringLiteral("nan")), inf = Brings(entries, QStringLiteral("inf"));
    const double anywhere = std::numeric_limits<double>::infinity();
    glBlockPtr sheet;
    if (d.sub) {
        CheckDrawing(*d.sub->DrawPLAN(true, true, 0xFFFF00), anywhere, nan, inf);
        CheckDrawing(*d.sub->DrawPLAN(false, flags & 2, 0), anywhere, nan, inf);
        CheckDrawing(*d.sub->DrawHDM(std::nullopt, false, false, 0), anywhere, nan, inf);
        CheckDrawing(*d.sub->DrawHDM(std::nullopt, true, true, 0), anywhere, nan, inf);
        sheet = d.sub->DrawStructure(std::nullopt, flags & 4 ? QStringLiteral("1#-3#") : QString());
    } else {
        CheckDrawing(*d.reb->Draw(true, std::nullopt), anywhere, nan, inf);
        sheet = d.reb->Draw(false, std::nullopt);
        const QString info = d.reb->GetRebInfo();
        FUZZ_CHECK(nan || !info.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        FUZZ_CHECK(inf || !info.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
    CheckDrawing(*sheet, Reach(d.GetValue()), nan, inf);
    // Some drawings write counts back; what they leave copies as well.
    CheckCopy(e, d);
    if ((flags & 0xF0) == 0xF0)
        Export(*sheet);

    return CpuSeconds() - start;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietDesigns();
    if (qEnvironmentVariableIsSet("VELMORA_FUZZ_KEYS"))
        for (size_t i = 0; i < Designs().size(); ++i) {
            const QStringList own = Design(*Designs()[i]).GetValue();
            for (qsizetype k = 0; k < own.size(); ++k)
                std::printf("%zu %d %lld %s\n", i, Designs()[i]->code, static_cast<long long>(k), own[k].toUtf8().constData());
        }
    return InitializeDesignTarget(WriteSeeds);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietDesigns();
    // An input's time is its faster of two runs when the first is over the limit: a drawing that is
    // slow is slow every time, while a run slowed by the machine (the neighbours on a shared core,
    // the allocator growing) is not the drawing's doing.
#ifdef NDEBUG
    const double limit = 2;
#else
    const double limit = 10; // an unoptimised build under the sanitizers
#endif
    double seconds = RunOnce(data, size);
    if (seconds > limit)
        seconds = std::min(seconds, RunOnce(data, size));
    if (seconds > limit)
        std::fprintf(stderr, "the input took %.2f s\n", seconds);
    FUZZ_CHECK(seconds <= limit);
    return 0;
}
