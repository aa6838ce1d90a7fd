/*
 * Builds and runs the information window: a tab widget with an owner-drawn tab bar, a menu bar,
 * checkable setting actions and a status bar of label panels. Moon, Weather, Year and Set pages
 * are built in the constructor; the other tabs get empty holders whose pages are made on demand,
 * when BuildPage reaches their tab or get() is called. The constructor's create steps run in order
 * because later ones fill pages made by earlier ones, and FormCreate runs last to load Settings
 * into the controls. Settings is read on each show and written back on deactivation; changes for
 * the clock window leave through signals.
 */
#include "InfoForm.h"

#include "AboutSheet.h"
#include "BigCalendar.h"
#include "CalendarEvents.h"
#include "ClockState.h"
#include "ClockTexts.h"
#include "DateHelpers.h"
#include "DiagnosticReport.h"
#include "ForecastPanel.h"
#include "InfoLocation.h"
#include "LookupGroups.h"
#include "MapsSheet.h"
#include "MyUtil.h"
#include "PlatformSeams.h"
#include "SetOptionsTexts.h"
#include "WeatherService.h"
#include "WindowGeometry.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace orbelune {

namespace {

// Window colours $00BBGGRR as Qt colours.
const QColor ClRed(255, 0, 0);
const QColor ClNavy(0, 0, 128);
const QColor ClBlack(0, 0, 0);
const QColor ClBlue(0, 0, 255);

// Client sizes, width by height, for the View menu's Default Size and Minimum Size commands.
constexpr int DefaultWidth = 660;
constexpr int DefaultHeight = 752;
constexpr int SmallWidth = 540;
constexpr int SmallHeight = 480;

// Every tab's caption centred in its tab and clipped to it. The style draws the tab's
// own shape, which marks the current tab as the platform's tab control does.
class TOwnerDrawnTabBar : public QTabBar {
public:
    explicit TOwnerDrawnTabBar(QWidget* AOwner) : QTabBar(AOwner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        const QFontMetrics metrics(font());
        for (int index = 0; index < count(); ++index) {
            QStyleOptionTab option;
            // initStyleOption fills in the tab's rect and state, so the style draws the current
            // tab the platform's way; only the shape is drawn by the style, the caption below.
            initStyleOption(&option, index);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            const QRect rect = option.rect;
            const QString caption = tabText(index);
            // TabCaptionOffset gives the caption's top-left inside the tab from the tab's and the
            // text's sizes; the ascent is added because drawText at a point takes the baseline.
            const QPoint offset = TabCaptionOffset(
                rect.width(), rect.height(), metrics.horizontalAdvance(caption), metrics.height());
            painter.save();
            // Clipping to the tab keeps a caption wider than its tab out of its neighbours; save
            // and restore drop the clip before the next tab.
            painter.setClipRect(rect);
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(rect.topLeft() + offset + QPoint(0, metrics.ascent()), caption);
            painter.restore();
        }
    }
};

// A null label is ignored. Only WindowText is changed, in a copy of the palette that is then set
// back.
void SetLabelColor(QWidget* Label, const QColor& Color) {
    if (Label == nullptr) return;
    QPalette palette = Label->palette();
    palette.setColor(QPalette::WindowText, Color);
    Label->setPalette(palette);
}

// The tooltip falls back to the caption without its accelerator marks, e.g. "&Close" gives
// "Close"; the status tip is the hint alone and stays empty without one.
QAction* MakeAction(QObject* Owner, const char* Name, const QString& Caption,
                    const QString& Hint = QString(), bool Checkable = false) {
    auto* action = new QAction(Caption, Owner);
    action->setObjectName(QString::fromLatin1(Name));
    action->setToolTip(Hint.isEmpty() ? QString(Caption).remove(QLatin1Char('&')) : Hint);
    action->setStatusTip(Hint);
    action->setCheckable(Checkable);
    return action;
}

}  // namespace

TDateTime TInfoForm::CalendarDateNow() const {
    // The calendar's chosen day joined with the present time of day from the platform clock.
    return JoinDateAndTime(Events.Date(), Platform().Clock->Now());
}

