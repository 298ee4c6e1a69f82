#include "DxfBackend.h"

#include "Cp936.h"
#include "Numbers.h"
#include "ShapeFonts.h"
#include "WholeFile.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// dxflib's writer with the groups kept in memory: the caller decides where the finished text goes
// (WholeFile), the text can be assembled from parts written in another order than the file's, and
// reals are written with the shortest text that reads back to the same double, which is also far
// quicker than the library's own formatting. The base writer's file is never opened.
class BufferWriter final : public DL_WriterA {
public:
    BufferWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    // Groups go to `out` until the next Divert.
    void Divert(std::string& out) { m_out = &out; }
    // A handle for a record that is written later, but referred to before that.
    unsigned long Reserve() const { return m_handle++; }
    // Runs `write`, whose record takes the reserved handle `h`.
    template <class F>
    void WithHandle(unsigned long h, F&& write) const
    {
        const unsigned long next = m_handle;
        m_handle = h;
        write();
        m_handle = next;
    }

    void dxfReal(int gc, double value) const override
    {
        if (!std::isfinite(value) || value == 0)
            value = 0; // never "nan" or "-0" in a file
        char buf[400];
        auto r = std::to_chars(buf, buf + sizeof buf - 2, value, std::chars_format::fixed);
        if (std::char_traits<char>::find(buf, r.ptr - buf, '.') == nullptr) {
            *r.ptr++ = '.'; // "2.0": a real group keeps its point
            *r.ptr++ = '0';
        }
        Group(gc, std::string_view(buf, r.ptr - buf));
    }
    void dxfInt(int gc, int value) const override
    {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        Group(gc, std::string_view(buf, r.ptr - buf));
    }
    void dxfHex(int gc, int value) const override
    {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(value), 16);
        for (char* p = buf; p != r.ptr; ++p)
            if (*p >= 'a' && *p <= 'f')
                *p = static_cast<char>(*p - 'a' + 'A');
        Group(gc, std::string_view(buf, r.ptr - buf));
    }
    void dxfString(int gc, const char* value) const override { String(gc, value); }
    void dxfString(int gc, const std::string& value) const override { String(gc, value); }

private:
    // Every string value of the file is written here, in code page 936. A reader takes a caret
    // and the character after it as one control character ("^J" a line feed), and a line feed
    // or carriage return as the end of the value, which would break the file's groups: so a caret
    // becomes "^ " and a control character its caret form. The two bytes of a double-byte
    // character go as they are, since the second may be the caret's byte.
    void String(int gc, std::string_view value) const
    {
        std::string escaped;
        size_t copied = 0; // value[0, copied) is in `escaped`
        for (size_t i = 0; i < value.size(); ++i) {
            const auto c = static_cast<unsigned char>(value[i]);
            if (c >= 0x81 && c <= 0xFE) {
                ++i; // a lead byte: its second byte is part of the character
                continue;
            }
            if (c >= 0x20 && c != '^')
                continue;
            escaped.append(value.substr(copied, i - copied));
            escaped += '^';
            escaped += c == '^' ? ' ' : static_cast<char>(c + 0x40);
            copied = i + 1;
        }
        if (copied == 0) {
            Group(gc, value);
            return;
        }
        escaped.append(value.substr(std::min(copied, value.size())));
        Group(gc, escaped);
    }

    // The group code right-aligned in three columns, then the value, each on its own line.
    void Group(int gc, std::string_view value) const
    {
        char code[8];
        char* p = code;
        if (gc >= 0 && gc < 10)
            *p++ = ' ';
        if (gc >= 0 && gc < 100)
            *p++ = ' ';
        p = std::to_chars(p, code + sizeof code, gc).ptr;
        *p++ = '\n';
        m_out->append(code, p - code);
        m_out->append(value);
        m_out->push_back('\n');
    }

    std::string* m_out = nullptr;
};

struct Extent {
    double min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
    bool any = false;

    void Include(const double p[3])
    {
        for (int k = 0; k < 3; ++k) {
            if (!any || p[k] < min[k])
                min[k] = p[k];
            if (!any || p[k] > max[k])
                max[k] = p[k];
        }
        any = true;
    }
    void Include(double x, double y, double z = 0)
    {
        const double p[3] = {x, y, z};
        Include(p);
    }
    void Include(const Extent& other)
    {
        if (other.any) {
            Include(other.min);
            Include(other.max);
        }
    }
    // A square of half side `half` about (x, y): a point of a wide polyline, a circle.
    void IncludeSquare(double x, double y, double half)
    {
        Include(x - half, y - half);
        Include(x + half, y + half);
    }
    // The arc about (cx, cy) counter-clockwise from angle a (radians) through `sweep`: its ends and
    // every axis direction it passes.
    void IncludeArc(double cx, double cy, double r, double a, double sweep)
    {
        Include(cx + r * std::cos(a), cy + r * std::sin(a));
        Include(cx + r * std::cos(a + sweep), cy + r * std::sin(a + sweep));
        const double quarter = M_PI / 2;
        for (double axis = std::ceil(a / quarter) * quarter; axis < a + sweep; axis += quarter)
            Include(cx + r * std::cos(axis), cy + r * std::sin(axis));
    }
};

// Radians as the degrees a DXF file holds, within one turn.
double Degrees(double radians)
{
    double d = std::fmod(radians * 180 / M_PI, 360.0);
    if (d < 0)
        d += 360;
    return d >= 360 ? 0 : d;
}

bool AllFinite(const std::vector<double>& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}
struct XY {
    double x, y;
};

// How dimensions look in this drawing: the settings of its dimension style that a CAD program
// draws them with. Lengths are in style units, multiplied by each dimension's scale factor.
struct DimSettings {
    enum class Arrow { OneSided, Filled, Oblique };
    Arrow arrow = Arrow::Filled;
    int lineColour = 0, extColour = 0, textColour = 0; // colour numbers; 0 takes the dimension's
    double textHeight = 0, arrowSize = 0, extOffset = 0, extBeyond = 0, gap = 0;
};

// What a dimension looks like: the contents of the anonymous block that goes with it.
struct DimLook {
    struct Line {
        XY a, b;
        int colour;
    };
    struct Solid {
        XY a, b, c;
        int colour;
    };
    struct Arc {
        XY centre;
        double radius, start, end; // degrees, counter-clockwise
        int colour;
    };
    struct Label {
        QString text;
        XY centre;
        double height, angle; // angle in radians
        int colour;
    };
    std::vector<Line> lines;
    std::vector<Solid> solids;
    std::vector<Arc> arcs;
    std::vector<Label> labels;
};

// What every entity writer works with.
class Drawing {
public:
    Drawing(DL_Dxf& dxf, BufferWriter& dw) : dxf(dxf), dw(dw) {}

    DL_Dxf& dxf;
    BufferWriter& dw;
    Extent extent;
    Extent sheets; // of what lies on the frames' layer
    DimSettings dim;
    // The handle of the text style record dimensions write their texts in; 0 when the drawing has
    // no such style.
    unsigned long dimTextStyle = 0;

    struct GeometryBlock {
        std::string name;
        unsigned long handle; // of its block record
        DimLook look;
    };
    std::vector<GeometryBlock> geometryBlocks;

    // Keeps the look of a dimension as a new anonymous block ("*D1", "*D2" ...) and gives its name.
    const std::string& AddGeometryBlock(DimLook look)
    {
        geometryBlocks.push_back({"*D" + std::to_string(geometryBlocks.size() + 1), dw.Reserve(), std::move(look)});
        return geometryBlocks.back().name;
    }

    // Text in code page 936; a character outside it is written as \U+XXXX, which CAD programs
    // decode, so that no character is lost.
    const std::string& Text(const QString& text) { return Cached(m_texts, text, Outside::Escape); }
    // A layer, line type or style name: the escape's backslash is not allowed in names, so a
    // character outside the code page becomes "_".
    const std::string& Name(const QString& name) { return Cached(m_names, name, Outside::Underscore); }

    // Layer, colour (an index, or a true colour as 0xRRGGBB) and line type of an entity.
    DL_Attributes Attributes(const CadObject& e)
    {
        QString layer = e.Property(QStringLiteral("Layer")).ToString();
        if (layer.isEmpty())
            layer = QStringLiteral("0");
        int colour = 256, trueColour = -1;
        if (const CadObjectPtr tc = e.Property(QStringLiteral("TrueColor")).ToObject()) {
            trueColour = (tc->Property(QStringLiteral("Red")).ToLong() & 0xFF) << 16 |
                         (tc->Property(QStringLiteral("Green")).ToLong() & 0xFF) << 8 |
                         (tc->Property(QStringLiteral("Blue")).ToLong() & 0xFF);
        } else if (e.HasProperty(QStringLiteral("Color"))) {
            colour = e.Property(QStringLiteral("Color")).ToLong();
        }
        QString linetype = e.Property(QStringLiteral("Linetype")).ToString();
        if (linetype.isEmpty())
            linetype = QStringLiteral("BYLAYER");
        return DL_Attributes(Name(layer), colour, trueColour, -1, Name(linetype));
    }

