/*
 * Helpers for the moon pictures kept in compiled-in resources. They look up the size table, name
 * bitmaps by style and size, and paint the phase shadow as horizontal runs. They also turn
 * pictures in quarter turns and make pixels outside the disc transparent using a black-and-white
 * mask. TMoon uses them in the order load, DrawShadow, RotatePicture, ClearOutsideDisc.
 * MoonIconImage masks before it rotates and places the moon in an icon-sized square.
 */
#include "MoonPicture.h"

#include "ah_math.h"

#include <algorithm>
#include <cmath>

#include <QImageReader>

// Resources of a static library are registered by hand, once.
static void InitMoonResources() {
    // A function-local static is initialised only once, so the resources are registered on the
    // first load alone.
    static const bool done = [] {
        Q_INIT_RESOURCE(moon);
        return true;
    }();
    (void)done;
}

namespace orbelune {

namespace {

const char* SizeSuffix(TMoonSize Size) {
    switch (Size) {
        case TMoonSize::ms64:
            return "LARGE";
        case TMoonSize::ms32:
            return "SMALL";
        case TMoonSize::ms16:
            // ms16 and any value outside the enumeration both fall through to "TINY".
            break;
    }
    return "TINY";
}

// Paints from FromX towards ToX on row Y, leaving ToX itself, within the picture.
void PaintLine(QImage& Canvas, const TShadowLine& Line, QRgb Colour) {
    if (Line.Y < 0 || Line.Y >= Canvas.height()) return;
    // Runs in either direction; the loop stops before ToX, and rows or columns outside the canvas
    // are skipped.
    const int step = Line.ToX > Line.FromX ? 1 : -1;
    for (int x = Line.FromX; x != Line.ToX; x += step)
        if (x >= 0 && x < Canvas.width()) Canvas.setPixel(x, Line.Y, Colour);
}

// Copies the top-left Size x Size square of Source into a transparent picture of
// IconSize pixels square.
QImage IconCanvas(const QImage& Source, int Size, int IconSize) {
    QImage icon(IconSize, IconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < Size && y < IconSize; ++y)
        for (int x = 0; x < Size && x < IconSize; ++x) icon.setPixel(x, y, Source.pixel(x, y));
    return icon;
}

}  // namespace

const TMoonSizeRow& MoonSizeRow(TMoonSize Size) {
    for (const TMoonSizeRow& row : MoonSizeTable)
        if (row.Size == Size) return row;
    // A size missing from the table falls back to the first row.
    return MoonSizeTable[0];
}

QString MoonBitmapName(TMoonStyle Style, TMoonSize Size) {
    const QString prefix = Style == TMoonStyle::msColor ? "MOON_COLOR_" : "MOON_";
    return prefix + SizeSuffix(Size);
}

QString MoonMaskName(TMoonSize Size) {
    return QString("MOON_BW_") + SizeSuffix(Size);
}

QImage LoadMoonPicture(const QString& Name) {
    InitMoonResources();
    // Read as PNG alone: left to guess, Qt would load every picture plugin it has.
    QImageReader reader(":/moon/" + Name, "PNG");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A failed read stays null; otherwise it becomes ARGB32 so that transparent pixels can be
    // written later.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QImage LoadMoonBitmap(const QString& Name) {
    const QImage image = LoadMoonPicture(Name);
    // Opaque RGB32, so pixel() returns full-alpha values that compare directly with qRgb(255, 255,
    // 255) in the mask tests.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::vector<TShadowLine> ShadowLines(int CentreX, int CentreY, int Radius, long double PhaseAngle) {
    std::vector<TShadowLine> lines;
    // A NaN or infinite angle gives no lines, and the picture keeps its full disc.
    if (!std::isfinite(PhaseAngle)) return lines;
    const long double g = CosDeg(PhaseAngle);
    const bool left = PhaseAngle < 180.0L;
    for (int h = 0; h <= Radius; ++h) {
        const long double l = std::sqrt(static_cast<long double>(Radius * Radius - h * h));
        const int L = static_cast<int>(std::nearbyint(l));
        // For row offset h, L is the disc's half-width and T the terminator's offset, cos(angle)
        // times that half-width. With Radius 10 and angle 90, row h 0 gives L 10 and T 0, so the
        // run goes from CentreX to CentreX - 11 exclusive and darkens the left half, centre
        // included. At 180 (g = -1, right side) the run goes from CentreX - L to CentreX + L + 1
        // exclusive, covering the whole row.
        const int T = static_cast<int>(std::nearbyint(g * l));
        const int from = left ? CentreX - T : CentreX + T;
        const int to = left ? CentreX - L - 1 : CentreX + L + 1;
        lines.push_back({CentreY + h, from, to});
        // Each offset fills the row below and the row above the centre.
        lines.push_back({CentreY - h, from, to});
    }
    return lines;
}

void DrawShadow(QImage& Canvas, int CentreX, int CentreY, int Radius, int SiteX, int SiteY,
                long double PhaseAngle, bool MarkSite) {
    // The site dot is painted before the shadow, so a dot in the dark part is covered again.
    if (MarkSite && Canvas.valid(SiteX, SiteY)) Canvas.setPixel(SiteX, SiteY, qRgb(255, 0, 0));
    for (const TShadowLine& line : ShadowLines(CentreX, CentreY, Radius, PhaseAngle))
        PaintLine(Canvas, line, qRgb(0, 0, 0));
}

void RotatePicture(QImage& Graphic, TRotate Rotation) {
    if (Rotation == TRotate::rot_none) return;
    // Pixels are read from a copy because the loop writes over the same image.
    const QImage copy = Graphic.copy();
    const int W = copy.width();
    const int H = copy.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int dx = x, dy = y;
            switch (Rotation) {
                case TRotate::rot_90:
                    dx = y;
                    // Quarter turn: source (x, y) goes to (y, H-1-x), so on a 4 x 4 image (0, 0)
                    // lands at (0, 3).
                    dy = H - 1 - x;
                    break;
                case TRotate::rot_180:
                    dx = W - 1 - x;
                    dy = H - 1 - y;
                    break;
                case TRotate::rot_270:
                    dx = W - 1 - y;
                    dy = x;
                    break;
                case TRotate::rot_none:
                    break;
            }
            // On a non-square image a target can fall outside; valid() drops those pixels.
            if (Graphic.valid(dx, dy)) Graphic.setPixel(dx, dy, copy.pixel(x, y));
        }
}

