#pragma once
// The ribbon tool bar: tabs of categories of large design buttons, quick-access buttons in the
// title row, the round application button, three help icons, and the title bar and window buttons
// of the borderless window that holds it. TabToolBarModel holds the layout and the behaviour in
// twips; this widget paints it with the ribbon's pictures and hands it the mouse.
#include "TabToolBarModel.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

class TabToolBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

public:
    explicit TabToolBar(QWidget* parent = nullptr);
    ~TabToolBar() override;

    void AddTab(const QString& zID, const QString& zCaption, const QString& SelButtonID);
    void AddCat(const QString& zID, const QString& zTab, const QString& zCaption);
    void AddTopButton(const QString& zID, const QString& zCaption, const QPixmap& zPicture);
    // `zPicture` names one of the ribbon's icons.
    void AddButton(const QString& zID, const QString& zSubCat, const QString& zCaption, const QString& zPicture,
                   const QString& zToolTip = {}, bool PopupForm = false);
    void Refresh();

    bool EnableEvent() const { return model_->EnableEvent; }
    void setEnableEvent(bool on) { model_->EnableEvent = on; }
    bool ButtonEnable(const QString& ButtonID) const { return model_->ButtonEnable(ButtonID); }
    void setButtonEnable(const QString& ButtonID, bool value);
    QString CurButtonID() const { return model_->CurButtonID(); }
    void setCurButtonID(const QString& New_ID);
    bool WindowStateMax() const { return model_->WindowStateMax(); }
    void setWindowStateMax(bool value);
    QString Caption() const { return model_->Caption(); }
    void setCaption(const QString& New_Caption);
    QPixmap Picture() const { return logo_; }
    void setPicture(const QPixmap& New_Picture);

    const TabToolBarModel& Model() const { return *model_; }
    // The pixel rectangle of a rectangle of the model.
    static QRect ToPixels(const TwipRect& r);

signals:
    void MainMenuClick(float X, float Y);
    void MenuClick(const QString& ID, const QString& Caption);
    void TabClick(const QString& ID, const QString& Caption);
    void ButtonClick(const QString& ID, const QString& Caption);
    void ButtonLeave(const QString& ID, const QString& Caption);
    void HelpClick(int16_t Index);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    class Host;
    struct Look;
    void Relayout();
    void AfterChange();
    void Poll();
    void PaintSurface();
    void Deliver(const RibbonEvent& e);

    std::unique_ptr<Host> host_;
    std::unique_ptr<TabToolBarModel> model_;
    QPixmap logo_;
    std::vector<QPixmap> topPictures_;
    QPixmap surface_;
    int surfaceGeneration_ = -1;
    std::unique_ptr<Look> shown_; // what the last repaint asked for showed
    QTimer timer1_;
};
