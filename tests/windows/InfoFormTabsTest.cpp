// The Moon and Planet tabs as widgets: what the refresh for a calendar date puts in
// their controls, the eclipse rows and views, the planet views, the answers offered to
// the clock window, and the month grid's marks from them. Now and the zone are fixed
// per test; the texts themselves are checked in the model tests.
#include "Calendar.h"
#include "CalendarEvents.h"
#include "DateFormats.h"
#include "DateTimeRtl.h"
#include "EveryTabOpened.h"
#include "FakePlatform.h"
#include "Holidays.h"
#include "InfoForm.h"
#include "MoonComponent.h"
#include "MoonImageLists.h"
#include "PixelCounts.h"
#include "ProgramState.h"
#include "ScopedZone.h"
#include "Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orbelune {
namespace {

using test::CountNear;

// Each test builds its own grid and form through Start. TearDown destroys the form, then the
// calendar, then resets the program state, so settings and formats changed in one test do not
// reach the next.
class InfoTabsTest : public ::testing::Test {
protected:
    // Every test uses London's place and coordinates, 51.5 N and 0.1 W, so sun and moon positions
    // and the texts drawn from them depend on these values.
    void SetUp() override {
        test::ResetProgramState();
        Settings.ShowInfoFormAtStartup = false;
        Settings.PlaceName = "London";
        Settings.Latitude = 51.5L;
        Settings.Longitude = -0.1L;
    }
    void TearDown() override {
        Form.reset();
        Calendar.reset();
        test::ResetProgramState();
    }
    // A month grid marked from the calendar-events model and the information window,
    // wired as the clock window wires them.
    void Start(TDateTime now, TDateTime calendarDate) {
        // The fake clock is set before the grid and the form are made, so the code under test
        // reads this instant as now.
        Fakes.Clock.Value = now;
        Calendar = std::make_unique<TCalendar>();
        // Seven 30-pixel columns and seven 20-pixel rows, plus 6 pixels, give a 216 by 146 grid.
        // CellRectOf later measures day cells in it.
        Calendar->resize(7 * 30 + 6, 7 * 20 + 6);
        // The grid takes its marks from Events, so the grid and the form below read one model.
        Calendar->SetMarks(&Events);
        // Each change of the calendar date moves Events to the same date. This is how a later
        // SetCalendarDate to 1982 makes Events show that year's eclipses. It is connected before
        // the first SetCalendarDate so that date can pass through it too.
        QObject::connect(Calendar.get(), &TCalendar::Changed,
                         [this] { Events.SetDate(Calendar->CalendarDate()); });
        Calendar->SetCalendarDate(calendarDate);
        // The form reads the same Events as the grid, so both show the same phases, seasons and
        // eclipses.
        Form = std::make_unique<TInfoForm>(Events);
        // Phase, season, daylight and eclipse labels ask for a date through DateRequested. The
        // calendar takes the date, and through the Changed connection Events follows, so tests
        // check the result with CalendarDate().
        QObject::connect(Form.get(), &TInfoForm::DateRequested, Calendar.get(),
                         &TCalendar::SetCalendarDate);
        // The first refresh fills the tabs for the calendar date. Later changes to settings or
        // formats need another explicit refresh.
        Form->UpdateInfoForm();
    }
    // Scans every row but row 0 for the cell whose text is the day number n and returns the first
    // match. A day not in the grid gives an empty QRect, and pixel counts over an empty rectangle
    // find nothing.
    QRect CellRectOf(int n) const {
        for (int row = 1; row < TCalendar::RowCount; ++row)
            for (int col = 0; col < TCalendar::ColCount; ++col)
                if (Calendar->CellText(col, row) == QString::number(n))
                    return Calendar->CellRect(col, row);
        return {};
    }
    // Every tab is opened before the search because a page is built only when its tab is first
    // chosen, as SavedViewsChosenAtCreation shows. findChild returns null when no child has that
    // name.
    template <typename T>
    T* Find(const char* name) const {
        return test::OpenEveryTab(*Form).findChild<T*>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the fake platform, with its clock, outlives the
    // events model, the grid and the form.
    test::TFakePlatform Fakes;
    TCalendarEvents Events;
    std::unique_ptr<TCalendar> Calendar;
    std::unique_ptr<TInfoForm> Form;
};

// A left click as the labels and the moon picture take it: on the button's release.
void Click(QWidget* Target) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        Target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Target, &release);
}

