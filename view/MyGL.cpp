#include "MyGL.h"

#include "Desktop.h"
#include "ModToDWG.h"
#include "Notify.h"
#include "Numbers.h"
#include "Pointers.h"
#include "glDimStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr double kMinZoom = 1e-7;
constexpr double kMaxZoom = 1e15;
constexpr int kSelectBufferSize = 512;
constexpr double kPickHalf = 5; // pixels from the pointer to the sides of the square a pick sees
constexpr int kGlyphs = 128;

// Runs the body of an event handler or slot; whatever escapes it is dropped, so that no input
// ends the program.
template <class F>
void Guarded(F&& body)
{
    try {
        body();
    } catch (...) {
    }
}

// Software OpenGL builds every frame in heap blocks that it frees when the frame is done, storing
// its whole rasterizer state (some 32 KiB) anew with each change of line width or pattern. The C
// library hands freed memory at the top of the heap back to the system once it passes 128 KiB, so
// the next frame faulted those pages in again, zeroed, one by one: that was most of the cost of a
// frame of a drawing with many dashed lines. The heap keeps what a frame needs instead, and serves
// the larger buffers of a frame too (which the library would otherwise map and unmap each time).
void KeepFrameMemory()
{
#ifdef __GLIBC__
    static const bool kept = mallopt(M_TRIM_THRESHOLD, 128 << 20) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;
    (void)kept;
#endif
}

// The first selection name above 0 in `hits` hit records, or -1.
int32_t FirstPickName(const GLuint* buffer, int hits)
{
    const GLuint* p = buffer;
    const GLuint* end = buffer + kSelectBufferSize;
    for (int i = 0; i < hits && p + 3 <= end; ++i) {
        const GLuint count = p[0];
        p += 3; // count, minimum depth, maximum depth
        for (GLuint k = 0; k < count && p < end; ++k, ++p) {
            const auto name = static_cast<int32_t>(*p); // written as signed, read back as signed
            if (name > 0)
                return name;
        }
    }
    return -1;
}

} // namespace

MyGL::MyGL(QWidget* parent) : QOpenGLWidget(parent), m_ModelSpace(std::make_shared<glBlock>())
{
    // Display lists, selection picking and bitmaps need the fixed-function pipeline.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);

    SetPicture(Pointers::Select);
    setMouseTracking(true);

    // Out of sight; it only holds the keyboard focus and receives the keys for the view.
    m_combo = new QComboBox(this);
    m_combo->move(-500, 0);
    m_combo->installEventFilter(this);

    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] { Guarded([this] { TimerTick(); }); });
}

MyGL::~MyGL()
{
    if (!m_glReady)
        return;
    makeCurrent();
    m_cache.reset();
    m_show.Release();
    m_pick.Release();
    glDeleteLists(m_fontBase, kGlyphs);
    doneCurrent();
}

// ---- Set-up ----

void MyGL::initializeGL()
{
    try {
        SetUpGL();
    } catch (...) {
        m_glReady = false;
        if (!m_glFailed) {
            m_glFailed = true;
            Notify::Message(QStringLiteral("Initialize OpenGL failed"));
        }
    }
}

void MyGL::SetUpGL()
{
    const QOpenGLContext* ctx = context();
    if (!ctx || !ctx->isValid() || ctx->format().profile() == QSurfaceFormat::CoreProfile)
        throw std::runtime_error("no compatibility-profile context");
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    // A fragment replaces another only when strictly nearer: at equal depth the first one stays.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_LIGHTING);
    KeepFrameMemory();
    m_fontBase = glGenLists(kGlyphs);
    if (!m_fontBase)
        throw std::runtime_error("no display lists");
    BuildFont();
    m_glReady = true;
    UpdateSize();
    SetProjection();
    if (m_compilePending)
        Compile();
}

void MyGL::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    Guarded([this] { CheckContext(); });
}

// The platform may refuse a context before any set-up runs; the user hears of it all the same.
void MyGL::CheckContext()
{
    if (m_glReady || m_glFailed)
        return;
    const QOpenGLContext* ctx = context();
    if (ctx && ctx->isValid())
        return;
    m_glFailed = true;
    Notify::Message(QStringLiteral("Initialize OpenGL failed"));
}

