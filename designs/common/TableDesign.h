#pragma once
// A design whose values are its parameter table: the grid's lists, the value list and the entries
// it applies all go through one ValueTable, which the design fills with its rows when it is built.
// Each design's own way of reading keys and values stays in the rows and options it gives.
#include "ValueTable.h"

#include <QStringList>
#include <cstdint>

template <class Interface>
class TableDesign : public Interface {
public:
    QStringList GetParam(int32_t Key = 0) override { return m_table.GetParam(Key); }
    QStringList GetValue() override { return m_table.GetValue(); }
    void SetValue(const QStringList& vData, bool AutoAdjust = false) override { m_table.SetValue(vData, AutoAdjust); }

protected:
    TableDesign() = default;
    explicit TableDesign(ValueTable::Options options) : m_table(std::move(options)) {}

    ValueTable m_table;
};
