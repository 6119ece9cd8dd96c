#include "frame/TestPage.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "frame/CompactStyle.h"
#include "frame/TypedHere.h"
#include "model/SlotPlaces.h"

namespace velkor {
namespace {

// The history, then three columns of counters that end where the page's
// texts end, each wide enough for four digits of count and two of rate
// ("Mod 1: 9999, 99/s"); the history keeps the rest of the width.
constexpr int kPageRight = 716, kGap = 6;
constexpr int kCounterWidth = 120, kCounterTop = 62, kCounterStep = 19;
constexpr int kCounterLeft = kPageRight - 3 * kCounterWidth - 2 * kGap;
constexpr int kHistoryLeft = 10, kHistoryWidth = kCounterLeft - 2 * kGap - kHistoryLeft;
constexpr int kTickMs = 250;

const char* const kMatchHint = "Press keys on the board: each stroke is named with the slot that sends it.";
const char* const kFixedKeySetNotice =
    "The board uses the HIDMacros key set: it sends its own keys, not the slots shown, so strokes are not matched.";

std::string WithoutLeadingSpace(const std::string& label) { return label.empty() ? label : label.substr(1); }

// "Module 3, UP/On", "Module 1, UP/On + Switch 17, On (same key in two slots)",
// or "not in this configuration".
wxString SlotsText(const KeyStrokeTester::Stroke& stroke, bool matching) {
    if (!matching) return {};
    if (stroke.slots.empty()) return wxGetTranslation("not in this configuration");
    wxString text;
    for (const int slot : stroke.slots) {
        if (!text.empty()) text += " + ";
        text += wxString::FromUTF8(SlotPlaceName(slot));
    }
    if (stroke.slots.size() > 1) text += wxGetTranslation(" (same key in more than one slot: a mistake?)");
    return text;
}

wxString CounterName(int input) {
    return input <= kModuleCount ? wxString::Format(wxGetTranslation("Mod %d"), input)
                                 : wxString::Format(wxGetTranslation("Sw %d"), input);
}

}  // namespace

TestPage::TestPage(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style), ticker_(this) {
    Bind(wxEVT_BUTTON, &TestPage::OnClear, this, wxID_CLEAR);
    Bind(wxEVT_TIMER, &TestPage::OnTick, this);
}

void TestPage::BuildControls() {
    if (lastStroke_) return;
    // Places and sizes grow with a desktop font larger than the layout's.
    const auto at = [](int x, int y) { return wxPoint(ScaledPixels(x), ScaledPixels(y)); };
    const auto sized = [](int width, int height) { return wxSize(ScaledPixels(width), ScaledPixels(height)); };
    lastStroke_ = new wxStaticText(this, wxID_ANY, wxEmptyString, at(10, 8), sized(620, 28), wxST_NO_AUTORESIZE,
                                   "TestLastStroke");
    wxFont large = lastStroke_->GetFont();
    large.SetPointSize(large.GetPointSize() * 8 / 5);
    large.MakeBold();
    lastStroke_->SetFont(large);
    auto* clear = new wxButton(this, wxID_CLEAR, wxGetTranslation("Clear"), at(641, 8), sized(75, 25), 0,
                               wxDefaultValidator, "TestClear");
    clear->SetToolTip(wxGetTranslation("Empty the list and the counters"));
    notice_ = new wxStaticText(this, wxID_ANY, wxGetTranslation(kMatchHint), at(10, 40), sized(706, 18),
                               wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "TestNotice");
    history_ = new wxListBox(this, wxID_ANY, at(kHistoryLeft, 62), sized(kHistoryWidth, 164), 0, nullptr, wxLB_SINGLE,
                             wxDefaultValidator, "TestHistory");
    // Modules 1-8, switches 17-24 and switches 25-32, a column each.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column) {
            const int input = column == 0 ? row + 1 : kFirstSwitch + (column - 1) * 8 + row;
            counters_[input] = new wxStaticText(this, wxID_ANY, wxEmptyString,
                                                at(kCounterLeft + column * (kCounterWidth + kGap), kCounterTop + kCounterStep * row),
                                                sized(kCounterWidth, 18), wxST_NO_AUTORESIZE);
        }
    // The page keeps the window's own light colour in every theme, so its
    // texts need dark ink even where the theme's text is light.
    for (wxWindow* child : GetChildren())
        if (wxDynamicCast(child, wxStaticText)) child->SetForegroundColour(*wxBLACK);
    ShowCounters();
}

void TestPage::Restart(const ConfigImage& image) {
    BuildControls();
    tester_.Clear();
    history_->Clear();
    lastStroke_->SetLabel(wxEmptyString);
    notice_->SetLabel(wxGetTranslation(BoardSendsFixedKeySet(image) ? kFixedKeySetNotice : kMatchHint));
    ShowCounters();
}

void TestPage::Take(const ConfigImage& image, const DecodedKeyStroke& key) {
    const bool matching = !BoardSendsFixedKeySet(image);
    const KeyStrokeTester::Stroke& stroke =
        tester_.Record(image, key.stroke.usage, key.stroke.modifierBits, WithoutLeadingSpace(key.label), now_());
    // "Y (types z here)": on this computer the board's key may type something else than its label says.
    const wxString label = LabelWithTypedHere(wxString::FromUTF8(stroke.label), key.stroke.usage, key.stroke.modifierBits);
    const wxString slots = SlotsText(stroke, matching);
    const wxString said = slots.empty() ? label : label + wxString::FromUTF8(" \u2192 ") + slots;
    lastStroke_->SetLabel(said);
    lastStroke_->SetToolTip(said);

    const wxString time = wxDateTime::UNow().Format("%H:%M:%S.%l");
    history_->Insert(time + "   " + said, 0);
    if (history_->GetCount() > KeyStrokeTester::kHistorySize) history_->Delete(history_->GetCount() - 1);
    history_->EnsureVisible(0);  // the newest stroke is on top: keep it in view
    ShowCounters();
    if (!ticker_.IsRunning()) ticker_.Start(kTickMs);
    if (announce_) announce_(said);
}

void TestPage::ShowCounters() {
    const Clock::time_point now = now_();
    bool anyRecent = false;
    for (const auto& [input, label] : counters_) {
        const int recent = tester_.LastSecond(input, now);
        anyRecent = anyRecent || recent > 0;
        const wxString text = wxString::Format("%s: %d, %d/s", CounterName(input), tester_.Count(input), recent);
        if (label->GetLabel() != text) label->SetLabel(text);
    }
    if (!anyRecent) ticker_.Stop();
}

void TestPage::OnClear(wxCommandEvent&) {
    tester_.Clear();
    history_->Clear();
    lastStroke_->SetLabel(wxEmptyString);
    ShowCounters();
}

void TestPage::OnTick(wxTimerEvent&) { ShowCounters(); }

wxString TestPage::LastStrokeText() const { return lastStroke_->GetLabel(); }
wxString TestPage::NoticeText() const { return notice_->GetLabel(); }
wxString TestPage::CounterText(int input) const { return counters_.at(input)->GetLabel(); }

}  // namespace velkor
