// The information window's weather report panel against a fixture server: the
// "Get Weather" button, the report in the memo, the station edits, the labels of the
// last download, the failure text and the download status echo.
#include "CalendarEvents.h"
#include "ClockForm.h"
#include "ClockState.h"
#include "DateTimeRtl.h"
#include "Download.h"
#include "FakePlatform.h"
#include "FixtureServer.h"
#include "GlobalObjects.h"
#include "InfoForm.h"
#include "ProgramState.h"
#include "QStringPrinter.h"
#include "ReportSamples.h"
#include "ReportText.h"
#include "Settings.h"
#include "TemperatureDisplay.h"
#include "TrayIcon.h"
#include "WeatherService.h"
#include "WeatherState.h"
#include "WeatherTextForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace orbelune {
namespace {

using test::THttpFixture;

THttpFixture::TRoute Report(const char* Text) {
    // A status 200 route whose body is Text, with no extra headers, answered at once.
    return THttpFixture::TRoute{200, Text, {}, THttpFixture::TMode::Normal};
}

// The constructor starts the fixture server before resetting the state and pointing the weather
// settings at it. It then creates the global objects, fixes the clock and creates the form. The
// destructor undoes these steps in reverse.
class InfoFormWeather : public ::testing::Test {
protected:
    // Observed 05:51 UTC; fetched five minutes later, in Universal Time.
    const TDateTime Now = EncodeDate(2026, 12, 9) + EncodeTime(5, 56, 0, 0);

    // The E500 route answers HTTP 500 with an empty body, SLOW never answers, and HTML and LINE
    // answer 200 with bodies that are not reports. A code with no route, such as NONE, gets 404.
    InfoFormWeather()
        : server_(
              {{ReportPath("KNYC"), Report(test::NewYorkReport)},
               {ReportPath("CYUL"), Report(test::MontrealReport)},
               {ReportPath("E500"), THttpFixture::TRoute{500, "", {}, {}}},
               {ReportPath("SLOW"), THttpFixture::TRoute{200, "", {}, THttpFixture::TMode::Stall}},
               {ReportPath("HTML"), Report("<html><body>Moved</body></html>")},
               {ReportPath("LINE"), Report("ONE LINE THAT IS NO REPORT")}}) {
        test::ResetProgramState();
        Settings.ShowInfoFormAtStartup = false;
        // All weather requests go to the fixture server, at the host and port it reports.
        Settings.WeatherServer = server_.HostAndPort();
        // KNYC is the saved station. Only a report for the saved station updates the download
        // labels, the units and the clock window's temperature.
        Settings.WeatherStationCode = QStringLiteral("KNYC");
        Settings.WeatherStationName = QStringLiteral("New York");
        // The global objects are created before the form and freed only after it, in the
        // destructor.
        CreateGlobalObjects();
        // Now is fixed at 05:56 UTC on 9 December 2026, so "Last Download" and "5 mins ago" texts
        // are fixed too.
        platform_.Clock.Value = Now;
        events_.SetDate(Now);
        form_ = std::make_unique<TInfoForm>(events_);
    }

    ~InfoFormWeather() override {
        // Outstanding requests are stopped, waiting up to 5000 ms, before the form and the global
        // objects go.
        WeatherService().StopRequests(5000);
        form_.reset();
        FreeGlobalObjects();
        test::ResetProgramState();
    }

    // Types a station into the edits and clicks "Get Weather", then waits for the answer.
    void GetWeather(const QString& Code, const QString& Name) {
        form_->WeatherPage->WeatherStationCodeEd2->setText(Code);
        form_->WeatherPage->WeatherStationNameEd2->setText(Name);
        form_->WeatherPage->GetWeatherBut2->click();
        // A fatal failure here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(WeatherService().WaitForRequests(10000));
    }

    QString Memo() const { return form_->WeatherPage->WeatherMemo2->toPlainText(); }

    // A clock window that neither saves nor schedules anything.
    std::unique_ptr<TForm1> MakeClockWindow() {
        // The saving and scheduling settings are cleared before the window is made.
        Settings.RunWhenWindowsStarts = false;
        Settings.SaveOnExit = false;
        Settings.UpdateClockPerSchedule = false;
        Settings.UpdateWeatherPerSchedule = false;
        auto clock = std::make_unique<TForm1>();
        // The attached form lets the clock window's download status and commands reach the weather
        // tab.
        clock->AttachInfoForm(form_.get());
        return clock;
    }