    // The point property `name` as x, y, z; false when it is missing or not finite.
    static bool Point(const CadObject& e, const char* name, double p[3])
    {
        const std::vector<double> v = e.Property(QLatin1String(name)).ToDoubles();
        if (v.size() < 2)
            return false;
        p[0] = v[0];
        p[1] = v[1];
        p[2] = v.size() > 2 ? v[2] : 0;
        return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
    }

private:
    // What stands for a character the code page lacks.
    enum class Outside { Escape, Underscore };

    static const std::string& Cached(QHash<QString, std::string>& cache, const QString& text, Outside outside)
    {
        auto it = cache.constFind(text);
        if (it != cache.constEnd())
            return *it;
        return *cache.insert(text, Encode(text, outside));
    }

    static std::string Encode(const QString& text, Outside outside)
    {
        const QByteArray bytes = Cp936::FromUnicode(text);
        if (bytes.count('?') == text.count(QLatin1Char('?')))
            return bytes.toStdString();
        std::string out;
        for (char32_t c : text.toUcs4()) {
            const QByteArray b = Cp936::FromUnicode(QString::fromUcs4(&c, 1));
            if (b != "?" || c == U'?') {
                out += b.toStdString();
            } else if (outside == Outside::Underscore) {
                out += '_';
            } else {
                char buf[16];
                std::snprintf(buf, sizeof buf, "\\U+%04X", c <= 0xFFFF ? unsigned(c) : 0xFFFDu);
                out += buf;
            }
        }
        return out;
    }

    // Layer and line type names recur on every entity.
    QHash<QString, std::string> m_texts, m_names;
};

// ---- Entity writers: one function per kind of object a model space creates ----

void WriteLine(Drawing& d, const CadObject& e)
{
    double s[3], t[3];
    if (!Drawing::Point(e, "StartPoint", s) || !Drawing::Point(e, "EndPoint", t))
        return;
    d.dxf.writeLine(d.dw, DL_LineData(s[0], s[1], s[2], t[0], t[1], t[2]), d.Attributes(e));
    d.extent.Include(s);
    d.extent.Include(t);
}

void WriteCircle(Drawing& d, const CadObject& e)
{
    double c[3];
    const double r = e.Property(QStringLiteral("Radius")).ToDouble();
    if (!Drawing::Point(e, "Center", c) || !std::isfinite(r) || r <= 0)
        return;
    d.dxf.writeCircle(d.dw, DL_CircleData(c[0], c[1], c[2], r), d.Attributes(e));
    d.extent.IncludeSquare(c[0], c[1], r);
}

// Angles come in radians, counter-clockwise from the start to the end angle.
void WriteArc(Drawing& d, const CadObject& e)
{
    double c[3];
    const double r = e.Property(QStringLiteral("Radius")).ToDouble();
    const double a1 = e.Property(QStringLiteral("StartAngle")).ToDouble();
    const double a2 = e.Property(QStringLiteral("EndAngle")).ToDouble();
    if (!Drawing::Point(e, "Center", c) || !AllFinite({r, a1, a2}) || r <= 0)
        return;
    const double start = Degrees(a1), end = Degrees(a2);
    d.dxf.writeArc(d.dw, DL_ArcData(c[0], c[1], c[2], r, start, end), d.Attributes(e));
    double sweep = end - start;
    if (sweep <= 0)
        sweep += 360; // equal angles: the whole circle, as a CAD program reads them
    d.extent.IncludeArc(c[0], c[1], r, start * M_PI / 180, sweep * M_PI / 180);
}

// A lightweight polyline as the export built it: its points, the bulges SetBulge gave its
// vertices (the last call for a vertex counts), closed flag, constant width and line pattern mode.
struct LightPolyline {
    std::vector<double> xy, bulges;
    bool closed = false, continuousPattern = false;
    double width = 0;

    explicit LightPolyline(const CadObject& e)
        : xy(e.Property(QStringLiteral("Coordinates")).ToDoubles()),
          closed(e.Property(QStringLiteral("Closed")).ToBool()),
          continuousPattern(e.Property(QStringLiteral("LinetypeGeneration")).ToBool()),
          width(e.Property(QStringLiteral("ConstantWidth")).ToDouble())
    {
        bulges.assign(xy.size() / 2, 0);
        for (const CadObject::MethodCall& call : e.MethodCalls()) {
            if (call.method.compare(QLatin1String("SetBulge"), Qt::CaseInsensitive) != 0 || call.args.size() < 2)
                continue;
            const int32_t k = call.args[0].ToLong();
            if (k >= 0 && size_t(k) < bulges.size())
                bulges[size_t(k)] = call.args[1].ToDouble();
        }
    }
    int Count() const { return static_cast<int>(xy.size() / 2); }
    bool Drawable() const
    {
        return Count() >= 2 && xy.size() % 2 == 0 && AllFinite(xy) && AllFinite(bulges) && std::isfinite(width) &&
               width >= 0;
    }
    // The segments: from each vertex to the next, and from the last to the first when closed.
    int Segments() const { return closed ? Count() : Count() - 1; }
    void Include(Extent& extent) const
    {
        const int n = Count();
        for (int k = 0; k < n; ++k)
            extent.IncludeSquare(xy[2 * k], xy[2 * k + 1], width / 2);
        for (int k = 0; k < Segments(); ++k) {
            const double b = bulges[k];
            if (b == 0)
                continue;
            const double x1 = xy[2 * k], y1 = xy[2 * k + 1], x2 = xy[2 * ((k + 1) % n)], y2 = xy[2 * ((k + 1) % n) + 1];
            // The arc's centre lies on the chord's bisector; sweep 4 atan(b), counter-clockwise when b > 0.
            const double sweep = 4 * std::atan(b), h = std::hypot(x2 - x1, y2 - y1) / 2;
            if (h == 0)
                continue;
            const double r = h / std::fabs(std::sin(sweep / 2));
            const double towardsCentre = (1 - b * b) / (2 * b) * h; // signed distance from the chord's middle
            const double ux = -(y2 - y1) / (2 * h), uy = (x2 - x1) / (2 * h); // left of the chord
            const double cx = (x1 + x2) / 2 + ux * towardsCentre, cy = (y1 + y2) / 2 + uy * towardsCentre;
            const double a1 = std::atan2(y1 - cy, x1 - cx);
            // A clockwise arc is the counter-clockwise one from its other end.
            const double from = b > 0 ? a1 : a1 + sweep;
            for (double off : {-width / 2, width / 2})
                extent.IncludeArc(cx, cy, r + off, from, std::fabs(sweep));
        }
    }
};

void WriteLightPolyline(Drawing& d, const CadObject& e)
{
    const LightPolyline p(e);
    if (!p.Drawable())
        return;
    const int flags = (p.closed ? 1 : 0) | (p.continuousPattern ? 128 : 0);
    d.dxf.writePolyline(d.dw, DL_PolylineData(p.Count(), 0, 0, flags), d.Attributes(e));
    if (p.width != 0)
        d.dw.dxfReal(43, p.width);
    for (int k = 0; k < p.Count(); ++k)
        d.dxf.writeVertex(d.dw, DL_VertexData(p.xy[2 * k], p.xy[2 * k + 1], 0, p.bulges[k]));
    d.dxf.writePolylineEnd(d.dw);
    p.Include(d.extent);
}

// A 3D polyline: the old-style POLYLINE with its VERTEX records and SEQEND.
void WritePolyline3D(Drawing& d, const CadObject& e)
{
    const std::vector<double> xyz = e.Property(QStringLiteral("Coordinates")).ToDoubles();
    if (xyz.size() < 6 || xyz.size() % 3 != 0 || !AllFinite(xyz))
        return;
    const DL_Attributes attributes = d.Attributes(e);
    auto head = [&](const char* type) {
        d.dw.entity(type);
        d.dw.dxfString(100, "AcDbEntity");
        d.dw.entityAttributes(attributes);
    };
    head("POLYLINE");
    d.dw.dxfString(100, "AcDb3dPolyline");
    d.dw.dxfInt(66, 1);
    d.dw.coord(10, 0, 0, 0);
    d.dw.dxfInt(70, 8 | (e.Property(QStringLiteral("Closed")).ToBool() ? 1 : 0));
    for (size_t i = 0; i < xyz.size(); i += 3) {
        head("VERTEX");
        d.dw.dxfString(100, "AcDbVertex");
        d.dw.dxfString(100, "AcDb3dPolylineVertex");
        d.dw.coord(10, xyz[i], xyz[i + 1], xyz[i + 2]);
        d.dw.dxfInt(70, 32);
        d.extent.Include(&xyz[i]);
    }
    head("SEQEND");
}

