/*
 * Supplies the tray picture and the tray icon behaviour for the clock window.
 * TTemperatureIconEngine keeps the temperature text and colours and renders them through
 * TrayTemperatureImage each time Qt asks for a size, so the picture is never scaled from a fixed
 * bitmap. TTrayIcon wraps a QSystemTrayIcon that exists only when a tray was available at
 * construction, and every icon call does nothing without it. Each setter that touches FActive,
 * FAnimate or FImages ends in UpdateAnimation, which runs the frame timer only while all three
 * allow it. The icon shows only while active and holding a non-null picture.
 */
#include "TrayIcon.h"

#include "TemperatureDisplay.h"
#include "WinColor.h"

#include <QApplication>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace orbelune {

namespace {

// Time between animation frames: four frames a second.
constexpr int AnimationDelayMs = 250;

}  // namespace

namespace {

class TTemperatureIconEngine final : public QIconEngine {
public:
    TTemperatureIconEngine(const QString& Text, std::int32_t Fore, bool Transparent,
                           std::int32_t Back)
        : FText(Text), FFore(Fore), FTransparent(Transparent), FBack(Back) {}

    // The picture is rendered in device pixels and tagged with the ratio, so a 16 by 16 rect on a
    // ratio-2 screen gets a 32-pixel image drawn back into 16 logical pixels. A non-square rect
    // gets a square of the shorter side at its top-left corner.
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(Rect.width(), Rect.height());
        QImage image = Picture(qRound(side * ratio));
        image.setDevicePixelRatio(ratio);
        Painter->drawImage(QRectF(Rect.topLeft(), QSizeF(side, side)), image);
    }
    // Without a painter there is no ratio to read, so the pixmap is the shorter side in plain
    // pixels.
    QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(Picture(std::min(Size.width(), Size.height())));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : TraySizes) sizes << QSize(side, side);
        return sizes;
    }
    QIconEngine* clone() const override { return new TTemperatureIconEngine(*this); }
    QString key() const override { return QStringLiteral("orbelune-temperature"); }

private:
    // The sizes trays ask for, at a pixel ratio of 1 and of 2.
    static constexpr int TraySizes[] = {16, 22, 24, 32, 44, 48, 64, 96};

    QImage Picture(int Side) const {
        return TrayTemperatureImage(FText, FFore, FTransparent, FBack, Side);
    }

    QString FText;
    std::int32_t FFore;
    bool FTransparent;
    std::int32_t FBack;
};

}  // namespace

// QIcon takes ownership of the engine and deletes it with the last copy.
QIcon TrayTemperatureIcon(const QString& Text, std::int32_t Fore, bool Transparent,
                          std::int32_t Back) {
    return QIcon(new TTemperatureIconEngine(Text, Fore, Transparent, Back));
}

TTrayIcon::TTrayIcon(QWidget* Window, QObject* parent)
    : QObject(parent), FWindow(Window), FAnimationTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("TrayIcon"));
    FAnimationTimer->setInterval(AnimationDelayMs);
    connect(FAnimationTimer, &QTimer::timeout, this, &TTrayIcon::NextFrame);
    // Checked once: if no tray is available now, FTray stays null for the object's life.
    if (TrayAvailable()) {
        FTray = new QSystemTrayIcon(this);
        connect(FTray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Only a single click and a middle click are passed on; a double-click and the
                    // context request emit nothing, the latter being served by the menu given to
                    // SetPopupMenu.
                    if (reason == QSystemTrayIcon::Trigger)
                        emit Clicked(Qt::LeftButton);
                    else if (reason == QSystemTrayIcon::MiddleClick)
                        emit Clicked(Qt::MiddleButton);
                });
    }
}

bool TTrayIcon::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetActive(bool Value) {
    FActive = Value;
    if (FTray != nullptr) FTray->setVisible(Value && !FIcon.isNull());
    UpdateAnimation();
}

void TTrayIcon::SetAnimate(bool Value) {
    FAnimate = Value;
    UpdateAnimation();
}

// start() is skipped on a running timer because calling it again would restart the interval and
// delay the next frame.
void TTrayIcon::UpdateAnimation() {
    if (FActive && FAnimate && !FImages.isEmpty()) {
        if (!FAnimationTimer->isActive()) FAnimationTimer->start();
    } else {
        FAnimationTimer->stop();
    }
}

void TTrayIcon::SetImages(const QList<QIcon>& Images) {
    FImages = Images;
    UpdateAnimation();
}

// The index is stored even when out of range; such a value leaves the current icon as it was.
void TTrayIcon::SetImageIndex(int Value) {
    FImageIndex = Value;
    if (Value >= 0 && Value < FImages.size()) SetIcon(FImages[Value]);
}

void TTrayIcon::SetIcon(const QIcon& Icon) {
    FIcon = Icon;
    ShowIcon();
}

void TTrayIcon::ShowIcon() {
    if (FTray == nullptr) return;
    FTray->setIcon(FIcon);
    FTray->setVisible(FActive && !FIcon.isNull());
}

void TTrayIcon::SetHint(const QString& Value) {
    FHint = Value;
    if (FTray != nullptr) FTray->setToolTip(Value);
}

void TTrayIcon::SetPopupMenu(QMenu* Menu) {
    if (FTray != nullptr) FTray->setContextMenu(Menu);
}

void TTrayIcon::NextFrame() {
    if (FImages.isEmpty()) return;
    // Wraps round: with three images, index 2 becomes 0. An index left out of range also lands
    // inside the list, e.g. 7 with three images gives 8 % 3 = 2.
    SetImageIndex((FImageIndex + 1) % FImages.size());
}

void TTrayIcon::MinimizeWindow() {
    // FMinimized makes a second call do nothing until RestoreWindow clears it, so the signal is
    // emitted once per minimise.
    if (FWindow == nullptr || FMinimized) return;
    FMinimized = true;
    // The window is hidden only when the icon can bring it back: a tray, an active icon and the
    // MinimizeToTray choice; otherwise it gets an ordinary minimise.
    if (FTray != nullptr && FActive && MinimizeToTray) {
        FWindow->hide();
    } else {
        FWindow->showMinimized();
    }
    emit WindowMinimized();
}

void TTrayIcon::RestoreWindow() {
    // Unlike MinimizeWindow there is no guard: each call shows, raises and activates the window
    // and emits WindowRestored, minimised or not.
    if (FWindow == nullptr) return;
    FMinimized = false;
    FWindow->showNormal();
    FWindow->raise();
    FWindow->activateWindow();
    emit WindowRestored();
}

}  // namespace orbelune
