#include "glDimText.h"

#include "Geo.h"
#include "GlRecorder.h"
#include "ModToDWG.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <gtest/gtest.h>

namespace {

struct DimText : ::testing::Test {
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
    void SetUp() override { glDimStyle::ResetCurrent(); }
    void TearDown() override { glDimStyle::ResetCurrent(); }
};

double BoxHeight(glDimText& t)
{
    const Scope s = t.GetScope();
    return s[4] - s[1];
}

} // namespace

TEST_F(DimText, HeightFollowsTheStyleAndScaleValue)
{
    glDimText t;
    t.Text = "12";
    EXPECT_NEAR(BoxHeight(t), 2.75, 1e-6);
    glDimStyle::Current()->GlobalScale = 20;
    t.ScaleValue = 0.8;
    EXPECT_NEAR(BoxHeight(t), 44, 1e-5);
    // Scaling the entity does not change its size; it follows the style alone.
    t.Change(0, 0, 10, 0, Geo::PI / 2, 2);
    EXPECT_NEAR(t.insPtX, 10, 1e-12);
    EXPECT_NEAR(t.Angle, Geo::PI / 2, 1e-15);
    EXPECT_NEAR(t.GetScope()[3] - t.GetScope()[0], 44, 1e-5); // turned: the height lies along x
    t.insPtX = 3;
    t.Mirror(0, 0, 0, 1);
    EXPECT_EQ(t.insPtX, -3);
    EXPECT_NEAR(t.Angle, Geo::PI / 2, 1e-15);
    t.ChangeZoom(0, 0, 2, 5);
    EXPECT_EQ(t.insPtX, -6);
    EXPECT_NEAR(BoxHeight(t), 0.8 * 2.75 * 20 * 1.4286 * 0.78, 1e-3); // the unchanged text box
}

TEST_F(DimText, PrefixAndSuffixAroundTheText)
{
    glDimText t;
    t.Text = "12";
    t.Prefix = "(";
    t.Suffix = ")";
    EXPECT_NEAR(t.GetTextLength(), 2 * 0.7143, 1e-12); // the digits alone
    const Scope s = t.GetScope();
    EXPECT_NEAR(s[3] - s[0], (0.5 + 2 * 0.7143 + 0.5) * 2.75 * 0.78, 1e-5); // with both parentheses

    const auto session = CadSession::Create();
    ModToDWG::UseSession(session);
    ASSERT_TRUE(ModToDWG::OpenAcadSession({}));
    t.setLayer("0");
    t.lColor = 0xFF00;
    t.AlignMode = 4;
    t.ToDWG();
    const CadObjectPtr text = ModToDWG::AcadModelSpace()->Items().back();
    EXPECT_EQ(text->Property("TextString").ToString(), "(12)");
    EXPECT_EQ(text->Property("StyleName").ToString(), "Quil_Font");
    EXPECT_NEAR(text->Property("ScaleFactor").ToDouble(), 0.78, 1e-6);
    EXPECT_NEAR(text->Property("Height").ToDouble(), 2.75, 1e-6);
    EXPECT_EQ(text->Property("Alignment").ToLong(), 10);
    EXPECT_EQ(text->Property("Color").ToLong(), 3);
    ModToDWG::ReleaseAcadSession();
}

TEST_F(DimText, PickedButNeverHighlighted)
{
    glBlock b;
    b.AddDimText(0, 0, QStringLiteral("盖梁"), 0);
    b.AddDimText(0, 10, "A", 0, 0xFF, 4, 1, 7);
    const auto plain = std::dynamic_pointer_cast<glDimText>(b.Item(1));
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::make_tuple(plain->lColor, plain->AlignMode, plain->Pitch(), plain->ScaleValue),
              std::make_tuple(-1, 0, -1, 1.0));

    GlRecorder rec;
    GlApi::Scope scope(rec);
    b.setHighLightKey(7);
    b.Draw(false);
    const QStringList highlighted = rec.Lines(3);
    rec.Clear();
    b.setHighLightKey(0);
    b.Draw(false);
    // The highlight key changes nothing; each text loads its key and -1 after it.
    EXPECT_EQ(rec.Lines(3), highlighted);
    EXPECT_EQ(highlighted.filter("LoadName"),
              QStringList({"LoadName(-1)", "LoadName(-1)", "LoadName(7)", "LoadName(-1)"}));
    // White for the default colour, at the depth of the primitives (the block's centre is at 0).
    EXPECT_EQ(highlighted.filter("Color3f"), QStringList({"Color3f(1, 1, 1)", "Color3f(1, 0, 0)"}));
    for (const QString& t : highlighted.filter("Translatef"))
        EXPECT_TRUE(t.endsWith(", 0)")) << t.toStdString();
    // Only the one with a pick key is in the pick list.
    rec.Clear();
    b.Draw(true);
    EXPECT_EQ(rec.Lines(0).filter("LoadName"), QStringList({"LoadName(7)", "LoadName(-1)"}));

    // Made directly and given no colour, a text draws black.
    rec.Clear();
    glDimText direct;
    direct.Text = "x";
    direct.Draw(0, 0, 0);
    EXPECT_EQ(rec.Lines(0).filter("Color3f"), QStringList({"Color3f(0, 0, 0)"}));

    const auto copy = std::dynamic_pointer_cast<glDimText>(b.Item(2)->Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::make_tuple(copy->Text, copy->Pitch(), copy->lColor, copy->AlignMode, copy->insPtY, copy->Layer()),
              std::make_tuple(QString("A"), 7, 0xFF, 4, 10.0, QString("0")));
}
