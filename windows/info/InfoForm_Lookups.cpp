// The Tools tab's word look-ups: dictionary, thesaurus, web search and encyclopedia,
// each box keeping the run's words.
#include "InfoForm.h"

#include "EditMenu.h"
#include "LinkLabel.h"
#include "LookupGroups.h"
#include "ReferencePages.h"
#include "ToolsSheet.h"

#include <QComboBox>
#include <QPushButton>

namespace orbelune {

// Both image labels run the same handler as the button beside them. The thesaurus button has no
// box of its own and reads the dictionary box. The cut-and-paste popup menu is attached to the
// dictionary and search boxes.
void TInfoForm::createLookupGroups() {
    ToolsPage->AddGroups(new TLookupGroups(ToolsPage));
    for (QComboBox* box : {LookupPage->DictionaryComboBox, LookupPage->GoogleComboBox})
        CutPastePopupMenu->Attach(box, TEditRole::ComboBox);
    connect(LookupPage->DictionaryBut, &QPushButton::clicked, this, &TInfoForm::DictionaryButClick);
    connect(LookupPage->MerriamWebsterImage, &TLinkLabel::clicked, this,
            &TInfoForm::DictionaryButClick);
    connect(LookupPage->ThesaurusBut, &QPushButton::clicked, this, &TInfoForm::ThesaurusButClick);
    connect(LookupPage->GoogleBut, &QPushButton::clicked, this, &TInfoForm::GoogleButClick);
    connect(LookupPage->GoogleImage, &TLinkLabel::clicked, this, &TInfoForm::GoogleButClick);
    connect(LookupPage->GoogleLuckyBut, &QPushButton::clicked, this,
            &TInfoForm::GoogleLuckyButClick);
    connect(LookupPage->WikiBut, &QPushButton::clicked, this, &TInfoForm::WikiButClick);
}

// Every look-up goes through here. An empty box does nothing. The typed word joins the top of the
// box's list only when ComboHasItem does not find it among the current items, so repeating a word
// adds nothing new.
void TInfoForm::LookUp(QComboBox* Box, TLookup Kind) {
    const QString word = Box->currentText();
    if (word.isEmpty()) return;
    QStringList history;
    for (int i = 0; i < Box->count(); ++i) history << Box->itemText(i);
    if (!ComboHasItem(history, word)) {
        Box->insertItem(0, word);
        // Sets the edit text back to the word just inserted, so the address below is built from
        // what was typed.
        Box->setEditText(word);
    }
    GoBrowser(LookupAddress(Kind, Box->currentText()));
}

void TInfoForm::DictionaryButClick() {
    LookUp(LookupPage->DictionaryComboBox, TLookup::Dictionary);
}

void TInfoForm::ThesaurusButClick() {
    // Uses the dictionary box, so dictionary and thesaurus look-ups share one word list.
    LookUp(LookupPage->DictionaryComboBox, TLookup::Thesaurus);
}

void TInfoForm::GoogleButClick() {
    LookUp(LookupPage->GoogleComboBox, TLookup::Search);
}

void TInfoForm::GoogleLuckyButClick() {
    LookUp(LookupPage->GoogleComboBox, TLookup::FeelingLucky);
}

void TInfoForm::WikiButClick() {
    LookUp(LookupPage->WikiComboBox, TLookup::Encyclopedia);
}

}  // namespace orbelune
