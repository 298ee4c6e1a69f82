#pragma once
// The parameter grid: a two-column property grid (name, value) with rows grouped under headers
// that fold away, painted by us over the row model, with four real editors (text box, drop-down
// list, editable combo, multi-select list) that open on a row and commit when they are left.
//
// The host loads a design with SetName (definition lines) and SetValue (key=value entries), hears
// every committed edit through ValueChange, and follows the selection through HelpInfo and
// RowChange. The grid itself keeps the keyboard focus between edits: Enter opens the selected
// row's editor, Shift and Ctrl move the selection, Up and Down scroll.
#include "GridLayout.h"
#include "GridPainter.h"
#include "ParamModel.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QScrollBar;

class MyGrid : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(short DisplayStyle READ DisplayStyle WRITE setDisplayStyle)
    Q_PROPERTY(short ShowHelp READ ShowHelp WRITE setShowHelp)
    Q_PROPERTY(float NameWidthRatio READ NameWidthRatio WRITE setNameWidthRatio)

public:
    explicit MyGrid(QWidget* parent = nullptr);
    ~MyGrid() override;

    // Rows and groups from a design's definition lines; an open editor is dropped, values are
    // empty until SetValue. Raises HelpInfo with an empty text.
    void SetName(const QStringList& vData, bool Redraw = false);
    // Loads key=value entries (an array, or one entry), applies every drop-down's rules, repaints.
    void SetValue(const QStringList& vData);
    void SetValue(const QString& entry);
    QStringList GetValue() const;
    // Selects the row with pick key SelectKey (or, with IsIndex, the row of that index), brings it
    // into view and opens its editor; an open editor is committed first.
    void GetInputBox(int32_t SelectKey, bool IsIndex = false);
    // Commits the open editor as leaving it does: a value that passes goes into its row and raises
    // ValueChange, a refused one is said as usual. Nothing when no editor is open. The host calls
    // it before a command of its own reads or replaces the values.
    void EndEdit();

    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    // Drops rows, groups and any open editor without committing.
    void Clear();
    void Refresh();
    double GetHeight() const;

    short DisplayStyle() const { return displayStyle_; }
    void setDisplayStyle(short style) { displayStyle_ = style; }
    short ShowHelp() const { return showHelp_; }
    void setShowHelp(short show) { showHelp_ = show; }
    float NameWidthRatio() const { return nameWidthRatio_; }
    // Kept within 0.1 .. 0.9.
    void setNameWidthRatio(float ratio);

    // The grid's state, read-only.
    const ParamModel& Model() const { return model_; }
    int32_t SelectedRow() const { return selectedRow_; }
    int32_t CurGroup() const { return curGroup_; }
    int32_t TopLine() const { return topLine_; }
    int32_t RowHeight() const { return rowHeight_; }
    int32_t NameWidth() const { return nameWidth_; }
    int32_t ContentWidth() const { return contentWidth_; }
    int32_t ContentHeight() const { return contentHeight_; }

signals:
    void ValueChange(const QString& ParamName, const QString& ParamKey, const QString& Value, int32_t ComboIndex);
    void RowChange(int32_t SelectKey);
    void DblClick();
    void HelpInfo(const QString& HelpStr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridLayout::View View() const;
    void PaintGrid();
    void RenderBackBuffer();
    void LayoutRows();

    // Places the scroll bar and decides whether it is needed for the current content;
    // `hideWhenEqual` hides it also when the content is exactly as high as the grid.
    void FitScrollBar(bool hideWhenEqual);
    void PlaceScrollBar();
    void ScrollTo(int32_t topLine);
    void EnsureVisible();

    void MoveTo(QPointF pos, Qt::MouseButtons buttons);
    void SelectRow(int32_t row);
    void SelectNextRow();
    void SelectPreviousRow();
    void RaiseSelection();

    void OpenEditor(int32_t row);
    QWidget* OpenEditorWidget() const;
    QWidget* EditorOf(QObject* object) const;
    void HideEditor(QWidget* editor);
    void HideEditors();
    void ShowMessage(const QString& text);

    ParamModel model_;
    GridPainter painter_;

    QLineEdit* text1_ = nullptr;
    QComboBox* cb_ = nullptr;
    QComboBox* cbe_ = nullptr;
    QListWidget* list1_ = nullptr;
    QScrollBar* vs1_ = nullptr;

    int32_t selectedRow_ = -1;
    int32_t curGroup_ = 0;
    int32_t lastX_ = 0;
    int32_t lastY_ = 0;
    int32_t contentHeight_ = 0;
    int32_t rowHeight_ = 17;
    int32_t editorFontSize_ = 9;
    bool locked_ = false;
    int32_t nameWidth_ = 0;
    bool dragging_ = false;
    int32_t contentWidth_ = 0;
    int32_t topLine_ = 0;
    bool paintEnabled_ = true;
    short displayStyle_ = 0;
    short showHelp_ = 1;
    float nameWidthRatio_ = 0.5F;

    bool sizing_ = false;      // the pointer shows the column-border arrows
    int32_t editRow_ = -1;     // the row the open editor writes into
    bool closingEditor_ = false;
    uint32_t generation_ = 0;  // counts SetName, so a commit notices that its row was replaced
};
