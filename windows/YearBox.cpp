/*
 * Fills a combo box with a model that makes each year's text on request, and fixes the box's width
 * instead of measuring the items.
 */
#include "YearBox.h"

#include <QAbstractListModel>
#include <QComboBox>

#include <algorithm>

namespace orbelune {

namespace {

class TYearListModel final : public QAbstractListModel {
public:
    TYearListModel(int First, int Last, QObject* Owner)
        : QAbstractListModel(Owner), FFirst(First), FCount(std::max(0, Last - First + 1)) {}

    // A flat list: any valid parent has no children.
    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : FCount; }
    QVariant data(const QModelIndex& Index, int Role) const override {
        if (!Index.isValid() || Index.row() >= FCount ||
            (Role != Qt::DisplayRole && Role != Qt::EditRole))
            return {};
        // Row 5 of a list starting at 1900 reads "1905".
        return QString::number(FFirst + Index.row());
    }

private:
    int FFirst;
    int FCount;
};

}  // namespace

void FillYearBox(QComboBox* Box, int First, int Last) {
    // Box becomes the model's parent and deletes it.
    Box->setModel(new TYearListModel(First, Last, Box));
    Box->setMinimumContentsLength(4);
    Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

}  // namespace orbelune
