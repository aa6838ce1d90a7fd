// What the clock window shows for the calendar's date: sun and moon rows, day names,
// moon icons, hints, the tray hint and the moon-phase menu items.
#include "ClockForm.h"

#include "AstroExtras.h"
#include "Astronomy.h"
#include "Calendar.h"
#include "CalendarEvents.h"
#include "ClockState.h"
#include "ClockTexts.h"
#include "DateFormats.h"
#include "DateNavigation.h"
#include "DateTimeRtl.h"
#include "EclipseGlyphs.h"
#include "EngineText.h"
#include "Holidays.h"
#include "InfoForm.h"
#include "MoonComponent.h"
#include "MoonImageLists.h"
#include "MoonRendering.h"
#include "MyUtil.h"
#include "PlatformSeams.h"
#include "Scramble.h"
#include "StoredLiterals.h"
#include "TrayIcon.h"
#include "WeatherState.h"
#include "WinColor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace orbelune {

namespace {

constexpr std::int32_t NightColor = 0xFF0000;
constexpr std::int32_t DayColor = 0;
constexpr std::int32_t SpecialDayColor = 255;
// 0.3048 metres per foot, so an altitude of 1000 ft reaches the sunrise routine as 304.8 m.
constexpr double FeetToMetres = 0.3048;
const QString ElectionDayText = UnscrambleLiteral(StoredLiteral::ElectionDayText);

// Colours are kept as Windows colour numbers and only turned into a Qt colour here, on the label's
// window-text role.
void SetFontColor(QLabel* label, std::int32_t winColor) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorFromWinColor(winColor));
    label->setPalette(palette);
}

// Every time in this file comes from the platform clock, never from the system clock directly.
TDateTime Now() {
    return Platform().Clock->Now();
}

// Handed to SunDisplay as a callback, so each sun time can be labelled with the offset and zone
// name in force at that instant rather than at the calendar's date.
TZoneAnswer ZoneAnswerAt(TDateTime instant) {
    const TTimeZoneState zone = TimeZoneAt(instant);
    return {zone.UTCOffsetHours, FromEngineText(zone.TimeZoneName)};
}

// The zone's own name is shown only with local time on; otherwise the GMT caption is shown.
QString ZoneText(const TTimeZoneState& zone) {
    return Settings.UseLocalTime ? FromEngineText(zone.TimeZoneName) : GMTCaption;
}

}  // namespace

void TForm1::UpdateDisplays() {
    const TDateTime t = Now();
    // Truncation keeps only the whole day, so a calendar value of 45000.75 becomes midnight,
    // 45000.
    const TDateTime d = std::trunc(Calendar1->CalendarDate());
    int year = 0, month = 0, day = 0;
    DecodeDate(d, year, month, day);
    // The calendar's day at the present time of day; the moon picture and the positions use this,
    // not midnight.
    const TDateTime dayAtNow = JoinDateAndTime(d, t);

    Moon2->SetDate(dayAtNow);
    // Months 1 to 12 map to indexes 0 to 11, matching the twelve names filled in at start-up.
    MonthComboBox->setCurrentIndex(month - 1);
    // A year missing from the list gives -1, which leaves the year box with no selection.
    const int yearIndex = YearComboBox->findText(QString::number(year));
    YearComboBox->setCurrentIndex(yearIndex);

    // The zone is taken at the chosen day, so a day in another daylight-saving period uses that
    // period's offset.
    const TTimeZoneState zone = TimeZoneAt(dayAtNow);
    // The altitude is kept in feet; the sunrise routine takes metres.
    const long double rise = SunRiseSetUT(day, month, year, Settings.Latitude, Settings.Longitude,
                                          Settings.Altitude * FeetToMetres, true);
    const long double set = SunRiseSetUT(day, month, year, Settings.Latitude, Settings.Longitude,
                                         Settings.Altitude * FeetToMetres, false);
    ShowSunTimes(d, rise, set);

    // This runs before ShowMoonEvents, which reads InfoForm->DayMoon.
    if (InfoForm != nullptr) InfoForm->UpdateInfoForm();
    SetMoonIcons(d);

    bool moonKnown = false, moonUp = false;
    ShowMoonEvents(moonKnown, moonUp);

    const double hoursNow = HoursOfDay(t);
    // Rise and set are in UT, and the zone offset brings them onto the same clock as the present
    // local hours.
    const bool sunUp = IsDaytimeAt(rise, set, zone.UTCOffsetHours, hoursNow);
    for (QLabel* label : {SunriseLabel, SunsetLabel})
        SetFontColor(label, sunUp ? DayColor : NightColor);
    // While the moon's state is unknown the labels keep the day colour, so missing data never
    // looks like a set moon.
    for (QLabel* label : {DayInfoLabel1, DayInfoLabel2})
        SetFontColor(label, !moonKnown || moonUp ? DayColor : NightColor);

    if (InfoForm != nullptr) InfoForm->ShowSunMoonPosition(dayAtNow);
    // This comes after ShowSunTimes, because the tray hint reads the sunrise and sunset labels'
    // text.
    ShowHints(d, dayAtNow, zone, sunUp, moonKnown, moonUp);
    // This comes last: a special day, election day or eclipse overwrites the moon-event text and
    // recolours both labels.
    UpdateDayInfoLabels(d);
}