// The 128 character codes as bitmaps of the status font, one display list each, so that the
// status text is drawn with a raster position and one call of the lists.
void MyGL::BuildFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const int height = std::max(1, fm.height());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = 0; c < kGlyphs; ++c) {
        glNewList(m_fontBase + c, GL_COMPILE);
        const QChar ch(c);
        const int advance = c >= 32 ? fm.horizontalAdvance(ch) : 0;
        if (advance > 0) {
            QImage glyph(advance, height, QImage::Format_Grayscale8);
            glyph.fill(0);
            QPainter p(&glyph);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(0, fm.ascent(), QString(ch));
            p.end();
            // Rows bottom up, eight pixels a byte, leftmost in the high bit.
            const int stride = (advance + 7) / 8;
            std::vector<GLubyte> bits(static_cast<size_t>(stride * height), 0);
            for (int y = 0; y < height; ++y) {
                const uchar* row = glyph.constScanLine(height - 1 - y);
                for (int x = 0; x < advance; ++x)
                    if (row[x] > 127)
                        bits[static_cast<size_t>(y * stride + x / 8)] |= static_cast<GLubyte>(0x80 >> (x % 8));
            }
            glBitmap(advance, height, 0, static_cast<GLfloat>(fm.descent()), static_cast<GLfloat>(advance), 0,
                     bits.data());
        }
        glEndList();
    }
}

// ---- Size, projection, compile and render ----

void MyGL::UpdateSize()
{
    const double ratio = devicePixelRatioF();
    m_w = std::max(1, static_cast<int>(std::lround(width() * ratio)));
    m_h = std::max(1, static_cast<int>(std::lround(height() * ratio)));
}

