// The information window's Tools tab: each converter key turns the calculator's number
// into another, pi and the clipboard keys, and the window's shared cut/copy/paste menu.
#include "InfoForm.h"

#include "Calculator.h"
#include "PlanetSheet.h"
#include "Settings.h"
#include "UnitConverters.h"
#include "WeatherSheet.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace orbelune {

void TInfoForm::createToolsSheet() {
    // Converter buttons pass their 0-based position, which indexes ConverterKeys directly.
    for (size_t i = 0; i < ToolsPage->ConverterButtons.size(); ++i)
        connect(ToolsPage->ConverterButtons[i], &QPushButton::clicked, this,
                [this, i] { ConverterButClick(static_cast<int>(i)); });
    connect(ToolsPage->PiButton, &QPushButton::clicked, this, &TInfoForm::PiButtonClick);
    connect(ToolsPage->CopyBut, &QPushButton::clicked, this, &TInfoForm::CopyButClick);
    connect(ToolsPage->PasteBut, &QPushButton::clicked, this, &TInfoForm::PasteButClick);
    CutPastePopupMenu->Attach(ToolsPage->Calculator, TEditRole::Calculator);
    createLookupGroups();
    // Restores the number saved in Settings into the calculator display.
    ShowNumberInCalculator();
}

// This must run before createToolsSheet and createPlanetSheet, because both attach their editors
// to CutPastePopupMenu.
void TInfoForm::createEditMenu() {
    CutPastePopupMenu = new TEditMenu(this);
    CutPastePopupMenu->Attach(WeatherPage->WeatherMemo2, TEditRole::Memo);
}

void TInfoForm::ConverterButClick(int Index) {
    // An index outside ConverterKeys is ignored, so a button with no matching key does nothing.
    if (Index < 0 || Index >= static_cast<int>(ConverterKeys.size())) return;
    TCalculator* calculator = ToolsPage->Calculator;
    const std::optional<QString> result =
        ConvertDisplayText(ConverterKeys[static_cast<size_t>(Index)], calculator->Text());
    // When the conversion yields nothing, the display keeps its text. Either way focus returns to
    // the calculator so typing can continue.
    if (result) calculator->SetText(*result);
    calculator->setFocus();
}

void TInfoForm::PiButtonClick() {
    ToolsPage->Calculator->SetText(PiText());
    ToolsPage->Calculator->setFocus();
}

void TInfoForm::CopyButClick() {
    ToolsPage->Calculator->CopyToClipboard();
    ToolsPage->Calculator->setFocus();
}

void TInfoForm::PasteButClick() {
    ToolsPage->Calculator->PasteFromClipboard();
    ToolsPage->Calculator->setFocus();
}

void TInfoForm::ShowNumberInCalculator() {
    ToolsPage->Calculator->SetText(FloatText(Settings.NumberInCalculator));
}

void TInfoForm::KeepNumberInCalculator() {
    // The number is saved only if the display parses. Unparsable text leaves the previously saved
    // number in Settings.
    const std::optional<long double> number = TextToFloat(ToolsPage->Calculator->Text());
    if (number) Settings.NumberInCalculator = *number;
}

}  // namespace orbelune
