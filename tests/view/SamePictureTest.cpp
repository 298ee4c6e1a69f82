// The view batches what the entities draw; the picture must be the one OpenGL draws when the
// entities' calls go to it one by one in immediate mode, with a real GLU disk. Every fixture is
// drawn both ways at the same zoom and pan and compared pixel for pixel.
#include "MyGL.h"

#include "GlRecorder.h"
#include "MixedPrimitives.h"
#include "StrokeFont.h"
#include "glBlock.h"
#include "glDimStyle.h"

#include <QOpenGLWidget>
#include <QTest>
#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Draws recorded calls straight into OpenGL, with the view's projection and depth test: each
// primitive in a draw of its own from an array (OpenGL's immediate mode may split a long strip
// where its vertex store runs full, which restarts a line pattern), each disk by GLU in a list of
// its own.
class DirectView final : public QOpenGLWidget {
public:
    explicit DirectView(const QSurfaceFormat& format) { setFormat(format); }
    ~DirectView() override
    {
        if (m_disk) {
            makeCurrent();
            glDeleteLists(m_disk, 1);
            doneCurrent();
        }
    }
    std::vector<GlRecorder::Call> calls;
    double zoom = 1, panX = 0, panY = 0;

protected:
    void initializeGL() override
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_LIGHTING);
        m_disk = glGenLists(1);
    }
    void paintGL() override
    {
        const double ratio = devicePixelRatioF();
        const int w = int(std::lround(width() * ratio)), h = int(std::lround(height() * ratio));
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 0);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LINE_STIPPLE); // as the view leaves it after its overlays
        glLineWidth(1);
        glPushMatrix();
        glScaled(1 / zoom, 1 / zoom, 1);
        glTranslated(panX, panY, 0);
        m_colour = {1, 1, 1};
        for (const GlRecorder::Call& c : calls)
            Issue(c);
        glPopMatrix();
    }

private:
    void Issue(const GlRecorder::Call& c)
    {
        const std::vector<double>& a = c.args;
        auto f = [&](size_t i) { return float(a[i]); };
        const std::string& n = c.name;
        if (n == "Begin") {
            m_mode = GLenum(a[0]);
            m_vertices.clear();
        } else if (n == "End") {
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            glVertexPointer(3, GL_FLOAT, 6 * sizeof(float), m_vertices.data());
            glColorPointer(3, GL_FLOAT, 6 * sizeof(float), m_vertices.data() + 3);
            glDrawArrays(m_mode, 0, GLsizei(m_vertices.size() / 6));
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
        } else if (n == "Vertex3f")
            m_vertices.insert(m_vertices.end(), {f(0), f(1), f(2), m_colour[0], m_colour[1], m_colour[2]});
        else if (n == "Color3f") {
            m_colour = {f(0), f(1), f(2)};
            glColor3f(f(0), f(1), f(2));
        } else if (n == "LineWidth")
            glLineWidth(f(0));
        else if (n == "LineStipple")
            glLineStipple(GLint(a[0]), GLushort(a[1]));
        else if (n == "Enable")
            glEnable(GLenum(a[0]));
        else if (n == "Disable")
            glDisable(GLenum(a[0]));
        else if (n == "PushMatrix")
            glPushMatrix();
        else if (n == "PopMatrix")
            glPopMatrix();
        else if (n == "Translatef")
            glTranslatef(f(0), f(1), f(2));
        else if (n == "Rotatef")
            glRotatef(f(0), f(1), f(2), f(3));
        else if (n == "Scalef")
            glScalef(f(0), f(1), f(2));
        else if (n == "Disk") {
            glNewList(m_disk, GL_COMPILE);
            GLUquadric* q = gluNewQuadric();
            gluQuadricDrawStyle(q, GLenum(a[0]));
            gluDisk(q, a[1], a[2], GLint(a[3]), GLint(a[4]));
            gluDeleteQuadric(q);
            glEndList();
            glCallList(m_disk);
        }
        // Normals, names and raster positions draw nothing.
    }

    GLuint m_disk = 0;
    GLenum m_mode = 0;
    std::array<float, 3> m_colour{1, 1, 1};
    std::vector<float> m_vertices; // x, y, z, r, g, b
};

