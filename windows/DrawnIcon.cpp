/*
 * Wraps a committed picture and a drawing function in a Qt icon engine. Both paint and pixmap go
 * through Picture, which returns the committed picture at its own width, one of the two most
 * recently drawn images, or a fresh drawing. Drawing is done only on demand, and a null drawing
 * falls back to the committed picture. clone copies the engine together with its kept drawings.
 */
#include "DrawnIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace orbelune {

namespace {

class TDrawnIconEngine final : public QIconEngine {
public:
    TDrawnIconEngine(const QImage& Picture, TIconDrawing Draw)
        : FPicture(Picture), FDraw(std::move(Draw)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        // A painter with no device counts as ratio 1. At ratio 2, a 16-point square asks Picture
        // for 32 pixels. Only the shorter side of Rect is used, so a non-square Rect gets a square
        // at its top left.
        const qreal ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(Rect.width(), Rect.height());
        Painter->drawImage(QRectF(Rect.topLeft(), QSizeF(side, side)),
                           Picture(qRound(side * ratio)));
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
        QImage picture = Picture(std::min(Size.width(), Size.height()));
        // Resetting the ratio makes the pixmap's size equal its pixel count, so a request for 32
        // pixels returns a 32-pixel pixmap.
        picture.setDevicePixelRatio(1.0);
        return QPixmap::fromImage(picture);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (FPicture.isNull()) return {};
        // Rounding up means a ratio of 1.5 gives 2, so a 16-pixel picture offers 16 and 32.
        const int ratio = static_cast<int>(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
        if (ratio <= 1) return {FPicture.size()};
        return {FPicture.size(), FPicture.size() * ratio};
    }
    QIconEngine* clone() const override { return new TDrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("orbelune-drawn"); }

private:
    // A tray may ask for two sizes in turn (a small and a large one), so the last two
    // drawn are kept.
    QImage Picture(int Pixels) {
        // A size of zero or below never reaches FDraw.
        if (Pixels == FPicture.width() || Pixels <= 0) return FPicture;
        for (const QImage& drawn : FDrawn)
            if (drawn.width() == Pixels) return drawn;
        const QImage drawn = FDraw(Pixels);
        if (drawn.isNull()) return FPicture;
        // The older drawing is dropped. A null drawing is never kept, so it is asked for again
        // next time.
        FDrawn[1] = FDrawn[0];
        FDrawn[0] = drawn;
        return drawn;
    }

    QImage FPicture;
    TIconDrawing FDraw;
    std::array<QImage, 2> FDrawn;
};

}  // namespace

QIcon DrawnIcon(const QImage& Picture, TIconDrawing Draw) {
    return QIcon(new TDrawnIconEngine(Picture, std::move(Draw)));
}

}  // namespace orbelune
