/*
 * Drives one pop-up edit menu shared by many controls. Attach records each control's role in
 * FRoles and routes its context-menu request here: the control takes the focus,
 * CutPastePopupMenuPopup sets which actions are visible, and the menu opens at the click. Each
 * action's handler then finds the focused attached control again through FocusedControl and acts
 * on it by role. A control's entry is dropped when the control is destroyed, so the hash holds no
 * pointer to a deleted widget.
 */
#include "EditMenu.h"

#include "Calculator.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orbelune {

namespace {

bool ClipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// An editable combo box gives its line edit and a non-editable one gives null; any other widget
// gives itself only when it is a QLineEdit.
QLineEdit* LineEditOf(QWidget* Control) {
    if (auto* combo = qobject_cast<QComboBox*>(Control)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(Control);
}

}  // namespace

// Worked out by role: Memo gives Copy and Select All; Calculator with clipboard text gives Copy,
// Paste and Cut; Edit or ComboBox with an empty clipboard gives Copy, Cut and Select All.
TEditMenuItems EditMenuItems(TEditRole Role, bool ClipboardHasText) {
    const bool editable = Role != TEditRole::Memo;
    return {true, editable && ClipboardHasText, editable, Role != TEditRole::Calculator};
}

TEditMenu::TEditMenu(QWidget* Parent) : QMenu(Parent) {
    setObjectName(QStringLiteral("CutPastePopupMenu"));
    // Actions are added in call order, which fixes the menu order Copy, Paste, Cut, Select All.
    const auto add = [this](const char* Name, const QString& Caption, void (TEditMenu::*Click)()) {
        QAction* action = addAction(Caption);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, Click);
        return action;
    };
    CopyToClipboard1 =
        add("CopyToClipboard1", QStringLiteral("Copy"), &TEditMenu::CopyToClipboard1Click);
    PasteFromClipboard1 =
        add("PasteFromClipboard1", QStringLiteral("Paste"), &TEditMenu::PasteFromClipboard1Click);
    CutToClipboard1 =
        add("CutToClipboard1", QStringLiteral("Cut"), &TEditMenu::CutToClipboard1Click);
    SelectAll1 = add("SelectAll1", QStringLiteral("Select All"), &TEditMenu::SelectAll1Click);
}

void TEditMenu::Attach(QWidget* Control, TEditRole Role) {
    // QHash::insert replaces the role of a control attached before.
    FRoles.insert(Control, Role);
    connect(Control, &QObject::destroyed, this, [this, Control] { FRoles.remove(Control); });
    QWidget* source = Control;
    if (auto* combo = qobject_cast<QComboBox*>(Control); combo && combo->lineEdit())
        source = combo->lineEdit();
    // An editable combo's line edit covers the box and receives the right click, so the request is
    // taken from it while the hash keeps the box itself.
    source->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(source, &QWidget::customContextMenuRequested, this,
            [this, Control, source](const QPoint& At) {
                // The focus moves first so that FocusedControl, used by the visibility update and
                // by the click handlers, finds this control.
                Control->setFocus(Qt::PopupFocusReason);
                CutPastePopupMenuPopup();
                // A scroll area reports the place in its viewport.
                auto* area = qobject_cast<QAbstractScrollArea*>(source);
                popup((area ? area->viewport() : source)->mapToGlobal(At));
            });
}

// Walks up from the focus widget one step at a time, but past an unattached widget only when its
// parent is a combo box: a focused line edit inside an attached combo resolves to the combo, and
// any other unattached focus gives null. Role is written only on success.
QWidget* TEditMenu::FocusedControl(TEditRole& Role) const {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        const auto found = FRoles.constFind(widget);
        if (found != FRoles.constEnd()) {
            Role = found.value();
            return widget;
        }
        // A combo box's line edit stands for the box; no other child does.
        if (!qobject_cast<QComboBox*>(widget->parentWidget())) break;
    }
    return nullptr;
}

void TEditMenu::CutPastePopupMenuPopup() {
    TEditRole role = TEditRole::Memo;
    // With no attached control in focus every item stays hidden, as the default TEditMenuItems is
    // all false.
    const bool attached = FocusedControl(role) != nullptr;
    const TEditMenuItems items =
        attached ? EditMenuItems(role, ClipboardHasText()) : TEditMenuItems{};
    CopyToClipboard1->setVisible(items.Copy);
    PasteFromClipboard1->setVisible(items.Paste);
    CutToClipboard1->setVisible(items.Cut);
    SelectAll1->setVisible(items.SelectAll);
}

void TEditMenu::CopyToClipboard1Click() {
    TEditRole role = TEditRole::Memo;
    QWidget* control = FocusedControl(role);
    if (control == nullptr) return;
    switch (role) {
        case TEditRole::Calculator:
            // The role was given at Attach, so a Calculator entry is taken to be a TCalculator
            // without a check.
            static_cast<TCalculator*>(control)->CopyToClipboard();
            break;
        case TEditRole::Memo:
            if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->copy();
            break;
        case TEditRole::ComboBox:
            if (QLineEdit* edit = LineEditOf(control)) edit->copy();
            break;
        // An Edit puts its whole text on the clipboard, selected or not, while a ComboBox copies
        // only its selection.
        case TEditRole::Edit:
            if (QLineEdit* edit = LineEditOf(control))
                QGuiApplication::clipboard()->setText(edit->text());
            break;
    }
}

void TEditMenu::PasteFromClipboard1Click() {
    TEditRole role = TEditRole::Memo;
    QWidget* control = FocusedControl(role);
    // Nothing happens on an empty clipboard, matching the hidden Paste item.
    if (control == nullptr || !ClipboardHasText()) return;
    // The calculator takes the number itself; a Memo never pastes, and ComboBox and Edit paste
    // into their line edit.
    if (role == TEditRole::Calculator)
        static_cast<TCalculator*>(control)->PasteFromClipboard();
    else if (QLineEdit* edit = role == TEditRole::Memo ? nullptr : LineEditOf(control))
        edit->paste();
}

void TEditMenu::CutToClipboard1Click() {
    TEditRole role = TEditRole::Memo;
    QWidget* control = FocusedControl(role);
    if (control == nullptr) return;
    if (role == TEditRole::Calculator) {
        auto* calculator = static_cast<TCalculator*>(control);
        // Copied before cleared, so the whole number reaches the clipboard; a Memo has nothing
        // cut.
        calculator->CopyToClipboard();
        calculator->Clear();
    } else if (role == TEditRole::ComboBox || role == TEditRole::Edit) {
        // The selection goes to the clipboard and leaves the field; the rest stays.
        if (QLineEdit* edit = LineEditOf(control)) edit->cut();
    }
}

void TEditMenu::SelectAll1Click() {
    TEditRole role = TEditRole::Memo;
    QWidget* control = FocusedControl(role);
    if (control == nullptr) return;
    // A memo is matched by its type before the role is looked at; the calculator is left out, and
    // other roles select all in their line edit.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->selectAll();
    else if (QLineEdit* edit = role == TEditRole::Calculator ? nullptr : LineEditOf(control))
        edit->selectAll();
}

}  // namespace orbelune