    test::TFakePlatform platform_;
    THttpFixture server_;
    TCalendarEvents events_;
    std::unique_ptr<TInfoForm> form_;
};

TEST_F(InfoFormWeather, ThePanelSitsOnTheWeatherTabWithTheSavedStation) {
    // Sheets is indexed by the tab constants, here the weather tab.
    QWidget* tab = form_->Sheets[WeatherTab];
    for (const char* name :
         {"WeatherSheet2", "WeatherMemo2", "WeatherStationCodeEd2", "WeatherStationNameEd2",
          "GetWeatherBut2", "LastWeatherUpdateLab", "LastWeatherTimeStampLab"})
        EXPECT_NE(tab->findChild<QWidget*>(name), nullptr) << name;
    // The temperature unit group sits on the settings sheet, yet its radio items are reached
    // through WeatherPage.
    auto* units = form_->Sheets[SetTab]->findChild<QGroupBox*>("TemperatureRadioGroup");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->title(), " Temperature Units: ");
    EXPECT_EQ(form_->WeatherPage->TemperatureRadioItems[0]->text(), "Fahrenheit");
    EXPECT_EQ(form_->WeatherPage->TemperatureRadioItems[1]->text(), "Celsius");
    EXPECT_EQ(form_->WeatherPage->GetWeatherBut2->text(), "Get Weather");
    EXPECT_TRUE(form_->WeatherPage->WeatherMemo2->isReadOnly());
    EXPECT_EQ(form_->WeatherPage->WeatherStationCodeEd2->text(), "KNYC");
    EXPECT_EQ(form_->WeatherPage->WeatherStationNameEd2->text(), "New York");
}

TEST_F(InfoFormWeather, GetWeatherFillsTheMemoAndTheStation) {
    // A stale line in the report shows the memo and ReportLines both replaced, not appended.
    WeatherState.ReportLines = {"old"};
    GetWeather("cyul", "Montreal");
    // The lower-case code still asks for the upper-case path, while the edits and the current
    // station keep "cyul" as typed.
    EXPECT_EQ(server_.RequestedPaths(), QStringList({ReportPath("CYUL")}));
    const QStringList memo = Memo().split('\n');
    EXPECT_EQ(memo, WeatherState.ReportLines);
    ASSERT_GE(memo.size(), 3);
    // The station line of 81 characters wraps at a word before column 50.
    EXPECT_EQ(memo[0], "Montreal / Pierre Elliott Trudeau International,");
    EXPECT_EQ(memo[1], "Canada (CYUL) 45-28N 073-45W 36M");
    EXPECT_EQ(memo.last(), "Pressure (altimeter): 30.21 in. Hg (1023 hPa)");
    EXPECT_EQ(form_->WeatherPage->WeatherStationCodeEd2->text(), "cyul");  // as typed
    EXPECT_EQ(form_->WeatherPage->WeatherStationNameEd2->text(), "Montreal");
    EXPECT_EQ(WeatherState.CurrentStationCode, "cyul");
    EXPECT_EQ(WeatherState.CurrentStationName, "Montreal");
    // Not the saved station: the temperature and the schedule are left alone.
    EXPECT_EQ(WeatherState.LastWeatherDownloadTime.load(), 0.0);
    EXPECT_TRUE(form_->WeatherPage->LastWeatherUpdateLab->text().isEmpty());
    EXPECT_TRUE(form_->WeatherPage->LastWeatherTimeStampLab->text().isEmpty());
    EXPECT_TRUE(form_->WeatherPage->TemperatureRadioItems[0]->isChecked());
}

// The memo shows every line whole and is no wider than the report needs.
TEST_F(InfoFormWeather, TheMemoFitsTheReport) {
    // The form is sized and shown so the memo gets real widths. processEvents after the reply lets
    // the layout settle before it is measured.
    form_->resize(800, 700);
    form_->InfoFormPageControl->setCurrentIndex(WeatherTab);
    form_->show();
    GetWeather("CYUL", "Montreal");
    QPlainTextEdit* memo = form_->WeatherPage->WeatherMemo2;
    QCoreApplication::processEvents();
    // The page is wider than 700 pixels, so the limits below come from the report, not from a
    // cramped window.
    ASSERT_GT(form_->WeatherPage->width(), 700);
    // Scrollbar maxima of 0 mean every line fits whole across and down.
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(memo->font());
    // The memo must be narrower than 70 zeros in its own font and less than two thirds of the
    // page.
    EXPECT_LT(memo->width(), metrics.horizontalAdvance(QString(70, QLatin1Char('0'))));
    EXPECT_LT(memo->width(), form_->WeatherPage->width() * 2 / 3);
}