TEST_F(InfoTabsTest, MoonTabShowsTheCalendarDay) {
    test::TScopedZone zone("Europe/London");
    Start(EncodeDate(2024, 1, 1) + 0.625, EncodeDate(2024, 1, 1));  // 15:00
    // On 1 January the moon sets before it rises, so the first row, named for moonrise, holds a
    // Moonset text and the second a Moonrise. The rows follow the order of the day's events, not
    // their names.
    EXPECT_EQ(Find<QLabel>("MoonRiseLab1")->text(), Form->DayMoon.Events[0].Text);
    EXPECT_TRUE(Find<QLabel>("MoonRiseLab1")->text().startsWith("Moonset"));
    EXPECT_TRUE(Find<QLabel>("MoonSetLab1")->text().startsWith("Moonrise"));
    // The zone label shows the abbreviation in force on the date, GMT for London in January.
    EXPECT_EQ(Find<QLabel>("MoonRiseLab2")->text(), "GMT");
    EXPECT_EQ(Find<QLabel>("MoonUpLab")->text(), "Moon is set");
    EXPECT_EQ(Find<QGroupBox>("MoonRiseSetGroupBox")->title(), " Moon on Monday January 1, 2024 ");
    EXPECT_EQ(Find<QGroupBox>("SunGroupBox")->title(), " Sun on Monday January 1, 2024 ");
    EXPECT_EQ(Find<QLabel>("SunUpLab")->text(), "Sun is up");
    EXPECT_EQ(Find<QLabel>("PlaceNamePanel")->text(), "London");
    EXPECT_TRUE(Find<QLabel>("LatitudeLab")->text().startsWith("Latitude:   51"));
    EXPECT_TRUE(Find<QLabel>("AzimuthSunPanel")->text().endsWith(")"));
    EXPECT_FALSE(Find<QLabel>("AltitudeMoonPanel")->text().isEmpty());

    // January 2024 has four phases: the fifth button is hidden.
    EXPECT_TRUE(Find<QLabel>("Label1")->text().startsWith("01/04/24"));
    // Each phase row reads date first and phase last. The date is month/day/two-digit year, here 4
    // January 2024.
    EXPECT_TRUE(Find<QLabel>("Label1")->text().endsWith("Last Quarter"));
    EXPECT_EQ(Find<QLabel>("Label1")->toolTip(), "Go To Last Quarter");
    EXPECT_EQ(Find<QLabel>("TimeLabel4")->text(), "GMT");
    // A fifth phase row exists for months with five phases. In a month with four it is left empty
    // and its button hidden.
    EXPECT_TRUE(Find<QLabel>("Label5")->text().isEmpty());
    EXPECT_TRUE(Find<QToolButton>("But5")->isHidden());
    EXPECT_FALSE(Find<QToolButton>("But4")->icon().isNull());
    EXPECT_EQ(Find<QGroupBox>("MoonPhaseGroupBox")->title(), " Moon Phases  January 2024 ");
    // Under a German pattern the month reads in German too, as the long dates do.
    DateFormats = LocaleDateFormats(QLocale(QLocale::German, QLocale::Germany));
    // The refresh rebuilds the texts under the German formats set on the line above.
    Form->UpdateInfoForm();
    EXPECT_EQ(Find<QGroupBox>("MoonPhaseGroupBox")->title(), " Moon Phases  Januar 2024 ");
    EXPECT_EQ(Find<QGroupBox>("SunGroupBox")->title(), " Sun on Montag, 1. Januar 2024 ");
    // Default formats are put back, and the form refreshed, so the later checks read English texts
    // again.
    DateFormats = TDateFormats{};
    Form->UpdateInfoForm();

    // The first season row of 2024 is the March equinox.
    EXPECT_TRUE(Find<QLabel>("SunLabel1")->text().endsWith("Mar Equinox"));
    EXPECT_EQ(Find<QLabel>("SunTimeLabel1")->text(), "GMT");
    EXPECT_EQ(Find<QGroupBox>("EquinoxSolsticeGroupBox")->title(),
              " 2024  Equinoxes and Solstices ");
    // London keeps summer time, so the daylight group is shown. The Etc/UTC test hides it.
    EXPECT_FALSE(Find<QGroupBox>("DaylightGroupBox")->isHidden());
    EXPECT_EQ(Find<QLabel>("DaylightStartLabel2")->text(), "Start of BST");
    EXPECT_EQ(Find<QToolButton>("FirstBut")->toolTip(), "Go to Daylight Start");

    // The four status panels show the long date, the day of the year, the week number and the
    // Hebrew date.
    EXPECT_EQ(Form->StatusPanels[0]->text(), "Monday January 1, 2024");
    EXPECT_EQ(Form->StatusPanels[1]->text(), "Day: 1");
    EXPECT_EQ(Form->StatusPanels[2]->text(), "Week: 1");
    EXPECT_EQ(Form->StatusPanels[3]->text(), "Tevet 20, 5784");
}

