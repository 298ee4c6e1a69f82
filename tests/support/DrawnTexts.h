#pragma once
// The texts a drawing shows, as the design tests check them: every dimension, mark, note and
// title with its class, its text, its pick key, where it stands and its layer.
#include "glBlock.h"
#include "glCircle.h"
#include "glCrossSectionName.h"
#include "glDimDiametric.h"
#include "glDimLeader.h"
#include "glDimLinear.h"
#include "glDimPo.h"
#include "glDimRebar.h"
#include "glDimRoadSurface.h"
#include "glDimText.h"
#include "glFrameA3.h"
#include "glLine.h"
#include "glLevelMark.h"
#include "glPLine.h"
#include "glText.h"

#include <QString>
#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

struct DrawnText {
    QString kind; // the entity's class
    QString text;
    int32_t pick;
    double x, y;   // a dimension's first point, a diameter's centre, a text's or mark's insertion point
    double x2, y2; // a dimension's second point (else as x, y)
    QString layer;
};

inline std::vector<DrawnText> DrawnTexts(const glBlock& b)
{
    std::vector<DrawnText> out;
    for (const auto& el : *b.ElementS()) {
        const glEntity* e = el.entity.get();
        const QString kind = QString::fromLatin1(e->ClassName());
        auto add = [&](const QString& text, double x, double y, double x2, double y2) {
            out.push_back({kind, text, e->Pitch(), x, y, x2, y2, e->Layer()});
        };
        if (auto d = dynamic_cast<const glDimLinear*>(e))
            add(d->Prefix + d->Value + d->Suffix, d->sPtX(), d->sPtY(), d->ePtX(), d->ePtY());
        else if (auto d = dynamic_cast<const glDimDiametric*>(e))
            add(d->Prefix + d->Value + d->Suffix, d->cPtX, d->cPtY, d->cPtX, d->cPtY);
        else if (auto t = dynamic_cast<const glText*>(e))
            add(t->Text, t->insPtX, t->insPtY, t->insPtX, t->insPtY);
        else if (auto t = dynamic_cast<const glDimText*>(e))
            add(t->Prefix + t->Text + t->Suffix, t->insPtX, t->insPtY, t->insPtX, t->insPtY);
        else if (auto m = dynamic_cast<const glLevelMark*>(e))
            add(m->Text, m->insPtX, m->insPtY, m->insPtX, m->insPtY);
        else if (auto l = dynamic_cast<const glDimLeader*>(e))
            add(l->Prefix + l->Text + l->Suffix, l->insPtX, l->insPtY, l->SecPtX, l->SecPtY);
        else if (auto n = dynamic_cast<const glCrossSectionName*>(e))
            add(n->Text, n->insPtX, n->insPtY, n->insPtX, n->insPtY);
        else if (auto p = dynamic_cast<const glDimPo*>(e))
            add(p->Text, p->insPtX, p->insPtY, p->insPtX, p->insPtY);
        else if (auto f = dynamic_cast<const glFrameA3*>(e))
            add(f->DrawingName, f->insPtX, f->insPtY, f->insPtX, f->insPtY);
        else if (auto r = dynamic_cast<const glDimRoadSurface*>(e))
            add(r->Text, r->insPtX, r->insPtY, r->insPtX, r->insPtY);
        else if (auto r = dynamic_cast<const glDimRebar*>(e)) // the bar mark; from the bar to the circle
            add(r->Value, r->insPtX, r->insPtY, r->comPt2X, r->comPt2Y);
    }
    return out;
}

// The texts of one kind of entity (all kinds with an empty kind), in drawing order.
inline QStringList TextsOf(const std::vector<DrawnText>& texts, const QString& kind = QString())
{
    QStringList out;
    for (const DrawnText& t : texts)
        if (kind.isEmpty() || t.kind == kind)
            out << t.text;
    return out;
}

// The pick keys of the entities that show `text`, in drawing order.
inline std::vector<int32_t> PicksOf(const std::vector<DrawnText>& texts, const QString& text)
{
    std::vector<int32_t> out;
    for (const DrawnText& t : texts)
        if (t.text == text)
            out.push_back(t.pick);
    return out;
}

inline const DrawnText* FindText(const std::vector<DrawnText>& texts, const QString& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

// Two point lists equal within `tolerance`, value by value.
inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "at " << i;
}

// The entities of one class in a block, in drawing order; the block keeps them alive.
template <class T>
std::vector<const T*> EntitiesOf(const glBlock& b)
{
    std::vector<const T*> out;
    for (const auto& el : *b.ElementS())
        if (auto e = dynamic_cast<const T*>(el.entity.get()))
            out.push_back(e);
    return out;
}

// The entities of one class lying wholly between x0 and x1: one view of a sheet.
template <class T>
std::vector<const T*> Within(const glBlock& b, double x0, double x1)
{
    std::vector<const T*> out;
    for (const T* e : EntitiesOf<T>(b))
        if (const Scope s = const_cast<T*>(e)->GetScope(); s[0] >= x0 && s[3] <= x1)
            out.push_back(e);
    return out;
}

// A general arrangement sheet spans exactly its A3 frame, 420 by 297 from the origin; a drawing of
// several sheets side by side spans them all.
inline void ExpectA3Extent(glBlock& sheet, int sheets = 1)
{
    const Scope s = sheet.GetScope(false);
    EXPECT_NEAR(s[0], 0, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[3], 420 * sheets, 1e-9);
    EXPECT_NEAR(s[4], 297, 1e-9);
}

// The polylines of a block, in drawing order.
inline std::vector<const glPLine*> Polylines(const glBlock& b) { return EntitiesOf<glPLine>(b); }

// The lines of one colour in a block, in drawing order.
inline std::vector<const glLine*> LinesOf(const glBlock& b, int32_t colour)
{
    std::vector<const glLine*> out;
    for (const glLine* l : EntitiesOf<glLine>(b))
        if (l->lColor == colour)
            out.push_back(l);
    return out;
}
