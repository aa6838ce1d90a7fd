#pragma once
// The eclipse pictures of the menus and the Planet tab at any size: the Sun (a yellow
// disc of 6 sixteenths of the side in radius at the centre) partly, annularly or
// totally covered by the dark Moon, the total eclipse with a pale rim and a bluish
// corona out to 7.6 sixteenths; and the full Moon (drawn from the moon map) with the
// Earth's umbra tinted copper, a circle of 1.4 disc radii centred 1.45 radii left of the
// disc's centre (partial) or on it (total). The same shapes as the committed 16-pixel
// pictures (tools/moonpictures.py), drawn at the pixels asked for with smooth edges.

#include <QIcon>
#include <QImage>
#include <QList>

namespace orbelune {

// Entry Image of the menu picture list (10 partial, 11 annular, 12 total solar eclipse,
// 13 partial, 14 total lunar eclipse), Pixels square; a null image for another entry.
QImage EclipseGlyphAt(int Image, int Pixels);

// Entry Image of the menu picture list List (MoonImageLists.h) as an icon drawn at the
// size asked: the phases (4 .. 7) and the eclipses (10 .. 14); the null icon for an
// entry outside the list or without a picture.
QIcon MenuIcon(const QList<QImage>& List, int Image);

}  // namespace orbelune
