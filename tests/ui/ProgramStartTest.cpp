// The program as the user starts it, under a file size limit (ulimit -f, a login's fsize limit), in
// a child process of the test: the start is the program's own, and nothing in the test keeps the
// limit's signal from ending it. A user inside the child exports the drawing and saves over a
// template, both past the limit, answering the dialogs and reading the messages; then closes the
// window.
#include "ChildProcess.h"
#include "DrawStru.h"
#include "ProgramStart.h"
#include "TabToolBar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The user inside the child, and what the program showed them.
struct User {
    QString templatePath;  // the file the save dialog is given
    QStringList seen;      // each message as "title|text", in order; the question as "question|text"
    bool done = false;
};
User* user = nullptr;

DrawStru* MainWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<DrawStru*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// Answers what waits for the user: the save dialog gets the template's path, the question whether
// to replace it gets yes, and every message is read and closed.
void Answer()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            user->seen << QStringLiteral("a save dialog without a name field");
            dialog->reject();
            return;
        }
        name->setText(user->templatePath);
        QTest::keyClick(name, Qt::Key_Return);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            user->seen << QStringLiteral("question|") + box->text();
            yes->click();
        } else {
            user->seen << box->windowTitle() + "|" + box->text();
            box->done(QMessageBox::Ok);
        }
    }
}

// A real click on a quick-access button of the ribbon: 1 saves a template, 2 exports.
void ClickQuickAccess(DrawStru* window, int i)
{
    TabToolBar* bar = window->MainToolBar();
    const QPoint at = TabToolBar::ToPixels(bar->Model().TopButtonElements()[size_t(i)].Mouse).center();
    QTest::mouseMove(bar, at);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

// The user's part, once the main window is up and the splash has gone: export, save, close. Each
// click returns once its command has ended and its messages were answered.
void Work()
{
    DrawStru* window = MainWindowShown();
    if (!window) {
        QTimer::singleShot(100, Work);
        return;
    }
    QTimer::singleShot(1500, [window] {
        ClickQuickAccess(window, 2);
        ClickQuickAccess(window, 1);
        user->done = true;
        window->close();
    });
}

// Called as the program makes its application: the user starts once the event loop runs.
void StartTheUser()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* answering = new QTimer(qApp);
            QObject::connect(answering, &QTimer::timeout, Answer);
            answering->start(50);
            // Whatever hangs, the program is told to end within a minute and a half.
            QTimer::singleShot(90000, qApp, [] {
                user->seen << QStringLiteral("the user gave up");
                QCoreApplication::exit(3);
            });
            Work();
        },
        Qt::QueuedConnection);
}

} // namespace

// Mended: the first write past the limit ended the program with SIGXFSZ (exit status 153), losing
// every design's unsaved values and leaving a 0-byte drawing in the temporary folder.
TEST(ProgramStart, UnderAFileSizeLimitTheProgramLivesOnAndSaysWhyNothingWasSaved)
{
    QTemporaryDir tmp, templates;
    const QString path = templates.filePath("kept.STU");
    const QByteArray oldBytes("Quil:Structure\r\n 402 \r\n");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
    }
    // The column abutment's template takes 225 bytes and its drawing a hundred kilobytes.
    constexpr rlim_t kLimit = 128;

    const ChildEnd end = RunInChild(
        [&]() -> QByteArray {
            qputenv("TMPDIR", tmp.path().toLocal8Bit());
            if (!LimitFileSize(kLimit))
                return "no file size limit";
            static User inside;
            user = &inside;
            inside.templatePath = path;
            qAddPreRoutine(StartTheUser);
            char name[] = "Velmora";
            char* argv[] = {name, nullptr};
            const int code = ProgramStart::Run(1, argv);
            inside.seen << QStringLiteral("exit %1%2").arg(code).arg(inside.done ? "" : ", the user not done");
            return inside.seen.join('\n').toUtf8();
        },
        150);
    ASSERT_TRUE(end.Clean()) << "the program " << end.Told().toStdString();

    const QStringList seen = QString::fromUtf8(end.output).split('\n');
    ASSERT_EQ(seen.size(), 6) << end.output.toStdString();
    // The export: not saved, and why; no drawing cut short left behind.
    EXPECT_EQ(seen[0], QStringLiteral("提醒|图形没有保存:文件超出大小限制"));
    EXPECT_TRUE(seen[1].startsWith(QDir::toNativeSeparators(tmp.path()) + "/Velmora-") && seen[1].endsWith(".dxf"))
        << seen[1].toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The save: the question, then not saved, and why; the old template kept byte for byte.
    EXPECT_EQ(seen[2], QStringLiteral("question|文件已经存在，是否替换？"));
    EXPECT_EQ(seen[3], DrawStru::ProgramTitle() + QStringLiteral("|文件:") + path + QStringLiteral("保存失败!"));
    EXPECT_EQ(seen[4], QStringLiteral("文件超出大小限制"));
    EXPECT_EQ(seen[5], QStringLiteral("exit 0"));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), oldBytes);
    EXPECT_EQ(QDir(templates.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.STU"});
}