// A hatch with the outer loops appended to it. The drawing's hatches fill areas bounded by
// straight edges, so each loop is written as the line edges of its closed boundary.
void WriteHatch(Drawing& d, const CadObject& e)
{
    std::vector<LightPolyline> loops;
    for (const CadObject::MethodCall& call : e.MethodCalls()) {
        if (call.method.compare(QLatin1String("AppendOuterLoop"), Qt::CaseInsensitive) != 0 || call.args.empty())
            continue;
        for (const CadObjectPtr& boundary : call.args[0].ToObjects())
            if (boundary && boundary->Kind() == QLatin1String("LWPolyline"))
                if (LightPolyline p(*boundary); p.Drawable())
                    loops.push_back(std::move(p));
    }
    if (loops.empty())
        return;
    const std::string pattern = e.Property(QStringLiteral("PatternName")).ToString().toUpper().toStdString();
    const bool solid = pattern == "SOLID";
    const DL_HatchData data(static_cast<int>(loops.size()), solid, 1, 0, pattern);
    const DL_Attributes attributes = d.Attributes(e);
    d.dxf.writeHatch1(d.dw, data, attributes);
    for (const LightPolyline& loop : loops) {
        const int n = loop.Count();
        d.dxf.writeHatchLoop1(d.dw, DL_HatchLoopData(n));
        for (int k = 0; k < n; ++k) {
            const int j = (k + 1) % n;
            d.dxf.writeHatchEdge(d.dw, DL_HatchEdgeData(loop.xy[2 * k], loop.xy[2 * k + 1], loop.xy[2 * j],
                                                        loop.xy[2 * j + 1]));
            d.extent.Include(loop.xy[2 * k], loop.xy[2 * k + 1]);
        }
        d.dxf.writeHatchLoop2(d.dw, DL_HatchLoopData(n));
    }
    d.dxf.writeHatch2(d.dw, data, attributes);
}

// The justification (horizontal, vertical) of each CAD text alignment: 0 left, 1 centre, 2 right;
// 0 baseline, 1 bottom, 2 middle, 3 top.
std::pair<int, int> TextJustification(int32_t alignment)
{
    static const std::map<int32_t, std::pair<int, int>> table = {
        {1, {1, 0}},  {2, {2, 0}},  {6, {0, 3}},  {7, {1, 3}},  {8, {2, 3}},
        {9, {0, 2}},  {10, {1, 2}}, {11, {2, 2}}, {12, {0, 1}}, {13, {1, 1}}, {14, {2, 1}},
    };
    auto it = table.find(alignment);
    return it == table.end() ? std::pair<int, int>{0, 0} : it->second;
}

// Turns p about base by angle (radians).
void RotateAbout(double p[3], const std::vector<double>& base, double angle)
{
    if (base.size() < 2)
        return;
    const double c = std::cos(angle), s = std::sin(angle), dx = p[0] - base[0], dy = p[1] - base[1];
    p[0] = base[0] + dx * c - dy * s;
    p[1] = base[1] + dx * s + dy * c;
}

// A one-line text: placed by its insertion point when left-aligned, else by its alignment point
// (a CAD program works the insertion point out itself); every Rotate turns both points and adds to
// the rotation.
void WriteText(Drawing& d, const CadObject& e)
{
    double ip[3], ap[3];
    if (!Drawing::Point(e, "InsertionPoint", ip))
        return;
    const auto [h, v] = TextJustification(e.Property(QStringLiteral("Alignment")).ToLong());
    const bool aligned = (h != 0 || v != 0) && Drawing::Point(e, "TextAlignmentPoint", ap);
    if (!aligned)
        std::copy(ip, ip + 3, ap);
    double angle = e.Property(QStringLiteral("Rotation")).ToDouble();
    for (const CadObject::MethodCall& call : e.MethodCalls()) {
        if (call.method.compare(QLatin1String("Rotate"), Qt::CaseInsensitive) != 0 || call.args.size() < 2)
            continue;
        const std::vector<double> base = call.args[0].ToDoubles();
        const double a = call.args[1].ToDouble();
        RotateAbout(ip, base, a);
        RotateAbout(ap, base, a);
        angle += a;
    }
    const double height = e.Property(QStringLiteral("Height")).ToDouble();
    const double width =
        e.HasProperty(QStringLiteral("ScaleFactor")) ? e.Property(QStringLiteral("ScaleFactor")).ToDouble() : 1.0;
    if (!AllFinite({angle, height, width, ip[0], ip[1], ap[0], ap[1]}))
        return;
    QString style = e.Property(QStringLiteral("StyleName")).ToString();
    if (style.isEmpty())
        style = QStringLiteral("Standard");
    d.dxf.writeText(d.dw,
                    DL_TextData(ip[0], ip[1], ip[2], ap[0], ap[1], ap[2], height, width, 0, h, v,
                                d.Text(e.Property(QStringLiteral("TextString")).ToString()), d.Name(style), angle),
                    d.Attributes(e));
    d.extent.Include(aligned ? ap : ip);
}
// Dimensions and the blocks the export inserts; below, with the dimension style they use.
void WriteDimAligned(Drawing& d, const CadObject& e);
void WriteDimAngular(Drawing& d, const CadObject& e);
void WriteDimDiametric(Drawing& d, const CadObject& e);
void WriteBlockReference(Drawing& d, const CadObject& e);

using EntityWriter = void (*)(Drawing&, const CadObject&);

// One row per kind of object (CadObject::Kind) the export creates.
const std::map<QString, EntityWriter>& EntityWriters()
{
    static const std::map<QString, EntityWriter> table = {
        {QStringLiteral("Line"), WriteLine},
        {QStringLiteral("Circle"), WriteCircle},
        {QStringLiteral("Arc"), WriteArc},
        {QStringLiteral("LWPolyline"), WriteLightPolyline},
        {QStringLiteral("Polyline3D"), WritePolyline3D},
        {QStringLiteral("Hatch"), WriteHatch},
        {QStringLiteral("Text"), WriteText},
        {QStringLiteral("DimAligned"), WriteDimAligned},
        {QStringLiteral("DimAngular"), WriteDimAngular},
        {QStringLiteral("DimDiametric"), WriteDimDiametric},
        {QStringLiteral("BlockReference"), WriteBlockReference},
    };
    return table;
}

// ---- What a new drawing holds ----

struct LinetypeDef {
    const char* name;
    const char* description;
    std::vector<double> pattern; // dashes positive, gaps negative, in drawing millimetres
};

// The metric definitions, since drawings are in millimetres on the sheet.
const std::vector<LinetypeDef>& Linetypes()
{
    static const std::vector<LinetypeDef> table = {
        {"BYBLOCK", "", {}},
        {"BYLAYER", "", {}},
        {"CONTINUOUS", "Solid line", {}},
        {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35}},
        {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", {12.7, -6.35}},
    };
    return table;
}

struct TextStyleDef {
    QString name;
    const char* font;
    const char* bigFont;
};

// "Quil_Font" draws with the program's own shape font and big font, which the export writes beside
// the drawing, so that texts show the strokes of the view; "Quil_宋体" with the TrueType 宋体.
const std::vector<TextStyleDef>& TextStyles()
{
    static const std::vector<TextStyleDef> table = {
        {QStringLiteral("Standard"), "txt", ""},
        {QStringLiteral("Quil_Font"), ShapeFonts::kShapeFontFile, ShapeFonts::kBigFontFile},
        {QStringLiteral("Quil_宋体"), "simsun.ttc", ""},
    };
    return table;
}

// Blocks: the arrow the dimension style may name, and the built-in arrow a CAD program defines
// when a drawing first uses it. Entities are on layer 0 in the colour of the inserting object.
DL_Attributes ByBlock() { return DL_Attributes("0", 0, -1, -2, "BYBLOCK"); }

void WriteArrow1(Drawing& d)
{
    // The one-sided 15 degree arrow, tip at the origin pointing along +x, unit length.
    const double x = -0.965926, y = -0.258819;
    d.dxf.writeSolid(d.dw, DL_SolidData(0, 0, 0, x, 0, 0, x, y, 0, x, y, 0), ByBlock());
}

void WriteOblique(Drawing& d) { d.dxf.writeLine(d.dw, DL_LineData(-0.5, -0.5, 0, 0.5, 0.5, 0), ByBlock()); }

struct BlockDef {
    const char* name;
    void (*write)(Drawing&);
    bool builtIn; // defined only when the dimension variables name it
};

const std::vector<BlockDef>& Blocks()
{
    static const std::vector<BlockDef> table = {
        {"ARR-1", WriteArrow1, false},
        {"_OBLIQUE", WriteOblique, true},
    };
    return table;
}