void TForm1::ShowSunTimes(TDateTime Day, long double Rise, long double Set) {
    SunriseLabel->clear();
    SunsetLabel->clear();
    const TSunDisplay sun = SunDisplay(Day, Rise, Set, Settings.UseLocalTime,
                                       Settings.UseMilitaryTime, DateFormats.ShortYY, ZoneAnswerAt);
    SunriseLabel->setText(sun.SunriseLabel);
    SunsetLabel->setText(sun.SunsetLabel);
    // The separate text and zone parts are kept in DisplayState alongside the combined label text.
    DisplayState.SunriseText = sun.SunriseText;
    DisplayState.SunriseZone = sun.SunriseZone;
    DisplayState.SunsetText = sun.SunsetText;
    DisplayState.SunsetZone = sun.SunsetZone;
}

void TForm1::ShowMoonEvents(bool& MoonKnown, bool& MoonUp) {
    DayInfoLabel1->clear();
    DayInfoLabel2->clear();
    // The outputs are reset first, so every early return reports the moon's state as unknown.
    MoonKnown = false;
    MoonUp = false;
    if (InfoForm == nullptr) return;
    const TMoonDay& day = InfoForm->DayMoon;
    if (day.Count == 0) return;
    // At most two events are shown, one per label.
    const int count = std::min(day.Count, 2);
    const std::array<TMoonRiseSetEvent, 2>& events = day.Events;
    QLabel* labels[] = {DayInfoLabel1, DayInfoLabel2};
    // A negative time on the first event marks a day with no rise or set; only the first label
    // gets text.
    if (events[0].DaySeconds < 0) {
        // Up or down all day there is no event to miss: the day's one text says it.
        DayInfoLabel1->setText(events[0].Text);
    } else {
        for (int i = 0; i < 2; ++i) {
            if (i < count && events[i].DaySeconds >= 0) {
                labels[i]->setText(
                    MoonEventText(events[i].Rise, events[i].DaySeconds, Settings.UseMilitaryTime));
            } else {
                // A missing event is named from the other one. If the first event is a rise and
                // there is no second, label 2 reads "No Moonset".
                const bool otherIsRise = events[i == 0 ? 1 : 0].Rise;
                labels[i]->setText(otherIsRise ? QStringLiteral("No Moonset")
                                               : QStringLiteral("No Moonrise"));
            }
        }
    }
    MoonKnown = true;
    // The moon counts as up or down by the first event's state.
    MoonUp = events[0].MoonUp;
}

