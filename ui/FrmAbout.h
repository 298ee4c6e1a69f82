#pragma once
// The about box: the program's banner, who makes it, its licence and web page, and a warning on
// its use, closed with "确定". The box takes the banner's width and grows with its height; its
// layout is measured in twips from the banner's height, 15 twips to a pixel. A click on the web
// address opens the page on the desktop.
#include <QDialog>
#include <QRect>

class QGroupBox;
class QLabel;
class QPushButton;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* owner = nullptr);

    // The address of the maker's web page, opened by the address here and by the ribbon's first
    // help icon.
    static QString WebPage();

    // Where the load puts the controls for a banner of that size (pixels): the box's inner size,
    // the top-left corners of Label1 to Label4, the warning frame, the warning inside it, the button.
    struct Layout {
        QSize Window;
        QPoint Labels[4];
        QRect GroupBox1, LabJG, CmdOK;
    };
    static Layout LayOut(QSize banner);

    QLabel* Image1() const { return m_image; }
    QLabel* Label(int i) const { return m_labels[i - 1]; } // 1 to 4
    QGroupBox* GroupBox1() const { return m_group; }
    QLabel* LabJG() const { return m_warning; }
    QPushButton* CmdOK() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_image = nullptr;
    QLabel* m_labels[4] = {};
    QGroupBox* m_group = nullptr;
    QLabel* m_warning = nullptr;
    QPushButton* m_ok = nullptr;
};
