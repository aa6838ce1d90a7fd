/*
 * Draws the Moon afresh from the albedo map at any device pixel ratio and makes the lunation icons
 * from it. RenderMoonDisc scales the size table's disc by the ratio. For each pixel inside the
 * disc it averages samples taken through an orthographic view, each read bilinearly from the map.
 * It then maps the disc's luminance spread to grey or brightens the colours. MoonPictureAt adds
 * the site dot and the shadow, turns the result and tags it with the ratio. The decoded map is
 * shared by calls made close together and dropped a few seconds after the last one.
 */
#include "MoonRendering.h"

#include "DrawnIcon.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbelune {

namespace {

constexpr double ViewLatitude = 4.0, ViewLongitude = 6.0;  // the disc's centre, degrees
// Nine samples per device pixel.
constexpr int Samples = 3;                                 // a pixel's samples a side
// Milliseconds the decoded map is kept after its last use.
constexpr int MapKeptMs = 3000;

int Scaled(int Value, double Ratio) {
    // Maps a pixel centre to the scaled grid: 15 at ratio 2 gives 30.5, which nearbyint rounds
    // half to even, giving 30.
    return static_cast<int>(std::nearbyint((Value + 0.5) * Ratio - 0.5));
}

// The map's colour at a selenographic latitude and longitude (degrees, east positive),
// read bilinearly; the map runs from 180 W to 180 E and from 90 N down.
QColor SampleMap(const QImage& Map, double Latitude, double Longitude) {
    const double x = (Longitude + 180.0) / 360.0 * Map.width() - 0.5;
    // The -0.5 puts samples at pixel centres: longitude 0 on a 512-wide map gives x 255.5, an even
    // blend of columns 255 and 256.
    const double y = (90.0 - Latitude) / 180.0 * Map.height() - 0.5;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    double rgb[3] = {0, 0, 0};
    for (int dy = 0; dy <= 1; ++dy) {
        // Rows are clamped at the poles; columns wrap with a double modulo, so column -1 becomes
        // width-1.
        const int row = std::clamp(y0 + dy, 0, Map.height() - 1);
        for (int dx = 0; dx <= 1; ++dx) {
            const int column = ((x0 + dx) % Map.width() + Map.width()) % Map.width();
            const double weight = (dy ? fy : 1 - fy) * (dx ? fx : 1 - fx);
            const QRgb pixel = Map.pixel(column, row);
            rgb[0] += weight * qRed(pixel);
            rgb[1] += weight * qGreen(pixel);
            rgb[2] += weight * qBlue(pixel);
        }
    }
    return QColor::fromRgbF(static_cast<float>(rgb[0] / 255), static_cast<float>(rgb[1] / 255),
                            static_cast<float>(rgb[2] / 255));
}

// The surface point under (U, V) of the unit disc, U to the right and V up.
QColor SampleDisc(const QImage& Map, double U, double V) {
    // z is the depth toward the viewer; max() keeps points just outside the unit circle at z 0
    // rather than NaN.
    const double z = std::sqrt(std::max(0.0, 1.0 - U * U - V * V));
    const double lat0 = ViewLatitude * std::numbers::pi / 180.0;
    const double latitude =
        std::asin(std::clamp(V * std::cos(lat0) + z * std::sin(lat0), -1.0, 1.0));
    const double longitude =
        std::atan2(U, z * std::cos(lat0) - V * std::sin(lat0)) * 180.0 / std::numbers::pi;
    return SampleMap(Map, latitude * 180.0 / std::numbers::pi, ViewLongitude + longitude);
}

double Luminance(const QColor& Colour) {
    // Rec. 601 luma weights.
    return 0.299 * Colour.redF() + 0.587 * Colour.greenF() + 0.114 * Colour.blueF();
}

// The phase angle of lunation step K of 24, in degrees.
long double StepPhaseAngle(int K) {
    // Step 0 gives 180, the fully shadowed disc; 6 gives 90, 12 gives 0, 18 gives 270 and 23 gives
    // 195.
    return K <= 12 ? 180.0L - 15.0L * K : 540.0L - 15.0L * K;
}

// The moon map, decoded (which takes longer than drawing a moon from it) once for the
// pictures drawn together, at start or when the scale changes, and let go three
// seconds after the last of them (it takes 512 kB).
QImage MoonMap() {
    static QImage map;
    static int lastUse = 0;
    // Reloaded on demand after the timer has let it go.
    if (map.isNull()) map = LoadMoonBitmap(QStringLiteral("MOON_MAP"));
    if (QCoreApplication::instance() != nullptr) {
        const int use = ++lastUse;
        QTimer::singleShot(MapKeptMs, QCoreApplication::instance(), [use] {
            // Each call schedules its own timer, but only the timer of the latest call still
            // matches lastUse; earlier ones do nothing. Without an application object no timer is
            // set and the map stays loaded.
            if (use == lastUse) map = QImage();
        });
    }
    return map;
}

// Taken by value because nth_element reorders the values; an empty list yields 1.0.
double Percentile(std::vector<double> Values, double Q) {
    if (Values.empty()) return 1.0;
    const auto at =
        Values.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(Values.size()) - 1,
                                                  static_cast<std::ptrdiff_t>(Q * Values.size()));
    std::nth_element(Values.begin(), at, Values.end());
    return *at;
}

}  // namespace

