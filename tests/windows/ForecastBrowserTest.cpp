// The Weather tab's forecast page in the real embedded browser, against pages of a
// fixture server on 127.0.0.1: the address box, GO, Back, Fwd, Refresh, the history,
// "Get Weather", "Save Address" and the start tasks' first page.
#include "CalendarEvents.h"
#include "ClockForm.h"
#include "EmbeddedBrowser.h"
#include "FakePlatform.h"
#include "FixtureServer.h"
#include "ForecastCityBoxes.h"
#include "ForecastPanel.h"
#include "InfoForm.h"
#include "LoopbackOnlyWeb.h"
#include "PdfPages.h"
#include "ProgramState.h"
#include "QStringPrinter.h"
#include "Settings.h"
#include "SettingsIo.h"
#include "WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace orbelune {
namespace {

using test::THttpFixture;
using test::WaitUntil;

// Drives the forecast panel of a real TInfoForm with its embedded web view against a THttpFixture
// serving two plain pages, a 500, a stalled reply and an octet-stream body. Helpers type into
// BrowseBox, press the panel's buttons and wait on loads_, a count raised by the view's
// loadFinished signal that Browse connects. Browse must therefore run before any Load or Go, or no
// load is ever counted. It also installs the loopback-only filter, whose Blocked list lets tests
// read addresses that would leave the machine. PageTimeoutMs bounds every wait.
constexpr int PageTimeoutMs = 30000;

// Of the four flag pairs, only (true, false) yields a message, and that message names the
// superuser. The other three give an empty string, which the test reads as no refusal.
TEST(BrowserRefusal, OnlyTheSuperuserWithTheSandboxOnIsRefused) {
    EXPECT_TRUE(BrowserRefusal(false, false).isEmpty());
    EXPECT_TRUE(BrowserRefusal(false, true).isEmpty());
    EXPECT_TRUE(BrowserRefusal(true, true).isEmpty());
    EXPECT_TRUE(BrowserRefusal(true, false).contains("superuser"));
}

// A 200 route with Text as its body, no extra headers and the normal mode, so each page is a tiny
// body told apart by its path.
THttpFixture::TRoute Page(const char* Text) {
    return THttpFixture::TRoute{200, Text, {}, THttpFixture::TMode::Normal};
}

class ForecastBrowser : public ::testing::Test {
protected:
    // The routes exist before the form does, so Address can name them at once. /missing is given
    // no route, and EveryPageSaysHowItsLoadingEnded expects a 404 for it.
    ForecastBrowser()
        : server_({{"/one", Page("page one")},
                   {"/two", Page("page two")},
                   {"/e500", THttpFixture::TRoute{500, "", {}, {}}},
                   {"/slow", THttpFixture::TRoute{200, "", {}, THttpFixture::TMode::Stall}},
                   {"/data", THttpFixture::TRoute{200,
                                                  QByteArray(4096, '\x01'),
                                                  {{"Content-Type", "application/octet-stream"}},
                                                  THttpFixture::TMode::Normal}}}) {
        // State is reset before the settings are written and before the form is built. The city
        // text is what yields the Boston, MA forecast address the first test expects.
        test::ResetProgramState();
        Settings.ShowInfoFormAtStartup = false;
        Settings.CityStateZipEdText = QStringLiteral("Boston, ma");
        form_ = std::make_unique<TInfoForm>(events_);
        forecast_ = form_->Forecast;
    }
    // The web filter goes first, since it was made from the profile of a view inside form_. The
    // form goes next, and program state is reset last so the next test starts from defaults.
    ~ForecastBrowser() override {
        web_.reset();
        form_.reset();
        test::ResetProgramState();
    }

