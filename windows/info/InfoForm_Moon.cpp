// The information window's Moon tab: the refresh for the calendar date, the moon and
// sun lines, the month's phases, the seasons, daylight saving and the location, the
// time, clock and hemisphere choices, and the answers the clock window reads from them.
#include "InfoForm.h"

#include "AstroExtras.h"
#include "Astronomy.h"
#include "CalendarEvents.h"
#include "ClockState.h"
#include "DateFormats.h"
#include "DateTimeRtl.h"
#include "EngineText.h"
#include "InfoLocation.h"
#include "LocationSheet.h"
#include "MoonComponent.h"
#include "MoonImageLists.h"
#include "MoonRendering.h"
#include "MyUtil.h"
#include "PlatformSeams.h"
#include "Settings.h"
#include "moon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <exception>
#include <utility>

namespace orbelune {

namespace {

// Settings.Altitude is in feet; for example, 1000 ft × 0.3048 gives 304.8 m for the sunrise and
// sunset elevation.
constexpr double FeetToMetres = 0.3048;

// Built from Settings, not from InfoLocation, so the moon and sun figures follow the settings'
// place.
TPlace SettingsPlace() {
    return {Settings.Latitude, Settings.Longitude, Settings.Altitude};
}

// T (local) in Universal Time; a negative date keeps its time of day running forward.
TDateTime ToUniversal(TDateTime T) {
    // Subtracts the offset: at an offset of -5, 12:00 local becomes 17:00 UT.
    return AddSignedHours(static_cast<double>(-GetUTCOffset(T)), T);
}

QString LongDate(TDateTime T) {
    return FormatLocaleDateTime(DateFormats.Long, T);
}

}  // namespace

// Each label is filtered through eventFilter, which gives it hover colouring and click handling.
// Phase buttons 0 to 4 go to phases 1 to 5.
void TInfoForm::createMoonSheet() {
    const auto clickable = [this](QWidget* label) { label->installEventFilter(this); };
    for (QLabel* label : MoonPage->PhaseLabels) clickable(label);
    for (QLabel* label : MoonPage->SeasonLabels) clickable(label);
    clickable(MoonPage->DaylightStartLabel1);
    clickable(MoonPage->DaylightEndLabel1);
    connect(MoonPage->Moon1, &TMoon::Clicked, this, &TInfoForm::Moon1Click);
    for (int n = 0; n < 5; ++n)
        connect(MoonPage->PhaseButtons[static_cast<size_t>(n)], &QToolButton::clicked, this,
                [this, n] { GoToMoonPhaseDate(n + 1); });
    // The two buttons stand for the start and end lines in the order they are shown. FirstIsStart
    // tells which one comes first, so First == FirstIsStart picks the start. For example,
    // FirstIsStart false with the first button gives the end. Nothing happens while the daylight
    // lines are hidden.
    const auto goToDaylight = [this](bool First) {
        const TDaylightLines lines = DaylightLines(CalendarDateNow());
        const TTimeZoneState zone = TimeZoneAt(CalendarDateNow());
        const bool start = First == lines.FirstIsStart;
        if (lines.Visible) GoToCalendarDate(start ? zone.DaylightStart : zone.DaylightEnd);
    };
    connect(MoonPage->FirstBut, &QToolButton::clicked, this,
            [goToDaylight] { goToDaylight(true); });
    connect(MoonPage->SecondBut, &QToolButton::clicked, this,
            [goToDaylight] { goToDaylight(false); });
    connect(MoonPage->AnimateMoonBox, &QCheckBox::clicked, this, &TInfoForm::AnimateMoonBoxClick);
    // Both radio buttons of each pair call the same handler, which reads the pair's state rather
    // than which button sent the click.
    const std::pair<const std::array<QRadioButton*, 2>&, void (TInfoForm::*)()> choices[] = {
        {MoonPage->LocalTimeRadioItems, &TInfoForm::LocalTimeRadioGroupClick},
        {MoonPage->AmPmTimeRadioItems, &TInfoForm::AmPmTimeRadioGroupClick},
        {MoonPage->HemisphereRadioItems, &TInfoForm::HemisphereRadioGroupClick}};
    for (const auto& [items, handler] : choices)
        for (QRadioButton* item : items) connect(item, &QRadioButton::clicked, this, handler);
}

// The indexes match the handlers below: local time is item 0, 24-hour time is item 1, and southern
// is item 1.
void TInfoForm::ShowMoonTabChoices() {
    MoonPage->LocalTimeRadioItems[Settings.UseLocalTime ? 0 : 1]->setChecked(true);
    MoonPage->AmPmTimeRadioItems[Settings.UseMilitaryTime ? 1 : 0]->setChecked(true);
    MoonPage->HemisphereRadioItems[Settings.SouthernHemisphere ? 1 : 0]->setChecked(true);
}

// A click on the radio button already checked leaves Setting as it is and asks for no clock
// redraw.
void TInfoForm::TakeMoonTabChoice(bool& Setting, bool Chosen) {
    if (Chosen == Setting) return;
    Setting = Chosen;
    emit ClockRedrawRequested();
}

void TInfoForm::LocalTimeRadioGroupClick() {
    TakeMoonTabChoice(Settings.UseLocalTime, MoonPage->LocalTimeRadioItems[0]->isChecked());
}

void TInfoForm::AmPmTimeRadioGroupClick() {
    TakeMoonTabChoice(Settings.UseMilitaryTime, MoonPage->AmPmTimeRadioItems[1]->isChecked());
}

void TInfoForm::HemisphereRadioGroupClick() {
    TakeMoonTabChoice(Settings.SouthernHemisphere, MoonPage->HemisphereRadioItems[1]->isChecked());
}

// One filter serves several objects. Show events on the weather pages, the time sheet (checked
// only once built) and the year page run those pages' show handlers. A year box key press is
// swallowed only when its handler returns true.
bool TInfoForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == WeatherPage->WeatherSheet2 && Event->type() == QEvent::Show) WeatherSheet2Show();
    if (TimeSheet.Built() && Watched == TimeSheet.get() && Event->type() == QEvent::Show)
        TimeServerSheetShow();
    if (Watched == WeatherPage && Event->type() == QEvent::Show) WeatherSheetShow();
    if (Watched == YearPage && Event->type() == QEvent::Show) YearSheetShow();
    if (Watched == YearPage->BigCalYearComboBox && Event->type() == QEvent::KeyPress &&
        BigCalYearComboBoxKeyPress(static_cast<const QKeyEvent*>(Event)))
        return true;
    // Objects that are not labels go straight to the base filter.
    auto* label = qobject_cast<QLabel*>(Watched);
    if (label == nullptr) return QMainWindow::eventFilter(Watched, Event);
    switch (Event->type()) {
        case QEvent::Enter:
            LabelGoRedExecute(label);
            break;
        case QEvent::Leave:
            LabelGoNavyExecute(label);
            break;
        // A release is checked against every clickable label group, so one handler serves the
        // phase, season, eclipse and daylight labels.
        case QEvent::MouseButtonRelease: {
            for (int n = 0; n < 5; ++n)
                if (label == MoonPage->PhaseLabels[static_cast<size_t>(n)])
                    GoToMoonPhaseDate(n + 1);
            const TSeasonTable& seasons = Events.SeasonTable();
            for (size_t n = 0; n < seasons.size(); ++n)
                if (label == MoonPage->SeasonLabels[n] && seasons[n].Date != -1)
                    GoToCalendarDate(seasons[n].Date);
            // The Built check in the loop condition keeps PlanetPage from being touched before
            // that page exists.
            for (int n = 0; PlanetPage.Built() && n < EclipseRowCount; ++n)
                if (label == PlanetPage->EclipseLabs[static_cast<size_t>(n)])
                    EclipseLabClick(n + 1);
            // The daylight labels press their buttons, so they follow the same start and end
            // choice as goToDaylight.
            if (label == MoonPage->DaylightStartLabel1) MoonPage->FirstBut->click();
            if (label == MoonPage->DaylightEndLabel1) MoonPage->SecondBut->click();
            // The release is consumed for every filtered label, including those that matched
            // nothing.
            return true;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TInfoForm::UpdateInfoForm() {
    try {
        RefreshForCalendarDate();
    } catch (const std::exception&) {
        // A date the engine's calendar routines refuse: the tabs keep their last texts.
    }
}

// The order matters. Events.SetDate must come first, because the phase, season and holiday tables,
// and the year calendar's Events.Date(), are read from it. DayMoon must be set before
// UpdateAllMoonDisplays, which passes it to MoonRiseSetLabels.
void TInfoForm::RefreshForCalendarDate() {
    const TDateTime t = CalendarDateNow();
    UpdateLatLonDisplays(1);
    const bool local = Settings.UseLocalTime;
    const bool use24h = Settings.UseMilitaryTime;
    Events.SetDate(t);
    DayMoon = orbelune::CalcMoonRiseSet(local, use24h, t, SettingsPlace(), DateFormats.ShortYY);
    UpdateAllMoonDisplays(Settings.SouthernHemisphere, t);
    if (PlanetPage.Built()) UpdatePlanetTab(t);
    const QString date = LongDate(t);
    MoonPage->MoonRiseSetGroupBox->setTitle(QStringLiteral(" Moon on ") + date + QLatin1Char(' '));
    // GraphDate holds the whole day last charted, so a visible chart is redrawn only when the
    // calendar moves to another day.
    if (GraphPage.Built()) {
        GraphPage->GraphSunGroupBox->setTitle(GraphSunGroupCaption(t));
        // A hidden chart is drawn when its tab comes into view.
        if (GraphPage->isVisible() && std::trunc(t) != GraphDate) DrawGraph(Settings.Latitude);
    }
    ShowYearCalendarDate(Events.Date());
    // Last: building the holiday table moves the zone state to that year's autumn.
    if (HolidayPage.Built()) ShowHolidayTable(CalendarYear());
}

// Mode 2 shows InfoLocation on the Location tab. Any other mode, such as the 1 passed from the
// refresh, writes the Settings place into the Moon tab's labels.
void TInfoForm::UpdateLatLonDisplays(int Mode) {
    if (Mode == 2) {
        LocationPage->ShowSavedLocation(LocationLines(InfoLocation.PlaceName, InfoLocation.Latitude,
                                                      InfoLocation.Longitude,
                                                      InfoLocation.Altitude));
        return;
    }
    const TLocationLines lines =
        LocationLines(Settings.PlaceName, Settings.Latitude, Settings.Longitude, Settings.Altitude);
    MoonPage->PlaceNamePanel->setText(lines.PlaceName);
    MoonPage->LatitudeLab->setText(lines.Latitude);
    MoonPage->LongitudeLab->setText(lines.Longitude);
    MoonPage->AltitudeLab->setText(lines.Altitude);
}

// Southern turns the picture 180 degrees. While the animation runs, the picture's date is left to
// the timer ticks and is not reset to T.
void TInfoForm::UpdateAllMoonDisplays(bool Southern, TDateTime T) {
    emit MoonShown(T, Southern);
    MoonPage->Moon1->SetRotation(Southern ? TRotate::rot_180 : TRotate::rot_none);
    if (!Settings.AnimateMoon) MoonPage->Moon1->SetDate(T);
    UpdateMoonPhasesDisplay(Southern);

    // Illumination and phase angle take the universal time, while the phase name takes local T.
    const TDateTime t0 = ToUniversal(T);
    const QString phaseName = GetMoonPhaseName(T);
    // Scales the fraction to a percent with no decimals and at least two digits: 0.237 gives "24"
    // and 0.05 gives "05". The named phases below override this with exact values.
    QString illuminated =
        QString::asprintf("%02.0f", static_cast<double>(std::fabs(MoonIllumination(t0))) * 100.0);
    if (phaseName == QLatin1String("New Moon"))
        illuminated = QStringLiteral("00");
    else if (phaseName == QLatin1String("First Quarter") ||
             phaseName == QLatin1String("Last Quarter"))
        illuminated = QStringLiteral("50");
    else if (phaseName == QLatin1String("FULL MOON"))
        illuminated = QStringLiteral("100");
    MoonPage->PhaseLab1->setText(illuminated + QStringLiteral(" % Full"));
    MoonPage->PhaseLab2->setText(phaseName);
    const long double angle = MoonPhaseAngle(t0);
    // The Apollo 11 hint is shown only while the phase angle lies strictly between -67 and 107. An
    // angle of 0 shows it, and 120 clears the tooltip.
    const bool hint = angle > -67.0L && angle < 107.0L;
    MoonPage->Moon1->setToolTip(!hint ? QString()
                                : MoonPage->Moon1->ShowApollo11()
                                    ? QStringLiteral("Click to hide Apollo 11")
                                    : QStringLiteral("Click to show Apollo 11"));

    const TPlace place = SettingsPlace();
    const TMoonLabels moon = MoonRiseSetLabels(DayMoon, T, place);
    MoonPage->MoonRiseLab1->setText(moon.RiseLab1);
    MoonPage->MoonRiseLab2->setText(moon.RiseLab2);
    MoonPage->MoonRiseLab3->setText(moon.RiseLab3);
    MoonPage->MoonSetLab1->setText(moon.SetLab1);
    MoonPage->MoonSetLab2->setText(moon.SetLab2);
    MoonPage->MoonSetLab3->setText(moon.SetLab3);
    MoonPage->MoonUpLab->setText(moon.UpLab);

    const QString date = LongDate(T);
    MoonPage->SunGroupBox->setTitle(QStringLiteral(" Sun on ") + date + QLatin1Char(' '));
    // The local calendar day of T is passed to SunRiseSetUT. Its last argument picks sunrise when
    // true and sunset when false.
    int year = 0, month = 0, day = 0;
    DecodeDate(T, year, month, day);
    TSunInput sunInput;
    sunInput.RiseText = DisplayState.SunriseText;
    sunInput.RiseZone = DisplayState.SunriseZone;
    sunInput.SetText = DisplayState.SunsetText;
    sunInput.SetZone = DisplayState.SunsetZone;
    const long double elevation = Settings.Altitude * FeetToMetres;
    sunInput.RiseUT =
        SunRiseSetUT(day, month, year, Settings.Latitude, Settings.Longitude, elevation, true);
    sunInput.SetUT =
        SunRiseSetUT(day, month, year, Settings.Latitude, Settings.Longitude, elevation, false);
    sunInput.UTCOffsetHours = GetUTCOffset(T);
    const TSunLabels sun = SunLabels(sunInput, T, place);
    MoonPage->SunUpLab->setText(sun.UpLab);
    MoonPage->SunRiseLab1->setText(sun.RiseLab1);
    MoonPage->SunRiseLab2->setText(sun.RiseLab2);
    MoonPage->SunRiseLab3->setText(sun.RiseLab3);
    MoonPage->SunSetLab1->setText(sun.SetLab1);
    MoonPage->SunSetLab2->setText(sun.SetLab2);
    MoonPage->SunSetLab3->setText(sun.SetLab3);
    MoonPage->DayHoursLab->setText(sun.DayHoursLab);

    // A season whose Date is -1 blanks both its date and zone labels.
    const TSeasonTable& seasons = Events.SeasonTable();
    for (size_t n = 0; n < seasons.size(); ++n) {
        const bool known = seasons[n].Date != -1;
        MoonPage->SeasonLabels[n]->setText(known ? seasons[n].Text : QString());
        MoonPage->SeasonTimeLabels[n]->setText(known ? seasons[n].ZoneName : QString());
    }
    MoonPage->EquinoxSolsticeGroupBox->setTitle(
        QStringLiteral(" %1  Equinoxes and Solstices ").arg(year));

    // With FirstIsStart, the first button points right and the second points left, the other way
    // otherwise. The tooltips follow the same order, so buttons, labels and goToDaylight agree.
    const TDaylightLines daylight = DaylightLines(T);
    MoonPage->DaylightGroupBox->setVisible(daylight.Visible);
    if (daylight.Visible) {
        MoonPage->DaylightStartLabel1->setText(daylight.StartLabel1);
        MoonPage->DaylightStartLabel2->setText(daylight.StartLabel2);
        MoonPage->DaylightEndLabel1->setText(daylight.EndLabel1);
        MoonPage->DaylightEndLabel2->setText(daylight.EndLabel2);
        const QIcon ahead = style()->standardIcon(QStyle::SP_ArrowRight);
        const QIcon back = style()->standardIcon(QStyle::SP_ArrowLeft);
        const QString toStart = QStringLiteral("Go to Daylight Start");
        const QString toEnd = QStringLiteral("Go to Daylight End");
        MoonPage->FirstBut->setIcon(daylight.FirstIsStart ? ahead : back);
        MoonPage->SecondBut->setIcon(daylight.FirstIsStart ? back : ahead);
        for (QWidget* first : {static_cast<QWidget*>(MoonPage->FirstBut),
                               static_cast<QWidget*>(MoonPage->DaylightStartLabel1)})
            first->setToolTip(daylight.FirstIsStart ? toStart : toEnd);
        for (QWidget* second : {static_cast<QWidget*>(MoonPage->SecondBut),
                                static_cast<QWidget*>(MoonPage->DaylightEndLabel1)})
            second->setToolTip(daylight.FirstIsStart ? toEnd : toStart);
        MoonPage->DaylightGroupBox->setTitle(daylight.Caption);
    }

    const std::array<QString, 4> panels = StatusBarTexts(T, DateFormats.Long);
    for (size_t i = 0; i < panels.size(); ++i) StatusPanels[i]->setText(panels[i]);
    // The altitude and azimuth are for the calendar's date at the clock's present time of day.
    ShowSunMoonPosition(JoinDateAndTime(T, Platform().Clock->Now()));
}

// Each row is cleared before it is filled, so a phase with a negative DayNumber leaves an empty
// row. An icon is set only when GetIconNum's index falls inside the image list. The fifth button
// is hidden when there is no fifth phase, which relies on the table holding a fifth entry.
void TInfoForm::UpdateMoonPhasesDisplay(bool Southern) {
    const QList<QImage>& images = LunationImages(Southern);
    const TMonthPhaseTable& phases = Events.MonthPhaseTable();
    for (size_t i = 0; i < phases.size(); ++i) {
        QLabel* label = MoonPage->PhaseLabels[i];
        QLabel* zone = MoonPage->PhaseTimeLabels[i];
        QToolButton* button = MoonPage->PhaseButtons[i];
        button->setIcon(QIcon());
        label->clear();
        zone->clear();
        const PhaseEvent& event = phases[i];
        if (event.DayNumber < 0) continue;
        const QString hint = QStringLiteral("Go To ") + PhaseValueName(event.PhaseValue);
        label->setText(event.Text);
        label->setToolTip(hint);
        zone->setText(event.ZoneName);
        button->setToolTip(hint);
        const int icon = GetIconNum(static_cast<int>(i) + 1, false);
        if (icon >= 0 && icon < images.size())
            button->setIcon(LunationIcon(images[icon], icon, Southern));
    }
    MoonPage->PhaseButtons[4]->setVisible(phases[4].DayNumber >= 0);
    const TDateTime t = CalendarDateNow();
    // The month named as the clock window's month box and the tab's long dates name it.
    MoonPage->MoonPhaseGroupBox->setTitle(QStringLiteral(" Moon Phases  ") +
                                          FormatLocaleDateTime(QStringLiteral("mmmm yyyy"), t) +
                                          QLatin1Char(' '));
}

QString TInfoForm::GetMoonPhaseName(TDateTime T) const {
    return Events.MoonPhaseName(T);
}

QString TInfoForm::GetEquinoxSolsticeName(TDateTime T) const {
    return Events.EquinoxSolsticeName(T);
}

int TInfoForm::GetIconNum(int N, bool Flip) const {
    return Events.IconNum(N, Flip);
}

// With ToUTC, T is first shifted from local time to UT. A negative day number returns false and
// leaves Altitude and Azimuth as they were.
bool TInfoForm::CalcSunMoonPosition(double& Altitude, double& Azimuth, bool IsSun, bool ToUTC,
                                    TDateTime T) const {
    const TDateTime u = ToUTC ? ToUniversal(T) : T;
    if (DateTimeToDayNumber(u) < 0) return false;
    const TAltAzPos position = SunMoonPosition(IsSun, u, SettingsPlace());
    Altitude = position.Altitude;
    Azimuth = position.Azimuth;
    return true;
}

// The moon's panels are filled first, then the sun's. A body with no position gets both of its
// panels cleared.
void TInfoForm::ShowSunMoonPosition(TDateTime T) {
    const auto show = [this, T](bool IsSun, QLabel* AzimuthPanel, QLabel* AltitudePanel) {
        double altitude = 0, azimuth = 0;
        if (!CalcSunMoonPosition(altitude, azimuth, IsSun, true, T)) {
            AzimuthPanel->clear();
            AltitudePanel->clear();
            return;
        }
        const TPositionTexts texts = PositionTexts({altitude, azimuth});
        AzimuthPanel->setText(texts.Azimuth);
        AltitudePanel->setText(texts.Altitude);
    };
    show(false, MoonPage->AzimuthMoonPanel, MoonPage->AltitudeMoonPanel);
    show(true, MoonPage->AzimuthSunPanel, MoonPage->AltitudeSunPanel);
}

// N counts from 1. Values outside the table and phases with a negative DayNumber are ignored.
void TInfoForm::GoToMoonPhaseDate(int N) {
    const TMonthPhaseTable& phases = Events.MonthPhaseTable();
    if (N < 1 || N > static_cast<int>(phases.size())) return;
    const PhaseEvent& event = phases[static_cast<size_t>(N - 1)];
    if (event.DayNumber >= 0) GoToCalendarDate(DayNumberToDateTime(event.DayNumber));
}

// The timer is updated first. Turning animation off puts the picture back on the calendar date and
// refreshes every tab.
void TInfoForm::AnimateMoonBoxClick() {
    Settings.AnimateMoon = MoonPage->AnimateMoonBox->isChecked();
    UpdateAnimationTimer();
    if (!Settings.AnimateMoon) {
        MoonPage->Moon1->SetDate(CalendarDateNow());
        UpdateInfoForm();
    }
}

// Toggles the Apollo 11 mark and sets the classic style and then the colour style, so the moon
// always ends in the colour style. The tooltip is set without the phase-angle test used in
// UpdateAllMoonDisplays.
void TInfoForm::Moon1Click() {
    TMoon* moon = MoonPage->Moon1;
    moon->SetShowApollo11(!moon->ShowApollo11());
    moon->SetMoonStyle(TMoonStyle::msClassic);
    moon->SetMoonStyle(TMoonStyle::msColor);
    moon->setToolTip(moon->ShowApollo11() ? QStringLiteral("Click to hide Apollo 11")
                                          : QStringLiteral("Click to show Apollo 11"));
}

}  // namespace orbelune