TEST_F(InfoFormWeather, TheSavedStationAlsoFillsTheDownloadLabels) {
    // Celsius is set before the download, and the saved station's report checks item 1.
    Settings.TemperatureUnits = 'C';
    GetWeather("KNYC", "New York");
    // The download is stamped at Now, 05:56. The report's 05:51 UTC shows as 12:51 AM EST, five
    // hours behind.
    EXPECT_EQ(form_->WeatherPage->LastWeatherUpdateLab->text(),
              "Dec 09, 2026 - 05:56 AM  Last Download");
    EXPECT_EQ(form_->WeatherPage->LastWeatherTimeStampLab->text(),
              "Dec 09, 2026 - 12:51 AM EST Last Time Stamp");
    EXPECT_TRUE(form_->WeatherPage->TemperatureRadioItems[1]->isChecked());
    EXPECT_TRUE(Memo().startsWith("NEW YORK CITY CENTRAL PARK, NY, United States"));
}

TEST_F(InfoFormWeather, ShowingTheTabRefreshesTheLabels) {
    // The stored stamp ends with a space, which becomes the single space before "Last Time Stamp".
    Settings.LastWeatherTimeStampStr = QStringLiteral("Dec 08, 2026 - 11:51 PM EST ");
    WeatherState.LastWeatherDownloadTime = EncodeDate(2026, 12, 9) + EncodeTime(4, 56, 0, 0);
    Settings.TemperatureUnits = 'C';
    // Showing the tab fills both labels from the stored values with no download. The download
    // label puts two spaces before its words.
    form_->InfoFormPageControl->setCurrentIndex(WeatherTab);
    form_->show();
    EXPECT_EQ(form_->WeatherPage->LastWeatherUpdateLab->text(),
              "Dec 09, 2026 - 04:56 AM  Last Download");
    EXPECT_EQ(form_->WeatherPage->LastWeatherTimeStampLab->text(),
              "Dec 08, 2026 - 11:51 PM EST Last Time Stamp");
    EXPECT_TRUE(form_->WeatherPage->TemperatureRadioItems[1]->isChecked());
}

// Every failure is told, each time, in the memo and, for the saved station, in the clock
// window's caption and tray; the tab stays usable. A refusal is also told once in a box
// over the window that asked.
TEST_F(InfoFormWeather, EveryFailureSaysWhyInTheMemoCaptionAndTray) {
    const std::unique_ptr<TForm1> clock = MakeClockWindow();
    clock->UpdateClocks();  // past the first update, which leaves the caption alone
    const auto text = std::make_unique<TForm6>();  // the weather text window, open
    // With the text window set, each report or failure also reaches its memo.
    clock->Form6 = text.get();
    // A one-second timeout makes the SLOW case fail quickly.
    WeatherService().Limits.TimeoutMs = 1000;
    // Loopback at a closed port refuses the connection, which gives the firewall reason.
    const QString refused = QStringLiteral("127.0.0.1:%1").arg(test::ClosedPort());
    const struct {
        const char* Code;
        bool Refused;
        const char* Reason;
    } cases[] = {
        {"NONE", false, "The server answered HTTP 404 Not Found."},
        {"E500", false, "The server answered HTTP 500 Internal Server Error."},
        {"SLOW", false, "The server did not answer in time."},
        {"HTML", false, "The reply is not a weather report."},
        {"LINE", false, "The reply is not a weather report."},
        {"KNYC", true, "Internet connection may be blocked by firewall."},
        {"KNYC", true, "Internet connection may be blocked by firewall."},  // again: the same
    };
    for (const auto& c : cases) {
        // Each case picks the fixture server or the refusing address, and the same code is saved
        // as the station so its failure is shown.
        Settings.WeatherServer = c.Refused ? refused : server_.HostAndPort();
        Settings.WeatherStationCode = QLatin1String(c.Code);  // the saved station: shown
        GetWeather(c.Code, "Station");
        // Pending events are handled so the clock window and the text window have taken the
        // failure before they are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(Memo(), QStringLiteral("Site not available\n") + c.Reason) << c.Code;
        EXPECT_EQ(text->Memo1->toPlainText(), Memo()) << c.Code;
        EXPECT_TRUE(
            clock->TrayIcon->Hint().endsWith(QStringLiteral("\nTemp not available: ") + c.Reason))
            << clock->TrayIcon->Hint().toStdString();
        // The caption changes only on the clock's next update, so it is checked after
        // UpdateClocks.
        clock->UpdateClocks();
        EXPECT_EQ(clock->windowTitle(), "Temp not available") << c.Code;
        // After each failure the button is enabled again and the typed code is kept.
        EXPECT_TRUE(form_->WeatherPage->GetWeatherBut2->isEnabled());
        EXPECT_EQ(form_->WeatherPage->WeatherStationCodeEd2->text(), c.Code);
    }
    // Two refusals give one box, owned by the info form, because the form asked.
    EXPECT_EQ(platform_.Messages.Shown,
              QStringList({"Orbelune: Internet connection may be blocked by firewall."}));
    EXPECT_EQ(platform_.Messages.Owners, QList<QWidget*>({form_.get()}));

    // A good report brings the temperature back; a failure after it keeps it, saying it
    // is old.
    Settings.WeatherServer = server_.HostAndPort();
    Settings.WeatherStationCode = QStringLiteral("KNYC");
    GetWeather("KNYC", "New York");
    EXPECT_FALSE(clock->TrayIcon->Hint().contains("Temp not"));
    // A failure for the saved station after a good report keeps the 38° temperature and says it
    // was not updated. The text window keeps the good report instead of the failure text.
    Settings.WeatherStationCode = QStringLiteral("NONE");
    GetWeather("NONE", "Nowhere");
    EXPECT_TRUE(clock->TrayIcon->Hint().startsWith(QString::fromUtf8("38°")));
    EXPECT_TRUE(clock->TrayIcon->Hint().endsWith(
        "\nTemp not updated: The server answered HTTP 404 Not Found."));
    clock->UpdateClocks();
    EXPECT_TRUE(clock->windowTitle().startsWith(QString::fromUtf8("38°")));
    EXPECT_TRUE(text->Memo1->toPlainText().startsWith("NEW YORK CITY"))
        << text->Memo1->toPlainText().toStdString();
}

