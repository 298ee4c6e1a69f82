#pragma once
// The A3 frame of the first sheet of a drawing: the two borders and, along the bottom of the
// inner border, a title strip with the company, project and drawing-name cells and the sign-off
// labels. The drawing number is kept but not drawn.
#include "glSheetFrame.h"

class glFrameA3 final : public glSheetFrame {
public:
    // Each of the three cell texts may hold one "/", which splits it into two lines.
    QString CompanyName;
    QString ProjectName;
    QString DrawingName;
    QString DrawingNO; // stored and copied, not drawn
    // Extra length of the sheet in x; the title strip moves right with it. Below 0 counts as 0.
    double Widen = 0;

    Drawing Layout() const override;
    // A frame at the same place, turned the same way, with the same drawing name, number, layer
    // and extra length; company and project are left empty.
    std::shared_ptr<glEntity> Clone() const override;
    const char* ClassName() const override { return "glFrameA3"; }

    // The text height of a title cell of n characters.
    static double TitleTextHeight(int n);

protected:
    double Extra() const override { return Widen > 0 ? Widen : 0; }
};
