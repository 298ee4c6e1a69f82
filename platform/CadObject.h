#pragma once
// One object of the CAD automation model: the application, its documents, a document's model
// space, layers and dimension style, and the entities the export creates. Members are reached by
// name, as the export calls them (Put "Layer", Call "AddLine" ...); every Put and Call is written
// to the session's recorder and may fail with a CadError carrying the automation code. A backend
// (the DXF writer) reads what the export left in the objects.
#include "CadValue.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class CadSession;

class CadObject : public std::enable_shared_from_this<CadObject> {
public:
    struct MethodCall {
        QString method;
        std::vector<CadValue> args;
    };

    CadObject(std::weak_ptr<CadSession> session, QString kind, int id, CadObject* document);

    const QString& Kind() const { return m_kind; }
    // "Line#3": the kind and its number within the session.
    QString Name() const;
    // The document an entity, layer or model space belongs to; the document itself for a document.
    CadObject* Document() const { return m_document; }

    // Late-bound access. Property and method names are case-blind, as in automation.
    CadValue Get(const QString& property);
    void Put(const QString& property, const CadValue& value);
    CadValue Call(const QString& method, const std::vector<CadValue>& args = {});

    // What the backends read.
    CadValue Property(const QString& name) const;
    bool HasProperty(const QString& name) const;
    const std::vector<MethodCall>& MethodCalls() const { return m_calls; }
    // Items of a collection: the documents, the layers, the entities of a model space.
    const std::vector<CadObjectPtr>& Items() const { return m_items; }
    // A named sub-object, created on first use (ModelSpace, Layers, ActiveDimStyle, Documents).
    CadObjectPtr Child(const QString& name);
    // The layer of that name in a Layers collection, or nothing.
    CadObjectPtr FindItem(const QString& name) const;

private:
    friend class CadSession;
    CadValue Dispatch(const QString& method, const std::vector<CadValue>& args);
    CadObjectPtr Create(const QString& kind, CadObject* document);
    void Store(const QString& property, const CadValue& value);
    const CadValue* Find(const QString& property) const;
    CadObjectPtr FindChild(const QString& name) const;
    void CheckNamedObject(const QString& property, const CadValue& value) const;

    std::weak_ptr<CadSession> m_session;
    QString m_kind;
    int m_id;
    CadObject* m_document;
    // An object holds a handful of properties and children, and an export makes many objects: short
    // lists searched by name, case-blind, cost less than trees of lower-cased copies of the names.
    std::vector<std::pair<QString, CadValue>> m_properties; // (name as first stored, value)
    std::vector<std::pair<QString, CadObjectPtr>> m_children;
    std::vector<MethodCall> m_calls;
    std::vector<CadObjectPtr> m_items;
};