void ClearOutsideDisc(QImage& Picture, TMoonSize Size, TRotate Rotation) {
    QImage mask = LoadMoonBitmap(MoonMaskName(Size));
    RotatePicture(mask, Rotation);
    // Converted so that the fully transparent value can be stored; only the overlap of picture and
    // mask is visited.
    Picture = Picture.convertToFormat(QImage::Format_ARGB32);
    const int height = std::min(Picture.height(), mask.height());
    const int width = std::min(Picture.width(), mask.width());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (mask.pixel(x, y) == qRgb(255, 255, 255)) Picture.setPixel(x, y, qRgba(0, 0, 0, 0));
}

TMoonSize IconMoonSize(int IconSize) {
    if (IconSize == 16) return TMoonSize::ms16;
    if (IconSize == 64) return TMoonSize::ms64;
    // Only 16 and 64 have sizes of their own; any other icon size, such as 24 or 48, uses the
    // 32-pixel moon.
    return TMoonSize::ms32;
}

QImage MoonIconImage(TMoonStyle Style, TRotate Rotation, int IconSize, long double PhaseAngle,
                     bool MarkSite) {
    const TMoonSizeRow& row = MoonSizeRow(IconMoonSize(IconSize));
    QImage colour = LoadMoonBitmap(MoonBitmapName(Style, row.Size));
    DrawShadow(colour, row.CentreX, row.CentreY, row.Radius, row.SiteX, row.SiteY, PhaseAngle,
               MarkSite);
    const QImage mask = LoadMoonBitmap(MoonMaskName(row.Size));
    // The moon fills the top-left row.Width square; a larger icon, such as 48 on the 32 moon,
    // stays transparent beyond it.
    QImage icon = IconCanvas(colour, row.Width, IconSize);
    for (int y = 0; y < row.Height && y < IconSize; ++y)
        for (int x = 0; x < row.Width && x < IconSize; ++x)
            if (mask.pixel(x, y) == qRgb(255, 255, 255)) icon.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The whole IconSize square is turned, so with a larger icon and rot_180 the moon ends in the
    // opposite corner.
    RotatePicture(icon, Rotation);
    return icon;
}

}  // namespace orbelune