// A shown window that takes no pointer and no focus from tests running beside it.
template <class W>
void Show(W& w, int width, int height)
{
    w.setWindowFlags(w.windowFlags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    w.resize(width, height);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// The number of differing pixels, and where the first one is.
struct Difference {
    int count = 0;
    QPoint first;
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.count = -1;
        return d;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF) && d.count++ == 0)
                d.first = QPoint(x, y);
    return d;
}

int Lit(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

// The pixels that show a colour between the drawing's pure ones: edges a multisampled frame blends.
int Blended(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            for (int c : {qRed(p), qGreen(p), qBlue(p)})
                if (c != 0 && c != 255) {
                    ++n;
                    break;
                }
        }
    return n;
}

struct Fixture {
    const char* name;
    std::function<glBlockPtr()> build;
    // Model windows to look at besides the whole drawing: (min x, min y, max x, max y).
    std::vector<std::array<double, 4>> windows;
};

void PrintTo(const Fixture& f, std::ostream* os) { *os << f.name; }

std::string FixtureName(const ::testing::TestParamInfo<Fixture>& info)
{
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ')
            c = '_';
    return n;
}

glBlockPtr Circles()
{
    auto b = std::make_shared<glBlock>();
    // Solid, centre line, dashed and wide, at positions off the pixel grid; then the same small.
    for (int k = 0; k < 4; ++k) {
        b->AddCircle(23.37 + 61.3 * k, 31.71, 27.9, k == 1 ? 0xFF : -1, k == 3 ? 2 : 1, int16_t(k % 3));
        b->AddCircle(23.37 + 61.3 * k, 80.13, 3.3 + k, 0xFF00, 1, int16_t(k % 3));
    }
    return b;
}

glBlockPtr DotsAndPolygons()
{
    auto b = std::make_shared<glBlock>();
    for (int k = 0; k < 6; ++k)
        b->AddPointer(10.3 + 17.9 * k, 12.6 + 3.1 * k, 1.5 + 2.2 * k, k % 2 ? 0xFF : 0xFF00);
    b->AddPolygon({120.2, 5.5, 0, 190.7, 9.1, 0, 171.3, 70.9, 0}, 0xFF0000);           // a triangle
    b->AddPolygon({130, 80, 0, 160, 95, 0, 140, 85, 0, 160, 75, 0}, 0xFFFF);           // a concave arrow
    b->AddPolygon({30.5, 50.5, 0, 90.25, 50.5, 0, 90.25, 90.75, 0, 30.5, 90.75, 0}, -1); // under the dots
    b->AddPointer(60, 70, 9.5, 0xFF00FF);
    return b;
}

glBlockPtr Polylines()
{
    auto b = std::make_shared<glBlock>();
    // Neighbouring polylines and arcs of one line type: each keeps its own pattern running (in an
    // OpenGL display list such neighbours became independent segments, each restarting it).
    for (int k = 0; k < 3; ++k) {
        const double y = 20.3 * k;
        b->AddPLine({0.4, y, 0.4, 40.7, y, 0, 40.7, y + 15.2, -1, 0.4, y + 15.2, 0}, true, -1, 1, 2);
        b->AddArcGeo(70.2, y + 7, 9.4, 5.1, 2.2, 0xFF00, 1, 2);
        b->AddArc(95.3, y, 0.3, 16, 40, k % 2 ? 1 : -1, 0xFF, 1, 2);
        b->AddPLine({130.1, y, 0, 160.7, y + 11.3, 0.7, 190.2, y, 0}, false, 0xFFFF, 1, 1);
        b->AddPLine({130.1, y + 5, 0, 190.2, y + 5, 0}, false, 0xFF00FF, 2, 0);
    }
    b->AddRectang(-3, -3, 195, 60, 0xFFFFFF, 3); // wide, crossing the others at equal depth
    return b;
}

glBlockPtr Texts()
{
    auto b = std::make_shared<glBlock>();
    b->AddText(0, 0, QStringLiteral("AB-12.5 墩高"), 7.3, 0.3, 0.78, 0, 0xFF00);
    b->AddText(10, 30, QStringLiteral("R=1500 桩基"), 5.1, -0.1, 0.7, 0, -1);
    b->AddLine(0, 12, 80, 12, 0xFF, 1, 1);
    b->AddText(40, 50, QStringLiteral("C30"), 9, 1.2, 0.78, 0, 0xFF0000, 4);
    return b;
}

