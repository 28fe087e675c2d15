// The main window's list of level files: a single-selection list whose
// owner may refuse a change of the selected item before it happens
// (Changing), and hears of every item that becomes selected or unselected
// afterwards (SelectItem).
#pragma once

#include <QListWidget>

class TListView : public QListWidget {
    Q_OBJECT

public:
    explicit TListView(QWidget* parent = nullptr);

signals:
    // The selection is about to move to item (null when it is only being
    // cleared); setting allowChange to false keeps the selection as it is.
    void Changing(QListWidgetItem* item, bool& allowChange);
    void SelectItem(QListWidgetItem* item, bool selected);

private:
    class TSelectionGuard;
    friend class TSelectionGuard;

    void ItemsSelected(const QItemSelection& selected, const QItemSelection& deselected);
};
