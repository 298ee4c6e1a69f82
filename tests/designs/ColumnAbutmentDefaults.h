#pragma once
// The column abutment's values at its defaults, in the order its GetValue lists them.
#include <QStringList>

inline const QStringList kColumnAbutmentDefaults = {
    QStringLiteral("桩间距=500"),   QStringLiteral("桩根数=2"),     QStringLiteral("桩基直径=120"),
    QStringLiteral("支座高=12"),    QStringLiteral("挡块高=50"),    QStringLiteral("挡块宽=25"),
    QStringLiteral("台帽高=120"),   QStringLiteral("台帽宽=140"),   QStringLiteral("耳墙长=275"),
    QStringLiteral("背墙厚=35"),    QStringLiteral("背墙高=302"),   QStringLiteral("支撑中心线位置=35"),
    QStringLiteral("绘图比例=100"), QStringLiteral("斜交角度=90"),  QStringLiteral("台帽长=1200"),
    QStringLiteral("挡块间距=1010"),
};
