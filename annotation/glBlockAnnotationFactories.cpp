// The block's factories of annotation entities. The block lives in the model layer, which knows
// nothing of annotations; the factories are members of it all the same (designs call them on the
// block), so they are declared with the block and defined here, in the layer of what they create.
#include "glBlock.h"
#include "glCrossSectionName.h"

// ---- Factories of frames, titles, section marks and tables ----

void glBlock::AddCrossSectionName(double insPtX, double insPtY, const QString& TitleText, const QString& ScaleText)
{
    auto title = std::make_shared<glCrossSectionName>();
    title->insPtX = insPtX;
    title->insPtY = insPtY;
    title->Text = TitleText;
    title->ScaleText = ScaleText;
    Append(title);
}
