#include "DxfBackend.h"

#include "Cp936.h"

#include <QHash>
#include <QSaveFile>
#include <array>
#include <charconv>
#include <cmath>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// dxflib's writer with the groups kept in memory: the caller decides where the finished text goes
// (QSaveFile), the text can be assembled from parts written in another order than the file's, and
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
    void dxfString(int gc, const char* value) const override { Group(gc, value); }
    void dxfString(int gc, const std::string& value) const override { Group(gc, value); }

private:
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

// What every entity writer works with.
class Drawing {
public:
    Drawing(DL_Dxf& dxf, BufferWriter& dw) : dxf(dxf), dw(dw) {}

    DL_Dxf& dxf;
    BufferWriter& dw;
    Extent extent;

    // Text in code page 936; a character outside it is written as \U+XXXX, which CAD programs
    // decode, so that no character is lost.
    const std::string& Text(const QString& text) { return Cached(m_texts, text, Outside::Escape); }
    // A layer, line type or style name: the escape's backslash is not allowed in names, so a
    // character outside the code page becomes "_".
    const std::string& Name(const QString& name) { return Cached(m_names, name, Outside::Underscore); }

    // Layer, colour (an index, or a true colour as 0xRRGGBB) and line type of an entity.
    DL_Attributes Attributes(const CadObject& e)
    {
        QString layer = e.Property("Layer").ToString();
        if (layer.isEmpty())
            layer = QStringLiteral("0");
        int colour = 256, trueColour = -1;
        if (const CadObjectPtr tc = e.Property("TrueColor").ToObject()) {
            trueColour = (tc->Property("Red").ToLong() & 0xFF) << 16 | (tc->Property("Green").ToLong() & 0xFF) << 8 |
                         (tc->Property("Blue").ToLong() & 0xFF);
        } else if (e.HasProperty("Color")) {
            colour = e.Property("Color").ToLong();
        }
        QString linetype = e.Property("Linetype").ToString();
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
    const double r = e.Property("Radius").ToDouble();
    if (!Drawing::Point(e, "Center", c) || !std::isfinite(r) || r <= 0)
        return;
    d.dxf.writeCircle(d.dw, DL_CircleData(c[0], c[1], c[2], r), d.Attributes(e));
    d.extent.IncludeSquare(c[0], c[1], r);
}

// Angles come in radians, counter-clockwise from the start to the end angle.
void WriteArc(Drawing& d, const CadObject& e)
{
    double c[3];
    const double r = e.Property("Radius").ToDouble();
    const double a1 = e.Property("StartAngle").ToDouble(), a2 = e.Property("EndAngle").ToDouble();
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
        : xy(e.Property("Coordinates").ToDoubles()), closed(e.Property("Closed").ToBool()),
          continuousPattern(e.Property("LinetypeGeneration").ToBool()), width(e.Property("ConstantWidth").ToDouble())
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
    const std::vector<double> xyz = e.Property("Coordinates").ToDoubles();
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
    d.dw.dxfInt(70, 8 | (e.Property("Closed").ToBool() ? 1 : 0));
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
    const std::string pattern = e.Property("PatternName").ToString().toUpper().toStdString();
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
    const auto [h, v] = TextJustification(e.Property("Alignment").ToLong());
    const bool aligned = (h != 0 || v != 0) && Drawing::Point(e, "TextAlignmentPoint", ap);
    if (!aligned)
        std::copy(ip, ip + 3, ap);
    double angle = e.Property("Rotation").ToDouble();
    for (const CadObject::MethodCall& call : e.MethodCalls()) {
        if (call.method.compare(QLatin1String("Rotate"), Qt::CaseInsensitive) != 0 || call.args.size() < 2)
            continue;
        const std::vector<double> base = call.args[0].ToDoubles();
        const double a = call.args[1].ToDouble();
        RotateAbout(ip, base, a);
        RotateAbout(ap, base, a);
        angle += a;
    }
    const double height = e.Property("Height").ToDouble();
    const double width = e.HasProperty("ScaleFactor") ? e.Property("ScaleFactor").ToDouble() : 1.0;
    if (!AllFinite({angle, height, width, ip[0], ip[1], ap[0], ap[1]}))
        return;
    QString style = e.Property("StyleName").ToString();
    if (style.isEmpty())
        style = QStringLiteral("Standard");
    d.dxf.writeText(d.dw,
                    DL_TextData(ip[0], ip[1], ip[2], ap[0], ap[1], ap[2], height, width, 0, h, v,
                                d.Text(e.Property("TextString").ToString()), d.Name(style), angle),
                    d.Attributes(e));
    d.extent.Include(aligned ? ap : ip);
}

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

// The fonts that come with every CAD program stand for the program's own shape fonts, which are
// not written anywhere: a Latin shape font with the GB2312 big font, and the TrueType 宋体.
const std::vector<TextStyleDef>& TextStyles()
{
    static const std::vector<TextStyleDef> table = {
        {QStringLiteral("Standard"), "txt", ""},
        {QStringLiteral("Quil_Font"), "txt", "gbcbig.shx"},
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

// The metric dimension style a new drawing starts with (arrow 2.5, extension offset 0.625,
// extension 1.25, gap 0.625, text 2.5); the export's variables replace what they name.
const std::vector<std::pair<int, double>>& MetricDimStyle()
{
    static const std::vector<std::pair<int, double>> table = {
        {41, 2.5}, {42, 0.625}, {44, 1.25}, {147, 0.625}, {140, 2.5}};
    return table;
}

const char* const kDimStyleName = "Standard";

// The block an arrow variable names; two double quotes (or nothing) mean the default arrow.
QString ArrowBlock(const CadValue& v)
{
    const QString name = v.ToString().trimmed();
    return name == QLatin1String("\"\"") ? QString() : name;
}

class FileWriter {
public:
    explicit FileWriter(CadObject& document) : m_doc(document), m_d(m_dxf, m_dw) {}

    // The file in parts, in file order.
    std::array<const std::string*, 4> Write()
    {
        // The entities go first, so that the header can carry their extent and the view can show
        // them; handles stay unique whatever the order of the parts.
        if (CadObjectPtr ms = m_doc.Child("ModelSpace"))
            m_entities.reserve(ms->Items().size() * 300); // about what a line takes
        m_dw.Divert(m_entities);
        WriteEntities();
        m_dw.Divert(m_tables);
        WriteTables();
        WriteBlocks();
        m_dw.Divert(m_objects);
        m_dxf.writeObjects(m_dw);
        m_dxf.writeObjectsEnd(m_dw);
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
                names << item->Property("Name").ToString();
        return names;
    }

    void WriteEntities()
    {
        m_dw.sectionEntities();
        if (CadObjectPtr ms = m_doc.Child("ModelSpace")) {
            const auto& writers = EntityWriters();
            for (const CadObjectPtr& e : ms->Items()) {
                auto it = writers.find(e->Kind());
                if (it != writers.end())
                    it->second(m_d, *e);
            }
        }
        m_dw.sectionEnd();
    }

    void WriteTables()
    {
        // Blocks the dimension style refers to get their handles now; their records come later.
        const CadObjectPtr style = m_doc.Child("ActiveDimStyle");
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
        m_dxf.writeBlockRecord(m_dw);
        for (const BlockDef& b : Blocks()) {
            auto h = m_blockHandles.find(QString::fromLatin1(b.name).toUpper());
            if (h != m_blockHandles.end())
                m_dw.WithHandle(h->second, [&] { m_dxf.writeBlockRecord(m_dw, b.name); });
        }
        m_dw.tableEnd();
        m_dw.sectionEnd();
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
        m_dw.dxfReal(12, cx);
        m_dw.dxfReal(22, cy);
        m_dw.dxfReal(13, 0);
        m_dw.dxfReal(23, 0);
        m_dw.dxfReal(14, 10);
        m_dw.dxfReal(24, 10);
        m_dw.dxfReal(15, 10);
        m_dw.dxfReal(25, 10);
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
        const QStringList names = Names("Linetypes");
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
        QStringList names = Names("Layers");
        if (!names.contains(QStringLiteral("0")))
            names.prepend(QStringLiteral("0"));
        m_dw.tableLayers(static_cast<int>(names.size()));
        for (const QString& name : names)
            m_dxf.writeLayer(m_dw, DL_LayerData(m_d.Name(name), 0), DL_Attributes("", 7, -1, -3, "CONTINUOUS"));
        m_dw.tableEnd();
    }

    // dxflib keeps a style's font only as extended data and drops the big font, so the records
    // carry their fonts in the groups CAD programs read.
    void WriteTextStyles()
    {
        const QStringList names = Names("TextStyles");
        m_dw.tableStyle(static_cast<int>(names.size()));
        for (const QString& name : names) {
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
        m_dw.tableEnd();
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
        m_d.extent = drawing;
        m_dw.sectionEnd();
    }

    void WriteHeader()
    {
        m_dw.sectionHeader();
        auto var = [&](const char* name) { m_dw.dxfString(9, name); };
        var("$ACADVER");
        m_dw.dxfString(1, "AC1015");
        var("$DWGCODEPAGE");
        m_dw.dxfString(3, "ANSI_936");
        // Past every handle in the file, so a CAD program adding objects never reuses one.
        var("$HANDSEED");
        m_dw.dxfHex(5, static_cast<int>(m_dw.getNextHandle()));
        const Extent& e = m_d.extent;
        var("$EXTMIN");
        m_dw.coord(10, e.min[0], e.min[1], e.min[2]);
        var("$EXTMAX");
        m_dw.coord(10, e.max[0], e.max[1], e.max[2]);
        var("$DIMSTYLE");
        m_dw.dxfString(2, kDimStyleName);
        const CadObjectPtr vars = m_doc.Child("Variables");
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
    const auto parts = writer.Write();
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const std::string* part : parts)
        ok = ok && file.write(part->data(), static_cast<qint64>(part->size())) == static_cast<qint64>(part->size());
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
