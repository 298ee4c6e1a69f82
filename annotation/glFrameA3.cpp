#include "glFrameA3.h"

#include <QStringList>

namespace {

constexpr double kStripBottom = 10;
constexpr double kStripTop = 22;
constexpr double kLabelHeight = 6.5;
constexpr double kTwoLineHeight = 5;

// The sign-off labels of the strip and the centres of their cells, before the extra length.
struct Label {
    const char* text;
    double x;
};
constexpr Label kLabels[] = {{"设计", 241.5}, {"复核", 274.5}, {"审核", 307.5}, {"审查", 340.5}, {"图号", 373.5}};

// The cell dividers of the strip, before the extra length.
constexpr double kDividers[] = {95, 160, 235, 248, 268, 281, 301, 314, 334, 347, 367, 380};

} // namespace

double glFrameA3::TitleTextHeight(int n)
{
    if (n <= 12)
        return 6.5;
    if (n <= 14)
        return 5.8;
    return 5.0;
}

glSheetFrame::Drawing glFrameA3::Layout() const
{
    Drawing d = glSheetFrame::Layout();
    const double W = Extra();
    if (W > 0)
        d.lines.push_back({30 + W, kStripTop, 30 + W, kStripBottom, 0xFFFFFF});
    for (double x : kDividers)
        d.lines.push_back({W + x, kStripTop, W + x, kStripBottom, -1});
    d.lines.push_back({30 + W, kStripTop, 410 + W, kStripTop, 0xFFFFFF});

    // A cell of one line is sized by its length; one "/" makes two smaller lines. With more than
    // one "/" the company cell still shows its first two parts, the other cells nothing.
    struct TextCell {
        const QString& text;
        double x;
        int counted; // characters that count for the height
        bool twoOfMany;
    };
    const TextCell cells[] = {
        {CompanyName, W + 62.5, int(CompanyName.size()), true},
        {ProjectName, W + 127.5, int(ProjectName.size()), false},
        {DrawingName, W + 197.5, int(DrawingName.size()) - 2, false},
    };
    for (const TextCell& cell : cells) {
        if (cell.text.trimmed().isEmpty())
            continue;
        const QStringList parts = cell.text.split(u'/');
        auto add = [&](const QString& s, double y, double h) {
            if (!s.isEmpty())
                d.texts.push_back({cell.x, y, s, h});
        };
        if (parts.size() == 1) {
            add(cell.text, 16, TitleTextHeight(cell.counted));
        } else if (parts.size() == 2 || cell.twoOfMany) {
            add(parts[0], 19, kTwoLineHeight);
            add(parts[1], 13, kTwoLineHeight);
        }
    }
    for (const Label& label : kLabels)
        d.texts.push_back({W + label.x, 16, QString::fromUtf8(label.text), kLabelHeight});
    return d;
}

std::shared_ptr<glEntity> glFrameA3::Clone() const
{
    auto copy = std::make_shared<glFrameA3>();
    copy->insPtX = insPtX;
    copy->insPtY = insPtY;
    copy->DrawingName = DrawingName;
    copy->DrawingNO = DrawingNO;
    copy->setLayer(Layer());
    copy->Widen = Widen;
    copy->Rotation = Rotation;
    return copy;
}
