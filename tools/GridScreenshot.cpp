// Writes a picture of the parameter grid, loaded with a small list of three groups, to the file
// named on the command line. Run through tools/screenshots.sh.
#include "MyGrid.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <picture.png>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    auto* grid = new MyGrid(&window);
    grid->setGeometry(0, 0, 340, 330);
    window.resize(340, 330);
    grid->SetName({
        "绘图比例=ScaleStr=1",
        "桥梁交角=桥梁交角",
        "跨径组合$=跨径组合",
        "桩间距$=桩间距==多排桩时输入200+300",
        "&台帽&台帽宽度=台帽宽度",
        "台帽高=台帽高=6",
        "设置支撑梁{否;支撑梁高,0;支撑梁宽,0|是;支撑梁高,1;支撑梁宽,1}=设置支撑梁=17",
        "支撑梁高=支撑梁高",
        "支撑梁宽=支撑梁宽",
        "&桩基&桩基类型{摩擦桩|端承桩}=桩基类型",
        "桩径=桩径",
        "骨架A包含钢筋{上缘加强筋|弯起筋N3a|弯起筋N3b|下缘加强筋}L=A类骨架包含钢筋",
    });
    grid->SetValue(QStringList{"ScaleStr=100", "桥梁交角=90", "跨径组合=3x20+(4x30)", "桩间距=200+300", "台帽宽度=180",
                               "台帽高=150", "设置支撑梁=0", "支撑梁高=50", "支撑梁宽=40", "桩基类型=1", "桩径=150",
                               "A类骨架包含钢筋=上缘加强筋,下缘加强筋"});
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    // The selected row, as a click on it leaves it.
    grid->GetInputBox(6);
    QTest::keyClick(grid->findChild<QWidget*>(QStringLiteral("Text1")), Qt::Key_Escape);
    QApplication::processEvents();
    if (!grid->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