void TInfoForm::GoToCalendarDate(TDateTime Date) {
    // std::trunc drops the time of day, so the request carries a whole day number; e.g. 45000.75
    // goes out as 45000.
    emit DateRequested(std::trunc(Date));
}

TInfoPageControl::TInfoPageControl(QWidget* AOwner) : QTabWidget(AOwner) {
    // The tab bar is parented to the page control; both the main and the Set page controls draw
    // their tabs this way.
    setTabBar(new TOwnerDrawnTabBar(this));
}

TInfoForm::TInfoForm(TCalendarEvents& Events, QWidget* AOwner)
    : QMainWindow(AOwner), Events(Events) {
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(QStringLiteral("Orbelune"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    createPages();
    createActions();
    createMenus();
    createStatusBar();
    createEditMenu();
    createMoonSheet();
    createWeatherSheet();
    createImagerySheets();
    connectSetOptions();
    createLocationSheet();
    createYearSheet();
    createForecastPanel();
    createPageLinks();
    createSavingCommands();
    // Eclipses are redrawn only once the Planet page has been built, so a calendar change never
    // builds it.
    connect(&Events, &TCalendarEvents::Changed, this, [this] {
        if (PlanetPage.Built()) ShowEclipses();
    });
    // Last, because it reads Settings into controls that every earlier step has made.
    FormCreate();
}

// The pages are deleted after this object has stopped being a TInfoForm; an event sent
// to one of them then must not reach this window's filter.
TInfoForm::~TInfoForm() {
    // Every descendant, pages included, has this window's filter removed; removing a filter that
    // was never installed does nothing.
    for (QObject* child : findChildren<QObject*>()) child->removeEventFilter(this);
}

// The window's context menu becomes the clock's pop-up, shown where it was right-clicked; the two
// clock commands go onto the menu bar after Close and View.
void TInfoForm::AddClockCommands(QMenu* PopupMenu, QAction* GoToToday, QAction* Help) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu,
            [this, PopupMenu](const QPoint& at) { PopupMenu->popup(mapToGlobal(at)); });
    menuBar()->addAction(GoToToday);
    menuBar()->addAction(Help);
}

