// The clock window's start-up, one-second clock update and shut-down.
#include "ClockForm.h"

#include "AstroExtras.h"
#include "Astronomy.h"
#include "Autostart.h"
#include "Calendar.h"
#include "ClockState.h"
#include "ClockTexts.h"
#include "DateFormats.h"
#include "DateHelpers.h"
#include "EngineText.h"
#include "GlobalObjects.h"
#include "HelpForm.h"
#include "InfoForm.h"
#include "MoonComponent.h"
#include "MyUtil.h"
#include "PlatformSeams.h"
#include "SettingsIo.h"
#include "SettingsStore.h"
#include "TrayIcon.h"
#include "WeatherState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <cmath>

namespace orbelune {

namespace {

// 1/2880 of a day is 30 seconds (86400 / 2880). No time check or scheduled download starts before
// that long after start-up.
constexpr double ThirtySeconds = 1.0 / 2880;
// How long shut-down waits for the download threads before it gives up on freeing
// what they may still write.
constexpr int WorkerStopTimeoutMs = 3000;

TDateTime Now() {
    return Platform().Clock->Now();
}

}  // namespace

void TForm1::FormCreate(const QStringList& Arguments) {
    // The start time is taken first, so the thirty-second wait counts from the window's creation.
    ClockState.StartTime = Now();
    CreateGlobalObjects();

    const QLocale locale;
    DateFormats = LocaleDateFormats(locale);

    MonthComboBox->clear();
    // Index 0 is month 1, matching month - 1 in UpdateDisplays.
    for (int m = 1; m <= 12; ++m) MonthComboBox->addItem(locale.monthName(m, QLocale::LongFormat));

    setWindowTitle(QString());
    SetApplicationTitle(QString());
    // Settings are read unless the arguments ask to skip them; the menu checks and the stay-on-top
    // flag then follow the settings.
    if (!SkipSettingsRequested(Arguments)) ReadIniFile();
    ToggleStayOnTop1->setChecked(Settings.StayOnTop);
    ToggleHintsOn1->setChecked(Settings.ShowHints);
    setWindowFlag(Qt::WindowStaysOnTopHint, Settings.StayOnTop);

    UpdateClocks();
    // With no stored place name, the latitude and longitude are guessed.
    if (Settings.PlaceName.isEmpty()) GuessLatLon();

    // The setting and the calendar count the week start one apart: setting s becomes (s + 1) % 7,
    // and the calendar's c is stored back as (c + 6) % 7. Setting 7 means "follow the locale", so
    // a locale value L becomes L + 1 and is stored back as L; the 7 is not kept.
    if (Settings.WeekStart == 7)
        Calendar1->SetStartOfWeek((GetLocaleFirstDayOfWeek() + 1) % 7);
    else
        Calendar1->SetStartOfWeek((Settings.WeekStart + 1) % 7);
    Settings.WeekStart = (Calendar1->StartOfWeek() + 6) % 7;

    SetHeight();
    PlaceAtStoredPosition();

    TrayIcon->SetActive(true);
    TrayIcon->SetAnimate(Settings.TrayType == 'A');
    TrayIcon->MinimizeToTray = Settings.MinimizeToTrayOn;
    // In the end the tray icon is active only for the animation, moon and temperature tray types.
    TrayIcon->SetActive(Settings.TrayType == 'A' || Settings.TrayType == 'M' ||
                        Settings.TrayType == 'T');

    // This is a one-time reset to background 0 and foreground 0xFFFFFF; the cleared flag keeps it
    // from happening again once the settings are saved.
    if (Settings.TrayColorsInit) {
        Settings.TrayColorsInit = false;
        Settings.TrayBackColor = 0;
        Settings.TrayForeColor = 0xFFFFFF;
    }

    // Starting minimised also keeps the information and big-calendar windows from opening at
    // start-up.
    if (Settings.StartMinimized) {
        Settings.ShowInfoFormAtStartup = false;
        Settings.ShowBigCalendarFormAtStartup = false;
    }
    // Timer1Timer acts on the pending time check once thirty seconds have passed.
    ClockState.TimeCheckPending = Settings.UpdateClockOnStartup;
    ClockState.PendingStartupWeather = Settings.UpdateWeatherOnStartup;
    // The sky of the saved hemisphere from the first showing on, before the information
    // window exists to turn the moon.
    Moon2->SetRotation(Settings.SouthernHemisphere ? TRotate::rot_180 : TRotate::rot_none);
    UpdateMenuItems(Settings.SouthernHemisphere);
    // Lets queued events run before start-up goes on.
    QCoreApplication::processEvents();
}

// A settings file that could not be read, or settings that could not be saved, are
// the user's to know about: the stored settings may be lost otherwise.
static void TellAboutSettings(QWidget* Owner, const TSettingsResult& Result) {
    // Nothing is shown when the result carries no message.
    if (!Result.Message.isEmpty())
        Platform().Messages->Inform(Owner, TMessageIcon::Warning, QStringLiteral("Orbelune"),
                                    Result.Message);
}

// Started minimised, or minimising to the tray, the window starts hidden, but only
// where the tray icon can bring it back; elsewhere it starts minimised, so that it can
// always be reached.
void TForm1::ShowAtStartup() {
    if (!Settings.StartMinimized && !Settings.MinimizeToTrayOn)
        show();
    else if (!TrayIcon->Active() || !TTrayIcon::TrayAvailable())
        showMinimized();
}

void TForm1::TellSettingsTrouble() {
    TellAboutSettings(this, FReadResult);
}

void TForm1::ReadIniFile() {
    // The result is kept, so TellSettingsTrouble can report it later.
    FReadResult = orbelune::ReadIniFile(Settings, SettingsCopies);
    // The saved station is the current one until the Weather tab asks for another.
    WeatherState.CurrentStationCode = Settings.WeatherStationCode;
    WeatherState.CurrentStationName = Settings.WeatherStationName;
    // The calendar takes its holiday and tiny-moon options from the settings, then repaints.
    Calendar1->ShowHolidays = Settings.ShowHolidays;
    Calendar1->ShowTinyMoons = Settings.ShowTinyMoons;
    Calendar1->update();
}

TSettingsResult TForm1::SaveIniFile(TSaveIntent Intent) {
    // The calendar's options and the place are copied back into the settings before they are
    // written.
    Settings.ShowHolidays = Calendar1->ShowHolidays;
    Settings.ShowTinyMoons = Calendar1->ShowTinyMoons;
    RecordPlace();
    return orbelune::SaveIniFile(Settings, Intent);
}

void TForm1::SaveAllSettings() {
    TSettingsResult first;
    // With saving on exit turned off, one save is made with the flag set and the flag is then
    // restored, so the second save writes it off. The first failure is the one reported; otherwise
    // the second result is.
    if (!Settings.SaveOnExit) {
        Settings.SaveOnExit = true;
        first = SaveIniFile(TSaveIntent::OnPurpose);
        Settings.SaveOnExit = false;
    }
    const TSettingsResult second = SaveIniFile(TSaveIntent::OnPurpose);
    // Asked for on the information window.
    TellAboutSettings(InfoForm.data(), first.Ok ? second : first);
}

void TForm1::SetRunWhenWindowsStarts(bool On) {
    SetRunAtStartup(QStringLiteral("Orbelune"), QCoreApplication::applicationFilePath(), On);
}

void TForm1::Timer1Timer() {
    UpdateClocks();
    if (ClockState.FirstTimerTick) {
        // After the first tick the timer runs every 1000 ms.
        Timer1->setInterval(1000);
        // The first-tick flag stays set until the information window exists, so its start tasks
        // run exactly once, on the first tick that finds it.
        if (InfoForm != nullptr) {
            ClockState.FirstTimerTick = false;
            InfoForm->DoStartTasks();
        }
    }
    // The start-up time check happens once, on the first tick more than thirty seconds after
    // start.
    if (ClockState.TimeCheckPending && Now() > ClockState.StartTime + ThirtySeconds) {
        ClockState.TimeCheckPending = false;
        ShowInternetTime(GetInternetTime(Settings.TimeServer, true, false));
    }
}

void TForm1::UpdateClocks() {
    const TDateTime t = Now();
    const TTimeZoneState zone = TimeZoneAt(t);
    const int minute = MinuteOfHour(t);
    const int secondOfDay = SecondOfDay(t);

    // Most of the work runs only when the minute changes.
    if (minute != ClockState.LastClockMinute) {
        // The calendar returns to today only after JumpBackMinutes minute changes have been
        // counted. With 3, the count goes 1, 2, 3 and the fourth change resets it and jumps; with
        // 0, every change jumps.
        if (ClockState.JumpBackCount < Settings.JumpBackMinutes) {
            ++ClockState.JumpBackCount;
        } else {
            ClockState.JumpBackCount = 0;
            if (std::trunc(Calendar1->CalendarDate()) != std::trunc(t))
                Calendar1->SetCalendarDate(t);
        }
        TimeLabel->setText(TimeRowText(t));
        DateLabel->setText(FormatLocaleDateTime(DateFormats.Long, t));
        if (!Settings.UpdateWeatherOnStartup)
            SetApplicationTitle(FormatDateTimeSafe(QStringLiteral("mmm d"), t));

        // Minutes divided by 1440 give days: 60 minutes is about 0.0417 of a day past the last
        // check.
        if (Settings.UpdateClockPerSchedule && t > ClockState.StartTime + ThirtySeconds &&
            t > ClockState.LastTimeCheckTime + Settings.UpdateClockMinutes / 1440.0)
            GetInternetTime(Settings.TimeServer, true, false);
        if (Settings.UpdateWeatherPerSchedule && t > ClockState.StartTime + ThirtySeconds &&
            t > WeatherState.LastWeatherDownloadTime.load() +
                    Settings.UpdateWeatherMinutes / 1440.0)
            GetWeather(Settings.WeatherStationCode, true);
        UpdateDisplays();
    }
    ClockState.LastClockMinute = minute;

    // The clock caption shows only after the first update and while no temperature is shown.
    if (!ClockState.FirstClockUpdate && !WeatherState.TemperatureShown)
        setWindowTitle(WeatherState.TemperatureProblem.isEmpty()
                           ? ClockCaption(Settings.DisplayLevel, Settings.UseMilitaryTime, t,
                                          DateFormats.ShortYY)
                           : QStringLiteral("Temp not available"));

    if (InfoForm != nullptr) {
        // After midnight (or a clock set back) the second of the day starts again below
        // the last refresh, which would hold the refresh back until the same time tomorrow.
        if (secondOfDay < ClockState.LastPlanetUpdateSecond) ClockState.LastPlanetUpdateSecond = 0;
        UpdateInfoFormClocks(t, secondOfDay, zone);
    }
    ClockState.FirstClockUpdate = false;
}

void TForm1::UpdateInfoFormClocks(TDateTime T, int SecondOfDayNow, const TTimeZoneState& Zone) {
    const TDateTime calendarTime = JoinDateAndTime(Calendar1->CalendarDate(), T);
    InfoForm->ShowSunMoonPosition(calendarTime);
    // UT is the local time minus the offset in days: an offset of -5 gives T + 5/24.
    const TDateTime u = T - static_cast<double>(Zone.UTCOffsetHours) / 24.0;
    const QString f = TimePanelFormat(Settings.UseMilitaryTime);
    TTimeClocks clocks;
    clocks.Local = QLatin1Char(' ') + FormatLocaleDateTime(f + DateFormats.Long, T);
    clocks.LocalZone = QLatin1Char(' ') + FromEngineText(Zone.TimeZoneName);
    clocks.Utc = QLatin1Char(' ') + FormatLocaleDateTime(f + DateFormats.Long, u);
    clocks.Sidereal = QLatin1Char(' ') + FromEngineText(AngleToHMSText(LocalSiderealDeg(
                                             static_cast<double>(Settings.Longitude), u)));
    // Adding 2415018.5 turns the day count into a Julian Date; five decimals resolve about 0.86
    // seconds.
    clocks.JulianDate = QLatin1Char(' ') + QString::number(u + 2415018.5, 'f', 5);
    const auto cities = WorldClockTimes(u);
    for (size_t i = 0; i < clocks.Cities.size(); ++i)
        clocks.Cities[i] = QLatin1Char(' ') + FormatLocaleDateTime(f + DateFormats.Long, cities[i]);
    // Only pages that have been built are written to.
    if (InfoForm->TimeSheet.Built()) InfoForm->TimeSheet->ShowClocks(clocks);
    if (InfoForm->PlanetPage.Built())
        InfoForm->PlanetPage->SiderealTimePanel2->setText(clocks.Sidereal);
    InfoForm->setWindowTitle(Settings.UseLocalTime
                                 ? FromEngineText(Zone.TimeZoneName) + QStringLiteral("   ") +
                                       clocks.Local
                                 : GMTCaption + QStringLiteral("   ") + clocks.Utc);
    // Planets and radar age refresh at most once every five seconds of the day. UpdateClocks
    // resets the mark after midnight.
    if (SecondOfDayNow >= ClockState.LastPlanetUpdateSecond + 5) {
        if (InfoForm->PlanetPage.Built()) InfoForm->ShowPlanets(calendarTime);
        if (InfoForm->RadarPage.Built()) InfoForm->RadarPage->RefreshRadarAge();
        ClockState.LastPlanetUpdateSecond = SecondOfDayNow;
    }
}

bool TForm1::FormCloseQuery() {
    // Closing is never refused.
    return true;
}

void TForm1::FormClose() {
    // A guard makes the shut-down run once: the session is saved, then the timers are stopped,
    // then the workers.
    if (FClosed) return;
    FClosed = true;
    SaveSession();
    Timer1->stop();
    Timer2->stop();
    // The download threads write the program-wide lists; they must be stopped before
    // anything is freed.
    StopWorkers(WorkerStopTimeoutMs);
}

void TForm1::SaveSession() {
    if (InfoForm != nullptr) {
        InfoForm->RecordPlace();
        // The information window's visibility and tabs are recorded before the settings are
        // written.
        Settings.ShowInfoFormAtStartup = InfoForm->isVisible();
        Settings.LastInfoFormTabIndex = InfoForm->InfoFormPageControl->currentIndex();
        Settings.LastSetSheetTabIndex = InfoForm->SetSheetPageControl->currentIndex();
    }
    // The run-at-startup entry is brought in line with the setting at each close.
    SetRunWhenWindowsStarts(Settings.RunWhenWindowsStarts);
    TellAboutSettings(this, SaveIniFile());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Every other window is closed before the application quits.
    if (InfoForm != nullptr) InfoForm->close();
    if (HelpForm != nullptr) HelpForm->close();
    QCoreApplication::quit();
}

void TForm1::FormDestroy() {
    // Global objects are freed only once, however often this is called.
    if (FDestroyed) return;
    FDestroyed = true;
    FreeGlobalObjects();
}

}  // namespace orbelune