void MyGL::SetProjection()
{
    glViewport(0, 0, m_w, m_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-m_w / 2.0, m_w / 2.0, -m_h / 2.0, m_h / 2.0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
}

void MyGL::resizeGL(int, int)
{
    Guarded([this] {
        UpdateSize();
        if (m_glReady)
            SetProjection();
    });
}

void MyGL::EmitList(glBlock& block, bool pick)
{
    GlApi& gl = GlApi::Current();
    gl.InitNames();
    gl.PushName(-1);
    block.Draw(pick);
}

void MyGL::Compile()
{
    m_compilePending = true;
    if (!m_glReady)
        return; // compiled as soon as the context exists
    m_compilePending = false;
    makeCurrent();
    ++m_generation;
    // An abandoned compile keeps what was drawn before the failure; the pick list of the block
    // shown before is never kept.
    m_show.Clear();
    m_pick.Clear();
    try {
        GlApi::Scope scope(m_forward);
        for (auto [list, pick] : {std::pair{&m_show, false}, std::pair{&m_pick, true}}) {
            m_forward.StartList(*list, pick);
            EmitList(*m_ModelSpace, pick);
            m_forward.EndList();
        }
    } catch (...) {
        m_forward.EndList();
    }
    Guarded([this] {
        m_show.Upload();
        m_pick.Upload();
    });
    update();
}

void MyGL::paintGL()
{
    if (!m_glReady)
        return;
    Guarded([this] {
        UpdateSize();
        SetProjection();
        glLoadIdentity();
        glDisable(GL_SCISSOR_TEST);
        if (DrawingFromCache()) {
            // Drawn after the drawing, an overlay still shows wherever it would have shown drawn
            // before it: it wins at equal depth, and the overlays go in reverse order, so that the
            // earlier one wins where two meet at one depth.
            glDepthFunc(GL_LEQUAL);
            DrawCrossHair();
            DrawBorder();
            DrawStatusText();
            glDepthFunc(GL_LESS);
            return;
        }
        ClearFrame();
        DrawStatusText();
        DrawBorder();
        DrawCrossHair();
        DrawDrawing();
    });
}

// The frame's depth and stencil share one buffer: cleared together, software OpenGL fills it
// whole, where clearing the depth alone keeps every pixel's stencil bits one by one. Nothing draws
// with the stencil, so clearing it changes no picture.
void MyGL::ClearFrame()
{
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void MyGL::DrawDrawing()
{
    glDisable(GL_LINE_STIPPLE); // as the lists expect to start
    glLineWidth(1);
    glPushMatrix();
    glScaled(1 / m_zoom, 1 / m_zoom, 1);
    glTranslated(m_panX, m_panY, 0);
    const double hw = m_w / 2.0 * m_zoom, hh = m_h / 2.0 * m_zoom;
    const GlSieve sieve(-hw - m_panX, -hh - m_panY, m_zoom);
    // Asked of the frame buffer drawn into now: the view's own and the drawing's copy may differ.
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    m_show.Replay({-hw - m_panX, -hh - m_panY, hw - m_panX, hh - m_panY}, m_zoom,
                  GlSieve::Applies(sampleBuffers) ? &sieve : nullptr);
    glPopMatrix();
}

// The drawing alone, as the view shows it now, is kept in a framebuffer of its own: a repaint
// that moves nothing (the pointer's cross-hair and coordinates, the focus border) copies it
// instead of drawing the block again. A frame that shows the drawing anew (a pan, a zoom, a new
// drawing) draws it straight into the view and spares itself copying the window's colour and
// depth, which software OpenGL does pixel by pixel; the copy is made by the first repaint that
// moves nothing. False when the drawing is to be drawn into the view, or no such framebuffer can
// be had.
bool MyGL::DrawingFromCache()
{
    if (!m_cacheUsable)
        return false;
    const CachedView now{m_generation, m_zoom, m_panX, m_panY};
    if (m_cached != now && m_drawn != now) {
        m_drawn = now;
        return false;
    }
    QOpenGLExtraFunctions* f = context()->extraFunctions();
    const QSize size(m_w, m_h);
    if (!m_cache || m_cache->size() != size) {
        m_cache.reset();
        m_cache = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        m_cached.reset();
        if (!m_cache->isValid()) {
            m_cache.reset();
            m_cacheUsable = false;
            return false;
        }
    }
    if (m_cached != now) {
        m_cache->bind();
        ClearFrame();
        DrawDrawing();
        f->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
        m_cached = now;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_cache->handle());
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, defaultFramebufferObject());
    f->glBlitFramebuffer(0, 0, m_w, m_h, 0, 0, m_w, m_h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    f->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    if (glGetError() != GL_NO_ERROR) { // the view's own framebuffer is of another kind
        m_cache.reset();
        m_cacheUsable = false;
        return false;
    }
    return true;
}

void MyGL::DrawStatusText()
{
    if (m_status.size() <= 1)
        return;
    QByteArray codes;
    for (QChar c : m_status)
        if (c.unicode() < kGlyphs) // the font holds the 128 ASCII codes only
            codes.append(static_cast<char>(c.unicode()));
    glColor3f(1, 1, 0);
    glRasterPos3d(-m_w / 2.0 + 10, m_h / 2.0 - 17, 100);
    glListBase(m_fontBase);
    glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_BYTE, codes.constData());
}

// The focus border, in front of the drawing.
void MyGL::DrawBorder()
{
    glDisable(GL_LINE_STIPPLE);
    if (m_active) {
        const double hw = m_w / 2.0, hh = m_h / 2.0;
        glColor3f(0.9f, 0.6f, 0.1f);
        glLineWidth(4);
        glBegin(GL_LINE_LOOP);
        glVertex3d(-hw, -hh, 10);
        glVertex3d(hw, -hh, 10);
        glVertex3d(hw, hh, 10);
        glVertex3d(-hw, hh, 10);
        glEnd();
    }
    glLineWidth(1);
}

// The cross-hair with its pick box, in front of the drawing.
void MyGL::DrawCrossHair()
{
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1);
    if (!m_crossHair || m_picture != Pointers::Select)
        return;
    const double cx = -m_w / 2.0 - 0.2 + m_pointer.x(), cy = m_h / 2.0 + 0.2 - m_pointer.y();
    glColor3f(1, 1, 1);
    glBegin(GL_LINES);
    const double segments[][4] = {
        {cx - 32, cy, cx + 32, cy}, {cx, cy - 32, cx, cy + 32}, {cx - 3, cy - 3, cx + 3, cy - 3},
        {cx + 3, cy - 3, cx + 3, cy + 3}, {cx + 3, cy + 3, cx - 3, cy + 3}, {cx - 3, cy + 3, cx - 3, cy - 3},
    };
    for (const auto& s : segments) {
        glVertex3d(s[0], s[1], 10);
        glVertex3d(s[2], s[3], 10);
    }
    glEnd();
}