// Full moon 2024-01-25 17:54 UT, new moon 2024-01-11 11:57 UT.
TEST_F(InfoTabsTest, MoonPictureOfTheDayWithTheLandingSiteOnClick) {
    test::TScopedZone zone("Europe/London");
    Start(EncodeDate(2024, 1, 20) + 0.75, EncodeDate(2024, 1, 25));  // 18:00
    TMoon* moon = Form->MoonPage->Moon1;
    EXPECT_EQ(moon->objectName(), "Moon1");
    EXPECT_EQ(moon->size(), QSize(64, 64));
    EXPECT_EQ(moon->MoonStyle(), TMoonStyle::msColor);
    // The picture shows the calendar's day, 25 January, at now's time of day, 0.75 or 18:00, and
    // not the date of now, the 20th.
    EXPECT_DOUBLE_EQ(moon->Date(), EncodeDate(2024, 1, 25) + 0.75);
    EXPECT_EQ(Find<QLabel>("PhaseLab1")->text(), "100 % Full");
    EXPECT_EQ(Find<QLabel>("PhaseLab2")->text(), "FULL MOON");
    // The site is in sunlight: the picture offers to mark it, and a click does.
    EXPECT_FALSE(moon->ShowApollo11());
    EXPECT_EQ(moon->toolTip(), "Click to show Apollo 11");
    // Pixel (41, 29) is compared with pure red before and after each toggle to see the mark appear
    // and go.
    EXPECT_NE(moon->Picture().pixel(41, 29), qRgb(255, 0, 0));
    // The picture toggles on the button's release, which is all Click sends.
    Click(moon);
    EXPECT_TRUE(moon->ShowApollo11());
    EXPECT_EQ(moon->toolTip(), "Click to hide Apollo 11");
    EXPECT_EQ(moon->Picture().pixel(41, 29), qRgb(255, 0, 0));
    // Marking the site leaves the colour style unchanged.
    EXPECT_EQ(moon->MoonStyle(), TMoonStyle::msColor);
    // The form's handler toggles the mark off, the same as a second click.
    Form->Moon1Click();
    EXPECT_FALSE(moon->ShowApollo11());
    EXPECT_NE(moon->Picture().pixel(41, 29), qRgb(255, 0, 0));

    // At new moon the site is dark: no hint.
    Calendar->SetCalendarDate(EncodeDate(2024, 1, 11));
    // The calendar change reaches only Events, so the form is refreshed by hand.
    Form->UpdateInfoForm();
    EXPECT_EQ(Find<QLabel>("PhaseLab1")->text(), "00 % Full");
    // With the site dark the tooltip is empty, not a hide or show hint.
    EXPECT_TRUE(moon->toolTip().isEmpty());

    // While the animation runs the refresh leaves the picture's date alone.
    Form->MoonPage->AnimateMoonBox->click();
    ASSERT_TRUE(Settings.AnimateMoon);
    Calendar->SetCalendarDate(EncodeDate(2024, 1, 20));
    Form->UpdateInfoForm();
    EXPECT_DOUBLE_EQ(moon->Date(), EncodeDate(2024, 1, 11) + 0.75);
    // Switched off, it shows the calendar's day again.
    Form->MoonPage->AnimateMoonBox->click();
    // Unchecking alone moves the picture back to the calendar's day at 18:00, with no
    // UpdateInfoForm call.
    EXPECT_DOUBLE_EQ(moon->Date(), EncodeDate(2024, 1, 20) + 0.75);
    // python3-ephem: 76.6 % of the disc lit at 18:00 UT; no phase on the day.
    EXPECT_TRUE(Find<QLabel>("PhaseLab1")->text().contains(QRegularExpression("^7[67] % Full$")))
        << Find<QLabel>("PhaseLab1")->text().toStdString();
    // 20 January holds no phase, so the phase name label is empty.
    EXPECT_TRUE(Find<QLabel>("PhaseLab2")->text().isEmpty());
}

