#pragma once
// A box that lists the years First .. Last, each as its four digits, and is as wide as
// four characters of its font. The years are a list model that makes each text when it
// is asked for, not one stored item per year, and the box's width is not taken from its
// items: a box of a few thousand years would otherwise hold them all (some 400 kB) and
// measure every one each time its layout asks its size (a tenth of a second at start).

class QComboBox;

namespace orbelune {

void FillYearBox(QComboBox* Box, int First, int Last);

}  // namespace orbelune
