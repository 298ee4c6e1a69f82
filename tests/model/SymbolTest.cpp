// Unit symbols, break lines and page tags: drawing aids made of polylines, lines and texts.
#include "glBlock.h"
#include "glLine.h"
#include "glText.h"

#include <gtest/gtest.h>

namespace {

template <class T>
std::shared_ptr<T> ItemAs(const glBlock& b, int i)
{
    auto e = std::dynamic_pointer_cast<T>(b.Item(i));
    EXPECT_TRUE(e) << "item " << i << " is a " << b.Item(i)->ClassName();
    return e;
}

} // namespace

TEST(Symbols, PageTag)
{
    struct Texts {
        double x, y;
        QString text;
    };
    struct Case {
        double scaleX, scaleY;
        std::vector<std::array<double, 4>> lines;
        std::vector<Texts> texts;
    } cases[] = {
        {0, 0,
         {{370, 287, 370, 279}, {390, 287, 390, 279}, {410, 279, 370, 279}},
         {{380, 283, QStringLiteral("第 1 页")}, {400, 283, QStringLiteral("共 3 页")}}},
        {50, 10,
         {{370, 287, 370, 263}, {370, 279, 410, 279}, {370, 271, 410, 271}, {370, 263, 410, 263}, {390, 287, 390, 279},
          {390, 271, 390, 263}},
         {{380, 283, QStringLiteral("第 1 页")},
          {400, 283, QStringLiteral("共 3 页")},
          {390, 275, QStringLiteral("比例尺")},
          {380, 267, QStringLiteral("水平1:50")},
          {400, 267, QStringLiteral("垂直1:10")}}},
        {0.5, 0, {}, {{}, {}, {}, {380, 267, QStringLiteral("水平1:0.5")}, {400, 267, QStringLiteral("垂直1:0")}}},
    };
    for (const Case& c : cases) {
        glBlock b;
        b.SetCurLayer(QStringLiteral("图框"));
        b.AddFrameTag(410, 287, 1, 3, c.scaleX, c.scaleY);
        const int nLines = c.scaleX == 0 && c.scaleY == 0 ? 3 : 6;
        ASSERT_EQ(b.Count(), nLines + int(c.texts.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            auto l = ItemAs<glLine>(b, int(i) + 1);
            EXPECT_EQ((std::array<double, 4>{l->sPtX(), l->sPtY(), l->ePtX(), l->ePtY()}), c.lines[i]) << i;
            EXPECT_EQ(std::tie(l->lColor, l->LWidth, l->LType), std::make_tuple(0xFF00, 1, 0));
            EXPECT_EQ(l->Layer(), QStringLiteral("图框"));
        }
        for (size_t i = 0; i < c.texts.size(); ++i) {
            if (c.texts[i].text.isEmpty())
                continue;
            auto t = ItemAs<glText>(b, nLines + int(i) + 1);
            EXPECT_EQ(std::tie(t->insPtX, t->insPtY, t->Text), std::tie(c.texts[i].x, c.texts[i].y, c.texts[i].text));
            EXPECT_EQ(std::tie(t->AlignMode, t->Angle, t->TextType, t->lColor, t->LockSize),
                      std::make_tuple(4, 0.0, 0, -1, false));
            EXPECT_EQ(t->Height(), 4);
            EXPECT_EQ(t->FontWH(), float(0.78));
            EXPECT_EQ(t->Layer(), QStringLiteral("图框"));
        }
    }
}
