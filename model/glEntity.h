#pragma once
// The member set every drawing entity offers; a block and the view reach entities only through it.
// Coordinates are model coordinates of the drawing, angles radians counter-clockwise.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

using Scope = std::array<double, 6>; // min x, min y, min z, max x, max y, max z

// Extents grow with these rather than std::min and std::max, which drop a NaN that comes second:
// an entity with a NaN among its numbers reports a NaN extent, so that the block leaves it out of
// the drawing's extent and does not draw it.
inline double ScopeMin(double a, double b) { return b != b ? b : (b < a ? b : a); }
inline double ScopeMax(double a, double b) { return b != b ? b : (a < b ? b : a); }

class glEntity {
public:
    virtual ~glEntity() = default;

    // Draws into the display list being compiled, relative to the block centre (modX, modY, modZ).
    // PickName carries the block's highlight key.
    virtual void Draw(double modX, double modY, double modZ, int32_t PickName = 0) = 0;
    // Scale by PScale and turn by Alfer about the base point, then move the base point onto To.
    virtual void Change(double BasePtX, double BasePtY, double ToPtX, double ToPtY, double Alfer, double PScale) = 0;
    // Scale x and y separately about the base point.
    virtual void ChangeZoom(double BasePtX, double BasePtY, double ScaleX, double ScaleY) = 0;
    // Reflect in the infinite line through (X1, Y1) and (X2, Y2).
    virtual void Mirror(double X1, double Y1, double X2, double Y2) = 0;
    // The extent after the latest change.
    virtual Scope GetScope() = 0;
    // A new independent entity with the same geometry; nothing for the classes that cannot copy
    // themselves (filled polygons and level marks).
    virtual std::shared_ptr<glEntity> Clone() const = 0;
    // Adds the entity to the open CAD drawing; never fails to its caller.
    virtual void ToDWG() = 0;
    // The class name, for the few operations that treat some classes apart.
    virtual const char* ClassName() const = 0;

    int32_t Pitch() const { return m_Pitch; }
    void setPitch(int32_t pitch) { m_Pitch = pitch; }
    const QString& Layer() const { return m_Layer; }
    void setLayer(const QString& layer) { m_Layer = layer; }

protected:
    glEntity() = default;
    glEntity(const glEntity&) = default;
    glEntity& operator=(const glEntity&) = default;

    int32_t m_Pitch = 0;
    QString m_Layer;
};

using glEntityPtr = std::shared_ptr<glEntity>;
