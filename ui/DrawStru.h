#pragma once
// The main window: the ribbon across its top, the drawing view and the parameter column (the grid
// over the reinforcement label) in two split panels, and a status strip with the help text and
// the program's notice. It has no frame of the system: it clips itself to a rounded outline,
// paints its own border and can be resized by its exposed edges and corners (MainFrameModel
// decides all of that). What the user's requests do is MainWindowLogic's; this class wires the
// real controls to it.
//
// The window loads as it is constructed: controls in their panels, the ribbon filled, one design
// of each built type made from `registry`, the column abutment selected and drawn, and the window
// maximised by the ribbon. Every activation fits the drawing again.
//
// The ribbon's application menu, quick-access buttons and help icons are its commands: templates
// opened and saved through the file dialogs, the export, closing, the web page and the about box.
#include "DesignRegistry.h"
#include "MainFrameModel.h"
#include "MainWindowLogic.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class MyGL;
class MyGrid;
class QLabel;
class SplitPanel;
class TabToolBar;

class DrawStru : public QWidget {
    Q_OBJECT
public:
    explicit DrawStru(const DesignRegistry& registry = DesignRegistry::Program(), QWidget* parent = nullptr);
    ~DrawStru() override;

    // The window's own caption, the notice at the right end of its status strip, and the
    // program's title that its messages and questions carry.
    static QString WindowCaption();
    static QString TaskBarNotice();
    static QString ProgramTitle();

    TabToolBar* MainToolBar() const { return m_bar; }
    SplitPanel* SplitPanel1() const { return m_split1; }
    SplitPanel* SplitPanel2() const { return m_split2; }
    MyGrid* MyGrid1() const { return m_grid; }
    MyGL* MyGL1() const { return m_view; }
    QLabel* LabInfo() const { return m_labInfo; }
    QLabel* TaskBarText() const { return m_taskBarText; }
    QLabel* TaskBarLogo() const { return m_taskBarLogo; }
    MainWindowLogic& Logic() { return *m_logic; }
    const MainFrameModel& Frame() const { return m_frame; }

    // Exports the shown drawing through the view. The view's start and end events make the window
    // busy and free it again; whatever happens in between, the window is free when this returns.
    void ExportDrawing();

    // The current design's values into a template file, and a template file into its design.
    void SaveTemplate();
    void OpenTemplate();
    // Puts other answers in place of the file dialogs and the question before a file is replaced;
    // null brings the window's own back.
    void SetDialogs(MainWindowLogic::Dialogs* dialogs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Wiring;
    void Load();
    void Connect();
    void ApplyFrame();
    void SetWaitCursor(bool on);
    void SetTaskBarText(const QString& text);
    TwipRect WindowTwips() const;

    TabToolBar* m_bar = nullptr;
    SplitPanel* m_split1 = nullptr;
    SplitPanel* m_split2 = nullptr;
    MyGrid* m_grid = nullptr;
    MyGL* m_view = nullptr;
    QLabel* m_labInfo = nullptr;
    QLabel* m_taskBarText = nullptr;
    QLabel* m_taskBarLogo = nullptr;
    QPixmap m_frameSkin, m_company;

    std::unique_ptr<Wiring> m_wiring;
    std::unique_ptr<MainWindowLogic> m_logic;
    MainFrameModel m_frame;
    bool m_waitCursor = false;
    bool m_shown = false;
};