TEST_F(InfoTabsTest, SouthernSkyTurnsThePictureAndMirrorsThePhaseButtons) {
    test::TScopedZone zone("Etc/UTC");
    // The hemisphere is set before Start so the first refresh already uses the southern sky.
    Settings.SouthernHemisphere = true;
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    EXPECT_EQ(Form->MoonPage->Moon1->Rotation(), TRotate::rot_180);
    // January 2024: last quarter, new moon, first quarter, full moon.
    EXPECT_EQ(Form->GetIconNum(1, false), 18);
    EXPECT_EQ(Form->GetIconNum(3, false), 6);
    EXPECT_EQ(Form->GetIconNum(3, true), 18);
    // Both sides are converted to ARGB32 so a difference in pixel format alone cannot fail the
    // comparison.
    const QImage firstQuarter = Find<QToolButton>("But3")->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(firstQuarter.convertToFormat(QImage::Format_ARGB32),
              LoadSouthImageList()[6].convertToFormat(QImage::Format_ARGB32));
    Settings.SouthernHemisphere = false;
    // Switching back needs a refresh, after which the picture is upright and the buttons use the
    // north list.
    Form->UpdateInfoForm();
    EXPECT_EQ(Form->MoonPage->Moon1->Rotation(), TRotate::rot_none);
    EXPECT_EQ(Find<QToolButton>("But3")->icon().pixmap(16, 16).toImage().convertToFormat(
                  QImage::Format_ARGB32),
              LoadNorthImageList()[6].convertToFormat(QImage::Format_ARGB32));
}

TEST_F(InfoTabsTest, ZoneWithoutDaylightSavingHidesItsGroup) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    // Etc/UTC has no summer time, so the daylight group is hidden.
    EXPECT_TRUE(Find<QGroupBox>("DaylightGroupBox")->isHidden());
}

TEST_F(InfoTabsTest, PhaseLabelsAndSeasonsMoveTheCalendar) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    // Phase row 4 of January 2024 is the full moon of the 25th. Row 2, through its button, is the
    // new moon of the 11th. Eclipse row 2 is the solar eclipse of 8 April.
    Form->GoToMoonPhaseDate(4);
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 1, 25));
    Find<QToolButton>("But2")->click();
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 1, 11));
    Form->GoToEclipseDate(2);
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 4, 8));
}

