/*
 * Builds the about box: the banner picture at the top left, four text labels, a warning label
 * inside a group box and a default "确定" button that accepts the dialog. LayOut turns the banner's
 * pixel size into twips, places each control in twips, and converts the results back to pixels.
 * The constructor applies those places and fixes the box's size. The dialog filters events on the
 * web-address label, so that a left click on it opens the page.
 */
#include "FrmAbout.h"

#include "DrawStru.h"
#include "Guarded.h"
#include "MainFrameModel.h"
#include "Numbers.h"
#include "UiFont.h"
#include "WindowPictures.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// Divides by TwipsPerPixel and rounds to whole pixels; at 15 twips a pixel, 600 twips is 40
// pixels.
int Px(double twips) { return Numbers::RoundToLong(twips / MainFrameModel::TwipsPerPixel); }

QRect PxRect(double left, double top, double width, double height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace

QString FrmAbout::WebPage() { return QStringLiteral("https://velmora.example.org/"); }

FrmAbout::Layout FrmAbout::LayOut(QSize banner)
{
    constexpr double T = MainFrameModel::TwipsPerPixel;
    // For a banner of 400 by 200 pixels, W is 6000 and H is 3000 twips, so the window is 7200
    // twips, or 480 pixels, high.
    const double W = banner.width() * T, H = banner.height() * T;
    const double windowHeight = H + 4200;
    Layout l;
    l.Window = QSize(Px(W), Px(windowHeight));
    for (int i = 0; i < 4; ++i)
        l.Labels[i] = QPoint(Px(600), Px(H + 300 + 400 * i));
    const double groupWidth = W - 300, groupHeight = 1100;
    l.GroupBox1 = PxRect(150, H + 1900, groupWidth, groupHeight);
    // The warning label is a child of the group box, so this rectangle is measured inside the box:
    // 240 twips in from the left, 360 down from the top, and 480 narrower and 720 shorter than the
    // box.
    l.LabJG = PxRect(240, 360, groupWidth - 480, groupHeight - 720);
    // Measured from the right edge and the bottom, so the button follows the banner's size: its
    // left edge is 2000 twips in from the right and its top 1000 twips above the bottom.
    l.CmdOK = PxRect(W - 2000, windowHeight - 1000, 1300, 375);
    return l;
}

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("关于 ") + DrawStru::ProgramTitle());
    setFont(UiFont::SongTi(9));

    const QPixmap banner = WindowPictures::Picture(QStringLiteral("AboutBanner"));
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(banner);
    m_image->setGeometry(QRect(QPoint(0, 0), banner.size()));

    const QString texts[4] = {
        QStringLiteral("Velmora 开源项目 荣誉出品：桥梁下部结构设计绘图程序"),
        QStringLiteral("版权所有 © 2024-2025 Velmora 开源项目贡献者，依 GPL-3.0-or-later 发布"),
        WebPage(),
        QStringLiteral("技术支持：请到项目网站的问题列表留言"),
    };
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(texts[i], this);
        m_labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_labels[i]->adjustSize();
    }
    // The web address looks and acts like a link.
    QLabel* address = m_labels[2];
    QPalette pal = address->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    address->setPalette(pal);
    address->setCursor(Qt::PointingHandCursor);
    address->installEventFilter(this);

    m_group = new QGroupBox(QStringLiteral("警告:"), this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_warning = new QLabel(QStringLiteral("本程序不提供任何担保，所出图纸须经设计人员复核后方可使用。"), m_group);
    m_warning->setObjectName(QStringLiteral("LabJG"));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_ok = new QPushButton(QStringLiteral("确定"), this);
    m_ok->setObjectName(QStringLiteral("CmdOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Runs only after every control exists, and setFixedSize keeps the user from resizing the box.
    const Layout l = LayOut(banner.size());
    setFixedSize(l.Window);
    for (int i = 0; i < 4; ++i)
        m_labels[i]->move(l.Labels[i]);
    m_group->setGeometry(l.GroupBox1);
    m_warning->setGeometry(l.LabJG);
    m_ok->setGeometry(l.CmdOK);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_labels[2] && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Guarded("opening the web page", [] { QDesktopServices::openUrl(QUrl(WebPage())); });
    // The base call's result is returned for every event, including a handled click, so the label
    // still receives it.
    return QDialog::eventFilter(watched, event);
}
