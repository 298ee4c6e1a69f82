#pragma once
// The pictures of the main window's frame, of the splash and of the about box: the frame skin
// "ImageFrame" (13 x 69), the company logo "ImageCompany" (17 x 15), the splash picture "Welcome"
// (620 x 443) and the about box's banner "AboutBanner" (480 x 77). They are drawn by
// tools/make_window_pictures.py and compiled in from resources/window.qrc.
#include <QPixmap>
#include <QString>

namespace WindowPictures {

// The picture of that name; a null pixmap for a name the resources do not hold.
QPixmap Picture(const QString& name);

} // namespace WindowPictures
