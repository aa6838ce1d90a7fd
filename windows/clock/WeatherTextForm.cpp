/*
 * Shapes weather report lines and the caption for display, and provides TForm6, the dialog that
 * shows them. ShowReport and ShowFailure both go through ShowLines, which fills the memo, copies
 * the caption to the window title and the label, and then resizes the window with FitToContents.
 * Once a report has been shown, HoldsReport_ stays set and failure texts no longer replace it. The
 * window is centred on the primary screen at its first show; later resizes keep its centre where
 * it is.
 */
#include "WeatherTextForm.h"

#include "DateFormats.h"
#include "PlainTextFit.h"
#include "ReportFields.h"
#include "WindowGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace orbelune {

namespace {

// Designed client size; FitToContents never makes the window smaller than this.
constexpr int ClientWidth = 490;
constexpr int ClientHeight = 256;
// Room beside the caption for the window manager's buttons.
constexpr int TitleButtonsAllowance = 120;

}  // namespace

// Joins without a separator: {"Wind", " 10 kt", "Rain"} becomes {"Wind 10 kt", "Rain"}. Lists of
// zero or one line come back unchanged.
QStringList WeatherWindowLines(const QStringList& ReportLines) {
    QStringList lines = ReportLines;
    if (lines.size() >= 2) {
        lines[0] += lines[1];
        lines.removeAt(1);
    }
    return lines;
}

QString WeatherWindowCaption(std::optional<int> AgeMinutes, TDateTime ReportTimeLocal,
                             bool UseMilitaryTime, const QString& DateFormatLong) {
    if (!AgeMinutes) return QStringLiteral("Weather");
    // Letters follow the Delphi format, nn being minutes; e.g. with the 24-hour clock and a
    // DateFormatLong of "dd mmm yyyy" the format is "hh:nn dd mmm yyyy".
    const QString format =
        (UseMilitaryTime ? QStringLiteral("hh:nn ") : QStringLiteral("hh:nn AM/PM ")) +
        DateFormatLong;
    return QStringLiteral("Weather ") + AgeText(*AgeMinutes) + QStringLiteral(" at ") +
           FormatLocaleDateTime(format, ReportTimeLocal);
}

TForm6::TForm6(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Weather"));
    setFixedSize(ClientWidth, ClientHeight);
    CreateControls();
    // A placeholder line, so the memo is never empty before the first report or failure.
    ShowLines({QStringLiteral("No weather report has arrived yet.")}, QStringLiteral("Weather"));
}

void TForm6::CreateControls() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // No wrapping, so each report line stays one line and the window widens to the longest
    // instead.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    CloseBut = new QPushButton(QStringLiteral("Close"), this);
    CloseBut->setObjectName(QStringLiteral("CloseBut"));
    connect(CloseBut, &QPushButton::clicked, this, &TForm6::CloseButClick);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addStretch();
    bottom->addWidget(CloseBut);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(bottom);
}

void TForm6::ShowReport(const QStringList& Lines, const QString& Caption) {
    // Never cleared, so from here on ShowFailure leaves the report in place.
    HoldsReport_ = true;
    ShowLines(Lines, Caption);
}

void TForm6::ShowFailure(const QString& Text) {
    if (!HoldsReport_) ShowLines({Text}, QStringLiteral("Weather"));
}

void TForm6::ShowLines(const QStringList& Lines, const QString& Caption) {
    Memo1->setPlainText(Lines.join(QLatin1Char('\n')));
    setWindowTitle(Caption);
    // The label repeats the title just set, so it always matches the caption.
    Label1->setText(windowTitle());
    FitToContents();
}

// At least the designed size, and as large as the report, the label beside the button
// and the caption need, up to the available area of the screen; the window's centre
// stays where it was.
void TForm6::FitToContents() {
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const QSize memo = PlainTextFit(Memo1);
    // The label and the button side by side with the layout's spacing between them.
    const int bottomRow = Label1->sizeHint().width() + spacing + CloseBut->sizeHint().width();
    const int caption =
        QFontMetrics(font()).horizontalAdvance(windowTitle()) + TitleButtonsAllowance;
    // Width is the widest of memo, bottom row and caption, plus the side margins, and at least
    // 490. The caption is measured less the margins so that adding them back gives its own width
    // plus the allowance: a 400-pixel caption becomes 520, 502 with 9-pixel margins taken off, and
    // 520 again once they are added. Height is memo, spacing and the taller of label and button,
    // plus top and bottom margins, at least 256.
    QSize wanted(std::max(ClientWidth, std::max({memo.width(), bottomRow,
                                                 caption - margins.left() - margins.right()}) +
                                           margins.left() + margins.right()),
                 std::max(ClientHeight,
                          memo.height() + spacing +
                              std::max(Label1->sizeHint().height(), CloseBut->sizeHint().height()) +
                              margins.top() + margins.bottom()));
    const QRect area = AvailableAreaFor(frameGeometry());
    // An empty area means no screen was found; the size is then left unbounded.
    if (!area.isEmpty()) wanted = wanted.boundedTo(area.size());
    // Taken before setFixedSize, which may change the geometry.
    const QPoint centre = geometry().center();
    setFixedSize(wanted);
    // A hidden window is left in place; its first show centres it.
    if (isVisible()) {
        QRect placed(QPoint(), wanted);
        placed.moveCenter(centre);
        // move() places the frame, so the offset of the client area inside the frame is taken off
        // the centred client rectangle.
        move(placed.topLeft() - (geometry().topLeft() - frameGeometry().topLeft()));
        KeepOnScreen(this);
    }
}

void TForm6::showEvent(QShowEvent* event) {
    // Only the first show centres; later shows keep wherever the window was.
    if (!Centred_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        Centred_ = true;
    }
    QWidget::showEvent(event);
}

void TForm6::CloseButClick() {
    // Hidden, not closed, so the window and its text stay for the next show.
    hide();
}

}  // namespace orbelune