// The dimension variables the export sets: where each goes in the dimension style record and in
// the header.
enum class VarKind { Block, Whole, Real };
struct DimVariable {
    const char* name;
    int styleCode;
    const char* header;
    int headerCode;
    VarKind kind;
};

const std::vector<DimVariable>& DimVariables()
{
    static const std::vector<DimVariable> table = {
        {"DimBlk", 342, "$DIMBLK", 1, VarKind::Block},    {"DimBlk1", 343, "$DIMBLK1", 1, VarKind::Block},
        {"DimBlk2", 344, "$DIMBLK2", 1, VarKind::Block},  {"DimClrD", 176, "$DIMCLRD", 70, VarKind::Whole},
        {"DimClrE", 177, "$DIMCLRE", 70, VarKind::Whole}, {"DimClrT", 178, "$DIMCLRT", 70, VarKind::Whole},
        {"DimTXT", 140, "$DIMTXT", 40, VarKind::Real},
    };
    return table;
}

// The dimension style a new drawing starts with: the program's own dimension sizes (arrow 1.8,
// extension offset 4.32, extension beyond the line 1, gap 0.5, text 2.75), so that a dimension a
// CAD program draws from its definition looks as it does in the program's view. The export's
// variables replace what they name.
enum StyleCode { kArrowSize = 41, kExtOffset = 42, kExtBeyond = 44, kGap = 147, kTextHeight = 140 };
const std::vector<std::pair<int, double>>& MetricDimStyle()
{
    static const std::vector<std::pair<int, double>> table = {
        {kArrowSize, 1.8}, {kExtOffset, 4.32}, {kExtBeyond, 1}, {kGap, 0.5}, {kTextHeight, 2.75}};
    return table;
}

double TemplateDimValue(int code)
{
    for (auto [c, value] : MetricDimStyle())
        if (c == code)
            return value;
    return 0;
}

const char* const kDimStyleName = "Standard";

// The text style the dimension style names for its texts: the program's shape font and big font,
// so that a CAD program drawing a dimension anew from its style writes "墩高h" and "Φ" with the
// glyphs of the view, not in a default font without them.
const char* const kDimTextStyle = "Quil_Font";

// The layer the sheet frames are on: the drawing's limits are the frames' extent.
const QString& FrameLayer()
{
    static const QString name = QStringLiteral("图框");
    return name;
}

// The block an arrow variable names; two double quotes (or nothing) mean the default arrow.
QString ArrowBlock(const CadValue& v)
{
    const QString name = v.ToString().trimmed();
    return name == QLatin1String("\"\"") ? QString() : name;
}

// The layouts of a new drawing, with the handles dxflib gives them in its block records: model
// space and two sheets of paper space. An extent of 1e20 is an empty sheet's.
struct LayoutDef {
    unsigned long handle, blockRecord;
    const char* name;
    int tab, plotFlags, plotType, standardScale;
    XY limits;
    double extent;
};

const std::vector<LayoutDef>& Layouts()
{
    static const std::vector<LayoutDef> table = {
        {0x1E, 0x1B, "Layout1", 1, 688, 5, 16, {420, 297}, 1e20},
        {0x26, 0x23, "Layout2", 2, 688, 5, 16, {12, 9}, 0},
        {0x22, 0x1F, "Model", 0, 1712, 0, 0, {12, 9}, 0},
    };
    return table;
}

// ---- Dimensions ----
//
// A dimension is written as CAD programs keep one: the DIMENSION entity with its definition
// points, its measurement, its text and its overrides of the dimension style, and an anonymous
// block with what it looks like (lines, arrow heads, text) drawn from those points and the
// drawing's dimension settings, as a CAD program draws it. A reader that does not recompute
// dimensions shows the block.

XY operator+(XY a, XY b) { return {a.x + b.x, a.y + b.y}; }
XY operator-(XY a, XY b) { return {a.x - b.x, a.y - b.y}; }
XY operator*(XY a, double k) { return {a.x * k, a.y * k}; }
double Dot(XY a, XY b) { return a.x * b.x + a.y * b.y; }
double Length(XY a) { return std::hypot(a.x, a.y); }
XY Towards(double angle) { return {std::cos(angle), std::sin(angle)}; }
double Sign(double v) { return (v > 0) - (v < 0); }

constexpr double kPi = 3.14159265358979323846;

// The direction from `a` to `b` between -pi/2 (exclusive) and 3pi/2; pi/2 for equal points.
double Direction(XY a, XY b)
{
    if (a.x == b.x && a.y == b.y)
        return kPi / 2;
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle <= -kPi / 2)
        angle += 2 * kPi;
    return angle;
}

// A direction brought into 0 to under 2pi.
double OneTurn(double angle)
{
    double r = std::fmod(angle, 2 * kPi);
    return r < 0 ? r + 2 * kPi : r;
}

// The angle a text along a line of direction `angle` is written at, so that it reads from left
// to right and a vertical one upwards.
double Readable(double angle) { return (angle >= 1.5708 && angle <= 4.7124) ? angle + kPi : angle; }

bool PointOf(const CadObject& e, const char* name, XY& p)
{
    double v[3];
    if (!Drawing::Point(e, name, v))
        return false;
    p = {v[0], v[1]};
    return true;
}

// The arrow head of the drawing's arrow style with its tip at `tip`, pointing along `angle`.
void AddArrow(DimLook& look, const DimSettings& s, XY tip, double angle, double size)
{
    const double c = std::cos(angle) * size, sn = std::sin(angle) * size;
    auto at = [&](double x, double y) { return XY{tip.x + x * c - y * sn, tip.y + x * sn + y * c}; };
    switch (s.arrow) {
    case DimSettings::Arrow::OneSided:
        look.solids.push_back({at(0, 0), at(-0.965926, 0), at(-0.965926, -0.258819), s.lineColour});
        break;
    case DimSettings::Arrow::Filled:
        look.solids.push_back({at(0, 0), at(-0.965926, 0.18), at(-0.965926, -0.18), s.lineColour});
        break;
    case DimSettings::Arrow::Oblique:
        look.lines.push_back({at(0.5, 0.5), at(-0.5, -0.5), s.lineColour});
        break;
    }
}

// What the dimension's own properties change of the drawing's settings.
struct DimOverrides {
    double scale = 1;
    double gap;
    bool above = false; // text above the dimension line, else centred on its position
};

DimOverrides Overrides(const Drawing& d, const CadObject& e)
{
    DimOverrides o;
    if (e.HasProperty(QStringLiteral("ScaleFactor")) &&
        std::isfinite(e.Property(QStringLiteral("ScaleFactor")).ToDouble()) &&
        e.Property(QStringLiteral("ScaleFactor")).ToDouble() > 0)
        o.scale = e.Property(QStringLiteral("ScaleFactor")).ToDouble();
    o.gap = e.HasProperty(QStringLiteral("TextGap")) ? e.Property(QStringLiteral("TextGap")).ToDouble() : d.dim.gap;
    o.above = e.HasProperty(QStringLiteral("VerticalTextPosition")) &&
              e.Property(QStringLiteral("VerticalTextPosition")).ToLong() == 1;
    return o;
}

// The text a dimension shows: its override, or the measurement.
QString ShownText(const CadObject& e, const QString& measured)
{
    const QString text = e.Property(QStringLiteral("TextOverride")).ToString();
    return text.isEmpty() ? measured : text;
}

// The overrides of the dimension style that a dimension carries, as extended data of the
// application "ACAD", the way CAD programs keep them.
void WriteStyleOverrides(Drawing& d, const CadObject& e)
{
    struct Override {
        const char* property;
        int code;
        bool whole;
    };
    static const Override table[] = {
        {"ScaleFactor", 40, false},
        {"TextGap", 147, false},
        {"VerticalTextPosition", 77, true},
        {"TextInside", 174, true},
    };
    std::vector<std::pair<int, double>> reals;
    std::vector<std::pair<int, int>> wholes;
    for (const Override& o : table) {
        if (!e.HasProperty(o.property))
            continue;
        const CadValue v = e.Property(o.property);
        if (o.whole)
            wholes.push_back({o.code, std::holds_alternative<bool>(v.Raw()) ? int(v.ToBool()) : v.ToLong()});
        else if (std::isfinite(v.ToDouble()))
            reals.push_back({o.code, v.ToDouble()});
    }
    // No centre mark (the centre type "none").
    if (e.HasProperty(QStringLiteral("CenterType")) && e.Property(QStringLiteral("CenterType")).ToLong() == 2)
        reals.push_back({141, 0});
    if (reals.empty() && wholes.empty() && !d.dimTextStyle)
        return;
    d.dw.dxfString(1001, "ACAD");
    d.dw.dxfString(1000, "DSTYLE");
    d.dw.dxfString(1002, "{");
    for (auto [code, value] : reals) {
        d.dw.dxfInt(1070, code);
        d.dw.dxfReal(1040, value);
    }
    for (auto [code, value] : wholes) {
        d.dw.dxfInt(1070, code);
        d.dw.dxfInt(1070, value);
    }
    // The text style agrees with the dimension style's, also where the dimension goes alone
    // into a drawing whose style names another.
    if (d.dimTextStyle) {
        d.dw.dxfInt(1070, 340);
        d.dw.dxfHex(1005, static_cast<int>(d.dimTextStyle));
    }
    d.dw.dxfString(1002, "}");
}

