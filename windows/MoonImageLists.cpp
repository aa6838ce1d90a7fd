/*
 * Loads the numbered lunation pictures of each hemisphere and the sparse menu image list, keeping
 * one lunation list per hemisphere once it has been read.
 */
#include "MoonImageLists.h"

#include "MoonPicture.h"

namespace orbelune {

namespace {

QList<QImage> LoadNumbered(const char* Prefix) {
    QList<QImage> list;
    for (int k = 0; k < MoonImageCount; ++k)
        list.append(LoadMoonPicture(QString("%1_%2").arg(Prefix).arg(k, 2, 10, QChar('0'))));
    return list;
}

}  // namespace

QList<QImage> LoadNorthImageList() {
    return LoadNumbered("north");
}

QList<QImage> LoadSouthImageList() {
    return LoadNumbered("south");
}

const QList<QImage>& LunationImages(bool Southern) {
    // One cached list per hemisphere; each call appends MoonImageCount entries, so a read list is
    // never empty and is loaded only once.
    static QList<QImage> lists[2];
    QList<QImage>& list = lists[Southern ? 1 : 0];
    if (list.isEmpty()) list = Southern ? LoadSouthImageList() : LoadNorthImageList();
    return list;
}

QList<QImage> LoadImageList2() {
    // Starts as ImageList2Count null images; only the listed indices are filled, for example index
    // 4 from "menu_04".
    QList<QImage> list(ImageList2Count);
    for (int index : {4, 5, 6, 7, 10, 11, 12, 13, 14})
        list[index] = LoadMoonPicture(QString("menu_%1").arg(index, 2, 10, QChar('0')));
    return list;
}

}  // namespace orbelune