void TInfoForm::createPages() {
    InfoFormPageControl = new TInfoPageControl(this);
    InfoFormPageControl->setObjectName(QStringLiteral("InfoFormPageControl"));
    MoonPage = new TMoonSheet(InfoFormPageControl);
    WeatherPage = new TWeatherSheet(InfoFormPageControl);
    YearPage = new TYearSheet(InfoFormPageControl);
    // Sheets is indexed by tab number, so Sheets[index] is the widget of tab index.
    for (size_t index = 0; index < InfoFormTabs.size(); ++index) {
        QWidget* sheet = nullptr;
        switch (index) {
            case MoonTab:
                sheet = MoonPage;
                break;
            case WeatherTab:
                sheet = WeatherPage;
                break;
            case YearTab:
                sheet = YearPage;
                break;
            default:
                // The Set tab, or the holder of a page built on demand.
                sheet = new QWidget(InfoFormPageControl);
                sheet->setObjectName(QString::fromLatin1(InfoFormTabs[index].SheetName));
                // On-demand holders get a margin-free layout for their page to be added to later;
                // the Set sheet gets its own layout below, as a widget takes only one layout.
                if (index != SetTab) (new QVBoxLayout(sheet))->setContentsMargins(0, 0, 0, 0);
                break;
        }
        InfoFormPageControl->addTab(sheet, QString::fromLatin1(InfoFormTabs[index].Caption));
        Sheets[index] = sheet;
    }
    // The Set sheet holds a second page control with one plain page per name in SetSheetPages,
    // captioned by that name; createSetOptions then fills them.
    SetSheetPageControl = new TInfoPageControl(Sheets[SetTab]);
    SetSheetPageControl->setObjectName(QStringLiteral("SetSheetPageControl"));
    for (const char* name : SetSheetPages) {
        auto* page = new QWidget(SetSheetPageControl);
        page->setObjectName(QString::fromLatin1(name));
        SetSheetPageControl->addTab(page, QString::fromLatin1(name));
    }
    auto* setSheetLayout = new QVBoxLayout(Sheets[SetTab]);
    setSheetLayout->setContentsMargins(0, 0, 0, 0);
    setSheetLayout->addWidget(SetSheetPageControl);
    createSetOptions();
    setCentralWidget(InfoFormPageControl);
    // Before any other handler of a tab change, so that they find the page built.
    connect(InfoFormPageControl, &QTabWidget::currentChanged, this, &TInfoForm::BuildPage);
    DefineOnDemand(PlanetPage, PlanetTab, &TInfoForm::createPlanetSheet);
    DefineOnDemand<TTimeSheet>(
        TimeSheet, TimeTab, &TInfoForm::createTimeSheet,
        [](QWidget* Holder) { return new TTimeSheet(WorldCityNames, Holder); });
    DefineOnDemand(RadarPage, RadarTab, &TInfoForm::createRadarSheet);
    DefineOnDemand(SatellitePage, SatelliteTab, &TInfoForm::createSatelliteSheet);
    DefineOnDemand(GraphPage, GraphTab, &TInfoForm::createGraphSheet);
    DefineOnDemand(ToolsPage, ToolsTab, &TInfoForm::createToolsSheet);
    DefineOnDemand(MapsPage, MapsTab, &TInfoForm::createMapsSheet);
    DefineOnDemand(HolidayPage, HolidayTab, &TInfoForm::createHolidaySheet);
    DefineOnDemand(AboutPage, AboutTab, &TInfoForm::createAboutSheet);
    // The lookup groups live inside the Tools page, so getting them means building that page and
    // finding the child.
    LookupPage.Define([this] {
        ToolsPage.get();
        return ToolsPage->findChild<TLookupGroups*>();
    });
}

template <class TPage>
void TInfoForm::DefineOnDemand(TPageOnDemand<TPage>& Page, int Tab, void (TInfoForm::*SetUp)(),
                               std::function<TPage*(QWidget*)> Make) {
    // The holder was made by createPages for this tab and already has its layout.
    QWidget* holder = Sheets[static_cast<size_t>(Tab)];
    // Define gets two steps: the first makes the page, the second runs SetUp once it exists and
    // then shows it if its holder is already visible.
    Page.Define(
        [holder, Make] {
            TPage* page = nullptr;
            // A page that can be built from its parent alone uses Make only when one is given; any
            // other page is always built through Make.
            if constexpr (std::is_constructible_v<TPage, QWidget*>)
                page = Make ? Make(holder) : new TPage(holder);
            else
                page = Make(holder);
            // Added to the holder's margin-free layout so the page fills the tab.
            holder->layout()->addWidget(page);
            return page;
        },
        [this, SetUp, &Page, holder] {
            (this->*SetUp)();
            // Its show event then reaches the filters that SetUp installed.
            if (holder->isVisible()) Page->show();
        });
}

void TInfoForm::BuildPage(int Index) {
    // Switching to a tab asks its page with get(), which is what builds an on-demand page; Moon,
    // Weather, Year and Set were built with the form and fall to default.
    switch (Index) {
        case PlanetTab:
            PlanetPage.get();
            break;
        case TimeTab:
            TimeSheet.get();
            break;
        case RadarTab:
            RadarPage.get();
            break;
        case SatelliteTab:
            SatellitePage.get();
            break;
        case GraphTab:
            GraphPage.get();
            break;
        case ToolsTab:
            ToolsPage.get();
            break;
        case MapsTab:
            MapsPage.get();
            break;
        case HolidayTab:
            HolidayPage.get();
            break;
        case AboutTab:
            AboutPage.get();
            break;
        default:
            break;
    }
}

