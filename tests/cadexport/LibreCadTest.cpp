// An exported sheet opened by another CAD program: LibreCAD (Debian's librecad) prints it to PDF
// with its dxf2pdf command, Poppler's tools measure the page and rasterise it.
#include "DesignSupport.h"
#include "ModToDWG.h"
#include "glDimStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a program to its end; its output, or a failure of the test.
QString RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    QProcessEnvironment e = env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env;
    e.remove(QStringLiteral("LD_PRELOAD")); // not ours to check for leaks
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done = p.waitForFinished(120000);
    const QString out = QString::fromLocal8Bit(p.readAll());
    EXPECT_TRUE(done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << program.toStdString() << " " << args.join(' ').toStdString() << ": " << p.errorString().toStdString()
        << "\n" << out.toStdString();
    return out;
}

bool Ink(QRgb p) { return qGray(p) < 160; }

// Whether a pixel within `reach` of (x, y) is inked.
bool InkNear(const QImage& img, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (img.valid(x + dx, y + dy) && Ink(img.pixel(x + dx, y + dy)))
                return true;
    return false;
}

} // namespace

// The default sheet of the largest drawing the program has (the design whose one-sheet default
// drawing holds the most entities), printed 1:1 on an A3 landscape page: the frame and its title
// strip show.
TEST(LibreCad, PrintsTheLargestDefaultSheetOnAnA3Page)
{
    glBlockPtr sheet;
    for (int32_t code : BuiltCodes()) {
        glBlockPtr drawing = MakeDesign(code).Drawing();
        // A drawing of several sheets side by side prints one page each; one sheet is what we print.
        const Scope s = drawing->GetScope();
        if (s[3] - s[0] > 421 || s[4] - s[1] > 298)
            continue;
        if (!sheet || drawing->Count() > sheet->Count())
            sheet = drawing;
    }
    ASSERT_TRUE(sheet);

    QTemporaryDir dir;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    ModToDWG::UseSession(CadSession::Create());
    const std::optional<ModToDWG::SavedDrawing> saved =
        ModToDWG::ExportDrawing(glDimStyle::CadVariables(), [&] { sheet->ToDWG(); });
    qputenv("TMPDIR", oldTmp);
    ASSERT_TRUE(saved && saved->ok() && saved->fontError.isEmpty());

    // LibreCAD is a window program: it runs on the virtual display the tests run under. It prints
    // on the paper the drawing's header gives (its own paper option takes no size), 1:1, centred,
    // into a PDF of the drawing's name in the target folder.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "LibreCAD needs a display: run under xvfb-run";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), dir.path()); // its settings stay in the test's folder
    const QString out = dir.filePath("pdf");
    RunTool(QStringLiteral("librecad"),
            {"dxf2pdf", "--scale", "1", "--center", "--margins", "0,0,0,0", "--directory", out, saved->path}, env);
    const QString pdf = QDir(out).filePath(QFileInfo(saved->path).completeBaseName() + ".pdf");
    ASSERT_TRUE(QFile::exists(pdf));

    // A3 landscape: 420 by 297 millimetres are 1190.55 by 841.89 points.
    const QRegularExpressionMatch size =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(RunTool("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), 420 / 25.4 * 72, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), 297 / 25.4 * 72, 1.0);

    // Rasterised at 4 pixels to the millimetre: the inner border of the frame is drawn all round,
    // and the title strip (10 to 22 millimetres up, 30 to 410 across) holds its lines and texts.
    const double k = 4;
    RunTool("pdftoppm", {"-r", QString::number(k * 25.4), "-gray", "-png", "-singlefile", pdf, dir.filePath("sheet")});
    const QImage page(dir.filePath("sheet.png"));
    // The page is a whole number of points.
    ASSERT_NEAR(page.width(), 420 * k, 2);
    ASSERT_NEAR(page.height(), 297 * k, 2);
    auto px = [&](double x, double y) { return QPoint(qRound(x * k), qRound((297 - y) * k)); };
    QStringList missing;
    auto expectInk = [&](double x, double y) {
        const QPoint p = px(x, y);
        if (!InkNear(page, p.x(), p.y(), 2))
            missing << QStringLiteral("(%1, %2)").arg(x).arg(y);
    };
    for (double x = 35; x <= 405; x += 10) {
        expectInk(x, 10);  // the inner border's foot, the strip's foot
        expectInk(x, 22);  // the strip's top
        expectInk(x, 287); // the inner border's top
    }
    for (double y = 15; y <= 285; y += 10) {
        expectInk(30, y);
        expectInk(410, y);
    }
    for (double x : {95, 160, 235, 248, 268, 281, 301, 314, 334, 347, 367, 380})
        expectInk(x, 16); // the strip's cell dividers
    EXPECT_TRUE(missing.isEmpty()) << "no ink at " << missing.join(' ').toStdString();

    // Ink in the cells of the drawing's name and of the sign-off labels 设计, 复核, 审核, 审查, 图号.
    auto inkIn = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int y = px(0, y1).y(); y <= px(0, y0).y(); ++y)
            for (int x = px(x0, 0).x(); x <= px(x1, 0).x(); ++x)
                n += Ink(page.pixel(x, y));
        return n;
    };
    for (double x : {197.5, 241.5, 274.5, 307.5, 340.5, 373.5})
        EXPECT_GT(inkIn(x - 4, 12, x + 4, 20), 20) << "title strip cell at " << x;
    // And the drawing's views inside the frame.
    EXPECT_GT(inkIn(35, 25, 405, 282), 20000);
}
