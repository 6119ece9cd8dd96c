#include "frame/CounterTable.h"

#include <wx/listctrl.h>

#include "frame/Accessibility.h"

namespace velkor {

// The system's list view in report mode; its rows are as high as its font
// makes them.
wxWindow* MakeCounterTable(wxWindow* parent, const wxPoint& at, const wxSize& size, const std::vector<wxString>& columnTitles,
                           int rows, int columnWidth, int, const wxString& name) {
    auto* table = new wxListCtrl(parent, wxID_ANY, at, size, wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL, wxDefaultValidator,
                                 "TestCounters");
    for (std::size_t column = 0; column < columnTitles.size(); ++column)
        table->InsertColumn(static_cast<long>(column), columnTitles[column], wxLIST_FORMAT_LEFT, columnWidth);
    for (int row = 0; row < rows; ++row) table->InsertItem(row, wxString());
    SetAccessibleName(table, name);
    return table;
}

void SetCounterCell(wxWindow* table, int row, int column, const wxString& text) {
    static_cast<wxListCtrl*>(table)->SetItem(row, column, text);
}

wxString CounterCell(wxWindow* table, int row, int column) {
    return static_cast<wxListCtrl*>(table)->GetItemText(row, column);
}

int CounterColumnWidth(wxWindow* table, int column) { return static_cast<wxListCtrl*>(table)->GetColumnWidth(column); }

}  // namespace velkor