// ---- Public operations ----

void MyGL::setModelSpace(glBlockPtr block)
{
    m_ModelSpace = block ? std::move(block) : std::make_shared<glBlock>();
    Compile();
}

void MyGL::Clear()
{
    m_ModelSpace = std::make_shared<glBlock>();
    Compile();
}

void MyGL::Refresh() { update(); }

void MyGL::Fit(double dx, double dy, double margin)
{
    // A view of 8 pixels or less has no room inside its margin; it is fitted as if one pixel were
    // left, instead of dividing by zero or by a negative width.
    const double w = m_w, h = m_h;
    const double innerW = std::max(w - 8, 1.0), innerH = std::max(h - 8, 1.0);
    m_zoom = dy < dx * h / w ? dx / innerW * margin : dy / innerH * margin;
    if (m_zoom == 0 || !std::isfinite(m_zoom))
        m_zoom = 1;
}

void MyGL::ZoomAll()
{
    Guarded([this] {
        UpdateSize();
        const Scope r = m_ModelSpace->GetScope(true);
        m_panX = (r[3] + r[0]) / 2;
        m_panY = (r[4] + r[1]) / 2;
        Fit(r[3] - r[0], r[4] - r[1], 1.07);
    });
    update();
}

void MyGL::ZoomWindows(const std::vector<double>& Scope)
{
    if (Scope.size() != 6)
        return;
    Guarded([&] {
        UpdateSize();
        m_ModelSpace->GetScope(false);
        const double mod[3] = {m_ModelSpace->modX(), m_ModelSpace->modY(), m_ModelSpace->modZ()};
        double q[6];
        for (int k = 0; k < 6; ++k)
            q[k] = Scope[static_cast<size_t>(k)] - mod[k % 3];
        m_panX = -(q[3] + q[0]) / 2;
        m_panY = -(q[4] + q[1]) / 2;
        Fit(q[3] - q[0], q[4] - q[1], 1);
    });
    update();
}

int32_t MyGL::PickAt(QPointF pos)
{
    if (!m_glReady)
        return -1;
    int32_t result = -1;
    Guarded([&] {
        const QPointF d = Device(pos);
        makeCurrent();
        UpdateSize();
        SetProjection();
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLuint buffer[kSelectBufferSize] = {};
        glSelectBuffer(kSelectBufferSize, buffer);
        glRenderMode(GL_SELECT);
        glPushMatrix();
        glLoadIdentity();
        // Under the view's projection this keeps exactly the 10 x 10 pixel square on the pointer.
        gluPickMatrix(d.x(), viewport[3] - d.y(), 20.0 / viewport[2], 20.0 / viewport[3], viewport);
        glOrtho(-m_w / 2.0, m_w / 2.0, -m_h / 2.0, m_h / 2.0, -1000, 1000);
        glScaled(1 / m_zoom, 1 / m_zoom, 1 / m_zoom);
        glTranslated(m_panX, m_panY, 0);
        // The square in the drawing's frame, so that the replay skips what lies outside it.
        const double cx = (d.x() - m_w / 2.0) * m_zoom - m_panX, cy = (m_h / 2.0 - d.y()) * m_zoom - m_panY;
        const double r = kPickHalf * m_zoom;
        m_pick.Replay({cx - r, cy - r, cx + r, cy + r}, m_zoom);
        glPopMatrix();
        const GLint hits = glRenderMode(GL_RENDER);
        // Ten or more entities under the pointer make the pick ambiguous: nothing is picked.
        if (hits >= 1 && hits <= 9)
            result = FirstPickName(buffer, hits);
    });
    return result;
}

// ---- Export ----