void TInfoForm::createActions() {
    SendEmail1 =
        MakeAction(this, "SendEmail1", QStringLiteral("&Send Email"), QStringLiteral("Send Email"));
    connect(SendEmail1, &QAction::triggered, this, [] { SendDiagnosticEmail(); });
    GoToHomePage1 = MakeAction(this, "GoToHomePage1", QStringLiteral("&Home Page"),
                               QStringLiteral("Go To Home Page"));
    // HomePageAddress is read again at each click.
    connect(GoToHomePage1, &QAction::triggered, this, [this] { GoBrowser(HomePageAddress()); });

    // The clickable labels call the colour handlers from their enter and leave events.
    LabelGoRed = MakeAction(this, "LabelGoRed", QStringLiteral("LabelGoRed"));
    LabelGoNavy = MakeAction(this, "LabelGoNavy", QStringLiteral("LabelGoNavy"));
    LabelGoBlack = MakeAction(this, "LabelGoBlack", QStringLiteral("LabelGoBlack"));

    // Checkable actions flip their own check mark before triggered is emitted; the handlers then
    // bring Settings into line.
    ToggleMinimizeToTray1 =
        MakeAction(this, "ToggleMinimizeToTray1", QStringLiteral("Minimize To Tray"),
                   QStringLiteral("Minimize To Tray On/Off"), true);
    connect(ToggleMinimizeToTray1, &QAction::triggered, this,
            &TInfoForm::ToggleMinimizeToTray1Execute);
    ToggleStartMinimized1 =
        MakeAction(this, "ToggleStartMinimized1", QStringLiteral("Start Minimized"),
                   QStringLiteral("Start Minimized On/Off"), true);
    connect(ToggleStartMinimized1, &QAction::triggered, this,
            &TInfoForm::ToggleStartMinimized1Execute);
    ToggleSaveOnExit1 =
        MakeAction(this, "ToggleSaveOnExit1", QStringLiteral("Save Settings On Exit"),
                   QStringLiteral("Save On Exit On/Off"), true);
    connect(ToggleSaveOnExit1, &QAction::triggered, this, &TInfoForm::ToggleSaveOnExit1Execute);
    ToggleShowHolidays1 = MakeAction(this, "ToggleShowHolidays1", QStringLiteral("Show Holidays"),
                                     QStringLiteral("Show Holidays On/Off"), true);
    connect(ToggleShowHolidays1, &QAction::triggered, this, &TInfoForm::ToggleShowHolidays1Execute);
    ToggleShowTinyMoons1 =
        MakeAction(this, "ToggleShowTinyMoons1", QStringLiteral("Show Tiny Moons"),
                   QStringLiteral("Show Tiny Moons On/Off"), true);
    connect(ToggleShowTinyMoons1, &QAction::triggered, this,
            &TInfoForm::ToggleShowTinyMoons1Execute);

    PrintImageAction1 = MakeAction(this, "PrintImageAction1", QStringLiteral("Print"),
                                   QStringLiteral("Print the picture or the page shown"));

    SizeDefaultAction1 = MakeAction(this, "SizeDefaultAction1", QStringLiteral("Default Size"),
                                    QStringLiteral("Default Size"));
    connect(SizeDefaultAction1, &QAction::triggered, this, &TInfoForm::SizeDefaultAction1Execute);
    SizeMaximumAction1 = MakeAction(this, "SizeMaximumAction1", QStringLiteral("Maximum Size"),
                                    QStringLiteral("Maximum Size"));
    connect(SizeMaximumAction1, &QAction::triggered, this, &TInfoForm::SizeMaximumAction1Execute);
    SizeMinimumAction1 = MakeAction(this, "SizeMinimumAction1", QStringLiteral("Minimum Size"),
                                    QStringLiteral("Minimum Size"));
    connect(SizeMinimumAction1, &QAction::triggered, this, &TInfoForm::SizeMinimumAction1Execute);
    RunWhenWindowsStartsAction =
        MakeAction(this, "RunWhenWindowsStartsAction", RunAtStartCaption(), QString(), true);
    connect(RunWhenWindowsStartsAction, &QAction::triggered, this,
            &TInfoForm::RunWhenWindowsStartsActionExecute);
}

