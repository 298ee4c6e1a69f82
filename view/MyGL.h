#pragma once
// The drawing view: shows one block with OpenGL, lets the user pan and zoom with the mouse, the
// keyboard and a popup menu, picks the parameter entity under the pointer on a double-click, fits
// the drawing into the window, and drives the export of the shown block.
//
// The block is compiled into two lists when it is assigned, one to show and one to pick with;
// panning, zooming and the overlays only replay the show list. Positions are handled in
// device pixels, with the origin at the centre and y upwards; zoom is model units per pixel.
#include "GlForward.h"
#include "glBlock.h"

#include <QOpenGLWidget>
#include <QPointF>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QOpenGLFramebufferObject;

class MyGL : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit MyGL(QWidget* parent = nullptr);
    ~MyGL() override;

    const glBlockPtr& ModelSpace() const { return m_ModelSpace; }
    // Shows `block` (shared, not copied): compiles both lists and renders. Nothing shows an empty block.
    void setModelSpace(glBlockPtr block);
    // Exports the shown block: a DXF file saved in the temporary folder and opened on the desktop
    // (Desktop::Open).
    void ToDWG();
    // Shows a new empty block.
    void Clear();
    void Refresh();
    // Fits the whole block into the view.
    void ZoomAll();
    // Fits the model window (min x, min y, min z, max x, max y, max z); anything but six values is ignored.
    void ZoomWindows(const std::vector<double>& Scope);

    // The view state, for the main window and for checks.
    double Zoom() const { return m_zoom; }
    double PanX() const { return m_panX; }
    double PanY() const { return m_panY; }
    int Mode() const { return m_mode; }
    int PointerPicture() const { return m_picture; }
    const QString& StatusText() const { return m_status; }
    // False when no OpenGL context could be made; the view then draws and picks nothing.
    bool GLReady() const { return m_glReady; }

    // The selection name of the pickable entity at widget position `pos`, or -1 when none is
    // there or when ten or more entities are (an ambiguous pick).
    int32_t PickAt(QPointF pos);

    // Issues one display list's calls into the current GlApi: the name stack holding -1, then the
    // block (only its parameter entities when `pick`).
    static void EmitList(glBlock& block, bool pick);

signals:
    void PickEntity(int32_t PickName);
    void MousePick(double x, double y);
    void ToDWGstart();
    void ToDWGend();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The pointer left: what stands for it goes at once (the timer notices a leave the window
    // system did not report).
    void leaveEvent(QEvent* event) override;
    // Keys and focus of the hidden combo box that holds the keyboard focus for the view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGL();
    void CheckContext();
    void Compile();
    void UpdateSize();
    void SetProjection();
    void BuildFont();
    void ClearFrame();
    void DrawStatusText();
    void DrawBorder();
    void DrawCrossHair();
    void DrawDrawing();
    bool DrawingFromCache();
    // Widget position -> device pixels, as the GL frame counts them.
    QPointF Device(QPointF pos) const;
    // The model point under a device pixel position.
    QPointF ModelPoint(QPointF device) const;
    void SetPicture(int picture);
    void PopupMenu(QPoint global);
    void KeyZoom(int key);
    void TimerTick();
    // Whether the screen pointer is over the view now (no window in front of it).
    bool PointerInside() const;
    void FocusGained();
    void PointerLeft();
    void ShowSavedDrawing(const ModToDWG::SavedDrawing& saved);
    void Fit(double dx, double dy, double margin);

    glBlockPtr m_ModelSpace;
    double m_zoom = 1, m_panX = 0, m_panY = 0;
    int m_mode = 0;
    bool m_active = false;
    bool m_crossHair = false;
    QString m_status;
    QPointF m_pointer{0, 0}; // device pixels of the last move
    QPointF m_anchor{0, 0};  // device pixels of the last press or drag step
    int m_w = 1, m_h = 1;
    int m_picture = 0;

    bool m_glReady = false;
    bool m_glFailed = false;
    bool m_compilePending = false;
    unsigned m_fontBase = 0;
    GlForward m_forward;
    GlList m_show, m_pick; // what the block draws, to show and to pick with
    uint64_t m_generation = 0; // of the lists, counted up by every compile

    // The drawing as last drawn, and what it was drawn for.
    struct CachedView {
        uint64_t generation;
        double zoom, panX, panY;
        bool operator==(const CachedView&) const = default;
    };
    std::unique_ptr<QOpenGLFramebufferObject> m_cache;
    std::optional<CachedView> m_cached;
    std::optional<CachedView> m_drawn; // the last view drawn straight into the frame
    bool m_cacheUsable = true;

    QTimer m_timer;
    QComboBox* m_combo = nullptr;
};
