// The information window's Planet tab: the eclipses of the shown year with their day
// lookup, its meteor showers, and the planet table.
#include "InfoForm.h"

#include "CalendarEvents.h"
#include "DateFormats.h"
#include "DateTimeRtl.h"
#include "EclipseGlyphs.h"
#include "EngineText.h"
#include "LinkLabel.h"
#include "MoonImageLists.h"
#include "MyUtil.h"
#include "Settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>

#include <cmath>

namespace orbelune {

// The radio groups are checked from Settings before their handler runs. The handler copies the
// radio state back into Settings, so calling it first would overwrite the saved choice.
void TInfoForm::createPlanetSheet() {
    for (QRadioButton* item : PlanetPage->PlanetRadioItems)
        connect(item, &QRadioButton::clicked, this, &TInfoForm::PlanetRadioGroupClick);
    for (QRadioButton* item : PlanetPage->EclipseRadioItems)
        connect(item, &QRadioButton::clicked, this, &TInfoForm::EclipseRadioGroupClick);
    for (int n = 0; n < EclipseRowCount; ++n) {
        connect(PlanetPage->EclipseButs[static_cast<size_t>(n)], &QToolButton::clicked, this,
                [this, n] { GoToEclipseDate(n + 1); });
        PlanetPage->EclipseLabs[static_cast<size_t>(n)]->installEventFilter(this);
    }
    for (size_t i = 0; i < PlanetPage->MeteorButs.size(); ++i)
        connect(PlanetPage->MeteorButs[i], &QToolButton::clicked, this,
                [this, i] { MeteorButClick(static_cast<int>(i) + 1); });
    connect(PlanetPage->USNOLab, &TLinkLabel::clicked, this, &TInfoForm::UsnoButClick);
    connect(PlanetPage->SkyMapLab, &TLinkLabel::clicked, this, &TInfoForm::GoToSkyMaps);
    connect(PlanetPage->ViewSkyBut, &QPushButton::clicked, this, &TInfoForm::ViewSkyButClick);
    for (QPlainTextEdit* memo : {PlanetPage->PlanetsMemo, PlanetPage->EclipseMemo})
        CutPastePopupMenu->Attach(memo, TEditRole::Memo);
    // Item 0 is the earth-surface (altitude) view and item 1 is the astronomical (RA/declination)
    // view.
    PlanetPage->PlanetRadioItems[Settings.EarthSurfaceCoords ? 0 : 1]->setChecked(true);
    PlanetRadioGroupClick();
    PlanetPage->EclipseRadioItems[Settings.EclipseSummaryView ? 0 : 1]->setChecked(true);
    // Both the memo and the rows are filled below whatever the view, so switching views later only
    // toggles visibility.
    SetEclipsesMemo(Settings.EclipseSummaryView);
    ShowEclipses();
    UpdatePlanetTab(CalendarDateNow());
    emit ClocksRequested();
}

// The planet box shows the full long date. The eclipse and meteor boxes show only the year,
// because their contents cover the whole year.
void TInfoForm::UpdatePlanetTab(TDateTime T) {
    ShowPlanets(T);
    const int year = YearOf(T);
    const QString date = FormatLocaleDateTime(DateFormats.Long, T);
    PlanetPage->PlanetsGroupBox->setTitle(QStringLiteral(" Planets on ") + date + QLatin1Char(' '));
    PlanetPage->EclipsesGroupBox->setTitle(QStringLiteral(" %1  Eclipses ").arg(year));
    PlanetPage->MeteorsGroupBox->setTitle(QStringLiteral(" %1  Meteor Showers ").arg(year));
}

// The memo gets every line of the year. The row view shows at most EclipseRowCount rows. Unused
// rows have their label, time and button hidden together, and rows past EclipseRowCount never
// appear in the row view.
void TInfoForm::ShowEclipses() {
    const TEclipseYear& eclipses = Events.EclipseYear();
    PlanetPage->EclipseMemo->setPlainText(eclipses.Memo.join(QLatin1Char('\n')));
    // Static, so the glyph list is loaded on the first call and reused after that.
    static const QList<QImage> glyphs = LoadImageList2();
    for (size_t i = 0; i < static_cast<size_t>(EclipseRowCount); ++i) {
        const bool shown = i < eclipses.Rows.size();
        for (QWidget* part : {static_cast<QWidget*>(PlanetPage->EclipseLabs[i]),
                              static_cast<QWidget*>(PlanetPage->EclipseTimeLabs[i]),
                              static_cast<QWidget*>(PlanetPage->EclipseButs[i])})
            part->setVisible(shown);
        if (!shown) continue;
        const TEclipseRow& row = eclipses.Rows[i];
        PlanetPage->EclipseLabs[i]->setText(row.Caption);
        PlanetPage->EclipseTimeLabs[i]->setText(row.TimeText);
        // A negative or out-of-range glyph index leaves the button with whatever icon it already
        // had.
        if (row.Image >= 0 && row.Image < glyphs.size())
            PlanetPage->EclipseButs[i]->setIcon(MenuIcon(glyphs, row.Image));
    }
}

TEclipseDay TInfoForm::GetEclipse(TDateTime Day) const {
    return Events.Eclipse(Day);
}

void TInfoForm::ShowPlanets(TDateTime T) {
    // Item 1 means right ascension/declination. Otherwise the lines are computed for the
    // observer's latitude, longitude and altitude.
    const bool astronomical = PlanetPage->PlanetRadioItems[1]->isChecked();
    const QStringList lines =
        PlanetLines(T, astronomical, {Settings.Latitude, Settings.Longitude, Settings.Altitude});
    PlanetPage->PlanetsMemo->setPlainText(lines.join(QLatin1Char('\n')));
    // Scrolls the refilled memo back to its first line.
    PlanetPage->PlanetsMemo->moveCursor(QTextCursor::Start);
}

void TInfoForm::PlanetRadioGroupClick() {
    // Refreshes for the current moment, not for the date last passed to UpdatePlanetTab, then
    // stores the choice and swaps the two explanatory labels.
    ShowPlanets(CalendarDateNow());
    Settings.EarthSurfaceCoords = PlanetPage->PlanetRadioItems[0]->isChecked();
    if (Settings.EarthSurfaceCoords) {
        PlanetPage->PlanetsLabel1->setText(
            QStringLiteral("Angle is angle in degrees up from the horizon."));
        PlanetPage->PlanetsLabel2->setText(
            QStringLiteral("Negative angle = planet is below the horizon."));
    } else {
        PlanetPage->PlanetsLabel1->setText(
            QStringLiteral("RA = Right Ascension in hours east of equinox."));
        PlanetPage->PlanetsLabel2->setText(
            QStringLiteral("Declination in degrees north of earth equator."));
    }
}

void TInfoForm::EclipseRadioGroupClick() {
    // Item 0 is the summary (row) view.
    Settings.EclipseSummaryView = PlanetPage->EclipseRadioItems[0]->isChecked();
    SetEclipsesMemo(Settings.EclipseSummaryView);
}

void TInfoForm::SetEclipsesMemo(bool Summary) {
    // The detailed memo takes the place of the seven rows.
    PlanetPage->EclipseMemo->setVisible(!Summary);
    // Exactly one of the memo and the rows is visible at a time.
    PlanetPage->EclipseRows->setVisible(Summary);
}

void TInfoForm::EclipseLabClick(int N) {
    GoToEclipseDate(N);
}

void TInfoForm::MeteorButClick(int N) {
    emit MeteorShowerRequested(N);
}

void TInfoForm::GoToEclipseDate(int N) {
    // An eclipse number with no date does nothing.
    if (const auto day = Events.EclipseDate(N)) GoToCalendarDate(*day);
}

}  // namespace orbelune