TEST_F(InfoTabsTest, ClickedLabelsMoveTheCalendar) {
    // New York 2024: summer time from 10 March to 3 November; June solstice 20 June
    // 16:51 EDT; the full moon of January on the 25th.
    test::TScopedZone zone("America/New_York");
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    // Label4 is the fourth phase row, the full moon.
    Click(Find<QLabel>("Label4"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 1, 25));
    // SunLabel2 is the second season row, the June solstice, on 20 June in New York's time.
    Click(Find<QLabel>("SunLabel2"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 6, 20));
    // The daylight labels give the calendar the day summer time ends, 3 November, and the day it
    // starts, 10 March.
    Click(Find<QLabel>("DaylightEndLabel1"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 11, 3));
    Click(Find<QLabel>("DaylightStartLabel1"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 3, 10));
    Click(Find<QLabel>("EclipseLab2"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 4, 8));
    // The labels turn red under the mouse and navy after it.
    QEvent enter(QEvent::Enter);
    // The label changes colour on Enter and Leave events sent directly, with no real pointer.
    QApplication::sendEvent(Find<QLabel>("SunLabel1"), &enter);
    EXPECT_EQ(Find<QLabel>("SunLabel1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Find<QLabel>("SunLabel1"), &leave);
    EXPECT_EQ(Find<QLabel>("SunLabel1")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(InfoTabsTest, EclipseLabelClicksMoveTheCalendar) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    Click(Find<QLabel>("EclipseLab2"));
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 4, 8));
    Click(Find<QLabel>("EclipseLab3"));
    // Eclipse row 3 of 2024 is the lunar eclipse of 18 September.
    EXPECT_EQ(Calendar->CalendarDate(), EncodeDate(2024, 9, 18));
}

TEST_F(InfoTabsTest, EclipseRowsViewsAndAnotherYear) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 6, 1) + 0.5, EncodeDate(2024, 6, 1));
    // The eclipse year in Events follows the calendar date set in Start.
    EXPECT_EQ(Events.ShownEclipseYear(), 2024);
    EXPECT_EQ(Find<QGroupBox>("EclipsesGroupBox")->title(), " 2024  Eclipses ");
    // There are seven eclipse rows. 2024 has four eclipses, so rows 5 to 7 and their buttons are
    // hidden. Form->findChild works here because the Find call above has already opened every tab.
    for (int n = 1; n <= 7; ++n) {
        const QString name = QStringLiteral("EclipseLab%1").arg(n);
        EXPECT_EQ(Form->findChild<QLabel*>(name)->isHidden(), n > 4) << n;
        EXPECT_EQ(Form->findChild<QToolButton*>(QStringLiteral("EclipseBut%1").arg(n))->isHidden(),
                  n > 4)
            << n;
    }
    // Each row starts with a space, the kind and type, then the date as month/day.
    EXPECT_TRUE(Find<QLabel>("EclipseLab2")->text().startsWith(" Solar - Total 04/08/"));
    EXPECT_EQ(Find<QToolButton>("EclipseBut1")->toolTip(), "Go to Eclipse");

    // Summary view by default: the memo is hidden; the detailed view covers the rows.
    auto* memo = Find<QPlainTextEdit>("EclipseMemo");
    // The memo is filled with the summary even while it is hidden.
    EXPECT_TRUE(memo->isHidden());
    EXPECT_TRUE(memo->toPlainText().contains("Eclipse Summary:"));
    // The second radio item picks the detailed view. It clears the setting at once and swaps the
    // row panel for the memo.
    Form->PlanetPage->EclipseRadioItems[1]->click();
    EXPECT_FALSE(Settings.EclipseSummaryView);
    EXPECT_FALSE(memo->isHidden());
    EXPECT_TRUE(Form->PlanetPage->EclipseRows->isHidden());

    // Another year of the calendar brings its list; a lookup never rebuilds one.
    EXPECT_EQ(Form->GetEclipse(EncodeDate(1982, 7, 6)).Name, "");
    EXPECT_EQ(Events.ShownEclipseYear(), 2024);
    // Moving the calendar to 1982 makes Events, through the Changed connection, show that year's
    // list. Its total lunar eclipse of 6 July is found, and all seven rows are used.
    Calendar->SetCalendarDate(EncodeDate(1982, 7, 1));
    EXPECT_EQ(Form->GetEclipse(EncodeDate(1982, 7, 6)).Name, " Lunar - Total");
    EXPECT_EQ(Events.ShownEclipseYear(), 1982);
    EXPECT_FALSE(Find<QLabel>("EclipseLab7")->isHidden());
    // Only the day the eclipse begins matches, so 7 July finds nothing.
    EXPECT_EQ(Form->GetEclipse(EncodeDate(1982, 7, 7)).Name, "");
}

