#pragma once
// The texts a drawing shows: every dimension, mark, note and title with its class, its text, its
// pick key, where it stands and its layer. Free of the test framework, so that the fuzz targets
// read drawings as the design tests do.
#include "glBlock.h"
#include "glCrossSectionName.h"
#include "glDimDiametric.h"
#include "glDimLeader.h"
#include "glDimLinear.h"
#include "glDimPo.h"
#include "glDimRebar.h"
#include "glDimRoadSurface.h"
#include "glDimText.h"
#include "glFrameA3.h"
#include "glLevelMark.h"
#include "glText.h"

#include <QString>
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