void TInfoForm::createMenus() {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    // Close sits on the menu bar itself, not in a submenu.
    Close1 = mainMenu->addAction(QStringLiteral("&Close"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(Close1, &QAction::triggered, this, &TInfoForm::Close1Click);
    QMenu* view = mainMenu->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View1"));
    view->addAction(SizeMinimumAction1);
    view->addAction(SizeDefaultAction1);
    view->addAction(SizeMaximumAction1);
}

void TInfoForm::createStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (int index = 0; index < StatusPanelCount; ++index) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(index));
        // The first panel stretches with factor 2 and each other with 1; with three panels, for
        // example, the first takes half of any spare width.
        StatusBar1->addPermanentWidget(panel, index == 0 ? 2 : 1);
        StatusPanels[static_cast<size_t>(index)] = panel;
    }
}

void TInfoForm::FormCreate() {
    PlaceAtStoredPlace();
    // Moon first, then the stored tab below; a change of current tab reaches BuildPage, so a
    // stored on-demand tab is built here.
    InfoFormPageControl->setCurrentIndex(MoonTab);
    ShowMoonTabChoices();

    // While MinToTrayReady is false, ToggleMinimizeToTray1Execute returns without flipping the
    // setting.
    MinToTrayReady = false;
    ToggleMinimizeToTray1->setChecked(Settings.MinimizeToTrayOn);
    MinToTrayReady = true;
    ToggleStartMinimized1->setChecked(Settings.StartMinimized);
    ToggleSaveOnExit1->setChecked(Settings.SaveOnExit);
    RunWhenWindowsStartsAction->setChecked(Settings.RunWhenWindowsStarts);

    InfoFormPageControl->setCurrentIndex(Settings.LastInfoFormTabIndex);
    SetSheetPageControl->setCurrentIndex(Settings.LastSetSheetTabIndex);

    ToggleShowHolidays1->setChecked(Settings.ShowHolidays);
    ToggleShowTinyMoons1->setChecked(Settings.ShowTinyMoons);
    MoonPage->AnimateMoonBox->setChecked(Settings.AnimateMoon);
    // A stored 7 (the locale's first day) is replaced at start-up; the box then shows
    // the locale's day.
    const int weekStart = Settings.WeekStart >= 0 && Settings.WeekStart <= 6
                              ? Settings.WeekStart
                              : GetLocaleFirstDayOfWeek();
    // Stored values 0 to 6 are kept and any other shows the locale's first day in the box; the
    // calendar receives Settings.WeekStart as stored.
    YearPage->WeekStartBox->setCurrentIndex(weekStart);
    YearPage->BigCalendar->SetFirstDayOfWeek(Settings.WeekStart);
    InfoLocation = InfoLocationFromSettings(Settings);
    UpdateLatLonDisplays(2);
    if (Settings.ShowInfoFormAtStartup) show();
}

// Run for each show started by the program, not by the window system: it asks the clock for a 1000
// ms tick, applies the saved maximised state and refreshes each page's controls from Settings.
void TInfoForm::FormShow() {
    emit ClockIntervalRequested(1000);
    setWindowState(Settings.InfoFormMaximized ? (windowState() | Qt::WindowMaximized)
                                              : (windowState() & ~Qt::WindowMaximized));
    UpdateInfoForm();
    // The calculator's number is shown only if the Tools page exists, so showing the window never
    // builds it.
    if (ToolsPage.Built()) ShowNumberInCalculator();
    ShowMoonTabChoices();
    ShowSetOptions();
    ShowLocationControls();
    ShowForecastControls();
    TakeRadarFrameCount(Settings);
}

void TInfoForm::FormActivate() {
    raise();
}

// Called on every loss of activation, so Settings holds the place, the tabs and the choices even
// if the window is never closed.
void TInfoForm::FormDeactivate() {
    RecordPlace();
    Settings.LastInfoFormTabIndex = InfoFormPageControl->currentIndex();
    Settings.LastSetSheetTabIndex = SetSheetPageControl->currentIndex();
    Settings.StartMinimized = ToggleStartMinimized1->isChecked();
    Settings.SaveOnExit = ToggleSaveOnExit1->isChecked();
    if (ToolsPage.Built()) KeepNumberInCalculator();
    // The time server is taken only when the Time page has been built.
    if (TimeSheet.Built()) TimeSheet->TakeTimeServer();
}

void TInfoForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Before the spontaneous check, so the animation timer follows every show, including one by
    // the window system.
    UpdateAnimationTimer();
    if (event->spontaneous()) return;
    FormShow();
    // A maximised window is left where the system put it.
    if (!isMaximized()) KeepOnScreenOnceFramed(this);
}

void TInfoForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising or restoring changes the window state, and the animation timer follows it.
    if (event->type() == QEvent::WindowStateChange) UpdateAnimationTimer();
    if (event->type() != QEvent::ActivationChange) return;
    // Gaining activation goes to FormActivate, losing it to FormDeactivate, which records
    // Settings.
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TInfoForm::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a double-click on bare background closes the window; e.g. one on an empty tab page
    // closes it, one on a push button does not.
    if (IsBareBackground(childAt(event->position().toPoint()))) Close1Click();
}

// A label, a read-only field, a list or a picture passes on a double-click it does not
// take, and it lands here as well: only the window's own background, a tab page's, or
// that of a plain container that lays out controls is the bare form.
bool TInfoForm::IsBareBackground(QWidget* Hit) const {
    // No child under the point: the click hit the window itself.
    if (Hit == nullptr) return true;
    // A click in a scroll area's viewport counts as one on the area, so a plain QScrollArea is
    // bare while a text view is not.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(Hit->parentWidget());
        area != nullptr && area->viewport() == Hit)
        Hit = area;
    // A page built on demand stands on its tab's holder and carries the holder's name.
    const QWidget* holder = Hit->parentWidget();
    const bool page = holder != nullptr && Hit->objectName() == holder->objectName() &&
                      std::find(Sheets.begin(), Sheets.end(), holder) != Sheets.end();
    // Exact class match: a plain QWidget or QScrollArea counts, a subclass of either does not
    // unless it is a sheet or a page.
    return Hit->metaObject() == &QWidget::staticMetaObject ||
           Hit->metaObject() == &QScrollArea::staticMetaObject ||
           std::find(Sheets.begin(), Sheets.end(), Hit) != Sheets.end() || page;
}

void TInfoForm::Close1Click() {
    close();
}

// The label to colour is passed in; a null label leaves nothing changed.
void TInfoForm::LabelGoRedExecute(QWidget* Label) {
    SetLabelColor(Label, ClRed);
}

void TInfoForm::LabelGoNavyExecute(QWidget* Label) {
    SetLabelColor(Label, ClNavy);
}

void TInfoForm::LabelGoBlackExecute(QWidget* Label) {
    SetLabelColor(Label, ClBlack);
}

void TInfoForm::LabelGoBlueExecute(QWidget* Label) {
    SetLabelColor(Label, ClBlue);
}

void TInfoForm::ToggleMinimizeToTray1Execute() {
    if (!MinToTrayReady) return;
    // The check mark has already flipped with the click; it is set from Settings again so the two
    // cannot differ, and the new value is signalled.
    Settings.MinimizeToTrayOn = !Settings.MinimizeToTrayOn;
    ToggleMinimizeToTray1->setChecked(Settings.MinimizeToTrayOn);
    emit MinimizeToTrayChanged(Settings.MinimizeToTrayOn);
}

// The check mark has already changed with the click; the clock window's calendar follows.
void TInfoForm::ToggleShowHolidays1Execute() {
    emit ShowHolidaysChanged(ToggleShowHolidays1->isChecked());
}

void TInfoForm::ToggleShowTinyMoons1Execute() {
    emit ShowTinyMoonsChanged(ToggleShowTinyMoons1->isChecked());
}

void TInfoForm::ToggleStartMinimized1Execute() {
    // Settings flips and the check mark is set from it.
    Settings.StartMinimized = !Settings.StartMinimized;
    ToggleStartMinimized1->setChecked(Settings.StartMinimized);
}

