#pragma once
// Whether a drawing keeps its views on its sheets, as the pile cap's must: every part of a view
// inside the inner border of a sheet's frame, above the first sheet's title strip, and no part of
// one on the bar schedule, its title or the notes; and no title's text on another's. Lines and
// straight polylines are followed along their length (a bar bent round a title does not cover it);
// anything else by its extent.
#include "glBlock.h"
#include "glCrossSectionName.h"
#include "glFrameA3.h"
#include "glLine.h"
#include "glPLine.h"
#include "glSheetFrame.h"
#include "glTable.h"

#include <QString>
#include <cmath>
#include <vector>

namespace PileCapSheets {

struct Box {
    double x0, y0, x1, y1;
};

inline bool Inside(double x, double y, const Box& b) { return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1; }

// Points along each segment, ends included: one within a box means the line crosses it.
inline bool SegmentsMeet(const std::vector<double>& xy, const Box& b)
{
    for (size_t i = 0; i + 3 < xy.size(); i += 2)
        for (int step = 0; step <= 200; ++step) {
            const double t = step / 200.0;
            if (Inside(xy[i] + (xy[i + 2] - xy[i]) * t, xy[i + 1] + (xy[i + 3] - xy[i + 1]) * t, b))
                return true;
        }
    return false;
}

inline bool Meets(glEntity& e, const Box& b)
{
    const Scope s = e.GetScope();
    if (!(s[0] < b.x1 && s[3] > b.x0 && s[1] < b.y1 && s[4] > b.y0))
        return false;
    if (auto* l = dynamic_cast<glLine*>(&e))
        return SegmentsMeet({l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY()}, b);
    auto* p = dynamic_cast<glPLine*>(&e);
    if (!p || p->Is3DLine)
        return true;
    std::vector<double> xy;
    for (int i = 0; i < p->VertexCount(); ++i) {
        if (p->Pts()[3 * i + 2] != 0)
            return true;
        xy.push_back(p->Pts()[3 * i]);
        xy.push_back(p->Pts()[3 * i + 1]);
    }
    if (p->Lclose() && xy.size() >= 2) {
        xy.push_back(xy[0]);
        xy.push_back(xy[1]);
    }
    return xy.size() == 2 ? Inside(xy[0], xy[1], b) : SegmentsMeet(xy, b);
}

// What lies off its sheet or on the schedule, one line an entity, and every two titles whose texts
// (their scale texts included) run into each other; empty when nothing does. Without
// `scheduleTitle` the schedule's title does not count: where the cap is so out of proportion that
// no scale fits, a bar detail's labels, which keep their size, may stand on it.
inline QString Misplaced(glBlock& drawing, bool scheduleTitle = true)
{
    std::vector<Box> sheets, keepOff;
    std::vector<glEntity*> views;
    std::vector<const glCrossSectionName*> titles;
    for (const auto& el : *drawing.ElementS()) {
        glEntity* e = el.entity.get();
        const Scope s = e->GetScope();
        if (auto* t = dynamic_cast<glCrossSectionName*>(e))
            titles.push_back(t);
        if (auto* f = dynamic_cast<glSheetFrame*>(e)) {
            sheets.push_back({f->insPtX + 30, dynamic_cast<glFrameA3*>(e) ? 22.0 : 10.0, f->insPtX + 410, 287});
        } else if (dynamic_cast<glTable*>(e) || e->Layer() == QStringLiteral("附注") ||
                   (scheduleTitle && dynamic_cast<glCrossSectionName*>(e) &&
                    static_cast<glCrossSectionName*>(e)->Text == QStringLiteral("钢筋明细及材料数量表"))) {
            keepOff.push_back({s[0], s[1], s[3], s[4]});
        } else if (!dynamic_cast<glCrossSectionName*>(e) ||
                   static_cast<glCrossSectionName*>(e)->Text != QStringLiteral("钢筋明细及材料数量表")) {
            views.push_back(e);
        }
    }
    QString out;
    for (glEntity* e : views) {
        const Scope s = e->GetScope();
        bool onSheet = false;
        for (const Box& a : sheets)
            onSheet = onSheet || (s[0] >= a.x0 - 1e-9 && s[3] <= a.x1 + 1e-9 && s[1] >= a.y0 - 1e-9 && s[4] <= a.y1 + 1e-9);
        bool covers = false;
        for (const Box& b : keepOff)
            covers = covers || Meets(*e, b);
        if (!onSheet || covers)
            out += QStringLiteral("%1 %2 at %3..%4, %5..%6\n")
                       .arg(QLatin1String(e->ClassName()), onSheet ? QStringLiteral("covers the schedule")
                                                                   : QStringLiteral("off its sheet"))
                       .arg(s[0])
                       .arg(s[3])
                       .arg(s[1])
                       .arg(s[4]);
    }
    for (size_t i = 0; i < titles.size(); ++i)
        for (size_t j = i + 1; j < titles.size(); ++j) {
            const Scope a = titles[i]->TextScope(), b = titles[j]->TextScope();
            if (a[0] < b[3] && b[0] < a[3] && a[1] < b[4] && b[1] < a[4])
                out += QStringLiteral("title %1 runs into %2\n").arg(titles[i]->Text, titles[j]->Text);
        }
    return out;
}

} // namespace PileCapSheets