TScaledDisc ScaledDisc(TMoonSize Size, double Ratio) {
    const TMoonSizeRow& row = MoonSizeRow(Size);
    // The side is the width times the ratio, rounded directly, not through Scaled.
    return {static_cast<int>(std::nearbyint(row.Width * Ratio)),
            Scaled(row.CentreX, Ratio),
            Scaled(row.CentreY, Ratio),
            Scaled(row.Radius, Ratio),
            Scaled(row.SiteX, Ratio),
            Scaled(row.SiteY, Ratio)};
}

QImage RenderMoonDisc(TMoonStyle Style, TMoonSize Size, double Ratio) {
    const QImage map = MoonMap();
    if (map.isNull()) return {};
    const TScaledDisc disc = ScaledDisc(Size, Ratio);
    // Dividing by Radius + 0.5 keeps the outermost pixel centres inside the unit disc: offset
    // Radius gives Radius / (Radius + 0.5), which is below 1.
    const double scale = disc.Radius + 0.5;
    QImage picture(disc.Side, disc.Side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    std::vector<double> luminances;
    for (int h = -disc.Radius; h <= disc.Radius; ++h) {
        const int y = disc.CentreY + h;
        const int half =
            static_cast<int>(std::nearbyint(std::sqrt(double(disc.Radius * disc.Radius - h * h))));
        for (int x = disc.CentreX - half; x <= disc.CentreX + half; ++x) {
            if (!picture.valid(x, y)) continue;
            double rgb[3] = {0, 0, 0};
            int count = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = (x - disc.CentreX + (sx + 0.5) / Samples - 0.5) / scale;
                    // Sample offsets inside a pixel are -1/3, 0 and +1/3 of a pixel; v grows
                    // upward, against y.
                    const double v = (disc.CentreY - y - (sy + 0.5) / Samples + 0.5) / scale;
                    if (u * u + v * v > 1.0) continue;
                    const QColor c = SampleDisc(map, u, v);
                    rgb[0] += c.redF(), rgb[1] += c.greenF(), rgb[2] += c.blueF();
                    ++count;
                }
            // A limb pixel whose samples all miss the disc takes the nearest point inside.
            const QColor mean = count
                                    ? QColor::fromRgbF(float(rgb[0] / count), float(rgb[1] / count),
                                                       float(rgb[2] / count))
                                    : SampleDisc(map, 0.999 * (x - disc.CentreX) / scale,
                                                 0.999 * (disc.CentreY - y) / scale);
            picture.setPixelColor(x, y, mean);
            luminances.push_back(Luminance(mean));
        }
    }
    // Percentiles are taken over the disc pixels only; the transparent corners never enter.
    const double top = Percentile(luminances, 0.99);
    const double low = Percentile(luminances, 0.02), high = Percentile(luminances, 0.98);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() == 0) continue;
            if (Style == TMoonStyle::msClassic) {
                const double grey =
                    128.0 + 127.0 * (Luminance(c) - low) / std::max(high - low, 1e-6);
                const int level = std::clamp(static_cast<int>(std::lround(grey)), 128, 255);
                picture.setPixel(x, y, qRgb(level, level, level));
            } else {
                // Scales so that the 99th-percentile luminance reaches 245 of 255; each channel is
                // capped at full.
                const double k = 245.0 / 255.0 / std::max(top, 1e-6);
                picture.setPixelColor(x, y,
                                      QColor::fromRgbF(float(std::min(1.0, c.redF() * k)),
                                                       float(std::min(1.0, c.greenF() * k)),
                                                       float(std::min(1.0, c.blueF() * k))));
            }
        }
    return picture;
}

QImage MoonPictureAt(TMoonStyle Style, TMoonSize Size, TRotate Rotation, long double PhaseAngle,
                     bool MarkSite, double Ratio) {
    QImage picture = RenderMoonDisc(Style, Size, Ratio);
    if (picture.isNull()) return picture;
    const TScaledDisc disc = ScaledDisc(Size, Ratio);
    // The site dot is the ratio rounded to even, at least 1: ratio 1.5 gives 2 pixels, and 2.5
    // also gives 2.
    const int dot = std::max(1, static_cast<int>(std::nearbyint(Ratio)));
    if (MarkSite)
        for (int y = 0; y < dot; ++y)
            for (int x = 0; x < dot; ++x)
                if (picture.valid(disc.SiteX + x, disc.SiteY + y))
                    picture.setPixel(disc.SiteX + x, disc.SiteY + y, qRgb(255, 0, 0));
    // The site position is -1 with marking off, because the dot was already drawn above at the
    // scaled size.
    DrawShadow(picture, disc.CentreX, disc.CentreY, disc.Radius, -1, -1, PhaseAngle, false);
    RotatePicture(picture, Rotation);
    // Set last; TMoon's paintEvent compares this ratio to decide whether its cached copy still
    // fits.
    picture.setDevicePixelRatio(Ratio);
    return picture;
}

QIcon LunationIcon(const QImage& Picture, int Step, bool Southern) {
    return DrawnIcon(Picture, [Step, Southern](int Pixels) {
        return MoonPictureAt(TMoonStyle::msColor, TMoonSize::ms16,
                             Southern ? TRotate::rot_180 : TRotate::rot_none, StepPhaseAngle(Step),
                             false, Pixels / 16.0);
    });
}

QList<QIcon> LunationIcons(const QList<QImage>& Pictures, bool Southern) {
    QList<QIcon> icons;
    // The step is the list position, so the list must be in lunation order.
    for (int step = 0; step < Pictures.size(); ++step)
        icons.append(LunationIcon(Pictures[step], step, Southern));
    return icons;
}

}  // namespace orbelune
