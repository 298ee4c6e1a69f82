#pragma once
// The connection to the CAD program and what every entity's export shares: the three connection
// objects, the set-up of a new drawing, the colour and line-type rules and the layer rule with its
// retry. Entities export through these; the view drives the whole export.
#include "CadObject.h"
#include "CadSession.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ModToDWG {

// The values of the current dimension style that the set-up copies into the drawing's dimension
// variables (the caller reads them from the current style).
struct DimVariables {
    int32_t ArrowStyle = 1;
    int32_t lColor = 255;
    int32_t TextColor = -1;
    double TextHeight = 2.75;
};

// The connection objects; empty while no export runs.
CadObjectPtr AcadApplication();
CadObjectPtr AcadDocument();
CadObjectPtr AcadModelSpace();
// The session behind them (the DXF session, or the one a test installed).
std::shared_ptr<CadSession> Session();

// Makes the next OpenAcadSession use `session` instead of starting a new one (tests record with
// it); nothing restores the default of a new session per export.
void UseSession(std::shared_ptr<CadSession> session);

// Starts the CAD session, opens a new drawing from the template and sets its dimension variables.
// False, after the message "不能运行AutoCAD,请检查是否安装了AutoCAD" titled "提醒", when the
// CAD program cannot be started; false, after a message too, when no drawing could be opened, so
// that no export runs into nothing and then looks successful.
bool OpenAcadSession(const DimVariables& dim);

// The outcome of saving the drawing: the path of the written file, or the reason it was not; and
// the fonts that could not be written beside it (their paths and reasons), when the drawing was.
struct SavedDrawing {
    QString path;
    QString error;
    QString fontError;
    bool ok() const { return error.isEmpty(); }
};
// Saves the open drawing as a DXF file of its own in the temporary folder: every export gets a new
// name, so a drawing the user still has open is never overwritten. The program's CAD fonts, which
// its texts name, are written beside it.
SavedDrawing SaveAcadDocument();
// Drops the three connection objects (model space, document, application, in this order).
void ReleaseAcadSession();

// The whole export of one drawing, the same for the view, the benchmarks and the tests: opens a
// new drawing with the dimension variables `dim`, lets `writeEntities` export into its model space
// with command echo off, purges, shows and zooms it, saves it and drops the connection. Nothing,
// after the set-up's own message, when no drawing could be opened; otherwise where the drawing was
// saved, or why it was not.
std::optional<SavedDrawing> ExportDrawing(const DimVariables& dim, const std::function<void()>& writeEntities);

// The colour rule: -1 index 7, a colour of the table its index, any other a true colour.
void AcadColor(int32_t colour, const CadObjectPtr& entity);
int32_t AcadColorIndex(int32_t colour);
// Line type 1 "CENTER", 2 "DASHED"; any other code leaves the entity's line type alone.
void AcadLineType(int32_t code, const CadObjectPtr& entity);
// Sets the entity's layer; a layer the drawing lacks is added once and the layer set again.
void AcadLayer(const CadObjectPtr& entity, const QString& layer);
// The system's temporary folder with a trailing separator; empty when there is none.
QString TempFolder();

// Runs one step of an export with errors ignored: a failing step has no effect and the next runs.
void Step(const std::function<void()>& step);
// Creates an object through the model space (AddLine, AddArc ...); nothing when there is no open
// drawing or the call fails.
CadObjectPtr Create(const QString& method, const std::vector<CadValue>& args);
// The closing steps of the export rule: colour, line type (when lineType >= 0), then the layer.
void Finish(const CadObjectPtr& entity, int32_t colour, int32_t lineType, const QString& layer);
// The same for a lightweight polyline, whose line pattern runs on over its vertices instead of
// starting again at each one: colour, line type, the running pattern, then the layer.
void FinishPolyline(const CadObjectPtr& polyline, int32_t colour, int32_t lineType, const QString& layer);

// A point as the CAD program takes it: (x, y, 0).
inline CadValue Point(double x, double y) { return std::vector<double>{x, y, 0}; }

} // namespace ModToDWG
