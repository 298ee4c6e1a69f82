#pragma once
// A container that shows its first two visible child widgets side by side or one above the other,
// with a bar between them that the user drags. Either pane can keep a fixed length or both share
// the room by a ratio (SplitPanelModel holds the rule, in twips).
#include "SplitPanelModel.h"

#include <QWidget>
#include <cstdint>

class SplitPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool HorizontalSplit READ HorizontalSplit WRITE setHorizontalSplit)
    Q_PROPERTY(float HorizontalValue READ HorizontalValue WRITE setHorizontalValue)
    Q_PROPERTY(float VerticalValue READ VerticalValue WRITE setVerticalValue)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE setBackColor)

public:
    explicit SplitPanel(QWidget* parent = nullptr);

    bool HorizontalSplit() const { return model_.HorizontalSplit(); }
    void setHorizontalSplit(bool on);
    float HorizontalValue() const { return model_.HorizontalValue(); }
    void setHorizontalValue(float v);
    float VerticalValue() const { return model_.VerticalValue(); }
    void setVerticalValue(float v);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t colour);

    // Lays the children out again, as after a resize (call it after showing or hiding one).
    void ResizeChildControl();

    const SplitPanelModel& Model() const { return model_; }
    QWidget* Splitter() const { return splitter_; }

signals:
    void SplitChange();
    // Pointer moves over the bar, in twips; during a drag the coordinate along the drag is the
    // bar's new place.
    void MouseMove(int Button, int Shift, float X, float Y);

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Arrange();
    void PaintBar(uint32_t colour);

    SplitPanelModel model_;
    uint32_t backColor_;
    QWidget* splitter_;
};