struct DimensionRecord {
    int type;             // 1 aligned, 3 diameter, 5 three-point angle
    const char* subclass; // the record of that type
    XY definition;        // group 10
    XY textMiddle;        // group 11
    double measurement;   // group 42: a length, or an angle in radians
    std::vector<std::pair<int, XY>> points;
    double leaderLength = -1; // group 40 of diameters
};

void WriteDimension(Drawing& d, const CadObject& e, const DimensionRecord& r, DimLook look)
{
    for (const DimLook::Line& l : look.lines) {
        const double a[3] = {l.a.x, l.a.y, 0}, b[3] = {l.b.x, l.b.y, 0};
        d.extent.Include(a);
        d.extent.Include(b);
    }
    const double mid[3] = {r.textMiddle.x, r.textMiddle.y, 0};
    d.extent.Include(mid);
    const std::string block = d.AddGeometryBlock(std::move(look));

    d.dw.entity("DIMENSION");
    d.dw.dxfString(100, "AcDbEntity");
    d.dw.entityAttributes(d.Attributes(e));
    d.dw.dxfString(100, "AcDbDimension");
    d.dw.dxfString(2, block);
    d.dw.coord(10, r.definition.x, r.definition.y);
    d.dw.coord(11, r.textMiddle.x, r.textMiddle.y);
    d.dw.dxfInt(70, r.type | 32); // the block belongs to this dimension alone
    const QString text = e.Property(QStringLiteral("TextOverride")).ToString();
    if (!text.isEmpty())
        d.dw.dxfString(1, d.Text(text));
    d.dw.dxfString(3, kDimStyleName);
    d.dw.dxfReal(42, r.measurement);
    d.dw.dxfString(100, r.subclass);
    for (const auto& [code, p] : r.points)
        d.dw.coord(code, p.x, p.y);
    if (r.leaderLength >= 0)
        d.dw.dxfReal(40, r.leaderLength);
    WriteStyleOverrides(d, e);
}

QString LengthText(double length) { return Numbers::ToText(Numbers::Round(length, 4)); }

void WriteDimAligned(Drawing& d, const CadObject& e)
{
    XY b1, b2, t;
    if (!PointOf(e, "ExtLine1Point", b1) || !PointOf(e, "ExtLine2Point", b2) || !PointOf(e, "TextPosition", t))
        return;
    const DimSettings& s = d.dim;
    const DimOverrides o = Overrides(d, e);
    const double length = Length(b2 - b1);
    const double alpha = Direction(b1, b2);
    const XY u = Towards(alpha), n{-u.y, u.x};

    // The dimension line passes through the text position, parallel to the measured points. A
    // text position on the measured line itself (within rounding) puts the line there.
    double h = Dot(t - b1, n);
    if (std::fabs(h) <= 1e-9 * std::max(1.0, length))
        h = 0;
    const XY da = b1 + n * h, db = b2 + n * h;
    DimLook look;
    look.lines.push_back({da, db, s.lineColour});
    for (XY b : {b1, b2})
        look.lines.push_back(
            {b + n * (Sign(h) * s.extOffset * o.scale), b + n * (h + Sign(h) * s.extBeyond * o.scale), s.extColour});
    AddArrow(look, s, da, alpha + kPi, s.arrowSize * o.scale);
    AddArrow(look, s, db, alpha, s.arrowSize * o.scale);

    const double height = s.textHeight * o.scale;
    const double angle = Readable(Direction(da, db));
    const XY centre =
        o.above ? (da + db) * 0.5 + Towards(angle + kPi / 2) * (height / 2 + o.gap * o.scale) : t;
    look.labels.push_back({ShownText(e, LengthText(length)), centre, height, angle, s.textColour});

    WriteDimension(d, e, {1, "AcDbAlignedDimension", db, centre, length, {{13, b1}, {14, b2}}}, std::move(look));
}

void WriteDimAngular(Drawing& d, const CadObject& e)
{
    XY v, p1, p2, a;
    if (!PointOf(e, "AngleVertex", v) || !PointOf(e, "FirstEndPoint", p1) || !PointOf(e, "SecondEndPoint", p2) ||
        !PointOf(e, "TextPoint", a))
        return;
    const DimSettings& s = d.dim;
    const DimOverrides o = Overrides(d, e);
    const double radius = Length(a - v);
    // The arc from one leg to the other that passes the text point.
    double start = OneTurn(Direction(v, p1)), end = OneTurn(Direction(v, p2));
    const double through = OneTurn(Direction(v, a));
    if (OneTurn(through - start) > OneTurn(end - start))
        std::swap(start, end);
    const double sweep = OneTurn(end - start);

    DimLook look;
    look.arcs.push_back({v, radius, start * 180 / kPi, end * 180 / kPi, s.lineColour});
    // Each extension line runs from its point to a little past the arc.
    for (XY p : {p1, p2}) {
        const double r = Length(p - v) >= radius ? radius - s.extBeyond * o.scale : radius + s.extBeyond * o.scale;
        look.lines.push_back({p, v + Towards(Direction(v, p)) * r, s.extColour});
    }
    const double size = s.arrowSize * o.scale;
    AddArrow(look, s, v + Towards(start) * radius, start - kPi / 2, size);
    AddArrow(look, s, v + Towards(end) * radius, end + kPi / 2, size);
    const double height = s.textHeight * o.scale;
    const XY centre = v + Towards(through) * (radius + height / 2 + o.gap * o.scale);
    const QString degrees = Numbers::ToText(Numbers::Round(sweep * 180 / kPi, 2)) + QStringLiteral("%%d");
    look.labels.push_back({ShownText(e, degrees), centre, height, through - kPi / 2, s.textColour});

    WriteDimension(d, e, {5, "AcDb3PointAngularDimension", a, centre, sweep, {{13, p1}, {14, p2}, {15, v}}},
                   std::move(look));
}

void WriteDimDiametric(Drawing& d, const CadObject& e)
{
    XY p1, p2;
    if (!PointOf(e, "ChordPoint", p1) || !PointOf(e, "FarChordPoint", p2))
        return;
    const DimSettings& s = d.dim;
    const DimOverrides o = Overrides(d, e);
    const XY c = (p1 + p2) * 0.5;
    const double radius = Length(p2 - p1) / 2;
    XY t = c;
    PointOf(e, "TextPosition", t);
    const double angle = Direction(p1, p2);
    const XY u = Towards(angle);
    const double size = s.arrowSize * o.scale;

    DimLook look;
    if (Length(t - c) < radius) {
        // The text inside: the diameter with an arrow at each end pointing out.
        look.lines.push_back({p1, p2, s.lineColour});
        AddArrow(look, s, p1, angle + kPi, size);
        AddArrow(look, s, p2, angle, size);
    } else {
        // The text outside: short lines beyond the circle, the arrows pointing in at it.
        look.lines.push_back({p1, p1 - u * (2 * size), s.lineColour});
        look.lines.push_back({p2, p2 + u * (2 * size), s.lineColour});
        AddArrow(look, s, p1, angle, size);
        AddArrow(look, s, p2, angle + kPi, size);
    }
    look.labels.push_back({ShownText(e, "%%c" + LengthText(2 * radius)), t, s.textHeight * o.scale, angle,
                           s.textColour});
    const double leader =
        e.HasProperty(QStringLiteral("LeaderLength")) ? e.Property(QStringLiteral("LeaderLength")).ToDouble() : 0;
    WriteDimension(d, e, {3, "AcDbDiametricDimension", p2, t, 2 * radius, {{15, p1}}, leader}, std::move(look));
}

// The record is written here, with the three scales the object holds: dxflib's own writer puts a
// z scale of 1 in the file whatever it is given.
void WriteBlockReference(Drawing& d, const CadObject& e)
{
    double p[3];
    if (!Drawing::Point(e, "InsertionPoint", p))
        return;
    auto scale = [&](const char* name) {
        const double v = e.Property(QLatin1String(name)).ToDouble();
        return std::isfinite(v) ? v : 1.0;
    };
    const double rotation = e.Property(QStringLiteral("Rotation")).ToDouble();
    d.dw.entity("INSERT");
    d.dw.dxfString(100, "AcDbEntity");
    d.dw.entityAttributes(d.Attributes(e));
    d.dw.dxfString(100, "AcDbBlockReference");
    d.dw.dxfString(2, d.Name(e.Property(QStringLiteral("Name")).ToString()));
    d.dw.coord(10, p[0], p[1], p[2]);
    d.dw.dxfReal(41, scale("XScaleFactor"));
    d.dw.dxfReal(42, scale("YScaleFactor"));
    d.dw.dxfReal(43, scale("ZScaleFactor"));
    d.dw.dxfReal(50, std::isfinite(rotation) ? rotation * 180 / kPi : 0);
    d.extent.Include(p);
}