TEST_F(InfoTabsTest, AnotherTimeFormatRewritesTheEclipseTexts) {
    // The penumbral lunar eclipse of 2024-03-25 begins near 04:53 UT.
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 6, 1) + 0.5, EncodeDate(2024, 6, 1));
    // Under 12-hour time, row 1, the 25 March eclipse, ends in AM.
    EXPECT_TRUE(Find<QLabel>("EclipseTimeLab1")->text().endsWith(" AM"))
        << Find<QLabel>("EclipseTimeLab1")->text().toStdString();
    Settings.UseMilitaryTime = true;
    // After the switch to 24-hour time, one refresh rewrites both the row label and the detailed
    // memo.
    Form->UpdateInfoForm();
    EXPECT_TRUE(Find<QLabel>("EclipseTimeLab1")->text().startsWith("04:5"))
        << Find<QLabel>("EclipseTimeLab1")->text().toStdString();
    EXPECT_TRUE(Form->PlanetPage->EclipseMemo->toPlainText().contains("\n04:5"));
}

TEST_F(InfoTabsTest, PlanetViewsAndTheirLabels) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1));
    auto* memo = Find<QPlainTextEdit>("PlanetsMemo");
    // Split at newlines the memo gives eleven pieces, the first the compass and angle header.
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 11);
    EXPECT_EQ(memo->toPlainText().split('\n')[0], "         Compass     Angle");
    EXPECT_TRUE(Find<QGroupBox>("PlanetsGroupBox")->title().startsWith(" Planets on Monday"));
    EXPECT_EQ(Find<QLabel>("PlanetsLabel2")->text(),
              "Negative angle = planet is below the horizon.");
    // The second radio item clears EarthSurfaceCoords and switches the memo header and both
    // explanation labels to right ascension and declination.
    Form->PlanetPage->PlanetRadioItems[1]->click();
    EXPECT_FALSE(Settings.EarthSurfaceCoords);
    EXPECT_EQ(memo->toPlainText().split('\n')[0], "         RA      Declination");
    EXPECT_EQ(Find<QLabel>("PlanetsLabel1")->text(),
              "RA = Right Ascension in hours east of equinox.");
    EXPECT_EQ(Find<QLabel>("PlanetsLabel2")->text(),
              "Declination in degrees north of earth equator.");
    Form->PlanetPage->PlanetRadioItems[0]->click();
    EXPECT_TRUE(Settings.EarthSurfaceCoords);
    EXPECT_EQ(Find<QLabel>("PlanetsLabel1")->text(),
              "Angle is angle in degrees up from the horizon.");
}

TEST_F(InfoTabsTest, SavedViewsChosenAtCreation) {
    test::TScopedZone zone("Etc/UTC");
    // The saved views are set before Start so the page reads them when it is built.
    Settings.EclipseSummaryView = false;
    Settings.EarthSurfaceCoords = false;
    Settings.AnimateMoon = true;
    Start(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 1));
    // The page is built, with the saved views, only when its tab is first chosen.
    EXPECT_FALSE(Form->PlanetPage.Built());
    Form->InfoFormPageControl->setCurrentIndex(PlanetTab);
    EXPECT_TRUE(Form->PlanetPage.Built());
    EXPECT_FALSE(Find<QPlainTextEdit>("EclipseMemo")->isHidden());
    EXPECT_TRUE(Form->PlanetPage->EclipseRadioItems[1]->isChecked());
    EXPECT_TRUE(Form->PlanetPage->PlanetRadioItems[1]->isChecked());
    EXPECT_EQ(Find<QPlainTextEdit>("PlanetsMemo")->toPlainText().split('\n')[0],
              "         RA      Declination");
    EXPECT_TRUE(Form->MoonPage->AnimateMoonBox->isChecked());
}

TEST_F(InfoTabsTest, TheEdgesOfTheCalendarsYearsRefreshWithoutFault) {
    test::TScopedZone zone("America/New_York");
    // The loop checks early, leap-day and late dates of the calendar's range for a refresh and a
    // paint that complete and give non-empty results.
    for (const TDateTime day : {EncodeDate(1600, 1, 1), EncodeDate(1756, 2, 29),
                                EncodeDate(1899, 12, 30), EncodeDate(3429, 12, 31)}) {
        // Each pass replaces the calendar and builds a new form. The form is reset at the end of
        // the pass so the next Start starts clean, and TearDown disposes of the last.
        Start(day + 0.5, day);
        EXPECT_FALSE(Form->StatusPanels[0]->text().isEmpty());
        Calendar->show();
        EXPECT_FALSE(Calendar->grab().isNull());  // the grid asks for eclipses and phases
        Form.reset();
    }
}