glBlockPtr Dimensions()
{
    glDimStyle::ResetCurrent();
    auto b = std::make_shared<glBlock>();
    b->AddDimLinear(0, 0, 100, 0, 10, "", 42);
    b->AddDimLinear(0, 60, 100, 60, 10);
    b->AddDimText(0, 30, QStringLiteral("墩高"), 0, -1, 4, 3, 43);
    b->AddDimDiametric(150, 20, 10, 45, "", 42);
    b->AddDimRebar(120, 70, 10, 10, 30, 0, QStringLiteral("3"), 42);
    b->AddLine(-5, 5, 180, 5, 0xFF00, 1, 2);
    b->setHighLightKey(42); // the highlighted ones draw dotted, black and wide over each other
    return b;
}

glBlockPtr WideLinesAtTheEdges()
{
    auto b = std::make_shared<glBlock>();
    b->AddRectang(0, 0, 100, 80, 0x808080); // the window looked at below, all of it in view
    // Just outside that window's view, each reaching into it by its width.
    b->AddLine(-10, 82.5, 110, 82.5, 0xFF, 12);
    b->AddLine(-10, -2.4, 110, -2.4, 0xFF00, 8);
    b->AddLine(-8.7, -10, -8.7, 90, 0xFF0000, 10);
    b->AddArcGeo(120, 40, 10.3, 2, 4.3, 0xFFFF, 9, 1);
    b->AddPointer(50, 83.3, 2.2, 0xFF00FF);
    return b;
}

glBlockPtr Mixed() { return MixedPrimitives(400, 20); }

class SamePicture : public ::testing::TestWithParam<Fixture> {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadStrokeFont()); }
};

// Draws the fixture in the view and directly, with `samples` samples a pixel (0: one, at the centre).
void ExpectSamePicture(const Fixture& fixture, int samples)
{
    const glBlockPtr block = fixture.build();
    MyGL view;
    if (samples > 0) {
        QSurfaceFormat multisampled = view.format();
        multisampled.setSamples(samples);
        view.setFormat(multisampled);
    }
    Show(view, 420, 300);
    ASSERT_TRUE(view.GLReady());
    view.setModelSpace(block);
    // The view's format once shown is its context's, whose own frame buffer takes no samples.
    QSurfaceFormat format = view.format();
    if (samples > 0)
        format.setSamples(samples);
    DirectView direct(format);
    Show(direct, 420, 300);
    {
        GlRecorder rec;
        GlApi::Scope scope(rec);
        MyGL::EmitList(*block, false);
        direct.calls = rec.Calls();
    }
    // The whole drawing, each window, and the whole drawing in a view of another size.
    std::vector<std::array<double, 4>> windows = fixture.windows;
    windows.insert(windows.begin(), {0, 0, 0, 0});
    windows.push_back({0, 0, 0, 0});
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto& w = windows[i];
        if (i + 1 == windows.size()) {
            view.resize(333, 257);
            direct.resize(333, 257);
            QCoreApplication::processEvents();
        }
        if (w[2] > w[0])
            view.ZoomWindows({w[0], w[1], 0, w[2], w[3], 0});
        else
            view.ZoomAll();
        direct.zoom = view.Zoom();
        direct.panX = view.PanX();
        direct.panY = view.PanY();
        direct.update();
        const QImage mine = view.grabFramebuffer(), reference = direct.grabFramebuffer();
        const Difference d = Compare(mine, reference);
        EXPECT_EQ(d.count, 0) << fixture.name << ", view " << i << ": first at " << d.first.x() << ", " << d.first.y();
        EXPECT_GT(Lit(reference), 50) << fixture.name << ", view " << i; // the fixture shows something
        if (samples > 0) { // the frame is multisampled indeed
            EXPECT_GT(Blended(reference), 0) << fixture.name << ", view " << i;
        }
    }
}