// The contents of a dimension's block, on layer 0; colour 0 takes the dimension's own.
void WriteLook(Drawing& d, const DimLook& look)
{
    auto attributes = [](int colour) { return DL_Attributes("0", colour, -1, -2, "BYBLOCK"); };
    for (const DimLook::Line& l : look.lines)
        d.dxf.writeLine(d.dw, DL_LineData(l.a.x, l.a.y, 0, l.b.x, l.b.y, 0), attributes(l.colour));
    for (const DimLook::Solid& s : look.solids)
        d.dxf.writeSolid(d.dw, DL_SolidData(s.a.x, s.a.y, 0, s.b.x, s.b.y, 0, s.c.x, s.c.y, 0, s.c.x, s.c.y, 0),
                         attributes(s.colour));
    for (const DimLook::Arc& a : look.arcs)
        d.dxf.writeArc(d.dw, DL_ArcData(a.centre.x, a.centre.y, 0, a.radius, a.start, a.end), attributes(a.colour));
    // Texts centred on their point, in the drawing's text style and width.
    for (const DimLook::Label& t : look.labels) {
        d.dw.entity("TEXT");
        d.dw.dxfString(100, "AcDbEntity");
        d.dw.entityAttributes(attributes(t.colour));
        d.dw.dxfString(100, "AcDbText");
        d.dw.coord(10, t.centre.x, t.centre.y);
        d.dw.dxfReal(40, t.height);
        d.dw.dxfString(1, d.Text(t.text));
        d.dw.dxfReal(50, OneTurn(t.angle) * 180 / kPi);
        d.dw.dxfReal(41, 0.78);
        d.dw.dxfString(7, kDimTextStyle);
        d.dw.dxfInt(72, 1);
        d.dw.coord(11, t.centre.x, t.centre.y);
        d.dw.dxfString(100, "AcDbText");
        d.dw.dxfInt(73, 2);
    }
}

// The dimension settings of the document: its style as the export set it up, on top of the
// style a new drawing starts with.
DimSettings DimSettingsOf(CadObject& document)
{
    const CadObjectPtr style = document.Child(QStringLiteral("ActiveDimStyle"));
    const CadObjectPtr vars = document.Child(QStringLiteral("Variables"));
    auto value = [&](const char* name) -> CadValue {
        if (style && style->HasProperty(name))
            return style->Property(name);
        if (vars && vars->HasProperty(name))
            return vars->Property(name);
        return {};
    };
    DimSettings s;
    const QString arrow = ArrowBlock(value("DimBlk"));
    if (arrow.compare(QLatin1String("ARR-1"), Qt::CaseInsensitive) == 0)
        s.arrow = DimSettings::Arrow::OneSided;
    else if (arrow.isEmpty())
        s.arrow = DimSettings::Arrow::Filled;
    else
        s.arrow = DimSettings::Arrow::Oblique;
    s.lineColour = value("DimClrD").ToLong();
    s.extColour = value("DimClrE").ToLong();
    s.textColour = value("DimClrT").ToLong();
    const CadValue text = value("DimTXT");
    s.textHeight = text.IsEmpty() ? TemplateDimValue(kTextHeight) : text.ToDouble();
    s.arrowSize = TemplateDimValue(kArrowSize);
    s.extOffset = TemplateDimValue(kExtOffset);
    s.extBeyond = TemplateDimValue(kExtBeyond);
    s.gap = TemplateDimValue(kGap);
    return s;
}

class FileWriter {
public:
    explicit FileWriter(CadObject& document) : m_doc(document), m_d(m_dxf, m_dw) {}

    // The file in parts, in file order.
    std::array<const std::string*, 4> Write()
    {
        // The entities go first, so that the header can carry their extent and the view can show
        // them; handles stay unique whatever the order of the parts.
        if (CadObjectPtr ms = m_doc.Child(QStringLiteral("ModelSpace")))
            m_entities.reserve(ms->Items().size() * 300); // about what a line takes
        m_d.dim = DimSettingsOf(m_doc);
        if (TableNames("TextStyles").contains(QLatin1String(kDimTextStyle), Qt::CaseInsensitive))
            m_d.dimTextStyle = m_dw.Reserve();
        m_dw.Divert(m_entities);
        WriteEntities();
        m_dw.Divert(m_tables);
        WriteTables();
        WriteBlocks();
        m_dw.Divert(m_objects);
        WriteObjects();
        m_dw.dxfEOF();
        m_dw.Divert(m_header);
        WriteHeader();
        return {&m_header, &m_tables, &m_entities, &m_objects};
    }

private:
    QStringList Names(const char* collection)
    {
        QStringList names;
        if (CadObjectPtr c = m_doc.Child(QLatin1String(collection)))
            for (const CadObjectPtr& item : c->Items())
                names << item->Property(QStringLiteral("Name")).ToString();
        return names;
    }

    // The records of a table: its names as the file writes them, each once, none empty (a
    // reader refuses a record without a name, and the table's count must be its records').
    // `first` leads when given.
    QStringList TableNames(const char* collection, const QString& first = QString())
    {
        QStringList names = Names(collection);
        if (!first.isEmpty())
            names.prepend(first);
        QStringList records;
        std::set<std::string> written;
        for (const QString& name : names)
            if (!name.isEmpty() && written.insert(m_d.Name(name)).second)
                records << name;
        return records;
    }

    void WriteEntities()
    {
        m_dw.sectionEntities();
        if (CadObjectPtr ms = m_doc.Child(QStringLiteral("ModelSpace"))) {
            const auto& writers = EntityWriters();
            for (const CadObjectPtr& e : ms->Items()) {
                auto it = writers.find(e->Kind());
                if (it == writers.end())
                    continue;
                if (e->Property(QStringLiteral("Layer")).ToString() != FrameLayer()) {
                    it->second(m_d, *e);
                    continue;
                }
                // A frame's part: its extent counts towards the sheets' as well.
                const Extent drawn = m_d.extent;
                m_d.extent = Extent();
                it->second(m_d, *e);
                m_d.sheets.Include(m_d.extent);
                m_d.extent.Include(drawn);
            }
        }
        m_dw.sectionEnd();
    }

    void WriteTables()
    {
        // Blocks the dimension style refers to get their handles now; their records come later.
        const CadObjectPtr style = m_doc.Child(QStringLiteral("ActiveDimStyle"));
        const QStringList blocks = Names("Blocks");
        for (const BlockDef& b : Blocks()) {
            const QString name = QLatin1String(b.name);
            bool used = blocks.contains(name, Qt::CaseInsensitive);
            for (const DimVariable& v : DimVariables())
                if (v.kind == VarKind::Block && style && ArrowBlock(style->Property(v.name)) == name)
                    used = true;
            if (used)
                m_blockHandles[name.toUpper()] = m_dw.Reserve();
        }

        m_dw.sectionTables();
        WriteViewport();
        WriteLinetypes();
        WriteLayers();
        WriteTextStyles();
        m_dxf.writeView(m_dw);
        m_dxf.writeUcs(m_dw);
        m_dw.tableAppid(1);
        m_dxf.writeAppid(m_dw, "ACAD");
        m_dw.tableEnd();
        WriteDimStyle(style);
        WriteBlockRecordsHead();
        for (const BlockDef& b : Blocks()) {
            auto h = m_blockHandles.find(QString::fromLatin1(b.name).toUpper());
            if (h != m_blockHandles.end())
                m_dw.WithHandle(h->second, [&] { m_dxf.writeBlockRecord(m_dw, b.name); });
        }
        for (const Drawing::GeometryBlock& g : m_d.geometryBlocks)
            m_dw.WithHandle(g.handle, [&] { m_dxf.writeBlockRecord(m_dw, g.name); });
        m_dw.tableEnd();
        m_dw.sectionEnd();
    }

    // dxflib writes the block record table's head with the records of model and paper space, and
    // counts one record whatever follows: the count is set to the records the table holds.
    void WriteBlockRecordsHead()
    {
        std::string head;
        m_dw.Divert(head);
        m_dxf.writeBlockRecord(m_dw);
        m_dw.Divert(m_tables);
        const std::string one = "\n 70\n1\n";
        const size_t at = head.find(one);
        if (at != std::string::npos) {
            const size_t records = 3 + m_blockHandles.size() + m_d.geometryBlocks.size();
            head.replace(at, one.size(), "\n 70\n" + std::to_string(records) + "\n");
        }
        m_tables += head;
    }

