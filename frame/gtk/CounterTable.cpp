#include "frame/CounterTable.h"

#include <gtk/gtk.h>
#include <wx/dataview.h>

#include "frame/Accessibility.h"

namespace velkor {

wxWindow* MakeCounterTable(wxWindow* parent, const wxPoint& at, const wxSize& size, const std::vector<wxString>& columnTitles,
                           int rows, int columnWidth, int rowHeight, const wxString& name) {
    auto* table = new wxDataViewListCtrl(parent, wxID_ANY, at, size, wxDV_NO_HEADER | wxDV_SINGLE);
    table->SetName("TestCounters");
    table->SetRowHeight(rowHeight);
    for (const wxString& title : columnTitles) table->AppendTextColumn(title, wxDATAVIEW_CELL_INERT, columnWidth);
    for (int row = 0; row < rows; ++row) {
        wxVector<wxVariant> cells;
        for (std::size_t column = 0; column < columnTitles.size(); ++column) cells.push_back(wxVariant(wxString()));
        table->AppendItem(cells);
    }
    SetAccessibleName(table, name);
    return table;
}

void SetCounterCell(wxWindow* table, int row, int column, const wxString& text) {
    auto* list = static_cast<wxDataViewListCtrl*>(table);
    list->SetTextValue(text, static_cast<unsigned>(row), static_cast<unsigned>(column));
    // wxWidgets only redraws the cell; the tree view's accessible cells,
    // which a screen reader reads, keep their first text until the model
    // tells of a changed row.
    GtkTreeView* view = GTK_TREE_VIEW(list->GtkGetTreeView());
    GtkTreeModel* model = view ? gtk_tree_view_get_model(view) : nullptr;
    GtkTreeIter iter;
    if (!model || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, row)) return;
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    gtk_tree_model_row_changed(model, path, &iter);
    gtk_tree_path_free(path);
}

wxString CounterCell(wxWindow* table, int row, int column) {
    return static_cast<wxDataViewListCtrl*>(table)->GetTextValue(static_cast<unsigned>(row), static_cast<unsigned>(column));
}

int CounterColumnWidth(wxWindow* table, int column) {
    return static_cast<wxDataViewListCtrl*>(table)->GetColumn(static_cast<unsigned>(column))->GetWidth();
}

}  // namespace velkor