void MyGL::ToDWG()
{
    static bool exporting = false; // the block yields to the event loop after each entity
    const glBlockPtr block = m_ModelSpace;
    if (exporting || !block || block->Count() == 0)
        return;
    exporting = true;
    // The export's messages wait until it has ended: the user reads them with the window free
    // again and the normal cursor back, not behind a busy window.
    struct Held {
        QString text, title;
    };
    std::vector<Held> held;
    // Whatever the start's handlers or the export throw, the export ends and says so, the held
    // messages are shown, and the next export can run.
    struct End {
        MyGL* view;
        std::vector<Held>& held;
        Notify::Notifier shown;
        ~End()
        {
            Notify::Install(std::move(shown));
            exporting = false;
            Guarded([this] { emit view->ToDWGend(); });
            for (const Held& m : held)
                Guarded([&] { Notify::Message(m.text, m.title); });
        }
    } end{this, held, Notify::Install([&held](const QString& text, const QString& title) {
              held.push_back({text, title});
          })};
    Guarded([this] { emit ToDWGstart(); });
    Guarded([&] {
        const auto saved = ModToDWG::ExportDrawing(glDimStyle::CadVariables(), [&] { block->ToDWG(); });
        if (saved)
            ShowSavedDrawing(*saved);
    });
}

// Showing the drawing is saving it and asking the desktop to open the file; the user is told
// where it is, or that it could not be saved.
void MyGL::ShowSavedDrawing(const ModToDWG::SavedDrawing& saved)
{
    if (!saved.ok()) {
        QString text = QStringLiteral("图形没有保存:") + saved.error;
        if (!saved.path.isEmpty())
            text += "\n" + saved.path;
        Notify::Message(text, QStringLiteral("提醒"));
        return;
    }
    // The drawing is there, but its texts would show in a CAD program's substitute fonts.
    if (!saved.fontError.isEmpty())
        Notify::Message(QStringLiteral("字体文件没有保存:\n") + saved.fontError, QStringLiteral("提醒"));
    const bool opened = Desktop::Open(saved.path);
    QString text = QStringLiteral("图形已保存为:\n") + saved.path;
    if (!opened)
        text += QStringLiteral("\n没有找到能打开DXF文件的程序。");
    Notify::Message(text, QStringLiteral("提示"));
}

// ---- Mouse, keys, menu and timer ----

QPointF MyGL::Device(QPointF pos) const { return pos * devicePixelRatioF(); }

QPointF MyGL::ModelPoint(QPointF d) const
{
    return {(d.x() - m_w / 2.0) * m_zoom - m_panX + m_ModelSpace->modX(),
            -m_panY - (d.y() - m_h / 2.0) * m_zoom + m_ModelSpace->modY()};
}

void MyGL::SetPicture(int picture)
{
    m_picture = picture;
    setCursor(Pointers::Picture(picture));
}

void MyGL::mousePressEvent(QMouseEvent* event)
{
    Guarded([&] {
        m_combo->setFocus(Qt::MouseFocusReason);
        m_anchor = Device(event->position());
        if (event->button() == Qt::MiddleButton)
            SetPicture(Pointers::Pan);
    });
}

void MyGL::mouseMoveEvent(QMouseEvent* event)
{
    Guarded([&] {
        const QPointF p = Device(event->position());
        setCursor(Pointers::Picture(m_picture));
        const QPointF m = ModelPoint(p);
        m_status = Numbers::Format(m.x(), "0.00") + ", " + Numbers::Format(m.y(), "0.00");

        auto pan = [&] {
            m_panX += (p.x() - m_anchor.x()) * m_zoom;
            m_panY += (m_anchor.y() - p.y()) * m_zoom;
            m_anchor = p;
        };
        const Qt::MouseButtons buttons = event->buttons();
        const Qt::KeyboardModifiers keys = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (buttons & Qt::MiddleButton)
            pan();
        if (buttons & Qt::LeftButton) {
            if ((keys == Qt::NoModifier && m_mode == 1) || keys == Qt::ControlModifier) {
                pan();
            } else if ((keys == Qt::NoModifier && m_mode == 2) || keys == Qt::ShiftModifier) {
                const double d = m_anchor.y() - p.y(); // upwards magnifies
                if (d > 0)
                    m_zoom *= 1 - std::min(d, 190.0) / 200;
                else if (d < 0)
                    m_zoom /= 1 - std::min(-d, 190.0) / 200;
                m_zoom = std::clamp(m_zoom, kMinZoom, kMaxZoom);
            }
            m_anchor = p;
        }
        if (buttons == Qt::NoButton && m_mode == 0)
            SetPicture(PickAt(event->position()) > 0 ? Pointers::Pickable : Pointers::Select);

        m_timer.start();
        m_crossHair = true;
        update();
        m_pointer = p; // the cross-hair follows one move behind
    });
}

