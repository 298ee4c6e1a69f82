#pragma once
// The fifteen design types the program knows, in the order the main window creates and releases
// them: each type code with its kind and the factory of its design. A type whose design has not
// been built yet has no factory, and the window treats its code like one it does not know.
#include "RebStr.h"
#include "SubStr.h"

#include <cstdint>
#include <functional>
#include <vector>

class DesignRegistry {
public:
    enum class Kind { Substructure, Reinforcement };

    struct Entry {
        int32_t code;
        Kind kind;
        std::function<SubStrPtr()> makeSub; // substructure designs
        std::function<RebStrPtr()> makeReb; // reinforcement designs
        bool Built() const { return kind == Kind::Substructure ? bool(makeSub) : bool(makeReb); }
    };

    explicit DesignRegistry(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    // The program's own table.
    static const DesignRegistry& Program();

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The entry of a code, or nothing when the code is not one of the table's.
    const Entry* Find(int32_t code) const;

private:
    std::vector<Entry> m_entries;
};