    QString Address(const char* Path) const {
        return QStringLiteral("http://") + server_.HostAndPort() + QLatin1String(Path);
    }
    QString BoxText() const { return forecast_->BrowseBox->currentText(); }
    // Items of BrowseBox in list order; the tests expect the newest page at index 0.
    QStringList History() const {
        QStringList items;
        for (int i = 0; i < forecast_->BrowseBox->count(); ++i)
            items << forecast_->BrowseBox->itemText(i);
        return items;
    }
    // Makes the browser, keeps it on this machine and counts its finished loads.
    void Browse() {
        ASSERT_NE(form_->WebBrowser(), nullptr);
        auto* view = qobject_cast<QWebEngineView*>(forecast_->WebBrowser1);
        ASSERT_NE(view, nullptr);
        web_ = std::make_unique<test::TLoopbackOnlyWeb>(view->page()->profile());
        // loadFinished is emitted for failed loads as well as good ones, so loads_ counts every
        // ended navigation. The form is the context object, so the connection ends with it.
        QObject::connect(view, &QWebEngineView::loadFinished, form_.get(), [this] { ++loads_; });
    }
    QUrl Shown() const { return forecast_->Browser->LocationURL(); }
    // The line over the page; empty when it is hidden.
    QString Status() const {
        return forecast_->PageStatusLab->isHidden() ? QString() : forecast_->PageStatusLab->text();
    }
    // Runs Action and waits for the page it opens; true when Path is then shown.
    bool Load(const std::function<void()>& Action, const char* Path) {
        // loads_ is read before Action runs, so a load that ends during Action still counts.
        // Success needs both a new finished load and the shown URL equal to Path's address, so a
        // load ending anywhere else returns false.
        const int before = loads_;
        Action();
        return WaitUntil([&] { return loads_ > before; }, PageTimeoutMs) &&
               Shown() == QUrl(Address(Path));
    }
    // Types the address into the box's edit text and presses GO, as a user would.
    bool Go(const char* Path) {
        return Load(
            [&] {
                forecast_->BrowseBox->setEditText(Address(Path));
                forecast_->BrowserGoBut->click();
            },
            Path);
    }
    // How many times the fixture was asked for Path, repeats included; after GO and Refresh this
    // is 2.
    int Requests(const QString& Path) const { return server_.RequestedPaths().count(Path); }

