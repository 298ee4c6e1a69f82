// The rules of the file dialogs and the about box that need no screen: the toolkit's filters, the
// extension a saved name gets, where a dialog is centred, and where the about box puts its controls.
#include "FileDialog.h"
#include "FrmAbout.h"

#include <gtest/gtest.h>

TEST(FileDialogRules, FiltersForTheToolkit)
{
    struct Case {
        const char* filter;
        QStringList filters;
    };
    const Case cases[] = {
        {"构件模板(*.STU)|*.STU", {QStringLiteral("构件模板(*.STU)")}},
        {"Drawings|*.dxf|All|*.*", {"Drawings (*.dxf)", "All (*.*)"}},
        {"Pictures|*.png;*.bmp", {"Pictures (*.png *.bmp)"}},
        {"", {}},
        {"label without pattern", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialog::ToolkitFilters(QString::fromUtf8(c.filter)), c.filters) << c.filter;
}

TEST(FileDialogRules, ASavedNameGetsTheChosenFiltersExtension)
{
    const QString stu = QStringLiteral("构件模板(*.STU)|*.STU");
    struct Case {
        const char* name;
        QString filter;
        int index;
        const char* path;
    };
    const Case cases[] = {
        {"/t/abc", stu, 1, "/t/abc.STU"},
        {"/t/abc.stu", stu, 1, "/t/abc.stu"},
        {"/t/abc.Stu", stu, 1, "/t/abc.Stu"},
        {"/t/abc.STU", stu, 1, "/t/abc.STU"},
        {"/t/abc.", stu, 1, "/t/abc..STU"},
        {"/t/abcSTU", stu, 1, "/t/abcSTU.STU"},
        {"/t/abc.txt", stu, 1, "/t/abc.txt.STU"},
        {"/t/abc", stu, 2, "/t/abc"},  // no such filter
        {"/t/abc", stu, 0, "/t/abc"},
        {"/t/abc", "", 1, "/t/abc"},
        {"/t/abc", "A|*.a|B|*.tar.gz", 2, "/t/abc.tar"}, // the part after the first "."
        {"/t/abc", "All|*", 1, "/t/abc"},
        {"/t/abc", "A| ", 1, "/t/abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialog::WithExtension(QString::fromUtf8(c.name), c.filter, c.index), QString::fromUtf8(c.path))
            << c.name << " " << c.index;
}

TEST(FileDialogRules, CentredOverTheOwnerHalvesToEven)
{
    struct Case {
        QRect owner, dialog;
        QPoint at;
    };
    const Case cases[] = {
        {{0, 0, 1600, 1000}, {0, 0, 600, 400}, {500, 300}},
        {{100, 50, 801, 601}, {0, 0, 400, 300}, {300, 200}},   // 300.5 and 200.5 go to the even pixel
        {{100, 50, 803, 603}, {7, 9, 400, 300}, {302, 202}},   // 301.5 and 201.5 go up
        {{10, 10, 200, 100}, {0, 0, 400, 300}, {-90, -90}},    // larger than its owner
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialog::CentredOver(c.owner, c.dialog), c.at);
}

TEST(AboutBox, LaidOutInTwipsFromItsBanner)
{
    const FrmAbout::Layout l = FrmAbout::LayOut(QSize(480, 77));
    EXPECT_EQ(l.Window, QSize(480, 357));
    const QPoint labels[4] = {{40, 97}, {40, 124}, {40, 150}, {40, 177}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(l.Labels[i], labels[i]) << i;
    EXPECT_EQ(l.GroupBox1, QRect(10, 204, 460, 73));
    EXPECT_EQ(l.LabJG, QRect(16, 24, 428, 25));
    EXPECT_EQ(l.CmdOK, QRect(347, 290, 87, 25));
    // A taller banner moves everything down with it; a wider one widens the box and the frame.
    const FrmAbout::Layout w = FrmAbout::LayOut(QSize(600, 100));
    EXPECT_EQ(w.Window, QSize(600, 380));
    EXPECT_EQ(w.Labels[0], QPoint(40, 120));
    EXPECT_EQ(w.GroupBox1, QRect(10, 227, 580, 73));
    EXPECT_EQ(w.CmdOK.topLeft(), QPoint(467, 313));
}
