/*
 * Turns menu picture entries into images and icons. Solar entries are painted as overlapping discs
 * measured in sixteenths of the side. Lunar entries recolour the pixels of a rendered moon disc
 * that fall inside the umbra circle. MenuIcon sends phase entries to LunationIcon and every other
 * entry to DrawnIcon, with EclipseGlyphAt as its drawing.
 */
#include "EclipseGlyphs.h"

#include "DrawnIcon.h"
#include "MoonRendering.h"

#include <QPainter>

namespace orbelune {

namespace {

struct TSolarGlyph {
    int Image;
    double Offset;  // the Moon's centre to the right and up, sixteenths of the side
    double MoonRadius;
    bool Corona;
};

constexpr TSolarGlyph SolarGlyphs[] = {
    {10, 2.6, 5.2, false},
    {11, 0.0, 4.6, false},
    {12, 0.0, 6.1, true},
};

struct TLunarGlyph {
    int Image;
    double UmbraOffset;  // the umbra's centre to the right of the disc's, in disc radii
};

constexpr TLunarGlyph LunarGlyphs[] = {{13, -1.45}, {14, 0.0}};
constexpr double UmbraRadius = 1.4;

QImage SolarGlyphAt(const TSolarGlyph& Glyph, int Pixels) {
    QImage picture(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // At 32 pixels one unit is 2 pixels, so the Sun's radius of 6 is 12 pixels and the corona's
    // 7.6 is 15.2.
    const double unit = Pixels / 16.0;
    const QPointF centre(Pixels / 2.0, Pixels / 2.0);
    const auto disc = [&](QPointF Centre, double Radius, QColor Colour) {
        painter.setBrush(Colour);
        painter.drawEllipse(Centre, Radius * unit, Radius * unit);
    };
    if (Glyph.Corona) disc(centre, 7.6, QColor(200, 210, 255));
    disc(centre, 6.0, Glyph.Corona ? QColor(255, 250, 220) : QColor(255, 214, 40));
    // Image y grows downward, so the offset is negated for "up". Entry 10's Moon sits 2.6 units
    // right of the centre and 2.6 units above it.
    disc(centre + QPointF(Glyph.Offset, -Glyph.Offset) * unit, Glyph.MoonRadius,
         QColor(24, 24, 40));
    return picture;
}

QImage LunarGlyphAt(const TLunarGlyph& Glyph, int Pixels) {
    // The moon is rendered at the 16-pixel size scaled by Pixels/16, and ScaledDisc gives that
    // rendering's centre and radius in pixels.
    const double ratio = Pixels / 16.0;
    QImage picture = RenderMoonDisc(TMoonStyle::msColor, TMoonSize::ms16, ratio);
    const TScaledDisc disc = ScaledDisc(TMoonSize::ms16, ratio);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            // u and v are measured in disc radii, with u shifted so the umbra centre lies at the
            // origin. For entry 13 the disc's left edge gives u = 0.45, inside the umbra, and its
            // right edge gives u = 2.45, outside it.
            const double u = (x - disc.CentreX) / (disc.Radius + 0.5) - Glyph.UmbraOffset;
            const double v = (y - disc.CentreY) / (disc.Radius + 0.5);
            if (u * u + v * v > UmbraRadius * UmbraRadius) continue;
            // Perceived brightness from 0 to 1 maps red from 60 to 180, green from 22 to 62 and
            // blue from 10 to 30, which keeps the moon's shading under a copper tint.
            const double light =
                (0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel)) / 255.0;
            picture.setPixel(
                x, y,
                qRgb(qRound(60 + 120 * light), qRound(22 + 40 * light), qRound(10 + 20 * light)));
        }
    return picture;
}

// The lunation step of the phase pictures 4 .. 7.
constexpr int PhaseSteps[] = {0, 6, 12, 18};

}  // namespace

QImage EclipseGlyphAt(int Image, int Pixels) {
    for (const TSolarGlyph& glyph : SolarGlyphs)
        if (glyph.Image == Image) return SolarGlyphAt(glyph, Pixels);
    for (const TLunarGlyph& glyph : LunarGlyphs)
        if (glyph.Image == Image) return LunarGlyphAt(glyph, Pixels);
    return {};
}

QIcon MenuIcon(const QList<QImage>& List, int Image) {
    // The range check comes before indexing.
    if (Image < 0 || Image >= List.size() || List[Image].isNull()) return {};
    // Entry 6, for example, uses lunation step 12.
    if (Image >= 4 && Image <= 7) return LunationIcon(List[Image], PhaseSteps[Image - 4], false);
    // For entries outside both glyph tables, such as 8, EclipseGlyphAt returns null, so the icon
    // shows the committed picture at every size.
    return DrawnIcon(List[Image], [Image](int Pixels) { return EclipseGlyphAt(Image, Pixels); });
}

}  // namespace orbelune