    // The view a CAD program opens with: the whole drawing, or an A3 sheet when it is empty.
    void WriteViewport()
    {
        const Extent& e = m_d.extent;
        const double aspect = 1.3; // a conservative window shape, so that the width fits too
        double cx = 210, cy = 148.5, height = 297;
        if (e.any) {
            cx = (e.min[0] + e.max[0]) / 2;
            cy = (e.min[1] + e.max[1]) / 2;
            height = std::max(e.max[1] - e.min[1], (e.max[0] - e.min[0]) / aspect) * 1.05;
            if (height <= 0)
                height = 1;
        }
        m_dw.table("VPORT", 1, 0x8);
        m_dw.dxfString(0, "VPORT");
        m_dw.handle();
        m_dw.dxfString(100, "AcDbSymbolTableRecord");
        m_dw.dxfString(100, "AcDbViewportTableRecord");
        m_dw.dxfString(2, "*Active");
        m_dw.dxfInt(70, 0);
        m_dw.coord(10, 0, 0);
        m_dw.coord(11, 1, 1);
        Point2D(12, {cx, cy});
        Point2D(13, {0, 0});
        Point2D(14, {10, 10});
        Point2D(15, {10, 10});
        m_dw.coord(16, 0, 0, 1);
        m_dw.coord(17, 0, 0, 0);
        m_dw.dxfReal(40, height);
        m_dw.dxfReal(41, aspect);
        m_dw.dxfReal(42, 50);
        m_dw.dxfReal(43, 0);
        m_dw.dxfReal(44, 0);
        m_dw.dxfReal(50, 0);
        m_dw.dxfReal(51, 0);
        for (auto [code, value] : {std::pair{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}})
            m_dw.dxfInt(code, value);
        m_dw.tableEnd();
    }

    void WriteLinetypes()
    {
        const QStringList names = TableNames("Linetypes");
        m_dw.tableLinetypes(static_cast<int>(names.size()));
        for (const QString& name : names) {
            const std::string upper = m_d.Name(name.toUpper());
            const LinetypeDef* def = nullptr;
            for (const LinetypeDef& l : Linetypes())
                if (upper == l.name)
                    def = &l;
            std::vector<double> pattern = def ? def->pattern : std::vector<double>{};
            double length = 0;
            for (double p : pattern)
                length += std::fabs(p);
            m_dxf.writeLinetype(m_dw, DL_LinetypeData(upper, def ? def->description : "", 0,
                                                      static_cast<int>(pattern.size()), length,
                                                      pattern.empty() ? nullptr : pattern.data()));
        }
        m_dw.tableEnd();
    }

