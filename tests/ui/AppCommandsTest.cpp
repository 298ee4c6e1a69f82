// The application's commands in the whole window on a display of its own, under real events: the
// quick-access buttons saving and opening templates across the ribbon's tabs, a reinforcement
// file opened on the general tab, the file dialogs centred over a restored window with their
// names and the question before replacing a file, the filter chosen last starting the next dialog,
// the application menu's entries, place and commands, the help icons with the web page and the
// modal about box.
#include "DxfReadBack.h"
#include "FileDialog.h"
#include "FrmAbout.h"
#include "MainWindowFixture.h"
#include "TemplateFile.h"
#include "ToolkitLanguage.h"
#include "WindowPictures.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The answers of the file dialogs and of the question, and what was asked.
struct Answers : MainWindowLogic::Dialogs {
    QStringList asked;
    QString path;
    bool replace = true;
    QString FileDialog(const QString& title, const QString& filter, bool save) override
    {
        asked << QStringLiteral("%1 %2 %3").arg(title, filter, save ? "save" : "open");
        return path;
    }
    bool AskYesNo(const QString& text) override
    {
        asked << text;
        return replace;
    }
};

// Web pages the desktop is asked to open.
class WebPages : public QObject {
    Q_OBJECT
public:
    WebPages() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~WebPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QStringList opened;
public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

// Runs `act` on the first window that `find` gives once it is shown, from inside the event loop of
// the dialog or menu that waits for the user. Gives up after ten seconds.
void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* w = find();
        const bool shown = w && w->isVisible();
        if (!shown && waited->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (shown)
            act(w);
        else
            ADD_FAILURE() << "nothing was shown";
    });
    timer->start();
}

QWidget* ModalWindow() { return QApplication::activeModalWidget(); }
QWidget* PopupMenu() { return QApplication::activePopupWidget(); }

// A reinforcement drawing that logs what the window asks of it.
class LoggedReb : public RebStr {
public:
    LoggedReb(int32_t code, QStringList& log) : m_code(code), m_log(log) {}
    int32_t ID() override { return m_code; }
    QString GetRebInfo() override { return QStringLiteral("%1 info").arg(m_code); }
    glBlockPtr Draw(bool, const SheetData&) override
    {
        m_log << QStringLiteral("%1.Draw").arg(m_code);
        auto b = std::make_shared<glBlock>();
        b->AddLine(0, 0, 420, 297);
        return b;
    }
    QStringList GetParam(int32_t) override { return {QStringLiteral("c=c")}; }
    QStringList GetValue() override { return m_values; }
    void SetValue(const QStringList& vData, bool AutoAdjust) override
    {
        m_log << QStringLiteral("%1.SetValue(%2, %3)").arg(m_code).arg(vData.join('|'), AutoAdjust ? "true" : "false");
        m_values = vData;
    }

private:
    int32_t m_code;
    QStringList& m_log;
    QStringList m_values{QStringLiteral("c=1")};
};

class Commands : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        window->SetDialogs(&answers);
    }

    void ClickTop(int i) { ClickRibbon(Bar()->Model().TopButtonElements()[size_t(i)].Mouse); }
    void ClickHelp(int i) { ClickRibbon(Bar()->Model().HelpRect(i)); }
    void ClickAppButton() { ClickRibbon(Bar()->Model().AppMouse()); }
    QString RowValue(const QString& key) const { return Grid()->Model().Rows[size_t(RowOf(key))].Value; }

    QTemporaryDir dir;
    Answers answers;
};

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

} // namespace