TEST_F(InfoFormWeather, StatusTextsAreEchoedOnlyWhileTheEchoIsOn) {
    form_->WeatherPage->WeatherMemo2->setPlainText("report");
    // The echo starts on, so this status is added. Each echoed status becomes a new line after the
    // memo's text.
    WeatherService().ShowStatus("HTTP 200 OK");
    WeatherState.ShowHttpStatus = false;
    WeatherService().ShowStatus("not echoed");
    WeatherState.ShowHttpStatus = true;
    WeatherService().ShowStatus("Disconnected.");
    EXPECT_EQ(Memo(), "report\nHTTP 200 OK\nDisconnected.");
}

TEST_F(InfoFormWeather, AClosedWindowTakesNoMoreReports) {
    // The form is gone before any status or request. The call still completes and the wait
    // succeeds.
    form_.reset();
    // Nothing to write to: nothing happens.
    WeatherService().ShowStatus("no window");
    WeatherService().RequestReport("KNYC", false);
    ASSERT_TRUE(WeatherService().WaitForRequests(10000));
}

TEST_F(InfoFormWeather, TheClockWindowsDownloadStatusReachesTheMemo) {
    const std::unique_ptr<TForm1> clock = MakeClockWindow();
    TDownloadOptions options;
    // The download's status texts go through the clock window's handler into the weather memo,
    // ending with "Disconnected.".
    options.OnStatus = [&clock](const QString& Text) { clock->http1Status(Text); };
    const TDownloadResult reply =
        Download(QUrl("http://" + server_.HostAndPort() + ReportPath("KNYC")), options);
    ASSERT_TRUE(reply.Ok());
    const QStringList echoed = Memo().split('\n');
    EXPECT_TRUE(echoed.contains("HTTP 200 OK")) << Memo().toStdString();
    EXPECT_EQ(echoed.last(), "Disconnected.");

    form_->WeatherPage->WeatherMemo2->clear();
    // SSL statuses are echoed like HTTP ones, and neither is echoed once ShowHttpStatus is off.
    clock->SslStatus("SSL negotiation finished successfully");
    WeatherState.ShowHttpStatus = false;  // as while a single file downloads
    clock->http1Status("not echoed");
    clock->SslStatus("not echoed");
    EXPECT_EQ(Memo(), "SSL negotiation finished successfully");
}

