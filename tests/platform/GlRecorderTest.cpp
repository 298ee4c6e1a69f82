/*
 * Checks that GlApi::Scope makes a recorder the current GL target and restores the previous target
 * on exit, also when scopes nest, and that calls made with no target are dropped.
 */
#include "GlRecorder.h"

#include <gtest/gtest.h>

TEST(GlApi, ScopeInstallsAndRestoresTheTarget)
{
    GlApi::Current().Vertex3f(1, 2, 3); // nothing installed: dropped, no crash
    GlRecorder outer, inner;
    {
        GlApi::Scope a(outer);
        GlApi::Current().Begin(GlApi::LINES);
        {
            GlApi::Scope b(inner);
            GlApi::Current().LoadName(-1);
        }
        GlApi::Current().Vertex3f(0.1f, 2, 3);
        GlApi::Current().End();
    }
    // Both scopes have closed, so this End reaches no recorder and outer keeps exactly three
    // calls.
    GlApi::Current().End();
    EXPECT_EQ(outer.Lines(), QStringList({"Begin(1)", "Vertex3f(0.1, 2, 3)", "End()"}));
    EXPECT_EQ(inner.Lines(), QStringList({"LoadName(-1)"}));
    EXPECT_EQ(outer.Primitives(GlApi::LINES).size(), 1u);
    // Arguments keep their 32-bit value exactly.
    EXPECT_EQ(outer.Calls()[1].args[0], double(0.1f));
}
