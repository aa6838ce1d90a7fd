/*
 * Builds the Year tab's controls and lays them out in one column. The top row holds the year
 * navigation (previous button, year box, next button), a stretch, and the image command row. Below
 * it is the big calendar, which takes the spare height. Then come the day-information labels, one
 * per line, and a bottom row with the week-number and first-day-of-week choices. The constructor
 * only creates, names and places the widgets; it connects no signals.
 */
#include "YearSheet.h"

#include "BigCalendar.h"
#include "DateNavigation.h"
#include "ImageCommandRow.h"
#include "ScrolledPage.h"
#include "YearBox.h"
#include "YearTabTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbelune {

TYearSheet::TYearSheet(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("YearSheet"));
    // Every control is parented to and laid out in this content widget, not in the sheet itself.
    QWidget* content = ScrolledPage(this, QStringLiteral("YearSheetContent"));
    auto* column = new QVBoxLayout(content);

    auto* years = new QHBoxLayout;
    LastYearBut = new QPushButton(QStringLiteral("Go to Last Year"), content);
    LastYearBut->setObjectName(QStringLiteral("LastYearBut"));
    BigCalYearComboBox = new QComboBox(content);
    BigCalYearComboBox->setObjectName(QStringLiteral("BigCalYearComboBox"));
    // The year box offers the years from YearTabMinYear up to NavigationLastYear.
    FillYearBox(BigCalYearComboBox, YearTabMinYear, NavigationLastYear);
    NextYearBut = new QPushButton(QStringLiteral("Go to Next Year"), content);
    NextYearBut->setObjectName(QStringLiteral("NextYearBut"));
    WeekNumbersBox = new QCheckBox(QStringLiteral("Week Numbers"), content);
    WeekNumbersBox->setObjectName(QStringLiteral("WeekNumbersBox"));
    auto* weekStartLabel = new QLabel(QStringLiteral("First Day of the Week:"), content);
    weekStartLabel->setObjectName(QStringLiteral("WeekStartLabel"));
    WeekStartBox = new QComboBox(content);
    WeekStartBox->setObjectName(QStringLiteral("WeekStartBox"));
    // The list starts on Monday, so index 0 is Monday and index 6 is Sunday.
    for (const char* day :
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        WeekStartBox->addItem(QString::fromLatin1(day));
    weekStartLabel->setBuddy(WeekStartBox);
    years->addWidget(LastYearBut);
    years->addWidget(BigCalYearComboBox);
    years->addWidget(NextYearBut);
    // The stretch pushes the image commands to the row's right edge, away from the year controls.
    years->addStretch(1);
    YearCommands = new TImageCommandRow(QStringLiteral("Year"), content);
    years->addWidget(YearCommands);
    column->addLayout(years);

    BigCalendar = new TBigCalendar(content);
    // Stretch factor 1 gives the calendar all the extra vertical space, so the labels and the week
    // row keep their natural height.
    column->addWidget(BigCalendar, 1);

    // The number of labels is the array's fixed size, and their object names count from 1, so slot
    // 0 is "DayInfoLabel1".
    for (size_t i = 0; i < DayInfoLabels.size(); ++i) {
        DayInfoLabels[i] = new QLabel(content);
        DayInfoLabels[i]->setObjectName(QStringLiteral("DayInfoLabel%1").arg(i + 1));
        // Plain text, so label text is never read as rich text.
        DayInfoLabels[i]->setTextFormat(Qt::PlainText);
        column->addWidget(DayInfoLabels[i]);
    }

    auto* weeks = new QHBoxLayout;
    weeks->addWidget(WeekNumbersBox);
    weeks->addSpacing(12);
    weeks->addWidget(weekStartLabel);
    weeks->addWidget(WeekStartBox);
    weeks->addStretch(1);
    column->addLayout(weeks);
}

}  // namespace orbelune