TEST_F(InfoFormWeather, UpdateTemperatureClicksGetWeather) {
    const std::unique_ptr<TForm1> clock = MakeClockWindow();
    // The action fetches the code in the edit, CYUL, and not the saved KNYC.
    form_->WeatherPage->WeatherStationCodeEd2->setText("CYUL");
    clock->UpdateTemperature1->trigger();
    ASSERT_TRUE(WeatherService().WaitForRequests(10000));
    EXPECT_EQ(server_.RequestedPaths(), QStringList({ReportPath("CYUL")}));
    EXPECT_TRUE(Memo().startsWith("Montreal"));
}

TEST_F(InfoFormWeather, TheSavedStationsTemperatureReachesTheClockWindow) {
    const std::unique_ptr<TForm1> clock = MakeClockWindow();
    // A clock title set by hand shows the title is replaced with the saved station's temperature.
    clock->setWindowTitle("12:00");
    GetWeather("KNYC", "New York");  // the saved station: shown although the button asks not to
    // Observed 05:51 UTC, fetched 05:56; a window title has no carriage returns.
    EXPECT_EQ(clock->windowTitle(), QString::fromUtf8("38° Overcast 12 Mph Hum: 69% 5 mins ago"));
}

// The start-up tasks with the clock window.
class InfoFormStartTasks : public InfoFormWeather {
protected:
    // The tab and the pending start-up flag are set before DoStartTasks reads them. Then the test
    // waits for every request it started.
    void Start(int Tab, bool Pending) {
        clock_ = MakeClockWindow();
        Settings.LastInfoFormTabIndex = Tab;
        ClockState.PendingStartupWeather = Pending;
        form_->DoStartTasks();
        ASSERT_TRUE(WeatherService().WaitForRequests(10000));
    }

    ~InfoFormStartTasks() override {
        // Requests are stopped while the clock window still exists, because clock_ is destroyed
        // before the base destructor runs.
        WeatherService().StopRequests(5000);
        clock_.reset();
    }

    std::unique_ptr<TForm1> clock_;
};

TEST_F(InfoFormStartTasks, AReopenedWeatherTabFetchesTheStartupReportOnce) {
    // With the start-up report pending and the weather tab reopened, KNYC is fetched once, the
    // flag is cleared and one report fills the memo, the labels and the clock title.
    Start(WeatherTab, true);
    EXPECT_FALSE(ClockState.PendingStartupWeather);
    EXPECT_EQ(form_->InfoFormPageControl->currentIndex(), WeatherTab);
    EXPECT_EQ(server_.RequestedPaths(), QStringList({ReportPath("KNYC")}));
    EXPECT_TRUE(Memo().startsWith("NEW YORK CITY CENTRAL PARK, NY, United States"));
    EXPECT_EQ(form_->WeatherPage->LastWeatherUpdateLab->text(),
              "Dec 09, 2026 - 05:56 AM  Last Download");
    // The clock window's temperature comes with the same report.
    EXPECT_EQ(clock_->windowTitle(), QString::fromUtf8("38° Overcast 12 Mph Hum: 69% 5 mins ago"));
}

TEST_F(InfoFormStartTasks, AReopenedWeatherTabRefreshesWithoutAStartupReport) {
    // With no start-up report pending, the reopened tab still fetches the saved station once.
    Start(WeatherTab, false);
    EXPECT_EQ(server_.RequestedPaths(), QStringList({ReportPath("KNYC")}));
    EXPECT_TRUE(Memo().startsWith("NEW YORK CITY CENTRAL PARK, NY, United States"));
}

TEST_F(InfoFormStartTasks, AnotherStationOnTheWeatherTabIsFetchedBesideTheStartupReport) {
    form_->WeatherPage->WeatherStationCodeEd2->setText("CYUL");
    // The edit holds CYUL, so the tab's station and the start-up KNYC are both fetched.
    Start(WeatherTab, true);
    QStringList paths = server_.RequestedPaths();
    // The paths are sorted so the check does not depend on the order the two requests arrive in.
    paths.sort();
    EXPECT_EQ(paths, QStringList({ReportPath("CYUL"), ReportPath("KNYC")}))
        << paths.join(" ").toStdString();
}

TEST_F(InfoFormStartTasks, OtherTabsFetchOnlyTheStartupReport) {
    // Another tab fetches only the start-up report, and the saved tab index is restored.
    Start(SetTab, true);
    EXPECT_EQ(form_->InfoFormPageControl->currentIndex(), SetTab);
    EXPECT_EQ(server_.RequestedPaths(), QStringList({ReportPath("KNYC")}));
}

}  // namespace
}  // namespace orbelune
