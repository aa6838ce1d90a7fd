// The information window's imagery and animations: the Radar and Satellite pages (built
// when first needed), the tab changes that pause and resume their loops, and the
// animation timer's tick that steps the moon picture and both loops.
#include "InfoForm.h"

#include "AnimationSteps.h"
#include "MoonComponent.h"
#include "Settings.h"

namespace orbelune {

namespace {

// The moon advances a third of a day per tick.
constexpr double MoonDaysPerTick = 0.33;

}  // namespace

void TInfoForm::createImagerySheets() {
    connect(InfoFormPageControl, &QTabWidget::currentChanged, this, &TInfoForm::PageChanged);
}

void TInfoForm::createRadarSheet() {
    connect(RadarPage.get(), &TRadarSheet::AnimationChanged, this,
            &TInfoForm::UpdateAnimationTimer);
    connect(RadarPage.get(), &TRadarSheet::IntervalChanged, this,
            &TInfoForm::AnimationIntervalRequested);
    connect(RadarPage.get(), &TRadarSheet::LinkClicked, this,
            [this](const QString& Address) { GoBrowser(Address); });
    connectImageCommands(RadarPage->RadarCommands);
    RadarPage->ShowSettings();
}

void TInfoForm::createSatelliteSheet() {
    connect(SatellitePage.get(), &TSatelliteSheet::AnimationChanged, this,
            &TInfoForm::UpdateAnimationTimer);
    connectImageCommands(SatellitePage->SatelliteCommands);
    SatellitePage->ShowSettings();
}

void TInfoForm::PageChanged(int Index) {
    if (ShownPage == RadarTab) RadarPage->RadarSheetExit();
    if (ShownPage == SatelliteTab) SatellitePage->SatelliteSheetExit();
    ShownPage = Index;
    if (Index == RadarTab) RadarPage->RadarSheetEnter();
    if (Index == SatelliteTab) SatellitePage->SatelliteSheetEnter();
    UpdateAnimationTimer();
}

bool TInfoForm::AnimationShown() const {
    if (!isVisible() || isMinimized()) return false;
    const bool moon = Settings.AnimateMoon && MoonPage->isVisible();
    return moon || (RadarPage.Built() && RadarPage->AnimationShown()) ||
           (SatellitePage.Built() && SatellitePage->AnimationShown());
}

void TInfoForm::UpdateAnimationTimer() {
    emit AnimationTimerRequested(AnimationShown());
}

int TInfoForm::AnimationIntervalMs() const {
    return RadarTimerInterval(Settings.SpeedUpDownPosition);
}

bool TInfoForm::AnimationTick() {
    if (!isVisible()) return false;
    if (Settings.AnimateMoon && MoonPage->isVisible())
        MoonPage->Moon1->SetDate(MoonPage->Moon1->Date() + MoonDaysPerTick);
    if (RadarPage.Built()) RadarPage->AnimationTick();
    if (SatellitePage.Built()) SatellitePage->AnimationTick();
    return AnimationShown();
}

}  // namespace orbelune