void TInfoForm::ToggleSaveOnExit1Execute() {
    Settings.SaveOnExit = !Settings.SaveOnExit;
    ToggleSaveOnExit1->setChecked(Settings.SaveOnExit);
}

void TInfoForm::SizeDefaultAction1Execute() {
    ShowNormalSized(QSize(DefaultWidth, DefaultHeight));
}

void TInfoForm::SizeMaximumAction1Execute() {
    // Adds maximised to the state, leaving any other flag as it was.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TInfoForm::SizeMinimumAction1Execute() {
    ShowNormalSized(QSize(SmallWidth, SmallHeight));
}

// Back from maximised, the window returns to where it stood before, at the new size,
// rather than staying in the corner the maximised window had.
void TInfoForm::ShowNormalSized(QSize Size) {
    // The corner is read before the state change and only the size changes; e.g. Minimum Size on a
    // window at (100, 80) gives a 540 by 480 rect at (100, 80).
    const QPoint corner = normalGeometry().topLeft();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(QRect(corner, Size));
}

void TInfoForm::RunWhenWindowsStartsActionExecute() {
    // The check mark, already flipped by the click, is copied into Settings.
    Settings.RunWhenWindowsStarts = RunWhenWindowsStartsAction->isChecked();
}

void TInfoForm::DoStartTasks() {
    // The window's background is filled with the palette's button colour.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Tabs are restored as in FormCreate; a change of tab reaches BuildPage, so an on-demand page
    // for the stored tab is built.
    InfoFormPageControl->setCurrentIndex(Settings.LastInfoFormTabIndex);
    SetSheetPageControl->setCurrentIndex(Settings.LastSetSheetTabIndex);

    // A reopened Weather tab asks for its station's report below; when that is the saved
    // station the report also brings the clock's temperature, so it is fetched once.
    const bool weatherTabReopened = Settings.LastInfoFormTabIndex == WeatherTab;
    // E.g. the Weather tab reopened with the saved station in its box: the tab's button below
    // fetches that report, so the separate request is skipped.
    const bool tabFetchesSavedStation =
        weatherTabReopened &&
        WeatherPage->WeatherStationCodeEd2->text() == Settings.WeatherStationCode;
    // Cleared at once, so the start-up request and the moon display happen once per pending flag.
    if (ClockState.PendingStartupWeather) {
        ClockState.PendingStartupWeather = false;
        emit CaptionRequested(QStringLiteral("Loading Temp..."));
        if (!tabFetchesSavedStation)
            WeatherService().RequestReport(Settings.WeatherStationCode, true);
        // The moon is shown for the calendar day at the present time and the saved hemisphere.
        emit MoonShown(CalendarDateNow(), Settings.SouthernHemisphere);
    }
    // The imagery is fetched once this tick is over, so the clock keeps running while a
    // download waits.
    switch (Settings.LastInfoFormTabIndex) {
        case WeatherTab:
            InfoFormPageControl->setCurrentIndex(WeatherTab);
            // The Weather tab fetches at once; only the radar and satellite clicks are deferred.
            WeatherPage->GetWeatherBut2->click();
            // The saved start page, or else the chosen source's forecast.
            if (!Settings.SaveURL.isEmpty()) {
                Forecast->BrowseBox->setEditText(Settings.SaveURL);
                Forecast->BrowserGoBut->click();
            } else {
                Forecast->GetWeatherBut->click();
            }
            break;
        case RadarTab:
            // The radar location is chosen before the tab is made current and the fetch queued.
            RadarPage->RadarLocationBoxSelect();
            InfoFormPageControl->setCurrentIndex(RadarTab);
            // A 0 ms single shot queues the click until control returns to the event loop, so
            // DoStartTasks finishes first.
            QTimer::singleShot(0, RadarPage->GetRadarBut, &QPushButton::click);
            break;
        case SatelliteTab:
            InfoFormPageControl->setCurrentIndex(SatelliteTab);
            QTimer::singleShot(0, SatellitePage->GetSatelliteBut, &QPushButton::click);
            break;
        default:
            break;
    }
}

}  // namespace orbelune
