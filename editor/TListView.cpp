/*
 * Swaps the list widget's selection model for a guard that checks every change before it is
 * applied, then turns Qt's selectionChanged into one SelectItem signal per item. The guard works
 * out what the selection would become and asks the owner through Changing only when that differs
 * from the current selection. Changing passes a bool reference that can cancel the change.
 */
#include "TListView.h"

#include <QItemSelectionModel>
#include <QSet>

// Every change of the selection, by mouse, keyboard or program, passes
// through select(): there the owner can still refuse it.
class TListView::TSelectionGuard : public QItemSelectionModel {
public:
    // Built on the view's own model, with the view as its Qt parent, so it lives exactly as long
    // as the view.
    TSelectionGuard(TListView* view)
        : QItemSelectionModel(view->model(), view)
        , view(view)
    {
    }

    using QItemSelectionModel::select;

    // Every overload that is not overridden ends here, so this one check covers clicks, keys and
    // calls from code.
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override
    {
        // Replays the command's flags over the current selection. Select is tested before Deselect
        // and Toggle, so it wins when several are set. For example, with {A} selected,
        // ClearAndSelect on {B} gives after = {B}, which differs, so the target is B.
        const QModelIndexList before = selectedIndexes();
        QSet<QPersistentModelIndex> after;
        if (!command.testFlag(Clear))
            for (const QModelIndex& index : before)
                after.insert(index);
        for (const QModelIndex& index : selection.indexes()) {
            if (command.testFlag(Select))
                after.insert(index);
            else if (command.testFlag(Deselect))
                after.remove(index);
            else if (command.testFlag(Toggle) && !after.remove(index))
                after.insert(index);
        }

        QSet<QPersistentModelIndex> current;
        for (const QModelIndex& index : before)
            current.insert(index);
        if (after != current) {
            // The target is a newly added index. It stays null when the change only removes items,
            // for example a clear that adds nothing.
            QListWidgetItem* target = nullptr;
            for (const QPersistentModelIndex& index : after)
                if (!current.contains(index))
                    target = view->itemFromIndex(index);
            bool allowChange = true;
            emit view->Changing(target, allowChange);
            // Returning before the base call leaves the selection unchanged, so selectionChanged
            // is not emitted and no SelectItem follows.
            if (!allowChange)
                return;
        }
        QItemSelectionModel::select(selection, command);
    }

private:
    TListView* view;
};

TListView::TListView(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QItemSelectionModel* previous = selectionModel();
    setSelectionModel(new TSelectionGuard(this));
    // setSelectionModel does not delete the model it replaces, so the old default one is freed
    // here.
    delete previous;
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TListView::ItemsSelected);
}

void TListView::ItemsSelected(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Deselections are reported before selections, so the owner sees the old item leave before the
    // new one arrives.
    for (const QModelIndex& index : deselected.indexes())
        if (QListWidgetItem* item = itemFromIndex(index))
            emit SelectItem(item, false);
    for (const QModelIndex& index : selected.indexes())
        if (QListWidgetItem* item = itemFromIndex(index))
            emit SelectItem(item, true);
}
