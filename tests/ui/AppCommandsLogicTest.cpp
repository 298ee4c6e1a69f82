// The application commands with fakes of the controls and the designs: the quick-access buttons,
// the help icons, the application menu and its place, and what saving and opening a template ask,
// write and select.
#include "TemplateFile.h"
#include "WindowLogicFakes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace WindowFakes;

namespace {

const QString kOpenDialog = QStringLiteral("open dialog \"打开\" 构件模板(*.STU)|*.STU");
const QString kSaveDialog = QStringLiteral("save dialog \"保存\" 构件模板(*.STU)|*.STU");

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST_F(WindowLogic, QuickAccessButtonsOpenSaveAndExport)
{
    struct Case {
        const char* id;
        QStringList calls;
    };
    const Case cases[] = {
        {"1", {kOpenDialog}}, {"2", {kSaveDialog}}, {"3", {"export"}}, {"1.0", {kOpenDialog}},
        {"3 ", {"export"}},   {"4", {}},            {"0", {}},         {"", {}},
        {"x", {}},            {"1.5", {}},
    };
    for (const Case& c : cases) // the dialogs are cancelled
        EXPECT_EQ((logic.MenuClick(QString::fromUtf8(c.id)), log.Take()), c.calls) << c.id;
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WindowLogic, HelpIconsOpenTheWebPageAndTheAboutBoxAndTheTopicsIconNothing)
{
    const std::pair<int16_t, QStringList> cases[] = {
        {0, {"web page"}}, {1, {}}, {2, {"about box"}}, {3, {}}, {-1, {}},
    };
    for (const auto& [index, calls] : cases)
        EXPECT_EQ((logic.HelpClick(index), log.Take()), calls) << index;
}

TEST_F(WindowLogic, TheApplicationMenuStandsUnderTheButtonAndRunsTheChosenCommand)
{
    const QString menu = QStringLiteral("menu at 490,330: 1 打开模板(&O)|2 保存模板(&S)|3 输出到AutoCAD(&C)|0 -|4 退出(Q)");
    const std::pair<int32_t, QStringList> cases[] = {
        {0, {menu}},                    // dismissed
        {1, {menu, kOpenDialog}},       // the dialog is cancelled
        {2, {menu, kSaveDialog}},
        {3, {menu, "export"}},
        {4, {menu, "close"}},
    };
    controls.cursor = QPoint(500, 300);
    for (const auto& [choice, calls] : cases) {
        controls.menuChoice = choice;
        logic.MainMenuClick(150, 225); // 10 and 15 pixels inside the button
        EXPECT_EQ(log.Take(), calls) << choice;
    }
}

TEST(MenuCorner, FortyFivePixelsBelowTheButtonsCornerHalvesToEven)
{
    struct Case {
        QPoint cursor;
        float X, Y;
        QPoint corner;
    };
    const Case cases[] = {
        {{500, 300}, 150, 225, {490, 330}},
        {{100, 50}, 22.5f, 37.5f, {98, 92}},  // 98.5 and 92.5 go down to the even pixel
        {{100, 50}, 7.5f, 52.5f, {100, 92}},  // 99.5 and 91.5 go up
        {{0, 0}, 0, 0, {0, 45}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowLogic::MenuCorner(c.cursor, c.X, c.Y), c.corner) << c.X << " " << c.Y;
}

TEST_F(WindowLogic, SavingWritesTheCurrentDesignAfterTheDialogAndTheQuestion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("abutment.STU");
    const QByteArray written("Quil:Structure\r\n 401 \r\na=1\r\nb=2\r\n");

    // Cancelled: nothing is written.
    logic.SaveTemplate();
    EXPECT_EQ(log.Take(), QStringList{kSaveDialog});
    EXPECT_FALSE(QFileInfo::exists(path));

    // A new file: no question, no confirmation.
    controls.path = path;
    logic.SaveTemplate();
    EXPECT_EQ(log.Take(), QStringList({kSaveDialog, "401.GetValue"}));
    EXPECT_EQ(Bytes(path), written);

    // Over an existing file, answered No: its bytes and its time stay.
    Put(path, "old");
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    logic.SaveTemplate();
    EXPECT_EQ(log.Take(), QStringList({kSaveDialog, QStringLiteral("ask 文件已经存在，是否替换？")}));
    EXPECT_EQ(Bytes(path), "old");
    EXPECT_EQ(QFileInfo(path).lastModified(), old);

    // Answered Yes: replaced.
    controls.replace = true;
    logic.SaveTemplate();
    EXPECT_EQ(log.Take(), QStringList({kSaveDialog, QStringLiteral("ask 文件已经存在，是否替换？"), "401.GetValue"}));
    EXPECT_EQ(Bytes(path), written);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WindowLogic, ATypeWithoutADesignSavesNothingAndShowsNoDialog)
{
    QTemporaryDir dir;
    controls.path = dir.filePath("none.STU");
    // 402 has no design, 403's factory threw, 1005 is no type, and codes below 300 none at all.
    for (const char* id : {"402", "403", "1005", "", "200"}) {
        controls.current = QString::fromUtf8(id);
        logic.SaveTemplate();
        EXPECT_EQ(log.Take(), QStringList()) << id;
    }
    EXPECT_FALSE(QFileInfo::exists(controls.path));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WindowLogic, OpeningAppliesTheEntriesUnadjustedThenSelectsTheRoundedCode)
{
    QTemporaryDir dir;
    controls.path = dir.filePath("t.STU");
    controls.current = QStringLiteral("1001");
    // A stored "401.4" is the column abutment's file; its button is selected, not "401.4".
    Put(controls.path, "Quil:Structure\r\n401.4\r\na=5\r\nb=6\r\n");
    logic.OpenTemplate();
    EXPECT_EQ(log.Take(), QStringList({
                              kOpenDialog,
                              "401.SetValue(a=5|b=6, false)",
                              "ribbon.CurButtonID 401",
                              "LabInfo hidden",
                              "SplitPanel2.ResizeChildControl",
                              "401.GetParam(0)",
                              "grid.SetName &401&a=a=6|b=b",
                              "401.GetValue",
                              "grid.SetValue a=5|b=6",
                              "401.DrawStructure(none, \"\")",
                              "view.ModelSpace 401 sheet 1, highlight 0",
                              "view.ZoomAll",
                          }));
    EXPECT_EQ(controls.current, QStringLiteral("401"));
    EXPECT_TRUE(messages.isEmpty());

    // A refused entry stops neither the selection nor the drawing of what the design holds.
    faults.setValue = true;
    logic.OpenTemplate();
    const QStringList l = log.Take();
    EXPECT_TRUE(l.contains("ribbon.CurButtonID 401"));
    EXPECT_EQ(l.last(), "view.ZoomAll");
}

TEST_F(WindowLogic, ATypeWhoseDesignIsNotBuiltIsAWrongFormat)
{
    QTemporaryDir dir;
    controls.path = dir.filePath("t.STU");
    for (const char* code : {"402", "403", "1005", "500"}) {
        Put(controls.path, QByteArray("Quil:Structure\r\n ") + code + " \r\na=5\r\n");
        logic.OpenTemplate();
        EXPECT_EQ(log.Take(), QStringList{kOpenDialog}) << code;
        EXPECT_EQ(messages, QStringList{QStringLiteral("|此文件格式不正确!")}) << code;
        messages.clear();
    }
    EXPECT_EQ(controls.current, QStringLiteral("401"));
}

// A value typed into the grid and not confirmed is committed to the design shown before a command
// reads, writes or replaces the values, and the command then runs on it; with the menu, before
// the menu is shown.
TEST_F(WindowLogic, AValueTypedAndNotConfirmedIsCommittedBeforeTheCommandRuns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("typed.STU");
    const QString menu = QStringLiteral("menu at 490,330: 1 打开模板(&O)|2 保存模板(&S)|3 输出到AutoCAD(&C)|0 -|4 退出(Q)");
    struct Case {
        const char* name;
        std::function<void()> run;
        QStringList then; // the command's own calls, after those of the commit
    };
    const Case cases[] = {
        {"open", [&] { logic.MenuClick("1"); }, {kOpenDialog}},
        {"save", [&] { controls.path = path; logic.MenuClick("2"); }, {kSaveDialog, "401.GetValue"}},
        {"export", [&] { logic.MenuClick("3"); }, {"export"}},
        {"menu dismissed", [&] { controls.menuChoice = 0; logic.MainMenuClick(150, 225); }, {menu}},
        {"menu save", [&] { controls.path = path; controls.menuChoice = 2; logic.MainMenuClick(150, 225); },
         {menu, kSaveDialog, QStringLiteral("ask 文件已经存在，是否替换？"), "401.GetValue"}},
        {"menu exit", [&] { controls.menuChoice = 4; logic.MainMenuClick(150, 225); }, {menu, "close"}},
    };
    controls.replace = true;
    int typed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString entry = QStringLiteral("a=%1").arg(++typed);
        controls.typed = entry;
        controls.path.clear();
        c.run();
        const QStringList l = log.Take();
        // The whole edit: the design takes the entry (the fake keeps it alone), the grid shows its
        // values, the drawing follows.
        const QStringList commit{"grid.EndEdit " + entry, "401.SetValue(" + entry + ", true)", "401.GetValue",
                                 "grid.SetValue " + entry, "401.DrawStructure(none, \"\")"};
        ASSERT_EQ(l.size(), commit.size() + 1 + c.then.size()) << l.join('\n').toStdString();
        EXPECT_EQ(l.mid(0, commit.size()), commit);
        EXPECT_TRUE(l[commit.size()].startsWith("view.ModelSpace 401 sheet")) << l[commit.size()].toStdString();
        EXPECT_EQ(l.mid(commit.size() + 1), c.then);
    }
    // Both saves wrote the value typed last before them.
    EXPECT_EQ(Bytes(path), "Quil:Structure\r\n 401 \r\na=45\r\n");
    EXPECT_TRUE(messages.isEmpty());
}
