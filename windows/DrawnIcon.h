#pragma once
// An icon drawn at whatever size and pixel ratio it is asked for, so that it stays sharp
// at every scale: a committed picture serves the size it was made for, any other size
// is drawn afresh rather than enlarged.

#include <QIcon>
#include <QImage>

#include <functional>

namespace orbelune {

// The picture Pixels device pixels square; a null image when it cannot be drawn.
using TIconDrawing = std::function<QImage(int Pixels)>;

// Picture at its own size, Draw's picture at any other (the last two sizes drawn are
// kept), and Picture again where Draw gives none. The sizes it offers a window manager
// or a tray that picks among them are Picture's and, on a screen of a pixel ratio above
// 1, Picture's times that ratio rounded up: drawing every size a window icon may be
// offered in (64 and 128 pixels as well) would hold up the first window.
QIcon DrawnIcon(const QImage& Picture, TIconDrawing Draw);

}  // namespace orbelune
