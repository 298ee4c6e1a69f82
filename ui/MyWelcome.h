#pragma once
// The splash: the program's picture, topmost and without a frame. Once shown it fades in (alpha 1,
// 6 ... 251 in 20 ms steps; it never becomes fully opaque), waits two seconds, loads the stroke
// font, shows the main window, fades out over it (254, 239 ... 14) and closes. It takes no input.
// The fades are timer steps, so the event loop keeps running and the main window answers during
// the fade-out.
#include <QPixmap>
#include <QWidget>
#include <functional>

class MyWelcome : public QWidget {
    Q_OBJECT
public:
    // What the splash does at its steps. The program's defaults: LoadStrokeFont, a new DrawStru
    // shown without waiting, and single-shot timers. Tests put their own in to drive the steps.
    struct Steps {
        std::function<bool()> loadFont;
        std::function<void()> showMainWindow;
        // Runs `step` after `ms` milliseconds, on this thread.
        std::function<void(int ms, std::function<void()> step)> after;
    };

    static constexpr int FadeStep = 20;  // ms between two alpha values
    static constexpr int Wait = 2000;    // ms between the fade-in and the main window
    static constexpr QSize PictureSize{620, 443};

    explicit MyWelcome(Steps steps = {});

    // The layered alpha last set, 0 (transparent) to 255.
    int Alpha() const { return m_alpha; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetAlpha(int alpha);
    void FadeIn(int alpha);
    void Timer1();
    void FadeOut(int o);
    void Run(int ms, std::function<void()> step);

    Steps m_steps;
    QPixmap m_picture;
    int m_alpha = 0;
    bool m_started = false;
};
