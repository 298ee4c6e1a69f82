#pragma once
// What the tests of every registered design share: the designs that are built, each one's default
// drawing as the main window asks for it, and the checks that a drawing is whole.
#include "DesignRegistry.h"
#include "glTable.h"
#include "DrawnTexts.h"

#include <QString>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kSlowdown = 5; // the sanitizers' own cost, not the design's
#else
inline constexpr double kSlowdown = 1;
#endif

// A drawing's own time: CPU time of this thread, which other processes on a loaded machine do
// not add to.
inline double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A design of either kind behind one face, as the main window drives it.
struct AnyDesign {
    SubStrPtr sub;
    RebStrPtr reb;

    static AnyDesign Make(const DesignRegistry::Entry& e)
    {
        return e.kind == DesignRegistry::Kind::Substructure ? AnyDesign{e.makeSub(), nullptr}
                                                            : AnyDesign{nullptr, e.makeReb()};
    }
    QStringList GetParam(int32_t key) { return sub ? sub->GetParam(key) : reb->GetParam(key); }
    QStringList GetValue() { return sub ? sub->GetValue() : reb->GetValue(); }
    void SetValue(const QStringList& v, bool adjust) { sub ? sub->SetValue(v, adjust) : reb->SetValue(v, adjust); }
    // The drawing the main window shows: the sheet, or the framed reinforcement drawing.
    glBlockPtr Drawing()
    {
        if (sub)
            return sub->DrawStructure(std::nullopt, QString());
        glBlockPtr b = reb->Draw(false, std::nullopt);
        reb->GetRebInfo();
        return b;
    }
};

// The codes whose designs are built, in the registry's order.
inline std::vector<int32_t> BuiltCodes()
{
    std::vector<int32_t> out;
    for (const auto& e : DesignRegistry::Program().Entries())
        if (e.Built())
            out.push_back(e.code);
    return out;
}

inline AnyDesign MakeDesign(int32_t code) { return AnyDesign::Make(*DesignRegistry::Program().Find(code)); }

// Every entity's extent and the block's are finite and ordered; fills `why` otherwise.
inline bool WholeExtents(glBlock& b, QString* why)
{
    auto bad = [](const Scope& s) {
        for (double v : s)
            if (!std::isfinite(v))
                return true;
        return s[0] > s[3] || s[1] > s[4] || s[2] > s[5];
    };
    for (const auto& el : *b.ElementS())
        if (bad(el.entity->GetScope())) {
            *why = QStringLiteral("entity ") + el.entity->ClassName();
            return false;
        }
    if (bad(b.GetScope(false))) {
        *why = QStringLiteral("block");
        return false;
    }
    return true;
}

inline std::string CodeName(const ::testing::TestParamInfo<int32_t>& info) { return std::to_string(info.param); }

// The value of `key` in a design's value list; "(none)" when the list has no such entry.
template <class Design>
QString ValueOf(Design& d, const QString& key)
{
    for (const QString& entry : d.GetValue())
        if (entry.startsWith(key + '='))
            return entry.mid(key.size() + 1);
    return QStringLiteral("(none)");
}

// The bar schedule of a reinforcement design: the one table of the block it draws.
template <class Design>
glTablePtr ScheduleOf(Design& d)
{
    const glBlockPtr b = d.DrawRebTable();
    EXPECT_EQ(b->Count(), 1);
    return std::dynamic_pointer_cast<glTable>(b->Item(1));
}

// Entries applied with adjusting to a new design, and what one key's value reads afterwards.
struct EntryCase {
    QStringList entries;
    const char* key;
    const char* expected;
};

template <class Design>
void ExpectEntries(const std::vector<EntryCase>& cases)
{
    for (const EntryCase& c : cases) {
        Design d;
        d.SetValue(c.entries, true);
        EXPECT_EQ(ValueOf(d, QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.entries.join(",").toStdString() << " -> " << c.key;
    }
}

// The pick keys above 0 that the blocks' entities carry, in drawing order.
inline std::vector<int32_t> PickKeysIn(const std::vector<glBlockPtr>& blocks)
{
    std::vector<int32_t> keys;
    for (const glBlockPtr& b : blocks)
        for (const auto& el : *b->ElementS())
            if (el.entity->Pitch() > 0)
                keys.push_back(el.entity->Pitch());
    return keys;
}

// A general arrangement sheet at a square crossing: the A3 frame with `title`, the three view
// titles in their order, notes 1 to 7 and "注:" as nine texts on the notes' layer, note 7 for
// `member` ("桥墩" or "桥台"). Returns the sheet's texts for further checks.
inline std::vector<DrawnText> CheckedSheet(SubStr& d, const QString& title, const QString& member)
{
    const glBlockPtr sheet = d.DrawStructure();
    ExpectA3Extent(*sheet);
    const auto texts = DrawnTexts(*sheet);
    EXPECT_EQ(TextsOf(texts, "glFrameA3"), QStringList{title});
    EXPECT_EQ(TextsOf(texts, "glCrossSectionName"), (QStringList{"立 面", "平 面", "侧 面"}));
    EXPECT_EQ(TextsOf(texts, "glText").size(), 9);
    int notes = 0;
    for (const DrawnText& t : texts)
        notes += t.layer == QStringLiteral("附注") && t.kind == "glText";
    EXPECT_EQ(notes, 9);
    EXPECT_NE(FindText(texts, QStringLiteral("7、本图适用于") + member + QStringLiteral("。")), nullptr);
    return texts;
}
