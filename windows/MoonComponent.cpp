/*
 * TMoon keeps a date, size, style and rotation, and draws the Moon lazily. Each setter stores its
 * value and calls UpdatePicture, which marks the picture due, drops the cached sharp copy and asks
 * for a repaint. The picture is built only when Picture() or paintEvent needs it. It loads the
 * style's full-Moon bitmap, paints the phase shadow and landing-site dot, rotates it, and clears
 * the pixels outside the disc. At a pixel ratio other than 1, paintEvent draws a second picture at
 * the screen's pixels and keeps it until the picture or the ratio changes.
 */
#include "MoonComponent.h"

#include "DateTimeRtl.h"
#include "MoonRendering.h"
#include "PlatformSeams.h"
#include "ah_math.h"
#include "moon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace orbelune {

TMoon::TMoon(QWidget* AOwner) : QWidget(AOwner) {
    SetDate(Platform().Clock->Now());
    // SetDate just set FDateSet to true, so it is reset here; DateSet() then stays false until a
    // caller sets a date.
    FDateSet = false;
    SetMoonSize(TMoonSize::ms64);
    FShowApollo11 = true;
    // Date part plus time part; LandingSiteMarked compares strictly, so the landing moment itself
    // is not marked.
    FLandingDate = EncodeDate(1969, 7, 20) + EncodeTime(20, 17, 43, 0);
}

void TMoon::SetMoonSize(TMoonSize Value) {
    FMoonSize = Value;
    const TMoonSizeRow& row = MoonSizeRow(Value);
    // The widget cannot be resized away from the size table's square.
    setFixedSize(row.Width, row.Height);
    UpdatePicture();
}

void TMoon::SetDate(TDateTime Value) {
    FDate = Value;
    // Normalised into [0, 360) because ShadowLines picks the shadowed side by testing the angle
    // against 180.
    FPhaseAngle = NormalizeDeg(MoonPhaseAngle(Value));
    UpdatePicture();
    FDateSet = true;
}

void TMoon::SetRotation(TRotate Value) {
    if (Value == FRotation) return;
    FRotation = Value;
    UpdatePicture();
}

void TMoon::SetMoonStyle(TMoonStyle Value) {
    if (Value == FMoonStyle) return;
    FMoonStyle = Value;
    UpdatePicture();
}

bool TMoon::LandingSiteMarked() const {
    return FShowApollo11 && FDate > FLandingDate;
}

void TMoon::UpdatePicture() {
    // Drawn when next shown or asked for: a window being built sets the date, size and
    // rotation in turn, and only the last picture is ever seen. The landing-site switch
    // counts as it stands now.
    FSiteMarked = LandingSiteMarked();
    // Setting the flag defers the work: several setters in a row cost one drawing.
    FPictureDue = true;
    // Emptied so that paintEvent renders the sharp copy again from the new state.
    FSharpPicture = QImage();
    update();
}

// Const so that the const Picture() can use it; FPicture and FPictureDue are mutable for this
// reason.
void TMoon::DrawPictureIfDue() const {
    if (!FPictureDue) return;
    FPictureDue = false;
    const TMoonSizeRow& row = MoonSizeRow(FMoonSize);
    // The bitmap is reloaded each time because the shadow is painted into it in place.
    FPicture = LoadMoonBitmap(MoonBitmapName(FMoonStyle, FMoonSize));
    DrawShadow(FPicture, row.CentreX, row.CentreY, row.Radius, row.SiteX, row.SiteY, FPhaseAngle,
               FSiteMarked);
    RotatePicture(FPicture, FRotation);
    // The disc mask is rotated the same way inside ClearOutsideDisc, so the mask lines up with the
    // turned picture.
    ClearOutsideDisc(FPicture, FMoonSize, FRotation);
}

const QImage& TMoon::Picture() const {
    DrawPictureIfDue();
    return FPicture;
}

const QIcon& TMoon::Icon() {
    const int size = style()->pixelMetric(QStyle::PM_LargeIconSize);
    FIcon = QIcon(QPixmap::fromImage(
        MoonIconImage(FMoonStyle, FRotation, size, FPhaseAngle, LandingSiteMarked())));
    return FIcon;
}

QSize TMoon::sizeHint() const {
    const TMoonSizeRow& row = MoonSizeRow(FMoonSize);
    return {row.Width, row.Height};
}

void TMoon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    DrawPictureIfDue();
    // At ratio 1 the committed picture is drawn pixel for pixel.
    if (ratio == 1.0) {
        painter.drawImage(0, 0, FPicture);
        return;
    }
    // Drawn again at the screen's pixels rather than scaled up: kept until the picture
    // or the ratio changes.
    if (FSharpPicture.isNull() || FSharpPicture.devicePixelRatio() != ratio)
        FSharpPicture =
            MoonPictureAt(FMoonStyle, FMoonSize, FRotation, FPhaseAngle, FSiteMarked, ratio);
    // MoonPictureAt gives a null image when the moon map cannot be read; the plain picture is then
    // stretched over the widget instead.
    if (FSharpPicture.isNull())
        painter.drawImage(rect(), FPicture);
    else
        painter.drawImage(QPointF(0, 0), FSharpPicture);
}

void TMoon::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button emits Clicked; the base class still receives every release.
    if (event->button() == Qt::LeftButton) emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace orbelune
