#include "MyWelcome.h"

#include "DrawStru.h"
#include "Guarded.h"
#include "StrokeFont.h"
#include "WindowPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int FirstAlpha = 1, LastAlpha = 251, AlphaStep = 5;  // the fade-in: 51 steps
constexpr int FirstFade = 1, LastFade = 241, FadeStepSize = 15; // the fade-out: 255 - 1 ... 255 - 241

} // namespace

MyWelcome::MyWelcome(Steps steps)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_steps(std::move(steps)), m_picture(WindowPictures::Picture(QStringLiteral("Welcome")))
{
    if (!m_steps.loadFont)
        m_steps.loadFont = [] { return LoadStrokeFont(); };
    if (!m_steps.showMainWindow)
        m_steps.showMainWindow = [] {
            auto* main = new DrawStru;
            main->setAttribute(Qt::WA_DeleteOnClose);
            main->show();
        };
    if (!m_steps.after)
        m_steps.after = [this](int ms, std::function<void()> step) { QTimer::singleShot(ms, this, std::move(step)); };

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velmora"));
    // The window takes exactly the picture's size, in the middle of the screen.
    const QSize size = m_picture.isNull() ? PictureSize : m_picture.size();
    setFixedSize(size);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    SetAlpha(0); // fully transparent when it first shows
}

void MyWelcome::SetAlpha(int alpha)
{
    m_alpha = alpha;
    setWindowOpacity(alpha / 255.0);
}

void MyWelcome::Run(int ms, std::function<void()> step)
{
    m_steps.after(ms, [this, step = std::move(step)] { Guarded("splash", step); });
}

void MyWelcome::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // It takes no input; the two-second wait begins only after the fade-in.
    setEnabled(false);
    Run(FadeStep, [this] { FadeIn(FirstAlpha); });
}

void MyWelcome::FadeIn(int alpha)
{
    SetAlpha(alpha);
    if (alpha + AlphaStep <= LastAlpha)
        Run(FadeStep, [this, alpha] { FadeIn(alpha + AlphaStep); });
    else
        Run(Wait, [this] { Timer1(); });
}

void MyWelcome::Timer1()
{
    // The font first: the main window's first drawing already shows its texts. A font that is
    // refused has told the user so; the window opens all the same.
    Guarded("loading the stroke font", [this] { m_steps.loadFont(); });
    Guarded("showing the main window", [this] { m_steps.showMainWindow(); });
    Run(FadeStep, [this] { FadeOut(FirstFade); });
}

void MyWelcome::FadeOut(int o)
{
    SetAlpha(255 - o);
    if (o + FadeStepSize <= LastFade)
        Run(FadeStep, [this, o] { FadeOut(o + FadeStepSize); });
    else
        close();
}

void MyWelcome::paintEvent(QPaintEvent*)
{
    Guarded("painting the splash", [this] {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    });
}