void TForm1::ShowHints(TDateTime Day, TDateTime DayAtNow, const TTimeZoneState& Zone, bool SunUp,
                       bool MoonKnown, bool MoonUp) {
    double sunAltitude = 0, sunAzimuth = 0, moonAltitude = 0, moonAzimuth = 0;
    bool sunKnown = false, moonPositionKnown = false;
    QString sunCompass, moonCompass;
    if (InfoForm != nullptr) {
        // The third argument selects the sun (true) or the moon (false); a compass text is built
        // only for a position that was found.
        sunKnown = InfoForm->CalcSunMoonPosition(sunAltitude, sunAzimuth, true, true, DayAtNow);
        if (sunKnown) sunCompass = CompassPosition(sunAzimuth);
        moonPositionKnown =
            InfoForm->CalcSunMoonPosition(moonAltitude, moonAzimuth, false, true, DayAtNow);
        if (moonPositionKnown) moonCompass = CompassPosition(moonAzimuth);
    }
    const QString place = SettingsCopies.PlaceName;
    const QString zoneText = ZoneText(Zone);
    const QString sunLine =
        BodyStateLine(QStringLiteral("SUN"), SunUp, sunKnown, sunAltitude, sunCompass);
    Panel5->setToolTip(sunLine + QLatin1Char('\n') + place + QLatin1Char('\n') + zoneText +
                       QStringLiteral("\nClick for Sun Info"));
    // Without moon events the moon hint starts at the place name.
    const QString moonLine = MoonKnown ? BodyStateLine(QStringLiteral("MOON"), MoonUp,
                                                       moonPositionKnown, moonAltitude, moonCompass)
                                       : QString();
    const QString moonHint = (MoonKnown ? moonLine + QLatin1Char('\n') : QString()) + place +
                             QLatin1Char('\n') + zoneText + QStringLiteral("\nClick for Moon Info");
    Moon2->setToolTip(moonHint);
    Panel4->setToolTip(moonHint);
    // The date panel's hint is built from today's date, not the calendar's.
    Panel2->setToolTip(DateRowHint(std::trunc(Now()), DateFormats.Short));

    QString text;
    // Weather replaces the date, sun and moon lines only when both the temperature and the weather
    // text are present.
    if (!WeatherState.TemperatureText.isEmpty() && !WeatherState.WeatherText.isEmpty()) {
        text = WeatherState.TemperatureText + QLatin1Char('\n') + WeatherState.WeatherText;
    } else {
        QStringList lines = {FormatCalendarDate(QStringLiteral("mmm d, yyyy"), Day),
                             SunriseLabel->text(), SunsetLabel->text()};
        if (MoonKnown) {
            lines << (MoonUp ? QStringLiteral("MOON is UP") : QStringLiteral("MOON is SET"));
            if (moonPositionKnown) lines.last() += QStringLiteral(" (") + moonCompass + u')';
        }
        // A day without a sunrise or sunset has one sun line only.
        lines.removeAll(QString());
        text = lines.join(QLatin1Char('\n'));
    }
    // A temperature problem is appended in either case.
    if (!WeatherState.TemperatureProblem.isEmpty())
        text += QLatin1Char('\n') + TemperatureProblemLine(!WeatherState.TemperatureText.isEmpty(),
                                                           WeatherState.TemperatureProblem);
    // With hints off the tray gets an empty hint, but the window title below still gets the text.
    TrayIcon->SetHint(Settings.ShowHints ? text : QString());
    // A title is one line: "A\nB" becomes "A  B".
    const QString caption = QString(text).replace(QLatin1Char('\n'), QStringLiteral("  "));
    setWindowTitle(caption);
    SetApplicationTitle(caption);
}

void TForm1::UpdateDayInfoLabels(TDateTime Day) {
    const std::array<QString, 2> names =
        DayNames(Day, Events->EquinoxSolsticeName(Day), Events->MoonPhaseName(Day));
    // A non-empty first name marks a special day; without a second name, the second label shows
    // the date as "mmm d".
    bool special = !names[0].isEmpty();
    if (special) {
        DayInfoLabel1->setText(names[0]);
        DayInfoLabel2->setText(names[1].isEmpty() ? FormatCalendarDate(QStringLiteral("mmm d"), Day)
                                                  : names[1]);
    }
    // The font styles are reset on every call, so no style is left over from an earlier day.
    for (QLabel* label : {DayInfoLabel1, DayInfoLabel2}) {
        QFont font = label->font();
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        label->setFont(font);
    }
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(Day, year, month, dayOfMonth);
    // Election day is checked first and only replaces the second label; an eclipse on that day is
    // not shown.
    if (std::trunc(ElectionDay(year)) == std::trunc(Day)) {
        DayInfoLabel2->setText(ElectionDayText);
    } else {
        const TEclipseDay eclipse = Events->Eclipse(Day);
        if (!eclipse.Name.isEmpty()) {
            // The check ignores case: any name containing "lunar" counts as lunar, and every other
            // name counts as solar.
            DayInfoLabel1->setText(eclipse.Name.toUpper().contains(QLatin1String("LUNAR"))
                                       ? QStringLiteral("Lunar Eclipse")
                                       : QStringLiteral("Solar Eclipse"));
            // The fraction of the day times 24 gives hours: 45000.25 gives 6.0. For a negative day
            // count, truncation toward zero makes the fraction negative, so -1.25 gives -6 and
            // fabs turns it into 6.
            const long double hours = (eclipse.Time - std::trunc(eclipse.Time)) * 24.0L;
            DayInfoLabel2->setText(FromEngineText(
                FormatClockHours(false, Settings.UseMilitaryTime, std::fabs(hours), 0)));
            special = true;
        }
    }
    // On an ordinary day the colours set by UpdateDisplays stay.
    if (special)
        for (QLabel* label : {DayInfoLabel1, DayInfoLabel2}) SetFontColor(label, SpecialDayColor);
    DisplayState.DayEventShown = special;
    if (InfoForm != nullptr)
        InfoForm->ShowDayEvent(Day, special ? DayInfoLabel1->text() : QString());
}

