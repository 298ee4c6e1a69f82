// The splash with its timer steps run by the test: the alphas of both fades, the wait, the font
// before the main window, clicks that do nothing; and the pictures of the splash and the frame.
#include "MainFrameModel.h"
#include "MyWelcome.h"
#include "NotifierScope.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

// A splash whose waits are queued for the test to run, one step at a time.
struct DrivenSplash {
    struct Step {
        int ms;
        int alpha; // after the step ran
        QStringList log;
    };
    std::deque<std::pair<int, std::function<void()>>> queue;
    QStringList log;
    std::unique_ptr<QWidget> mainWindow;
    QPointer<MyWelcome> splash;
    bool fontLoads = true;
    bool mainWindowFails = false;

    DrivenSplash()
    {
        MyWelcome::Steps steps;
        steps.loadFont = [this] {
            log << "font";
            if (!fontLoads)
                Notify::Message(QStringLiteral("笔画字体(资源 101)已损坏"));
            return fontLoads;
        };
        steps.showMainWindow = [this] {
            log << "main window";
            if (mainWindowFails)
                throw std::runtime_error("no window");
            mainWindow = std::make_unique<QWidget>();
            mainWindow->show();
        };
        steps.after = [this](int ms, std::function<void()> step) { queue.emplace_back(ms, std::move(step)); };
        splash = new MyWelcome(steps);
    }
    ~DrivenSplash() { delete splash.data(); }

    void Show()
    {
        splash->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(splash.data()));
    }
    // Runs every queued step until none is left.
    std::vector<Step> RunAll()
    {
        std::vector<Step> steps;
        while (!queue.empty()) {
            auto [ms, step] = std::move(queue.front());
            queue.pop_front();
            step();
            steps.push_back({ms, splash ? splash->Alpha() : -1, std::exchange(log, {})});
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return steps;
    }
};

} // namespace

TEST(Splash, FadesInWaitsLoadsTheFontOpensTheWindowAndFadesOut)
{
    DrivenSplash d;
    EXPECT_EQ(d.splash->Alpha(), 0); // transparent when it first shows
    EXPECT_EQ(d.splash->size(), QSize(620, 443));
    d.Show();
    EXPECT_FALSE(d.splash->isEnabled());
    ASSERT_EQ(d.queue.size(), 1u); // nothing happens before the first step's wait

    const std::vector<DrivenSplash::Step> steps = d.RunAll();
    ASSERT_EQ(steps.size(), 51u + 1 + 17);
    for (int i = 0; i < 51; ++i) {
        EXPECT_EQ(steps[size_t(i)].ms, 20) << i;
        EXPECT_EQ(steps[size_t(i)].alpha, 1 + 5 * i) << i;
        EXPECT_TRUE(steps[size_t(i)].log.isEmpty()) << i;
    }
    // Two seconds at 251, never 255; then the font, and only then the main window.
    const DrivenSplash::Step& wait = steps[51];
    EXPECT_EQ(wait.ms, 2000);
    EXPECT_EQ(wait.alpha, 251);
    EXPECT_EQ(wait.log, QStringList({"font", "main window"}));
    for (int i = 0; i < 17; ++i) {
        const DrivenSplash::Step& s = steps[size_t(52 + i)];
        EXPECT_EQ(s.ms, 20) << i;
        EXPECT_EQ(s.alpha, 254 - 15 * i) << i;
    }
    for (const auto& s : steps)
        EXPECT_NE(s.alpha, 255);
    // The last step set 14 and closed the splash; the main window stays.
    EXPECT_TRUE(d.splash.isNull());
    ASSERT_TRUE(d.mainWindow);
    EXPECT_TRUE(d.mainWindow->isVisible());
}

TEST(Splash, ClicksDoNothing)
{
    DrivenSplash d;
    d.Show();
    for (int i = 0; i < 10; ++i) {
        auto [ms, step] = std::move(d.queue.front());
        d.queue.pop_front();
        step();
    }
    const int alpha = d.splash->Alpha();
    QTest::mouseClick(d.splash.data(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseDClick(d.splash.data(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::keyClick(d.splash.data(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.splash);
    EXPECT_TRUE(d.splash->isVisible());
    EXPECT_EQ(d.splash->Alpha(), alpha);
    EXPECT_EQ(d.queue.size(), 1u);
    EXPECT_TRUE(d.log.isEmpty());
}

TEST(Splash, ARefusedFontOrAFailingWindowStillEndsTheSplash)
{
    QStringList messages;
    NotifierScope scope([&](const QString& text, const QString&) { messages << text; });
    {
        DrivenSplash d;
        d.fontLoads = false;
        d.Show();
        d.RunAll();
        EXPECT_EQ(messages, QStringList{QStringLiteral("笔画字体(资源 101)已损坏")});
        ASSERT_TRUE(d.mainWindow); // the window opens all the same
        EXPECT_TRUE(d.splash.isNull());
    }
    {
        DrivenSplash d;
        d.mainWindowFails = true;
        d.Show();
        const auto steps = d.RunAll();
        EXPECT_EQ(steps.size(), 51u + 1 + 17);
        EXPECT_TRUE(d.splash.isNull());
    }
}

TEST(WindowPictures, EachPictureHasItsSizeAndTheSkinsCornersFollowTheRegion)
{
    const std::pair<const char*, QSize> sizes[] = {
        {"Welcome", {620, 443}}, {"ImageFrame", {13, 69}}, {"ImageCompany", {17, 15}}};
    for (auto [name, size] : sizes)
        EXPECT_EQ(WindowPictures::Picture(QLatin1String(name)).size(), size) << name;
    EXPECT_TRUE(WindowPictures::Picture(QStringLiteral("Nothing")).isNull());

    // Magenta exactly where the normal state's region cuts the corners, at all four of them.
    const QImage skin = WindowPictures::Picture(QStringLiteral("ImageFrame")).toImage();
    const std::vector<int> insets = MainFrameModel::CornerInsets(MainFrameModel::Rounding);
    auto cut = [&](int x, int y) {
        const int row = std::min(y, skin.height() - 1 - y);
        const int column = std::min(x, skin.width() - 1 - x);
        return row < int(insets.size()) && column < insets[size_t(row)];
    };
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            EXPECT_EQ((skin.pixel(x, y) & 0xFFFFFF) == 0xFF00FF, cut(x, y)) << x << ", " << y;
    // The outline colour along the outer edge.
    EXPECT_EQ(skin.pixel(0, 34) & 0xFFFFFF, 0x3A5A82u);
    EXPECT_EQ(skin.pixel(12, 34) & 0xFFFFFF, 0x3A5A82u);
}