TEST_P(SamePicture, AsDrawnDirectly) { ExpectSamePicture(GetParam(), 0); }

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SamePicture,
    ::testing::Values(Fixture{"circles", Circles, {{0, 0, 60, 60}, {180, 70, 200, 90}}},
                      Fixture{"dots and polygons", DotsAndPolygons, {{40, 40, 100, 100}, {125, 70, 165, 100}}},
                      Fixture{"polylines", Polylines, {{0, 0, 100, 40}, {120, 0, 200, 30}}},
                      Fixture{"texts", Texts, {{0, -5, 40, 15}}},
                      Fixture{"dimensions", Dimensions, {{-10, -10, 110, 20}, {110, 50, 180, 90}}},
                      Fixture{"wide lines at the edges", WideLinesAtTheEdges, {{0, 0, 100, 80}}},
                      Fixture{"mixed", Mixed, {{0, 0, 100, 80}}}),
    FixtureName);

// The replay batches dashed and wide lines apart from the rest; where lines of other colours cross
// or touch at one depth, the one drawn first must still keep the pixel.
glBlockPtr Crossings()
{
    auto b = std::make_shared<glBlock>();
    const int32_t colours[] = {0xFF, 0xFFFF00, 0xFF00FF, -1};
    for (int k = 0; k < 6; ++k) {
        b->AddLine(0.3, 5.2 + 10 * k, 60.4, 8.1 + 10 * k, colours[k % 4], k % 4 == 3 ? 3 : 1, int16_t(k % 3));
        b->AddLine(5.1 + 10 * k, 0.4, 7.3 + 10 * k, 60.2, colours[(k + 1) % 4], 1, int16_t((k + 1) % 3));
        // Circles in a row, touching, solid and dashed by turns.
        b->AddCircle(3.1 + 6 * k, -4.3, 3, colours[k % 2], 1, int16_t(k % 2));
    }
    b->AddCircle(30.2, 30.7, 12.4, 0xFF00, 1, 1);
    b->AddText(10.3, 62.1, QStringLiteral("A1-B2 墩"), 4.1, 0.2, 0.78, 0, 0xFFFF);
    b->AddLine(8.2, 63.3, 40.6, 63.1, 0xFF, 1, 2); // dashed through the text
    b->AddText(20.7, 12.4, QStringLiteral("C30"), 5.3, 0, 0.78, 0, -1);
    return b;
}

// Filled disks and triangles from a few pixels down to specks far smaller than one, over lines of
// other colours at one depth: the frame leaves out the pieces of them that cover no pixel centre.
glBlockPtr Specks()
{
    auto b = std::make_shared<glBlock>();
    for (int k = 0; k < 60; ++k) {
        const double x = 3.17 * k + 0.013 * k * k, y = 7.3 * (k % 7) + 0.37 * k;
        b->AddPointer(x, y, 0.08 + 0.05 * (k % 13), k % 3 ? 0xFF00 : 0xFF00FF);
        b->AddPolygon({x + 1.1, y + 0.3, 0, x + 1.9, y + 0.45, 0, x + 1.4, y + 0.2 + 0.03 * (k % 5), 0}, 0xFFFF);
    }
    b->AddLine(-1.3, 10.27, 200.4, 12.61, 0xFF, 1, 0);
    b->AddLine(50.2, -2.3, 52.9, 50.7, -1, 1, 1);
    return b;
}

// The same crossings seen from near, and from far off.
INSTANTIATE_TEST_SUITE_P(Batches, SamePicture,
                         ::testing::Values(Fixture{"crossings", Crossings,
                                                   {{0, 0, 30, 20}, {0, -8, 20, 2}, {-300, -300, 300, 300}}},
                                           Fixture{"specks", Specks,
                                                   {{0, 0, 60, 40}, {-400, -300, 600, 400}, {-800, -600, 1000, 700}}}),
                         FixtureName);

// A driver setting may force multisampling on: a triangle then colours every pixel one of whose
// samples it covers, centre or not, and the specks must all be drawn.
TEST(SamePictureMultisampled, SpecksAsDrawnDirectly)
{
    ExpectSamePicture(Fixture{"specks", Specks, {{0, 0, 60, 40}, {-400, -300, 600, 400}}}, 4);
}

} // namespace
