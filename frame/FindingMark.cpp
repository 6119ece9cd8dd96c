#include "frame/FindingMark.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/image.h>

#include "frame/Accessibility.h"

namespace velkor {
namespace {

// clang-format off
const char* const kMark[] = {
    "12 12 3 1",
    "  c None",
    "# c #000000",
    "o c #FFD400",
    "     ##     ",
    "    #oo#    ",
    "    #oo#    ",
    "   #o##o#   ",
    "   #o##o#   ",
    "  #oo##oo#  ",
    "  #oo##oo#  ",
    " #ooo##ooo# ",
    " #oooooooo# ",
    "#oooo##oooo#",
    "#oooo##oooo#",
    "############",
};
// clang-format on

const wxBitmap& Mark() {
    static const wxBitmap mark(kMark);
    return mark;
}

// Where a mark was, a clear image of its size keeps the label where it was.
const wxBitmap& NoMark() {
    static const wxBitmap none = [] {
        wxImage image(Mark().GetWidth(), Mark().GetHeight());
        image.InitAlpha();
        for (int x = 0; x < image.GetWidth(); ++x)
            for (int y = 0; y < image.GetHeight(); ++y) image.SetAlpha(x, y, 0);
        return wxBitmap(image);
    }();
    return none;
}

}  // namespace

void ShowFindingMark(wxButton* button, const wxString& reason) {
    const bool hadImage = button->GetBitmap().IsOk();
    if (!reason.empty())
        button->SetBitmap(Mark());
    else if (hadImage)
        button->SetBitmap(NoMark());
    // A toolkit that builds the button's content afresh for its first image
    // (GTK) takes the text from its own copy, which the quick way of setting
    // a slot's label leaves behind: the label is given again, the toolkit's way.
    if (!hadImage && !reason.empty()) button->SetLabel(button->GetLabel());
    SetAccessibleImageDescription(button, reason);
}

}  // namespace velkor
