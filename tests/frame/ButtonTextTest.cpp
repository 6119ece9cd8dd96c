// A button's text changed in place must look and measure as a button made
// with that text: what it reports, and the size its shown text needs.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <memory>

#include "frame/ButtonText.h"

namespace velkor {
namespace {

TEST(ButtonTextTest, ShowsAndMeasuresAsAButtonMadeWithTheText) {
    const auto frame = std::unique_ptr<wxFrame, void (*)(wxFrame*)>(new wxFrame(nullptr, wxID_ANY, "buttons"),
                                                                    [](wxFrame* f) { f->Destroy(); });
    auto* changed = new wxButton(frame.get(), wxID_ANY, "", wxPoint(0, 0), wxSize(120, 23));
    const wxString texts[] = {"A", "ctl+shft+alt+F12", "Use My Own Keys -->", "", "Num+", "a && b", "x_y"};
    for (const wxString& text : texts) {
        SetButtonText(changed, text);
        const std::unique_ptr<wxButton, void (*)(wxButton*)> made(
            new wxButton(frame.get(), wxID_ANY, text, wxPoint(0, 30), wxSize(120, 23)), [](wxButton* b) { b->Destroy(); });
        EXPECT_EQ(changed->GetLabel(), text);
        EXPECT_EQ(changed->GetLabelText(), made->GetLabelText()) << text;
        EXPECT_EQ(changed->GetBestSize(), made->GetBestSize()) << text;
    }
}

}  // namespace
}  // namespace velkor
