/*
 * Keeps the CAD automation object tree in memory. Each CadObject has a kind, a number drawn from
 * its session per kind, ordered properties, children made on first access, and items. Put and Call
 * first throw any injected failure. Put then checks named references and Call dispatches by kind
 * and method; either logs through the session while recording, and a failure is logged with its
 * code and rethrown. Properties, children, items and members are all matched ignoring case. A call
 * that no branch of Dispatch handles throws kUnknownName.
 */
#include "CadObject.h"

#include "CadError.h"
#include "CadSession.h"

#include <QStringList>
#include <cmath>

namespace {

// The creating methods of a model space: the kind of object each makes and the names under which
// its arguments are kept, in argument order. The first `required` arguments must be given.
struct Creator {
    QString method;
    QString kind;
    int required;
    std::vector<QString> args;
};

// Dispatch checks that at least the required number of arguments are given. Arguments beyond the
// named list are checked by no rule and not stored.
const std::vector<Creator>& Creators()
{
    static const std::vector<Creator> table = {
        {"AddLine", "Line", 2, {"StartPoint", "EndPoint"}},
        {"AddArc", "Arc", 4, {"Center", "Radius", "StartAngle", "EndAngle"}},
        {"AddCircle", "Circle", 2, {"Center", "Radius"}},
        {"AddLightWeightPolyline", "LWPolyline", 1, {"Coordinates"}},
        {"Add3DPoly", "Polyline3D", 1, {"Coordinates"}},
        {"AddHatch", "Hatch", 3, {"PatternType", "PatternName", "Associativity", "ObjectType"}},
        {"AddText", "Text", 3, {"TextString", "InsertionPoint", "Height"}},
        {"AddDimAligned", "DimAligned", 3, {"ExtLine1Point", "ExtLine2Point", "TextPosition"}},
        {"AddDim3PointAngular", "DimAngular", 4, {"AngleVertex", "FirstEndPoint", "SecondEndPoint", "TextPoint"}},
        {"AddDimDiametric", "DimDiametric", 3, {"ChordPoint", "FarChordPoint", "LeaderLength"}},
        {"InsertBlock", "BlockReference", 6,
         {"InsertionPoint", "Name", "XScaleFactor", "YScaleFactor", "ZScaleFactor", "Rotation"}},
    };
    return table;
}

// Names the model looks up often, made once.
const QString& NameProperty()
{
    static const QString name = QStringLiteral("Name");
    return name;
}

bool SameName(const QString& a, const QString& b)
{
    // Unequal sizes are rejected before the case-insensitive compare.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Methods an entity answers; they change nothing but what the backend later reads from the list.
const QStringList& EntityMethods()
{
    // Calling any of these on an entity only appends the name and arguments to m_calls.
    static const QStringList names = {"SetBulge",        "SetWidth", "AppendOuterLoop", "AppendInnerLoop",
                                      "Evaluate",        "Update",   "Delete",          "SetRGB",
                                      "Rotate"};
    return names;
}

// Properties that name an object of the document, with the collection that must hold it.
struct NamedReference {
    QString property;
    QString collection;
    int32_t missingCode;
};

const std::vector<NamedReference>& NamedReferences()
{
    // A Put of one of these properties on an entity succeeds only if the document's collection has
    // an item of that name; otherwise the entity gets the listed code.
    static const std::vector<NamedReference> table = {
        {"Layer", "Layers", CadError::kLayerNotFound},
        {"Linetype", "Linetypes", CadError::kKeyNotFound},
        {"StyleName", "TextStyles", CadError::kKeyNotFound},
    };
    return table;
}

// The geometry rules of the creating calls, by the name an argument is kept under: the CAD
// program refuses what it cannot draw, and the export then skips that entity.
void CheckGeometry(const Creator& creator, const std::vector<CadValue>& args)
{
    auto refuse = [&](const QString& why) {
        throw CadError(CadError::kInvalidInput, creator.method + ": " + why);
    };
    // Only arguments that have a name in the table are checked. Radius 0, a negative radius and
    // NaN all fail !(x > 0).
    for (size_t i = 0; i < args.size() && i < creator.args.size(); ++i) {
        const CadValue& a = args[i];
        const QString& name = creator.args[i];
        if (a.IsNumber() && !std::isfinite(a.ToDouble()))
            refuse(name + " is not a finite number");
        // List values such as coordinates are checked element by element.
        for (double v : a.ToDoubles())
            if (!std::isfinite(v))
                refuse(name + " holds a number that is not finite");
        if (name == QLatin1String("Radius") && !(a.ToDouble() > 0))
            refuse("the radius must be positive");
    }
    // Coordinates of polylines: whole vertices, at least two of them.
    static const std::map<QString, size_t> perVertex = {{"LWPolyline", 2}, {"Polyline3D", 3}};
    auto it = perVertex.find(creator.kind);
    // The coordinates are the first argument of both polyline creators. Example for LWPolyline: 4
    // numbers pass; 3 fail, as 3 % 2 is 1; 2 fail, as 2 < 4. Polyline3D needs a multiple of 3 and
    // at least 6.
    if (it != perVertex.end() && !args.empty()) {
        const size_t n = args[0].ToDoubles().size();
        if (n % it->second != 0 || n < 2 * it->second)
            refuse("a polyline needs at least two whole vertices");
    }
}

bool IsEntityKind(const QString& kind)
{
    // Entity kinds are exactly the kinds the creating methods make, block references and
    // dimensions included.
    for (const Creator& c : Creators())
        if (kind == c.kind)
            return true;
    return false;
}

QString ArgsText(const std::vector<CadValue>& args)
{
    QStringList parts;
    for (const CadValue& a : args)
        parts << a.ToText();
    return parts.join(", ");
}

} // namespace

// The session is held weakly, so objects do not keep it alive. m_document may be null for objects
// outside any document.
CadObject::CadObject(std::weak_ptr<CadSession> session, QString kind, int id, CadObject* document)
    : m_session(std::move(session)), m_kind(std::move(kind)), m_id(id), m_document(document)
{
}

QString CadObject::Name() const { return m_kind + "#" + QString::number(m_id); }

CadObjectPtr CadObject::Create(const QString& kind, CadObject* document)
{
    auto session = m_session.lock();
    // Without a live session every object is numbered 0.
    const int id = session ? session->NextId(kind) : 0;
    return std::make_shared<CadObject>(m_session, kind, id, document);
}

const CadValue* CadObject::Find(const QString& property) const
{
    // A linear search that returns the first property whose name matches ignoring case.
    for (const auto& [name, value] : m_properties)
        if (SameName(name, property))
            return &value;
    return nullptr;
}

CadValue CadObject::Property(const QString& name) const
{
    const CadValue* v = Find(name);
    // A missing property reads as an empty CadValue.
    return v ? *v : CadValue();
}

bool CadObject::HasProperty(const QString& name) const { return Find(name) != nullptr; }

void CadObject::Store(const QString& property, const CadValue& value)
{
    // An existing property keeps its position but takes the new spelling of its name. A new one is
    // appended, so properties stay in the order first set.
    for (auto& [name, v] : m_properties) {
        if (SameName(name, property)) {
            name = property;
            v = value;
            return;
        }
    }
    m_properties.emplace_back(property, value);
}

CadObjectPtr CadObject::FindChild(const QString& name) const
{
    for (const auto& [n, child] : m_children)
        if (SameName(n, name))
            return child;
    return nullptr;
}

CadObjectPtr CadObject::Child(const QString& name)
{
    // An existing child is returned, whatever its kind. Only the names in the map below are
    // created; any other name yields null.
    if (CadObjectPtr child = FindChild(name))
        return child;
    // The child's kind is its name in the singular where the model has one.
    static const std::map<QString, QString> kinds = {
        {"documents", "Documents"}, {"modelspace", "ModelSpace"}, {"layers", "Layers"},
        {"linetypes", "Linetypes"}, {"textstyles", "TextStyles"}, {"blocks", "Blocks"},
        {"activedimstyle", "DimStyle"}, {"variables", "Variables"}};
    // The lookup lowercases the name, but the child is stored under the caller's spelling.
    auto k = kinds.find(name.toLower());
    if (k == kinds.end())
        return nullptr;
    // A Document is its own document; any other object hands on the document it belongs to.
    CadObject* doc = m_kind == QLatin1String("Document") ? this : m_document;
    CadObjectPtr child = Create(k->second, doc);
    m_children.emplace_back(name, child);
    return child;
}

CadObjectPtr CadObject::FindItem(const QString& name) const
{
    for (const CadObjectPtr& item : m_items) {
        // Items are matched on their Name property ignoring case; items without one never match.
        const CadValue* v = item->Find(NameProperty());
        if (v && v->ToString().compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

CadValue CadObject::Get(const QString& property)
{
    // A child collection of that name wins over a property of the same name.
    if (CadObjectPtr child = Child(property))
        return child;
    // Each read makes a new Color object holding a copy of the stored colour's properties. Setting
    // its RGB changes the entity only once it is stored again with Put.
    if (IsEntityKind(m_kind) && property.compare("TrueColor", Qt::CaseInsensitive) == 0) {
        // A fresh colour object holding the entity's colour, as automation hands out.
        CadObjectPtr color = Create("Color", m_document);
        CadObjectPtr current = Property(property).ToObject();
        if (current)
            color->m_properties = current->m_properties;
        return color;
    }
    return Property(property);
}

void CadObject::CheckNamedObject(const QString& property, const CadValue& value) const
{
    // Only entities belonging to a document are checked; other objects take any value.
    if (!IsEntityKind(m_kind) || !m_document)
        return;
    for (const NamedReference& ref : NamedReferences()) {
        if (!SameName(property, ref.property))
            continue;
        const CadObjectPtr collection = m_document->FindChild(ref.collection);
        const QString name = value.ToString();
        // A missing collection counts as a missing name. Example: putting Layer "Walls" on a Line
        // whose document has no such layer throws kLayerNotFound, and the line keeps its layer.
        if (!collection || !collection->FindItem(name))
            throw CadError(ref.missingCode, QStringLiteral("%1 \"%2\" not found").arg(ref.property, name));
    }
}

void CadObject::Put(const QString& property, const CadValue& value)
{
    auto session = m_session.lock();
    // The log line is written only while recording: an export of a large drawing makes many calls.
    const bool recording = session && session->Recording();
    auto line = [&] { return Name() + "." + property + " = " + value.ToText(); };
    // An injected failure is raised before the reference check. Either way the value is not
    // stored.
    try {
        if (session)
            session->CheckInjected([this] { return Name(); }, property);
        CheckNamedObject(property, value);
    } catch (const CadError& e) {
        if (recording)
            session->RecordFailure(line(), e);
        throw;
    }
    // A success is logged before the value is stored.
    if (recording)
        session->Record(line());
    Store(property, value);
}

CadValue CadObject::Call(const QString& method, const std::vector<CadValue>& args)
{
    auto session = m_session.lock();
    const bool recording = session && session->Recording();
    auto line = [&] { return Name() + "." + method + "(" + ArgsText(args) + ")"; };
    try {
        if (session)
            session->CheckInjected([this] { return Name(); }, method);
        // The line is logged only after Dispatch returns, so a result other than empty can be
        // shown after "->".
        CadValue result = Dispatch(method, args);
        if (recording)
            session->Record(result.IsEmpty() ? line() : line() + " -> " + result.ToText());
        return result;
    } catch (const CadError& e) {
        if (recording)
            session->RecordFailure(line(), e);
        throw;
    }
}

CadValue CadObject::Dispatch(const QString& method, const std::vector<CadValue>& args)
{
    auto is = [&](const char* name) { return method.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    auto need = [&](size_t n) {
        if (args.size() < n)
            throw CadError(CadError::kBadArguments, method + ": missing arguments");
    };

    if (m_kind == QLatin1String("ModelSpace")) {
        for (const Creator& c : Creators()) {
            if (!SameName(method, c.method))
                continue;
            // The argument count is checked first, then the geometry, then the block name.
            need(static_cast<size_t>(c.required));
            CheckGeometry(c, args);
            if (c.kind == QLatin1String("BlockReference")) {
                CadObjectPtr blocks = m_document ? m_document->Child("Blocks") : nullptr;
                // args[1] is the block name; the six required arguments make sure it exists.
                if (!blocks || !blocks->FindItem(args[1].ToString()))
                    throw CadError(CadError::kKeyNotFound, "block \"" + args[1].ToString() + "\" not found");
            }
            CadObjectPtr entity = Create(c.kind, m_document);
            // Its arguments, the layer, and room for what the export sets: colour, line type ...
            entity->m_properties.reserve(c.args.size() + 4);
            for (size_t i = 0; i < args.size() && i < c.args.size(); ++i)
                entity->m_properties.emplace_back(c.args[i], args[i]);
            static const QString layer = QStringLiteral("Layer"), zero = QStringLiteral("0");
            // Every new entity starts on layer "0" and is added to model space's items.
            entity->m_properties.emplace_back(layer, zero);
            m_items.push_back(entity);
            return entity;
        }
    } else if (m_kind == QLatin1String("Documents") && is("Add")) {
        // A document is created with no document and then points at itself, so its collections and
        // their items belong to it.
        CadObjectPtr doc = Create("Document", nullptr);
        doc->m_document = doc.get();
        doc->Store("Name", QStringLiteral("Drawing%1.dwg").arg(doc->m_id));
        if (!args.empty())
            doc->Store("TemplateName", args[0]);
        // Each collection is filled with one item per name in the session's template list.
        const std::pair<const char*, const QStringList*> collections[] = {
            {"Layers", &CadSession::TemplateLayers()},
            {"Linetypes", &CadSession::TemplateLinetypes()},
            {"TextStyles", &CadSession::TemplateTextStyles()},
            {"Blocks", &CadSession::TemplateBlocks()},
        };
        for (const auto& [collection, names] : collections) {
            CadObjectPtr c = doc->Child(collection);
            for (const QString& n : *names) {
                // The item kind is the collection name less its last letter: "Linetypes" makes
                // "Linetype".
                CadObjectPtr item = doc->Create(QString::fromLatin1(collection).chopped(1), doc.get());
                item->Store("Name", n);
                c->m_items.push_back(item);
            }
        }
        m_items.push_back(doc);
        return doc;
    } else if (m_kind == QLatin1String("Layers") && is("Add")) {
        need(1);
        const QString name = args[0].ToString();
        // The CAD program names every layer: one without a name is refused, and an entity meant
        // for it stays on the layer it was created on.
        if (name.isEmpty())
            throw CadError(CadError::kInvalidInput, QStringLiteral("a layer needs a name"));
        // Adding a name that already exists, in any case, returns the existing layer and adds
        // nothing.
        if (CadObjectPtr existing = FindItem(name))
            return existing;
        CadObjectPtr layer = Create("Layer", m_document);
        layer->Store("Name", name);
        m_items.push_back(layer);
        return layer;
    } else if (m_kind == QLatin1String("Document")) {
        if (is("SetVariable")) {
            need(2);
            // Variables are stored as properties of the Variables child, so GetVariable of a name
            // never set returns an empty value.
            Child("Variables")->Store(args[0].ToString(), args[1]);
            return {};
        }
        if (is("GetVariable")) {
            need(1);
            return Child("Variables")->Property(args[0].ToString());
        }
        // These are accepted and change nothing.
        if (is("PurgeAll") || is("Regen") || is("Save"))
            return {};
    } else if (m_kind == QLatin1String("DimStyle") && is("CopyFrom")) {
        need(1);
        CadObjectPtr source = args[0].ToObject();
        // Every variable of a source document is copied into this dim style's properties. A source
        // that is not a document copies nothing but still succeeds.
        if (source && source->Kind() == QLatin1String("Document"))
            for (const auto& [key, value] : source->Child("Variables")->m_properties)
                Store(key, value);
        return {};
    } else if (m_kind == QLatin1String("Application")) {
        if (is("ZoomExtents") || is("Update"))
            return {};
    } else if (m_kind == QLatin1String("Color") && is("SetRGB")) {
        need(3);
        Store("Red", args[0]);
        Store("Green", args[1]);
        Store("Blue", args[2]);
        return {};
    } else if (IsEntityKind(m_kind)) {
        for (const QString& name : EntityMethods()) {
            if (SameName(method, name)) {
                // The canonical spelling from the list is recorded, not the caller's.
                m_calls.push_back({name, args});
                return {};
            }
        }
    }
    // Every case not returned above ends here, including unknown creating methods on model space
    // and members other than Add on Documents or Layers.
    throw CadError(CadError::kUnknownName, m_kind + " has no member " + method);
}
