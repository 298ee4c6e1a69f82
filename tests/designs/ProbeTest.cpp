/*
 * Times one Draw and GetRebInfo of a RebTieBeam for each value list, some with huge sizes and
 * spacings of 1, one with a malformed index list, printing results without asserting.
 */
#include "RebTieBeam.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>
TEST(Probe, Times)
{
    const QStringList cases[] = {
        {"系梁宽度=10000", "系梁高度=10000", "N1钢筋间距=1", "N2钢筋间距=1", "N3钢筋间距=1", "桥墩间距=20000"},
        {"系梁宽度=10000", "N1钢筋间距=1"},
        {"系梁高度=10000", "N2钢筋间距=1"},
        {"桥墩间距=20000", "N3钢筋间距=1"},
        {"N3所箍起终点钢筋序号=1-6,4-11，9-14,x-3,1e20-3"},
    };
    for (const auto& c : cases) {
        RebTieBeam d;
        d.SetValue(c, false);
        // Started after SetValue, so only drawing and bar info are timed.
        QElapsedTimer t; t.start();
        auto b = d.Draw(); d.GetRebInfo();
        qint64 draw = t.elapsed();
        printf("%s: %lld ms, %d entities\n", qPrintable(c.join(",")), draw, b->Count());
    }
}