const QList<QIcon>& TForm1::LunationIconList(bool Southern) {
    // One cached list per hemisphere: slot 0 for northern, slot 1 for southern. It is built on
    // first use and rebuilt on any call that finds it empty.
    QList<QIcon>& icons = FLunationIcons[Southern ? 1 : 0];
    if (icons.isEmpty()) icons = LunationIcons(LunationImages(Southern), Southern);
    return icons;
}

void TForm1::SetMoonIcons(TDateTime Day) {
    const TDateTime t = Now();
    const TDateTime local = JoinDateAndTime(Day, t);
    // The chosen day at the present time of day, turned into UT with the offset in force at that
    // moment.
    const TDayTimeRec rec =
        LocalMomentToUT(local, static_cast<double>(TimeZoneAt(local).UTCOffsetHours));
    const double shade = MoonIconShade(rec);
    const int index = MoonIconIndex(shade, Events->MoonPhaseName(Day));
    const QList<QIcon>& icons = LunationIconList(Settings.SouthernHemisphere);
    // An index outside the icon list leaves the window and tray icons as they were.
    if (index < 0 || index >= icons.size()) return;
    qApp->setWindowIcon(icons[index]);
    const char tray = Settings.TrayType;
    // The tray receives the whole icon list only for the animation, moon and temperature tray
    // types.
    if (tray == 'A' || tray == 'M' || tray == 'T') TrayIcon->SetImages(icons);
    // With a temperature shown and a tray type other than moon, the frame is not set after the
    // first update, so the temperature icon is not replaced.
    if (tray == 'M' || WeatherState.TemperatureText.isEmpty() || ClockState.FirstClockUpdate)
        TrayIcon->SetImageIndex(index);
}

void TForm1::UpdateMenuItems(bool Southern) {
    const TMonthPhaseTable& phases = Events->MonthPhaseTable();
    // There are five phase slots, each with three actions: the Go To item, the moon menu item and
    // the pop-up menu item.
    for (int n = 1; n <= 5; ++n) {
        QAction* items[] = {GoToMoonPhase[n - 1], MoonMenu[n - 1], MenuMoon[n - 1]};
        const TDayNumber day = phases[static_cast<size_t>(n - 1)].DayNumber;
        // A negative day number marks an unused slot, and all three of its actions are hidden.
        const bool valid = day >= 0;
        for (QAction* item : items) {
            item->setVisible(valid);
            if (!valid) continue;
            item->setText(Events->MoonPhaseName(DayNumberToDateTime(day)));
            int image = -1;
            // Icon numbers 0, 6, 12 and 18 select images 4 to 7; any other number passes -1 to
            // MenuIcon.
            switch (Events->IconNum(n, Southern)) {
                case 0:
                    image = 4;
                    break;
                case 6:
                    image = 5;
                    break;
                case 12:
                    image = 6;
                    break;
                case 18:
                    image = 7;
                    break;
                default:
                    break;
            }
            item->setIcon(MenuIcon(ImageList2, image));
        }
    }
}

void TForm1::ShowMoonOf(TDateTime T, bool Southern) {
    // A southern sky is drawn turned by 180 degrees.
    Moon2->SetRotation(Southern ? TRotate::rot_180 : TRotate::rot_none);
    UpdateMenuItems(Southern);
    SetMoonIcons(T);
}

}  // namespace orbelune