    void WriteLayers()
    {
        const QStringList names = TableNames("Layers", QStringLiteral("0"));
        m_dw.tableLayers(static_cast<int>(names.size()));
        for (const QString& name : names)
            m_dxf.writeLayer(m_dw, DL_LayerData(m_d.Name(name), 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
        m_dw.tableEnd();
    }

    // dxflib keeps a style's font only as extended data and drops the big font, so the records
    // carry their fonts in the groups CAD programs read.
    void WriteTextStyles()
    {
        const QStringList names = TableNames("TextStyles");
        m_dw.tableStyle(static_cast<int>(names.size()));
        for (const QString& name : names) {
            const bool dimText = m_d.dimTextStyle && name.compare(QLatin1String(kDimTextStyle), Qt::CaseInsensitive) == 0;
            if (dimText)
                m_dw.WithHandle(m_d.dimTextStyle, [&] { WriteTextStyle(name); });
            else
                WriteTextStyle(name);
        }
        m_dw.tableEnd();
    }

    void WriteTextStyle(const QString& name)
    {
        const char* font = "txt";
        const char* bigFont = "";
        for (const TextStyleDef& s : TextStyles()) {
            if (s.name.compare(name, Qt::CaseInsensitive) == 0) {
                font = s.font;
                bigFont = s.bigFont;
            }
        }
        m_dw.dxfString(0, "STYLE");
        m_dw.handle();
        m_dw.dxfString(100, "AcDbSymbolTableRecord");
        m_dw.dxfString(100, "AcDbTextStyleTableRecord");
        m_dw.dxfString(2, m_d.Name(name));
        m_dw.dxfInt(70, 0);
        m_dw.dxfReal(40, 0);
        m_dw.dxfReal(41, 1);
        m_dw.dxfReal(50, 0);
        m_dw.dxfInt(71, 0);
        m_dw.dxfReal(42, 2.5);
        m_dw.dxfString(3, font);
        m_dw.dxfString(4, bigFont);
    }

    // dxflib's dimension style record has no place for the arrow blocks and the colours, so the
    // record is written here with the style's own values.
    void WriteDimStyle(const CadObjectPtr& style)
    {
        m_dw.table("DIMSTYLE", 1, 0xA);
        m_dw.dxfString(100, "AcDbDimStyleTable");
        m_dw.dxfString(0, "DIMSTYLE");
        m_dw.handle(105);
        m_dw.dxfString(100, "AcDbSymbolTableRecord");
        m_dw.dxfString(100, "AcDbDimStyleTableRecord");
        m_dw.dxfString(2, kDimStyleName);
        m_dw.dxfInt(70, 0);
        auto set = [&](const DimVariable& v) { return style && style->HasProperty(v.name); };
        for (auto [code, value] : MetricDimStyle()) {
            bool replaced = false;
            for (const DimVariable& v : DimVariables())
                replaced = replaced || (v.styleCode == code && set(v));
            if (!replaced)
                m_dw.dxfReal(code, value);
        }
        if (m_d.dimTextStyle)
            m_dw.dxfHex(340, static_cast<int>(m_d.dimTextStyle));
        for (const DimVariable& v : DimVariables()) {
            if (!set(v))
                continue;
            const CadValue value = style->Property(v.name);
            switch (v.kind) {
            case VarKind::Real:
                m_dw.dxfReal(v.styleCode, value.ToDouble());
                break;
            case VarKind::Whole:
                m_dw.dxfInt(v.styleCode, value.ToLong());
                break;
            case VarKind::Block: {
                auto h = m_blockHandles.find(ArrowBlock(value).toUpper());
                if (h != m_blockHandles.end())
                    m_dw.dxfHex(v.styleCode, static_cast<int>(h->second));
                break;
            }
            }
        }
        m_dw.tableEnd();
    }

    void WriteBlocks()
    {
        m_dw.sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            m_dxf.writeBlock(m_dw, DL_BlockData(name, 0, 0, 0, 0));
            m_dxf.writeEndBlock(m_dw, name);
        }
        // Block contents do not count towards the drawing's extent.
        const Extent drawing = m_d.extent;
        for (const BlockDef& b : Blocks()) {
            if (!m_blockHandles.count(QString::fromLatin1(b.name).toUpper()))
                continue;
            m_dxf.writeBlock(m_dw, DL_BlockData(b.name, 0, 0, 0, 0));
            b.write(m_d);
            m_dxf.writeEndBlock(m_dw, b.name);
        }
        for (const Drawing::GeometryBlock& g : m_d.geometryBlocks) {
            m_dxf.writeBlock(m_dw, DL_BlockData(g.name, 1, 0, 0, 0)); // anonymous
            WriteLook(m_d, g.look);
            m_dxf.writeEndBlock(m_dw, g.name);
        }
        m_d.extent = drawing;
        m_dw.sectionEnd();
    }

    // The objects of the drawing's dictionaries: groups, plot styles, multiline styles, plot
    // settings, the layouts of model and paper space, and two drawing variables. Each names its
    // owner, the dictionary that holds it, so that a CAD program's audit has nothing to repair.
    // The handles are the ones dxflib's block records give for their layouts.
    void WriteObjects()
    {
        enum : unsigned long {
            kRoot = 0xC, kGroups = 0xD, kPlotStyles = 0xE, kNormalStyle = 0xF, kMlineStyles = 0x17,
            kStandardMline = 0x18, kPlotSettings = 0x19, kLayouts = 0x1A,
        };
        const unsigned long variables = m_dw.Reserve(), hideText = m_dw.Reserve(), dimAssoc = m_dw.Reserve();
        auto object = [&](const char* type, unsigned long handle, unsigned long owner, const char* subclass) {
            m_dw.dxfString(0, type);
            m_dw.dxfHex(5, static_cast<int>(handle));
            m_dw.dxfHex(330, static_cast<int>(owner));
            m_dw.dxfString(100, subclass);
        };
        using Entries = std::initializer_list<std::pair<const char*, unsigned long>>;
        auto dictionary = [&](unsigned long handle, unsigned long owner, Entries entries) {
            object("DICTIONARY", handle, owner, "AcDbDictionary");
            m_dw.dxfInt(281, 1);
            for (const auto& [name, item] : entries) {
                m_dw.dxfString(3, name);
                m_dw.dxfHex(350, static_cast<int>(item));
            }
        };

        m_dw.sectionObjects();
        dictionary(kRoot, 0,
                   {{"ACAD_GROUP", kGroups},
                    {"ACAD_LAYOUT", kLayouts},
                    {"ACAD_MLINESTYLE", kMlineStyles},
                    {"ACAD_PLOTSETTINGS", kPlotSettings},
                    {"ACAD_PLOTSTYLENAME", kPlotStyles},
                    {"AcDbVariableDictionary", variables}});
        dictionary(kGroups, kRoot, {});
        object("ACDBDICTIONARYWDFLT", kPlotStyles, kRoot, "AcDbDictionary");
        m_dw.dxfInt(281, 1);
        m_dw.dxfString(3, "Normal");
        m_dw.dxfHex(350, kNormalStyle);
        m_dw.dxfString(100, "AcDbDictionaryWithDefault");
        m_dw.dxfHex(340, kNormalStyle);
        m_dw.dxfString(0, "ACDBPLACEHOLDER");
        m_dw.dxfHex(5, kNormalStyle);
        m_dw.dxfHex(330, kPlotStyles);

        dictionary(kMlineStyles, kRoot, {{"Standard", kStandardMline}});
        object("MLINESTYLE", kStandardMline, kMlineStyles, "AcDbMlineStyle");
        m_dw.dxfString(2, "STANDARD");
        m_dw.dxfInt(70, 0);
        m_dw.dxfString(3, "");
        m_dw.dxfInt(62, 256);
        m_dw.dxfReal(51, 90);
        m_dw.dxfReal(52, 90);
        m_dw.dxfInt(71, 2);
        for (double offset : {0.5, -0.5}) {
            m_dw.dxfReal(49, offset);
            m_dw.dxfInt(62, 256);
            m_dw.dxfString(6, "BYLAYER");
        }
        dictionary(kPlotSettings, kRoot, {});

        const std::vector<LayoutDef>& layouts = Layouts();
        object("DICTIONARY", kLayouts, kRoot, "AcDbDictionary");
        m_dw.dxfInt(281, 1);
        for (const LayoutDef& l : layouts) {
            m_dw.dxfString(3, l.name);
            m_dw.dxfHex(350, static_cast<int>(l.handle));
        }
        for (const LayoutDef& l : layouts)
            WriteLayout(l, kLayouts);

        dictionary(variables, kRoot, {{"DIMASSOC", dimAssoc}, {"HIDETEXT", hideText}});
        for (auto [handle, value] : {std::pair{hideText, "2"}, {dimAssoc, "1"}}) {
            object("DICTIONARYVAR", handle, variables, "DictionaryVariables");
            m_dw.dxfInt(280, 0);
            m_dw.dxfString(1, value);
        }
        m_dw.sectionEnd();
    }

    void WriteLayout(const LayoutDef& l, unsigned long owner)
    {
        m_dw.dxfString(0, "LAYOUT");
        m_dw.dxfHex(5, static_cast<int>(l.handle));
        m_dw.dxfHex(330, static_cast<int>(owner));
        m_dw.dxfString(100, "AcDbPlotSettings");
        m_dw.dxfString(1, "");
        m_dw.dxfString(2, "none_device");
        m_dw.dxfString(4, "");
        m_dw.dxfString(6, "");
        for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
            m_dw.dxfReal(code, 0);
        m_dw.dxfReal(142, 1);
        m_dw.dxfReal(143, 1);
        m_dw.dxfInt(70, l.plotFlags);
        m_dw.dxfInt(72, 0);
        m_dw.dxfInt(73, 0);
        m_dw.dxfInt(74, l.plotType);
        m_dw.dxfString(7, "");
        m_dw.dxfInt(75, l.standardScale);
        m_dw.dxfReal(147, 1);
        m_dw.dxfReal(148, 0);
        m_dw.dxfReal(149, 0);
        m_dw.dxfString(100, "AcDbLayout");
        m_dw.dxfString(1, l.name);
        m_dw.dxfInt(70, 1);
        m_dw.dxfInt(71, l.tab);
        // The model's limits and extent are the drawing's; a sheet of paper keeps its own.
        const bool model = l.tab == 0;
        const Limits limits = model ? ModelLimits() : Limits{{0, 0}, l.limits};
        Point2D(10, limits.min);
        Point2D(11, limits.max);
        m_dw.coord(12, 0, 0, 0);
        const Extent& e = m_d.extent;
        if (model && e.any) {
            m_dw.coord(14, e.min[0], e.min[1], e.min[2]);
            m_dw.coord(15, e.max[0], e.max[1], e.max[2]);
        } else {
            m_dw.coord(14, l.extent, l.extent, l.extent);
            m_dw.coord(15, -l.extent, -l.extent, -l.extent);
        }
        m_dw.dxfReal(146, 0);
        m_dw.coord(13, 0, 0, 0);
        m_dw.coord(16, 1, 0, 0);
        m_dw.coord(17, 0, 1, 0);
        m_dw.dxfInt(76, 0);
        m_dw.dxfHex(330, static_cast<int>(l.blockRecord));
    }

    struct Limits {
        XY min, max;
    };
    // A point of the plane: groups gc and gc + 10, no z.
    void Point2D(int gc, XY p)
    {
        m_dw.dxfReal(gc, p.x);
        m_dw.dxfReal(gc + 10, p.y);
    }
    // The sheets' frames; without a frame the drawn extent, and an A3 sheet for an empty drawing.
    Limits ModelLimits() const
    {
        const Extent& e = m_d.sheets.any ? m_d.sheets : m_d.extent;
        if (!e.any)
            return {{0, 0}, {420, 297}};
        return {{e.min[0], e.min[1]}, {e.max[0], e.max[1]}};
    }

    void WriteHeader()
    {
        m_dw.sectionHeader();
        auto var = [&](const char* name) { m_dw.dxfString(9, name); };
        var("$ACADVER");
        m_dw.dxfString(1, "AC1015");
        var("$DWGCODEPAGE");
        m_dw.dxfString(3, "ANSI_936");
        // Millimetres, metric, on A3 landscape sheets: how the drawings are made. A CAD program
        // prints on the paper the paper limits give.
        var("$INSUNITS");
        m_dw.dxfInt(70, 4);
        var("$MEASUREMENT");
        m_dw.dxfInt(70, 1);
        var("$PLIMMIN");
        m_dw.coord(10, 0, 0);
        var("$PLIMMAX");
        m_dw.coord(10, 420, 297);
        // Past every handle in the file, so a CAD program adding objects never reuses one.
        var("$HANDSEED");
        m_dw.dxfHex(5, static_cast<int>(m_dw.getNextHandle()));
        const Extent& e = m_d.extent;
        var("$EXTMIN");
        m_dw.coord(10, e.min[0], e.min[1], e.min[2]);
        var("$EXTMAX");
        m_dw.coord(10, e.max[0], e.max[1], e.max[2]);
        // The model's limits are the sheets, so that plotting the limits prints the drawing.
        const Limits limits = ModelLimits();
        var("$LIMMIN");
        Point2D(10, limits.min);
        var("$LIMMAX");
        Point2D(10, limits.max);
        var("$DIMSTYLE");
        m_dw.dxfString(2, kDimStyleName);
        if (m_d.dimTextStyle) {
            var("$DIMTXSTY");
            m_dw.dxfString(7, kDimTextStyle);
        }
        const CadObjectPtr vars = m_doc.Child(QStringLiteral("Variables"));
        for (const DimVariable& v : DimVariables()) {
            if (!vars || !vars->HasProperty(v.name))
                continue;
            const CadValue value = vars->Property(v.name);
            var(v.header);
            switch (v.kind) {
            case VarKind::Real:
                m_dw.dxfReal(v.headerCode, value.ToDouble());
                break;
            case VarKind::Whole:
                m_dw.dxfInt(v.headerCode, value.ToLong());
                break;
            case VarKind::Block:
                m_dw.dxfString(v.headerCode, m_d.Name(ArrowBlock(value)));
                break;
            }
        }
        m_dw.sectionEnd();
    }

    CadObject& m_doc;
    DL_Dxf m_dxf;
    BufferWriter m_dw;
    Drawing m_d;
    std::map<QString, unsigned long> m_blockHandles; // upper-case name -> block record handle
    std::string m_header, m_tables, m_entities, m_objects;
};

} // namespace

QByteArray DxfBackend::Write(CadObject& document)
{
    FileWriter writer(document);
    QByteArray out;
    for (const std::string* part : writer.Write())
        out.append(part->data(), static_cast<qsizetype>(part->size()));
    return out;
}

bool DxfBackend::Save(CadObject& document, const QString& path, QString* error)
{
    FileWriter writer(document);
    // The sections as they lie in memory, each written in one piece.
    std::vector<QByteArrayView> parts;
    for (const std::string* part : writer.Write())
        parts.emplace_back(*part);
    return WholeFile::Save(path, parts, error);
}