void MyGL::mouseReleaseEvent(QMouseEvent* event)
{
    Guarded([&] {
        if (event->button() == Qt::MiddleButton)
            SetPicture(m_mode);
        else if (event->button() == Qt::RightButton)
            PopupMenu(event->globalPosition().toPoint());
    });
}

void MyGL::PopupMenu(QPoint global)
{
    struct Command {
        const char* text;
        int mode; // -1: fit the drawing
    };
    static const Command commands[] = {
        {"选择(&S)", 0}, {nullptr, 0}, {"实时平移(&P)", 1}, {"实时缩放(&Z)", 2}, {"全部缩放(&A)", -1}};
    QMenu menu(this);
    std::vector<std::pair<QAction*, int>> actions;
    for (const Command& c : commands) {
        if (!c.text) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromUtf8(c.text));
        if (c.mode >= 0) {
            a->setCheckable(true);
            a->setChecked(m_mode == c.mode);
        }
        actions.emplace_back(a, c.mode);
    }
    QAction* chosen = menu.exec(global);
    for (auto [action, mode] : actions) {
        if (action != chosen)
            continue;
        if (mode < 0) {
            ZoomAll();
        } else {
            m_mode = mode;
            SetPicture(mode);
        }
    }
}

void MyGL::mouseDoubleClickEvent(QMouseEvent*)
{
    Guarded([&] {
        if (m_mode == 0) {
            const int32_t picked = PickAt(m_pointer / devicePixelRatioF());
            if (picked >= 0)
                emit PickEntity(picked);
        }
        const QPointF m = ModelPoint(m_pointer);
        emit MousePick(m.x(), m.y());
    });
}

bool MyGL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_combo)
        return QOpenGLWidget::eventFilter(watched, event);
    bool consumed = false;
    Guarded([&] {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            KeyZoom(key);
            consumed = key == Qt::Key_Up || key == Qt::Key_Down;
            break;
        }
        case QEvent::FocusIn:
            m_active = true;
            FocusGained();
            break;
        case QEvent::FocusOut:
            m_active = false;
            m_crossHair = false;
            update();
            break;
        default:
            break;
        }
    });
    return consumed;
}

// Up magnifies, Down shrinks, about the model point under the pointer, which stays where it is.
void MyGL::KeyZoom(int key)
{
    const double a = m_zoom;
    if (key == Qt::Key_Up && m_zoom > kMinZoom)
        m_zoom *= 0.7;
    else if (key == Qt::Key_Down && m_zoom < kMaxZoom)
        m_zoom /= 0.7;
    const double b = m_zoom;
    m_panX += (m_pointer.x() - m_w / 2.0) * a * (b / a - 1);
    m_panY -= (m_pointer.y() - m_h / 2.0) * a * (b / a - 1);
    update();
}

void MyGL::leaveEvent(QEvent*)
{
    Guarded([this] { PointerLeft(); });
}

// The pointer has left the view, however fast it went: the cross-hair and the coordinates, which
// stand for the pointer, go with it, also while the view holds the keyboard. The toolkit learns of a
// crossing (a window shown in front included) only once the window system's report of it comes
// through, which a busy window can hold up; where the pointer is now is asked at each tick.
void MyGL::TimerTick()
{
    if (!PointerInside())
        PointerLeft();
}

bool MyGL::PointerInside() const { return underMouse() && rect().contains(mapFromGlobal(QCursor::pos())); }

// The focus comes back when a dialog closes, wherever the pointer is: the cross-hair shows only
// when the pointer is in the view now, and where it is now, not where the view last saw it move.
void MyGL::FocusGained()
{
    m_crossHair = PointerInside();
    if (m_crossHair) {
        m_pointer = Device(mapFromGlobal(QCursor::pos()));
        m_timer.start();
    }
    update();
}

void MyGL::PointerLeft()
{
    m_timer.stop();
    m_crossHair = false;
    m_status.clear();
    update();
}