    // Declared first, so it is built before and destroyed after every other member.
    test::TFakePlatform platform_;
    THttpFixture server_;
    std::unique_ptr<test::TLoopbackOnlyWeb> web_;
    // Handed by reference to TInfoForm, so it is declared before form_ and outlives it.
    TCalendarEvents events_;
    std::unique_ptr<TInfoForm> form_;
    // Taken from form_ in the constructor; it is never deleted here.
    TForecastPanel* forecast_ = nullptr;
    int loads_ = 0;
};

TEST_F(ForecastBrowser, NoBrowserUntilTheTabShowsAndChoosingASourceOpensNothing) {
    form_->DoStartTasks();  // the Set tab
    EXPECT_EQ(forecast_->Browser, nullptr);
    // The browser is made only once the Weather tab is current and the form is shown; DoStartTasks
    // alone leaves it null.
    form_->InfoFormPageControl->setCurrentIndex(WeatherTab);
    form_->show();
    ASSERT_NE(forecast_->Browser, nullptr);
    Browse();
    EXPECT_EQ(BoxText(), "http://forecast.weather.gov/MapClick.php?CityName=Boston&state=MA");
    EXPECT_TRUE(forecast_->CityStateZipEd->isVisible());
    // The page's room says what "Get Weather" opens, until a page does.
    EXPECT_EQ(Status(), "\"Get Weather\" opens " + BoxText());
    EXPECT_FALSE(forecast_->WebBrowser1->isVisible());

    // Choosing source 3 only fills the address box with the KNYC page and hides the city edit and
    // city boxes. History stays empty and nothing is shown.
    forecast_->WeatherSourceBox->setCurrentIndex(3);
    // The selection handler is called directly after setCurrentIndex, and it stores the index in
    // Settings.
    form_->WeatherSourceBoxSelect();
    EXPECT_EQ(Settings.WeatherSourceBoxItemIndex, 3);
    EXPECT_EQ(BoxText(), "http://tgftp.nws.noaa.gov/weather/current/KNYC.html");
    EXPECT_EQ(Status(), "\"Get Weather\" opens " + BoxText());
    EXPECT_FALSE(forecast_->CityStateZipEd->isVisible());
    EXPECT_FALSE(forecast_->ForecastCities->isVisible());
    EXPECT_TRUE(History().isEmpty());
    EXPECT_EQ(Shown(), QUrl());
}

TEST_F(ForecastBrowser, GoBackAndForwardWithTheHistoryHeadedByTheLoadedPage) {
    Browse();
    ASSERT_TRUE(Go("/one"));
    EXPECT_EQ(BoxText(), Address("/one"));
    EXPECT_EQ(History(), QStringList{Address("/one")});
    // GO asks the server, not the cache.
    const QList<test::TRequestHead> heads = server_.RequestedHeads();
    ASSERT_FALSE(heads.isEmpty());
    EXPECT_EQ(heads.front().Headers.value("cache-control"), "no-cache");

    ASSERT_TRUE(Go("/two"));
    // Each newly opened page goes to the top of the list.
    EXPECT_EQ(History(), QStringList({Address("/two"), Address("/one")}));
    // Back and Forward change the page and the box text but add no entry, so the list keeps two.
    ASSERT_TRUE(Load([&] { forecast_->BackBut->click(); }, "/one"));
    EXPECT_EQ(BoxText(), Address("/one"));
    ASSERT_TRUE(Load([&] { forecast_->ForwardBut->click(); }, "/two"));
    EXPECT_EQ(BoxText(), Address("/two"));
    EXPECT_EQ(History().size(), 2);
    // Nothing further forward: the button does nothing.
    forecast_->ForwardBut->click();
    EXPECT_EQ(Shown(), QUrl(Address("/two")));

    // Enter in the address box opens the address typed, an entry of the list included,
    // with the clock window's key handling in place.
    TForm1 clock;
    // The clock window is created and attached before Enter is sent.
    clock.FormCreate({QStringLiteral("orbelune"), QStringLiteral("/C")});
    clock.AttachInfoForm(form_.get());
    ASSERT_TRUE(Load(
        [&] {
            forecast_->BrowseBox->setEditText(Address("/one"));
            // Return is sent to the combo box's line edit, where typed keys arrive, rather than to
            // the combo box itself.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(forecast_->BrowseBox->lineEdit(), &enter);
        },
        "/one"));
    EXPECT_EQ(BoxText(), Address("/one"));
    EXPECT_TRUE(web_->Blocked.isEmpty());  // nothing else was asked for
}

// GO says it is loading, then whether the page came or why not; the tab is usable at
// once, a stalled page included.
TEST_F(ForecastBrowser, EveryPageSaysHowItsLoadingEnded) {
    Browse();
    // A 3000 ms limit lets the /slow stall end well inside PageTimeoutMs.
    forecast_->Browser->SetLoadTimeLimit(3000);
    const QString closed = QStringLiteral("http://127.0.0.1:%1/x").arg(test::ClosedPort());
    const struct {
        QString Address;
        const char* Problem;  // null: the page came
    } cases[] = {
        {Address("/one"), nullptr},
        {Address("/missing"), "the server answered HTTP 404"},
        {Address("/e500"), "the server answered HTTP 500"},
        {closed, "the connection was refused or blocked"},
        {Address("/data"), "the reply is not a page"},
        {Address("/slow"), "the server did not answer in time"},
    };
    for (const auto& c : cases) {
        const int before = loads_;
        forecast_->BrowseBox->setEditText(c.Address);
        forecast_->BrowserGoBut->click();
        // The loading line appears at once, before any reply arrives, and the tab stays enabled
        // while the page loads.
        EXPECT_EQ(Status(), "Loading " + c.Address + " ...");
        EXPECT_TRUE(form_->Sheets[WeatherTab]->isEnabled());
        ASSERT_TRUE(WaitUntil([&] { return loads_ > before; }, PageTimeoutMs))
            << c.Address.toStdString();
        const QString told = c.Problem ? QStringLiteral("The page could not be loaded (%1): %2")
                                             .arg(QLatin1String(c.Problem), c.Address)
                                       : QString();
        // Status is polled rather than read once, since the message may be set after loadFinished
        // has been emitted.
        EXPECT_TRUE(WaitUntil([&] { return Status() == told; }, PageTimeoutMs))
            << Status().toStdString();
    }
}

TEST_F(ForecastBrowser, AHiddenPageIsLetGoAndComesBackWithItsHistory) {
    form_->InfoFormPageControl->setCurrentIndex(WeatherTab);
    form_->show();
    Browse();
    ASSERT_TRUE(Go("/one"));
    ASSERT_TRUE(Go("/two"));
    auto* page = qobject_cast<QWebEngineView*>(forecast_->WebBrowser1)->page();
    // With a release time of 50 set, leaving for the Radar tab hides the view, and the page is
    // expected to become Discarded.
    forecast_->Browser->SetHiddenRelease(50);
    form_->InfoFormPageControl->setCurrentIndex(RadarTab);
    EXPECT_TRUE(WaitUntil(
        [&] { return page->lifecycleState() == QWebEnginePage::LifecycleState::Discarded; },
        PageTimeoutMs));
    // Shown again, it loads the page it showed, and Back still knows the one before.
    ASSERT_TRUE(Load([&] { form_->InfoFormPageControl->setCurrentIndex(WeatherTab); }, "/two"));
    // The same QWebEnginePage returns to Active, so the view kept its page object rather than
    // getting a new one.
    EXPECT_EQ(page->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    ASSERT_TRUE(Load([&] { forecast_->BackBut->click(); }, "/one"));
}

TEST_F(ForecastBrowser, AnAddressHeldInAnotherCaseIsNotAddedAgain) {
    Browse();
    const QString shouted = Address("/one").toUpper();
    // An upper-case copy of /one's address is listed first. GO on the lower-case address matches
    // it regardless of case and adds nothing, while the box keeps the typed case.
    forecast_->BrowseBox->addItem(shouted);
    ASSERT_TRUE(Go("/one"));
    EXPECT_EQ(History(), QStringList{shouted});
    EXPECT_EQ(BoxText(), Address("/one"));
}

TEST_F(ForecastBrowser, TheTabIsDisabledWhileANavigationStarts) {
    // Records the tab's enabled state on each EnabledChange and always lets the event through.
    struct TEnabledLog : QObject {
        QList<bool> States;
        bool eventFilter(QObject* Watched, QEvent* Event) override {
            if (Event->type() == QEvent::EnabledChange)
                States << static_cast<QWidget*>(Watched)->isEnabled();
            return false;
        }
    } log;
    QWidget* tab = form_->Sheets[WeatherTab];
    tab->installEventFilter(&log);

    // An empty box: GO does nothing at all.
    forecast_->BrowseBox->setEditText(QString());
    forecast_->BrowserGoBut->click();
    EXPECT_TRUE(log.States.isEmpty());
    // An empty box does not even make the browser.
    EXPECT_EQ(forecast_->Browser, nullptr);

    Browse();
    ASSERT_TRUE(Go("/one"));
    // Exactly one disable and then one enable, so the tab is off only while the navigation starts.
    EXPECT_EQ(log.States, QList<bool>({false, true}));
    EXPECT_TRUE(tab->isEnabled());
}

TEST_F(ForecastBrowser, GetWeatherRebuildsTheAddressAndOpensIt) {
    Browse();
    ASSERT_TRUE(Go("/one"));
    // A city with spaces and an ampersand, plus a lower-case state, to check the encoding and the
    // upper-casing.
    forecast_->CityStateZipEd->setText(QStringLiteral("Winston-Salem & More, nc"));
    forecast_->GetWeatherBut->click();
    // The forecast site is not on the fixture, so the request is read from web_->Blocked instead
    // of waiting for a load.
    ASSERT_TRUE(WaitUntil([&] { return !web_->Blocked.isEmpty(); }, PageTimeoutMs));
    // In CityName each space becomes %20 and & becomes %26; "nc" becomes state=NC.
    const QUrl wanted(
        "http://forecast.weather.gov/MapClick.php?CityName=Winston-Salem%20%26%20More&state=NC");
    EXPECT_EQ(web_->Blocked.front(), wanted);
    EXPECT_EQ(Settings.CityStateZipEdText, "Winston-Salem & More, nc");
    // The box shows the address decoded where that is safe; GO opens the same one.
    EXPECT_EQ(QUrl::fromUserInput(BoxText()), wanted);
}

TEST_F(ForecastBrowser, RefreshAsksTheServerAgain) {
    Browse();
    ASSERT_TRUE(Go("/one"));
    // Refresh reloads the same address, so the fixture sees /one a second time and Shown stays
    // /one.
    ASSERT_TRUE(Load([&] { forecast_->RefreshBut->click(); }, "/one"));
    EXPECT_EQ(Requests("/one"), 2);
}

TEST_F(ForecastBrowser, SaveAddressStoresTheStartPageAtOnce) {
    forecast_->BrowseBox->setEditText(Address("/two"));
    forecast_->SaveAddressBut->click();
    EXPECT_EQ(Settings.SaveURL, Address("/two"));
    // A fresh TSettings read back from the INI file shows the address was written when the button
    // was pressed, not only kept in memory.
    TSettings stored;
    TSettingsCopies copies;
    ReadIniFile(stored, copies);
    EXPECT_EQ(stored.SaveURL, Address("/two"));
}

TEST_F(ForecastBrowser, TheZoneForecastComesFromTheStateAndCityBoxes) {
    // The place list's four sections, then the forecast cities of two states.
    QStringList list(TPlaceList::LastUsPlace + 1, QStringLiteral("Filler;XX;XX;XXXX;0N;0W;0;0;0"));
    // Two NY rows and one NJ row. The NY rows' seventh fields, 46 and 54, appear in the zone
    // addresses as nyz046 and nyz054.
    list << QStringLiteral("Utica;NY;NY;KUCA;43-06N;75-13W;150;46;13501")
         << QStringLiteral("Trenton;NJ;NJ;KTTN;40-13N;74-45W;20;15;08608")
         << QStringLiteral("Albany;NY;NY;KALB;42-39N;73-45W;30;54;12207");
    form_->PlaceList.SetSiteList(list);
    forecast_->WeatherSourceBox->setCurrentIndex(2);
    form_->WeatherSourceBoxSelect();
    TForecastCityBoxes* cities = forecast_->ForecastCities;
    cities->StateBox2->setCurrentIndex(33);  // New York
    emit cities->StateBox2->activated(33);
    // Only the two NY rows are offered, with Albany (listed last) first, and the first city's zone
    // fills the box.
    ASSERT_EQ(cities->CityBox->count(), 2);
    EXPECT_EQ(cities->CityBox->itemText(0), "Albany");
    EXPECT_EQ(BoxText(), "http://tgftp.nws.noaa.gov/data/forecasts/zone/ny/nyz054.txt");
    // Picking Utica stores index 1 and switches the address to its zone, nyz046.
    cities->CityBox->setCurrentIndex(1);
    emit cities->CityBox->activated(1);
    EXPECT_EQ(Settings.CityBoxItemIndex, 1);
    EXPECT_EQ(BoxText(), "http://tgftp.nws.noaa.gov/data/forecasts/zone/ny/nyz046.txt");
}

TEST_F(ForecastBrowser, StartTasksOpenTheSavedPageElseTheForecast) {
    Browse();
    // With the Weather tab saved as the last tab and a saved address on the fixture, start tasks
    // open that page once and make the tab current.
    Settings.LastInfoFormTabIndex = WeatherTab;
    Settings.SaveURL = Address("/two");
    form_->DoStartTasks();
    ASSERT_TRUE(WaitUntil([&] { return Requests("/two") == 1; }, PageTimeoutMs));
    EXPECT_EQ(form_->InfoFormPageControl->currentIndex(), WeatherTab);

    // With no saved address, the Boston forecast is asked for instead; it is off the machine, so
    // it shows up in Blocked.
    Settings.SaveURL.clear();
    form_->DoStartTasks();
    ASSERT_TRUE(WaitUntil([&] { return !web_->Blocked.isEmpty(); }, PageTimeoutMs));
    EXPECT_EQ(web_->Blocked.front(),
              QUrl("http://forecast.weather.gov/MapClick.php?CityName=Boston&state=MA"));
}

// Print prints the forecast page while it has the focus, through the browser's own
// printing; with the focus elsewhere on the tab there is nothing to print.
TEST_F(ForecastBrowser, PrintPrintsThePageWhileItHasTheFocus) {
    form_->InfoFormPageControl->setCurrentIndex(WeatherTab);
    form_->show();
    Browse();
    ASSERT_TRUE(Go("/one"));
    QTemporaryDir folder;
    // The fake print dialog writes its output to this PDF path in the temporary folder.
    platform_.PrintDialogs.PdfFile = folder.filePath(QStringLiteral("page.pdf"));
    // With the focus in the address box, Print shows no dialog.
    forecast_->BrowseBox->setFocus();
    form_->PrintImageAction1->trigger();
    EXPECT_EQ(platform_.PrintDialogs.Asked, 0);

    auto* view = qobject_cast<QWebEngineView*>(forecast_->WebBrowser1);
    bool printed = false;
    // printFinished reports the outcome, and the wait below needs it to be true.
    QObject::connect(view, &QWebEngineView::printFinished, form_.get(),
                     [&](bool Success) { printed = Success; });
    view->setFocus();
    form_->PrintImageAction1->trigger();
    EXPECT_EQ(platform_.PrintDialogs.Asked, 1);
    ASSERT_TRUE(WaitUntil([&] { return printed; }, PageTimeoutMs));
    // The printed PDF is turned into an image, and a non-empty ink box means something was drawn
    // on it.
    const QImage page = test::RenderPdfPage(platform_.PrintDialogs.PdfFile, 50);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) renders the printed file";
    // The page's text is on it.
    EXPECT_FALSE(test::InkBox(page).isEmpty());
}

}  // namespace
}  // namespace orbelune