TEST_F(Commands, TheQuickAccessButtonsSaveATemplateAndOpenItFromTheOtherTab)
{
    const SubStrPtr design = window->Logic().Substructure(401);
    ASSERT_TRUE(design);
    const QStringList saved = design->GetValue();
    answers.path = dir.filePath("column.STU");
    ClickTop(1); // "2": save
    EXPECT_EQ(Bytes(answers.path), TemplateFile::Write(401, saved));

    // Edited, then the reinforcement tab.
    design->SetValue({QStringLiteral("台帽高=150"), QStringLiteral("桩间距=600")}, true);
    ClickButton(401);
    ASSERT_EQ(RowValue(QStringLiteral("台帽高")), QStringLiteral("150."));
    ClickTab(1);
    ASSERT_EQ(Bar()->Model().CurTabIndex(), 1);
    const glBlockPtr before = View()->ModelSpace();
    View()->ZoomWindows({0, 0, 0, 50, 50, 0});
    const double zoomed = View()->Zoom();

    ClickTop(0); // "1": open
    EXPECT_EQ(Bar()->Model().CurTabIndex(), 0);
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("401"));
    EXPECT_EQ(design->GetValue(), saved);
    EXPECT_EQ(RowValue(QStringLiteral("台帽高")), QStringLiteral("120."));
    EXPECT_TRUE(window->LabInfo()->isHidden());
    EXPECT_NE(View()->ModelSpace(), before);
    EXPECT_NE(View()->Zoom(), zoomed); // fitted again
    EXPECT_EQ(answers.asked, QStringList({QStringLiteral("保存 构件模板(*.STU)|*.STU save"),
                                          QStringLiteral("打开 构件模板(*.STU)|*.STU open")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A value typed into the grid and not confirmed with Enter counts for what the ribbon does next,
// though the ribbon never takes the keyboard focus from the editor: the saved template, the
// exported drawing, another design shown and this one again, another tab and this one again; and
// closing the window.
TEST_F(Commands, AValueTypedAndNotConfirmedCountsForTheRibbonsCommandsAndSwitches)
{
    const SubStrPtr design = window->Logic().Substructure(401);
    ASSERT_TRUE(design);
    const QString key = QStringLiteral("背墙厚");
    const int row = RowOf(key);
    ASSERT_GE(row, 0);
    const int32_t pick = Grid()->Model().Rows[size_t(row)].PickKey;
    auto type = [&](const QString& text) {
        ClickRow(row);
        QTest::keyClick(Grid(), Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->isVisible() && editor != Grid());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
    };
    // The value as the design holds it, as the grid shows it, and whether an editor is still open.
    auto held = [&] {
        for (const QString& entry : design->GetValue())
            if (entry.startsWith(key + "="))
                return entry.mid(key.size() + 1);
        return QString();
    };
    auto editing = [&] { return QApplication::focusWidget() != Grid() && Grid()->isAncestorOf(QApplication::focusWidget()); };
    ASSERT_EQ(held(), QStringLiteral("35"));

    // Saved with the quick-access button.
    type(QStringLiteral("47"));
    answers.path = dir.filePath("typed.STU");
    ClickTop(1);
    EXPECT_TRUE(TemplateFile::Read(Bytes(answers.path), [](int32_t) { return true; })
                    .entries.contains(key + QStringLiteral("=47")));
    EXPECT_EQ(held(), QStringLiteral("47"));
    EXPECT_EQ(RowValue(key), QStringLiteral("47."));
    EXPECT_FALSE(editing());

    // Exported with the quick-access button: the file holds the drawing on the screen.
    type(QStringLiteral("46"));
    ClickTop(2);
    EXPECT_EQ(held(), QStringLiteral("46"));
    EXPECT_FALSE(editing());
    ASSERT_EQ(opened.paths.size(), 1);
    QString failure;
    const QJsonObject dxf = ReadBackDxf(opened.paths[0], &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    QFile::remove(opened.paths[0]);
    QStringList inFile, onScreen, picked;
    for (const QJsonValue& e : dxf["entities"].toArray())
        if (e["type"].toString() == QStringLiteral("DIMENSION"))
            inFile << e["text"].toString();
    for (const DrawnText& t : DrawnTexts(*View()->ModelSpace())) {
        if (t.kind == QStringLiteral("glDimLinear") || t.kind == QStringLiteral("glDimDiametric"))
            onScreen << t.text;
        if (t.pick == pick)
            picked << t.text;
    }
    std::sort(inFile.begin(), inFile.end());
    std::sort(onScreen.begin(), onScreen.end());
    EXPECT_EQ(inFile, onScreen);
    EXPECT_TRUE(picked.contains(QStringLiteral("46"))) << picked.join(' ').toStdString();
    EXPECT_TRUE(inFile.contains(QStringLiteral("46")));

    // Another design on the ribbon, and back.
    type(QStringLiteral("45"));
    ClickButton(402);
    EXPECT_EQ(held(), QStringLiteral("45"));
    ClickButton(401);
    EXPECT_EQ(RowValue(key), QStringLiteral("45."));

    // The other tab, and back.
    type(QStringLiteral("44"));
    ClickTab(1);
    EXPECT_EQ(held(), QStringLiteral("44"));
    ClickTab(0);
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("401"));
    EXPECT_EQ(RowValue(key), QStringLiteral("44."));

    // Escape still drops what was typed.
    type(QStringLiteral("42"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ClickButton(402);
    ClickButton(401);
    EXPECT_EQ(held(), QStringLiteral("44"));
    EXPECT_EQ(RowValue(key), QStringLiteral("44."));

    // The window closed: the design has the value before it goes.
    type(QStringLiteral("43"));
    window->close();
    EXPECT_EQ(held(), QStringLiteral("43"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("提示|图形已保存为:\n") + opened.paths[0]});
}

TEST_F(Commands, AnOpenedTemplatesRefusedValuesAreListedOnceAfterTheOpen)
{
    const SubStrPtr design = window->Logic().Substructure(401);
    ASSERT_TRUE(design);
    auto held = [&](const QString& key) {
        for (const QString& entry : design->GetValue())
            if (entry.startsWith(key + "="))
                return entry.mid(key.size() + 1);
        return QString();
    };
    const QString backWall = held(QStringLiteral("背墙厚")), skew = held(QStringLiteral("斜交角度"));
    answers.path = dir.filePath("refused.STU");
    {
        QFile f(answers.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TemplateFile::Write(401, {QStringLiteral("背墙厚=99999999"), QStringLiteral("台帽高=150"),
                                          QStringLiteral("斜交角度=200")}));
    }
    ClickTop(0);
    // One message, both values in it, in the file's order; the good one is taken.
    EXPECT_EQ(messages, QStringList{QStringLiteral("|模板中的下列数值没有按原样采用：\n背墙厚：99999999 超出允许范围，保留 ") +
                                    backWall + QStringLiteral("\n斜交角度：200 超出允许范围，保留 ") + skew});
    EXPECT_EQ(held(QStringLiteral("台帽高")), QStringLiteral("150"));
    EXPECT_EQ(RowValue(QStringLiteral("背墙厚")), backWall + ".");
    // Nothing of it stays in the help line.
    EXPECT_EQ(window->TaskBarText()->text(), QStringLiteral("帮助："));
}

TEST_F(Commands, AReinforcementFileOnTheGeneralTabDrawsThatTabsDesignFirst)
{
    QStringList log;
    std::vector<DesignRegistry::Entry> entries = DesignRegistry::Program().Entries();
    for (DesignRegistry::Entry& e : entries)
        if (e.code == 1001 || e.code == 1006)
            e.makeReb = [&log, code = e.code] { return std::make_shared<LoggedReb>(code, log); };
    const DesignRegistry registry(entries);
    window.reset();
    Open(registry);
    window->SetDialogs(&answers);
    log.clear();

    answers.path = dir.filePath("cap.STU");
    QFile f(answers.path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Quil:Structure\r\n 1006 \r\nc=9\r\n");
    f.close();
    window->OpenTemplate();
    EXPECT_EQ(log, QStringList({"1006.SetValue(c=9, false)", "1001.Draw", "1006.Draw"}));
    EXPECT_EQ(Bar()->CurButtonID(), QStringLiteral("1006"));
    EXPECT_EQ(Bar()->Model().CurTabIndex(), 1);
    EXPECT_EQ(window->LabInfo()->text(), QStringLiteral("配筋信息：\r\n1006 info"));
    EXPECT_EQ(Grid()->GetValue(), QStringList{QStringLiteral("c=9.")}); // as the grid writes a number
}

TEST_F(Commands, TheRealDialogsStandCentredOverARestoredWindowAndAskBeforeReplacing)
{
    window->SetDialogs(nullptr); // the window's own dialogs
    const QPoint max = Centre(Bar()->Model().WindowButtonRect(TabToolBarModel::Max));
    MoveTo(Bar(), max);
    QTest::mouseClick(Bar(), Qt::LeftButton, {}, max);
    ASSERT_FALSE(Bar()->WindowStateMax());
    QTRY_VERIFY(window->geometry() != window->screen()->availableGeometry());
    const QPoint centre = window->frameGeometry().center();

    struct Seen {
        QString title;
        QStringList filters;
        QPoint centre;
    };
    std::vector<Seen> seen;
    auto look = [&](QWidget* w) -> QFileDialog* {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "no file dialog";
            return nullptr;
        }
        seen.push_back({d->windowTitle(), d->nameFilters(), d->frameGeometry().center()});
        return d;
    };

    // Open, cancelled: nothing happens.
    const QStringList values = Grid()->GetValue();
    WhenShown(ModalWindow, [&](QWidget* w) {
        if (QFileDialog* d = look(w))
            d->reject();
    });
    ClickTop(0);
    // Save with a name typed without its extension.
    const QString typed = dir.filePath("abc");
    auto typeName = [&](QWidget* w) {
        if (QFileDialog* d = look(w)) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            // Set whole: typed key by key, the name's completer list would take the Return.
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        }
    };
    WhenShown(ModalWindow, typeName);
    ClickTop(1);
    const QString path = typed + ".STU";
    ASSERT_TRUE(QFileInfo::exists(path));
    const QByteArray first = Bytes(path);

    // Again, over the file: the question, answered No.
    QString question, questionTitle;
    bool noIcon = false;
    WhenShown(ModalWindow, [&](QWidget* w) {
        typeName(w);
        WhenShown(ModalWindow, [&](QWidget* q) {
            auto* box = qobject_cast<QMessageBox*>(q);
            ASSERT_TRUE(box);
            question = box->text();
            questionTitle = box->windowTitle();
            noIcon = box->icon() == QMessageBox::NoIcon;
            QAbstractButton* no = box->button(QMessageBox::No);
            ASSERT_TRUE(no && box->button(QMessageBox::Yes));
            QTest::mouseClick(no, Qt::LeftButton);
        });
    });
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    ClickTop(1);
    EXPECT_EQ(question, QStringLiteral("文件已经存在，是否替换？"));
    EXPECT_EQ(questionTitle, QStringLiteral("Velmora"));
    EXPECT_TRUE(noIcon);
    EXPECT_EQ(Bytes(path), "kept");

    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.filters, QStringList{QStringLiteral("构件模板(*.STU)")});
        EXPECT_LE((s.centre - centre).manhattanLength(), 2) << s.title.toStdString();
    }
    EXPECT_EQ(seen[0].title, QStringLiteral("打开"));
    EXPECT_EQ(seen[1].title, QStringLiteral("保存"));
    EXPECT_EQ(TemplateFile::Read(first, [](int32_t) { return true; }).code, 401);
    EXPECT_EQ(Grid()->GetValue(), values);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// The texts a window shows the user: its labels' and its visible buttons'.
QStringList ShownTexts(QWidget* w)
{
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            texts << l->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            texts << b->text();
    return texts;
}

// Saves a picture of a dialog for the docs when the screenshots are being made.
void PictureForTheDocs(QWidget* w, const char* name)
{
    const QString docs = qEnvironmentVariable("VELMORA_DOCS_DIR");
    if (!docs.isEmpty()) {
        EXPECT_TRUE(w->grab().save(docs + "/" + name)) << name;
    }
}

TEST_F(Commands, TheSaveDialogAndTheQuestionBeforeReplacingSpeakChinese)
{
    ASSERT_TRUE(ToolkitLanguage::Install()) << "the toolkit's Chinese translations are not installed";
    window->SetDialogs(nullptr); // the window's own dialogs
    const QString path = dir.filePath("chinese.STU");
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); // there already: the question comes
    // The dialog starts in the working folder: the test's own, so that its picture shows no other.
    const QString worked = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QStringList dialogTexts, questionTexts;
    WhenShown(ModalWindow, [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(path);
        QCoreApplication::processEvents();
        dialogTexts = ShownTexts(d);
        PictureForTheDocs(d, "save-dialog.png");
        WhenShown(ModalWindow, [&](QWidget* q) {
            auto* box = qobject_cast<QMessageBox*>(q);
            ASSERT_TRUE(box);
            questionTexts = ShownTexts(box);
            PictureForTheDocs(box, "overwrite-question.png");
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    ClickTop(1);
    QDir::setCurrent(worked);

    // The toolkit's words in Chinese ("Look in", "File name", "Save", "Cancel"; "Yes", "No").
    QStringList dialog{QStringLiteral("查找范围："), QStringLiteral("文件名称(&N)："), QStringLiteral("文件类型："),
                       QStringLiteral("保存(&S)"), QStringLiteral("取消")};
    std::sort(dialog.begin(), dialog.end());
    std::sort(dialogTexts.begin(), dialogTexts.end());
    EXPECT_EQ(dialogTexts, dialog);
    QStringList question{QStringLiteral("文件已经存在，是否替换？"), QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")};
    std::sort(question.begin(), question.end());
    std::sort(questionTexts.begin(), questionTexts.end());
    EXPECT_EQ(questionTexts, question);
    EXPECT_EQ(Bytes(path), QByteArray()); // No: nothing written
}

TEST_F(Commands, TheNextDialogStartsFromTheFilterChosenLastAndASavedNameTakesItsExtension)
{
    const QString filter = QStringLiteral("Templates|*.STU|Drawings|*.dxf");
    QStringList started; // the filter each dialog showed first
    WhenShown(ModalWindow, [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        started << d->selectedNameFilter();
        d->selectNameFilter(d->nameFilters().last());
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(dir.filePath("drawing"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString saved = FileDialog::Show(window.get(), QStringLiteral("保存"), filter, true);
    WhenShown(ModalWindow, [&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(d);
        started << d->selectedNameFilter();
        d->reject();
    });
    const QString opened = FileDialog::Show(window.get(), QStringLiteral("打开"), filter, false);
    EXPECT_EQ(started, QStringList({"Templates (*.STU)", "Drawings (*.dxf)"}));
    EXPECT_EQ(saved, dir.filePath("drawing.dxf"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Commands, TheApplicationMenuStandsUnderItsButtonAndItsExportIsTheQuickAccessExport)
{
    struct Menu {
        QStringList entries;
        QPoint corner;
    };
    auto look = [](QWidget* w, Menu& m) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu)
            return static_cast<QMenu*>(nullptr);
        for (const QAction* a : menu->actions())
            m.entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        m.corner = menu->pos();
        return menu;
    };
    const QPoint expected =
        Bar()->mapToGlobal(TabToolBar::ToPixels(Bar()->Model().AppMouse()).topLeft()) + QPoint(0, 45);

    // Dismissed: nothing runs.
    Menu dismissed;
    WhenShown(PopupMenu, [&](QWidget* w) {
        if (QMenu* menu = look(w, dismissed))
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    ClickAppButton();
    EXPECT_EQ(dismissed.entries, QStringList({QStringLiteral("打开模板(&O)"), QStringLiteral("保存模板(&S)"),
                                              QStringLiteral("输出到AutoCAD(&C)"), "-", QStringLiteral("退出(Q)")}));
    EXPECT_EQ(dismissed.corner, expected);
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_TRUE(window->isVisible());

    // Item 3, chosen with the mouse, and the quick-access button "3" export the same drawing.
    auto choose = [&](const QString& text) {
        WhenShown(PopupMenu, [&, text](QWidget* w) {
            Menu m;
            if (QMenu* menu = look(w, m))
                for (QAction* a : menu->actions())
                    if (a->text() == text)
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        });
        ClickAppButton();
    };
    choose(QStringLiteral("输出到AutoCAD(&C)"));
    ClickTop(2);
    ASSERT_EQ(opened.paths.size(), 2);
    QString failure;
    const QJsonObject fromMenu = ReadBackDxf(opened.paths[0], &failure);
    const QJsonObject fromButton = ReadBackDxf(opened.paths[1], &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_GT(fromMenu["entities"].toArray().size(), 100);
    EXPECT_EQ(fromMenu["entities"], fromButton["entities"]);
    for (const QString& p : opened.paths)
        QFile::remove(p);

    // Open and save ask for their files; exit closes the window.
    choose(QStringLiteral("打开模板(&O)"));
    choose(QStringLiteral("保存模板(&S)"));
    EXPECT_EQ(answers.asked, QStringList({QStringLiteral("打开 构件模板(*.STU)|*.STU open"),
                                          QStringLiteral("保存 构件模板(*.STU)|*.STU save")}));
    choose(QStringLiteral("退出(Q)"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Commands, TheHelpIconsOpenTheWebPageAndTheModalAboutBoxWhoseClosingRefitsTheDrawing)
{
    WebPages pages;
    ClickHelp(1); // "帮助主题": nothing
    EXPECT_TRUE(pages.opened.isEmpty());
    ClickHelp(0);
    EXPECT_EQ(pages.opened, QStringList{FrmAbout::WebPage()});

    const double fitted = View()->Zoom();
    View()->ZoomWindows({0, 0, 0, 50, 50, 0});
    ASSERT_NE(View()->Zoom(), fitted);
    struct Seen {
        bool modal = false;
        QString title;
        int width = 0, bannerWidth = 0, imageWidth = 0;
        bool addressOpens = false;
    } seen;
    WhenShown(ModalWindow, [&](QWidget* w) {
        auto* box = qobject_cast<FrmAbout*>(w);
        ASSERT_TRUE(box);
        seen.modal = box->isModal();
        seen.title = box->windowTitle();
        seen.width = box->width();
        seen.imageWidth = box->Image1()->pixmap().width();
        seen.bannerWidth = WindowPictures::Picture(QStringLiteral("AboutBanner")).width();
        QTest::mouseClick(box->Label(3), Qt::LeftButton);
        seen.addressOpens = pages.opened.size() == 2;
        QTest::mouseClick(box->CmdOK(), Qt::LeftButton);
    });
    ClickHelp(2);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.title, QStringLiteral("关于 Velmora"));
    EXPECT_EQ(seen.bannerWidth, 480);
    EXPECT_EQ(seen.imageWidth, 480);
    EXPECT_EQ(seen.width, 480);
    EXPECT_TRUE(seen.addressOpens);
    EXPECT_FALSE(QApplication::activeModalWidget());
    QTRY_COMPARE(View()->Zoom(), fitted);
}

#include "AppCommandsTest.moc"
