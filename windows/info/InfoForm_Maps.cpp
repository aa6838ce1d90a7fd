// Maps and reference pages: the Maps tab, the map, astronomy and time page buttons of
// the other tabs, and GoBrowser, which hands every such page (and the look-ups of the
// Tools tab) to the desktop's default browser.
#include "InfoForm.h"

#include "BrowsableAddress.h"
#include "ForecastPanel.h"
#include "InfoLocation.h"
#include "LinkLabel.h"
#include "LocationSheet.h"
#include "MapAddress.h"
#include "MapsSheet.h"
#include "PlatformSeams.h"
#include "ReferencePages.h"
#include "Settings.h"
#include "WindowOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orbelune {

// Restores the map site and the auto-open box from Settings before the handlers are connected. The
// clicked signals fire only on user clicks, so this restore writes nothing back.
void TInfoForm::createMapsSheet() {
    MapsPage->SetMapSiteIndex(Settings.MapSiteIndex);
    MapsPage->AutoOpenMapBox->setChecked(Settings.AutoOpenMap);
    connect(MapsPage->MapSiteButtons, &QButtonGroup::idClicked, this, &TInfoForm::MapSiteBoxClick);
    connect(MapsPage->GetMapBut1, &QPushButton::clicked, this, &TInfoForm::GetMapBut1Click);
    connect(MapsPage->AutoOpenMapBox, &QCheckBox::clicked, this, &TInfoForm::AutoOpenMapBoxClick);
}

// The map buttons on the Moon and Location tabs share the Maps tab's handler, so they open
// whichever site is chosen there. The two image labels open fixed sites instead.
void TInfoForm::createPageLinks() {
    connect(MoonPage->GetMapBut2, &QPushButton::clicked, this, &TInfoForm::GetMapBut1Click);
    connect(MoonPage->Image8, &TLinkLabel::clicked, this, &TInfoForm::GetMapMapQuest);
    connect(MoonPage->Image12, &TLinkLabel::clicked, this, &TInfoForm::GetMapTopoZone);
    connect(MoonPage->ViewMoonBut1, &QPushButton::clicked, this, &TInfoForm::ViewMoonBut1Click);
    connect(MoonPage->ViewMoonBut2, &QPushButton::clicked, this, &TInfoForm::ViewMoonBut2Click);
    connect(MoonPage->UsnoBut, &QPushButton::clicked, this, &TInfoForm::UsnoButClick);

    connect(LocationPage->GetMapBut3, &QPushButton::clicked, this, &TInfoForm::GetMapBut1Click);
}

// Owner is only the parent of the warning box and falls back to this window. An address that
// BrowsableAddress rejects shows a message in the first status panel, with no dialog and no
// browser.
void TInfoForm::GoBrowser(const QString& Address, QWidget* Owner) {
    const std::optional<QUrl> url = BrowsableAddress(Address, HelpFile);
    if (!url) {
        StatusPanels[0]->setText(NotBrowsableMessage(Address));
        return;
    }
    // When the platform cannot open the address, a warning is shown and the windows stay where
    // they are.
    if (!Platform().Urls->Open(*url)) {
        Platform().Messages->Inform(Owner != nullptr ? Owner : this, TMessageIcon::Warning,
                                    QStringLiteral("Orbelune"),
                                    NoBrowserMessage(url->toDisplayString()));
        return;
    }
    // The windows step back only for a browser that was started, before its page shows.
    SendToBack(this);
    emit SentToBack();
    // Processes pending events so the step back is carried out before this returns.
    QCoreApplication::processEvents();
}

void TInfoForm::GoBrowserButClick() {
    GoBrowser(Forecast->BrowseBox->currentText());
}

// The coordinates come from InfoLocation, but the city and state names come from Settings. The
// long double coordinates are narrowed to double.
void TInfoForm::GetMap(int Site) {
    const TMapPlace place{static_cast<double>(InfoLocation.Latitude),
                          static_cast<double>(InfoLocation.Longitude), Settings.CityName,
                          Settings.StateName};
    GoBrowser(orbelune::GetMap(Site, place));
}

// Saves the site choice and the auto-open box into Settings as the map opens. MapSiteCode turns
// the list index into the code that GetMap expects.
void TInfoForm::GetMapBut1Click() {
    const int index = MapsPage->MapSiteIndex();
    Settings.MapSiteIndex = index;
    Settings.AutoOpenMap = MapsPage->AutoOpenMapBox->isChecked();
    GetMap(MapSiteCode(index));
}

// Passes its site code directly, without MapSiteCode, so it ignores the Maps tab's choice.
void TInfoForm::GetMapMapQuest() {
    GetMap(0);
}

void TInfoForm::GetMapTopoZone() {
    GetMap(14);
}

// Only records the choice; no map opens until a get-map button is clicked.
void TInfoForm::MapSiteBoxClick() {
    Settings.MapSiteIndex = MapsPage->MapSiteIndex();
}

void TInfoForm::AutoOpenMapBoxClick() {
    Settings.AutoOpenMap = MapsPage->AutoOpenMapBox->isChecked();
}

void TInfoForm::ViewMoonBut1Click() {
    GoBrowser(FixedPageAddress(TFixedPage::CurrentMoon));
}

void TInfoForm::ViewMoonBut2Click() {
    GoBrowser(FixedPageAddress(TFixedPage::MoonView));
}

void TInfoForm::UsnoButClick() {
    GoBrowser(FixedPageAddress(TFixedPage::UsnoData));
}

void TInfoForm::ViewSkyButClick() {
    // The only fixed page here that is given a value from Settings, the ZIP code.
    GoBrowser(FixedPageAddress(TFixedPage::SkyView, Settings.ZipCode));
}

void TInfoForm::WorldClockButClick() {
    GoBrowser(FixedPageAddress(TFixedPage::WorldClock));
}

void TInfoForm::GoToSkyMaps() {
    GoBrowser(FixedPageAddress(TFixedPage::SkyMaps));
}

}  // namespace orbelune
