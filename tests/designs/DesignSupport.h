#pragma once
// What the tests of every registered design share: the designs that are built, each one's default
// drawing as the main window asks for it, and the checks that a drawing is whole.
#include "DesignRegistry.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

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
