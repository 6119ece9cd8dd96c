#include <wx/button.h>

#include "frame/ButtonText.h"

namespace velkor {

void SetButtonText(wxButton* button, const wxString& text) { button->SetLabel(text); }

}  // namespace velkor
