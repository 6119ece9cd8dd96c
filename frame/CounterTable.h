// The Test page's counters: rows and columns of texts in the system's own
// table, which a screen reader walks cell by cell rather than reading all
// of them as one sentence.  One file per toolkit: GTK's tree view
// (wxDataViewListCtrl); elsewhere the system's report list (wxListCtrl).
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

namespace velkor {

// A table of one column per title, each columnWidth wide, without a header
// row, holding rows empty rows rowHeight high where the toolkit lets rows be
// sized.  name: its accessible name.
wxWindow* MakeCounterTable(wxWindow* parent, const wxPoint& at, const wxSize& size, const std::vector<wxString>& columnTitles,
                           int rows, int columnWidth, int rowHeight, const wxString& name);
void SetCounterCell(wxWindow* table, int row, int column, const wxString& text);
wxString CounterCell(wxWindow* table, int row, int column);
// The width the toolkit gave the column; 0 until it laid the table out.
int CounterColumnWidth(wxWindow* table, int column);

}  // namespace velkor