TEST_F(InfoTabsTest, AnswersTheClockWindowReads) {
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 1, 1) + 0.5, EncodeDate(2024, 1, 1));
    // The name lookup and icon lookup are the answers the clock window reads from the form.
    EXPECT_EQ(Form->GetMoonPhaseName(EncodeDate(2024, 1, 25)), "FULL MOON");
    EXPECT_EQ(Form->GetIconNum(4, false), 12);
    // January 2024 has four phases in entries 0 to 3, so entry 4 is marked empty with DayNumber
    // -1.
    EXPECT_EQ(Events.MonthPhaseTable()[4].DayNumber, -1);
    EXPECT_EQ(CompassPosition(90), "E");
    double altitude = 0, azimuth = 0;
    // The call returns true for this request, and the azimuth is within 5 degrees of due south.
    EXPECT_TRUE(
        Form->CalcSunMoonPosition(altitude, azimuth, true, true, EncodeDate(2024, 1, 1) + 0.5));
    EXPECT_NEAR(azimuth, 180, 5);  // the sun near the meridian at noon, 0.1 degrees west
    // The day's moon event list is not empty.
    EXPECT_GT(Form->DayMoon.Count, 0);
}

TEST_F(InfoTabsTest, MonthGridMarksAnEclipseAFullMoonAndAHoliday) {
    // September 2024: Labor Day on the 2nd; the partial lunar eclipse begins 00:41 UT on
    // the 18th, the day of the full moon (02:34 UT).
    test::TScopedZone zone("Etc/UTC");
    Start(EncodeDate(2024, 9, 10) + 0.5, EncodeDate(2024, 9, 10));
    // In UTC the eclipse falls on the 18th, the day it begins, and not on the 17th.
    EXPECT_TRUE(Events.HasEclipse(EncodeDate(2024, 9, 18)));
    EXPECT_FALSE(Events.HasEclipse(EncodeDate(2024, 9, 17)));
    EXPECT_EQ(Events.MoonPhaseName(EncodeDate(2024, 9, 18)), "FULL MOON");
    EXPECT_EQ(Events.EquinoxSolsticeName(EncodeDate(2024, 9, 22)), "Sep Equinox");
    EXPECT_TRUE(Events.IsHoliday(EncodeDate(2024, 9, 2)));
    int index = 1;
    std::string holiday;
    GetHolidayName(index, EncodeDate(2024, 9, 2), holiday);
    EXPECT_EQ(holiday, "Labor Day");

    // The grid must be shown and grabbed to paint. Each mark is then checked by colour inside its
    // day's cell.
    Calendar->show();
    const QImage image = Calendar->grab().toImage();
    EXPECT_GT(CountNear(image, CellRectOf(18), Qt::blue), 0);     // eclipse
    // More than 40 yellow pixels are needed, so a stray pixel cannot pass for the full moon
    // picture.
    EXPECT_GT(CountNear(image, CellRectOf(18), Qt::yellow), 40);  // tiny full moon
    EXPECT_GT(CountNear(image, CellRectOf(2), Qt::red), 0);       // holiday
    EXPECT_GT(CountNear(image, CellRectOf(22), Qt::blue), 0);     // equinox
    // The 10th has no event, so its cell must have neither red nor blue.
    EXPECT_EQ(
        CountNear(image, CellRectOf(10), Qt::red) + CountNear(image, CellRectOf(10), Qt::blue), 0);

    // In New York the eclipse begins on the evening of the 17th.
    test::TScopedZone newYork("America/New_York");
    // Changing the zone alone does not move the marks, so Events is rebuilt. 00:41 UT on the 18th
    // is 20:41 EDT on the 17th, four hours behind in September.
    Events.Rebuild();
    EXPECT_TRUE(Events.HasEclipse(EncodeDate(2024, 9, 17)));
    EXPECT_FALSE(Events.HasEclipse(EncodeDate(2024, 9, 18)));
}

}  // namespace
}  // namespace orbelune
