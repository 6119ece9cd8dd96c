#include "frame/pages/TestPage.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

#include <wx/notebook.h>

#include "frame/CompactStyle.h"
#include "frame/CounterTable.h"
#include "frame/PageKeys.h"
#include "frame/TypedHere.h"
#include "frame/WindowColours.h"
#include "frame/layout/AccessibleNames.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"
#include "model/SlotPlaces.h"
#include "model/Translatable.h"

namespace velkor {
namespace {

// The stroke and Clear, a line of notice, then the history beside the
// counters' table, which ends where the page's texts end; under them the
// page keys.  The table's columns are wide enough for four digits of count
// and two of rate ("Mod 1: 9999, 99/s"); the history keeps the rest.
constexpr int kPageLeft = 10, kPageRight = 716, kGap = 6;
constexpr int kStrokeTop = 4, kNoticeTop = 33, kTableTop = 52, kLineHeight = 18, kKeysLineHeight = 16;
constexpr int kCounterRows = 8, kCounterColumns = 3;
constexpr int kTickMs = 250;

const char* const kMatchHint = N_("Press keys on the board: each stroke is named with the slot that sends it.");
const char* const kFixedKeySetNotice =
    N_("The board uses the HIDMacros key set: it sends its own keys, not the slots shown, so strokes are not matched.");
const char* const kPageKeysHint = N_("Ctrl+PageUp, Ctrl+PageDown or Ctrl+Tab: leave this page.   Ctrl+Delete: Clear.");
// Said as the page is shown: a screen reader's user cannot see that the keys have changed their meaning.
const char* const kShownNotice = N_("Test page: every key is a test stroke; Ctrl+PageUp or Ctrl+PageDown leaves");
const char* const kClearedNotice = N_("List and counters cleared");
// %s: the slots, "Module 3, UP/On (ctl+PgDn)".
const char* const kSlotsHoldPageKeysNotice = N_("Not tested here, as they leave or clear the page: %s.");
const char* const kCounterFormat = N_("%s: %d, %d/s");
const char* const kCounterColumnTitles[kCounterColumns] = {N_("Modules 1 ... 8"), N_("Switches 17 ... 24"), N_("Switches 25 ... 32")};

std::string WithoutLeadingSpace(const std::string& label) { return label.empty() ? label : label.substr(1); }

// The stroke as the page names it: its label, or for a key the tables have
// no name for (Print Screen, the Windows keys), its code with the modifiers.
std::string StrokeName(const DecodedKeyStroke& key) {
    if (!NameForVirtualKey(key.virtualKey).empty()) return WithoutLeadingSpace(key.label);
    const wxString unnamed = wxString::Format(wxGetTranslation("unnamed key %d"), key.virtualKey);
    return WithoutLeadingSpace(ComposeLabel(key.stroke.modifierBits, unnamed.utf8_string()));
}

// The large line shows a stroke in its large type where it fits; a longer one
// (a long translation, several slots and their note) in the page's own type,
// over two lines.
void ShowStroke(wxStaticText* line, const wxFont& large, const wxFont& normal, const wxString& said) {
    line->SetFont(large);
    if (line->GetTextExtent(said).x <= line->GetClientSize().x) {
        line->SetLabel(said);
        return;
    }
    line->SetFont(normal);
    line->SetLabel(said);
    line->Wrap(line->GetClientSize().x);
}

// "Module 3, UP/On", "Module 1, UP/On + Switch 17, On (same key in two slots)",
// or "not in this configuration".
wxString SlotsText(const KeyStrokeTester::Stroke& stroke, bool matching, const Annotations& notes) {
    if (!matching) return {};
    if (stroke.slots.empty()) return wxGetTranslation("not in this configuration");
    wxString text;
    for (const int slot : stroke.slots) {
        if (!text.empty()) text += " + ";
        text += wxString::FromUTF8(layout::SlotName(slot));
        // What the user said the slot is for: what a tester checks against.
        if (!notes.SlotNote(slot).empty()) text += wxString::FromUTF8(" \u2014 " + notes.SlotNote(slot));
    }
    if (stroke.slots.size() > 1) text += wxGetTranslation(" (same key in more than one slot: a mistake?)");
    return text;
}

wxString CounterName(int input) {
    return input <= kModuleCount ? wxString::Format(wxGetTranslation("Mod %d"), input)
                                 : wxString::Format(wxGetTranslation("Sw %d"), input);
}

// Modules 1-8, switches 17-24 and switches 25-32, a column each.
int InputAt(int row, int column) { return column == 0 ? row + 1 : kFirstSwitch + (column - 1) * kCounterRows + row; }
int RowOf(int input) { return input <= kModuleCount ? input - 1 : (input - kFirstSwitch) % kCounterRows; }
int ColumnOf(int input) { return input <= kModuleCount ? 0 : 1 + (input - kFirstSwitch) / kCounterRows; }

}  // namespace

TestPage::TestPage(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style), ticker_(this) {
    Bind(wxEVT_BUTTON, &TestPage::OnClear, this, wxID_CLEAR);
    Bind(wxEVT_TIMER, &TestPage::OnTick, this);
}

void TestPage::BuildControls() {
    if (lastStroke_) return;
    // Places and sizes grow with the text.
    const auto at = [](int x, int y) { return wxPoint(ScaledPixels(x), ScaledPixels(y)); };
    const auto sized = [](int width, int height) { return wxSize(ScaledPixels(width), ScaledPixels(height)); };
    // Down to the notice, and a pixel above Clear: room for two lines of the
    // page's type, which a long stroke takes.
    lastStroke_ = new wxStaticText(this, wxID_ANY, wxEmptyString, at(kPageLeft, kStrokeTop - 1),
                                   sized(620, kNoticeTop - kStrokeTop + 1), wxST_NO_AUTORESIZE, "TestLastStroke");
    strokeFont_ = lastStroke_->GetFont().Bold();
    largeStrokeFont_ = strokeFont_;
    largeStrokeFont_.SetPointSize(strokeFont_.GetPointSize() * 8 / 5);
    lastStroke_->SetFont(largeStrokeFont_);
    auto* clear = new wxButton(this, wxID_CLEAR, wxGetTranslation("Clear"), at(641, kStrokeTop), sized(75, 25), 0,
                               wxDefaultValidator, "TestClear");
    clear->SetToolTip(wxGetTranslation("Empty the list and the counters (Ctrl+Delete)"));
    notice_ = new wxStaticText(this, wxID_ANY, wxGetTranslation(kMatchHint), at(kPageLeft, kNoticeTop),
                               sized(kPageRight - kPageLeft, kLineHeight), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "TestNotice");
    notice_->SetToolTip(wxGetTranslation(kMatchHint));

    // The table is as wide as its longest texts in the font it shows them
    // in, and as tall as its rows; the history fills the width left.
    const int right = ScaledPixels(kPageRight), gap = ScaledPixels(kGap);
    const int rowHeight = std::max(ScaledPixels(kLineHeight), GetCharHeight() + 4);
    int columnWidth = 0;
    for (int input = 1; input <= kLastSwitch; input = input == kModuleCount ? kFirstSwitch : input + 1)
        columnWidth = std::max(columnWidth, GetTextExtent(wxString::Format(kCounterFormat, CounterName(input), 9999, 99)).x);
    columnWidth += ScaledPixels(12);  // the cell's padding
    // A row takes a pixel more than its cells, for its separator line.
    const wxSize tableSize(kCounterColumns * columnWidth + 4, kCounterRows * (rowHeight + 1) + 4);
    const wxPoint tableAt(right - tableSize.x, ScaledPixels(kTableTop));
    std::vector<wxString> titles;
    for (const char* title : kCounterColumnTitles) titles.push_back(wxGetTranslation(title));
    counters_ = MakeCounterTable(this, tableAt, tableSize, titles, kCounterRows, columnWidth, rowHeight,
                                 wxGetTranslation("Strokes and strokes per second of each input"));

    const int left = ScaledPixels(kPageLeft);
    history_ = new wxListBox(this, wxID_ANY, wxPoint(left, tableAt.y), wxSize(tableAt.x - gap - left, tableSize.y), 0, nullptr,
                             wxLB_SINGLE | wxLB_HSCROLL, wxDefaultValidator, "TestHistory");  // a long stroke scrolls sideways
    pageKeys_ = new wxStaticText(this, wxID_ANY, wxGetTranslation(kPageKeysHint), wxPoint(left, tableAt.y + tableSize.y + gap / 3),
                                 wxSize(right - left, ScaledPixels(kKeysLineHeight)), wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END,
                                 "TestPageKeys");
    // In a light theme the page keeps the window's own light colour, so its
    // texts need dark ink even where the theme's text is light.
    if (!ThemeIsDark())
        for (wxWindow* child : GetChildren())
            if (wxDynamicCast(child, wxStaticText)) child->SetForegroundColour(*wxBLACK);
    ShowCounters();
}

void TestPage::Restart(const ConfigImage& image) {
    BuildControls();
    Clear();
    ShowNotice(image);
    if (announce_) announce_(wxGetTranslation(kShownNotice));
}

void TestPage::ShowNotice(const ConfigImage& image) {
    wxString notice = wxGetTranslation(kMatchHint);
    if (BoardSendsFixedKeySet(image)) {
        notice = wxGetTranslation(kFixedKeySetNotice);
    } else if (const std::vector<int> slots = SlotsHoldingPageKeys(image); !slots.empty()) {
        wxString named;
        for (const int slot : slots) {
            if (!named.empty()) named += ", ";
            named += wxString::FromUTF8(SlotPlaceName(slot) + " (" + WithoutLeadingSpace(SlotLabel(image, slot - 1)) + ")");
        }
        notice = wxString::Format(wxGetTranslation(kSlotsHoldPageKeysNotice), named);
    }
    notice_->SetLabel(notice);
    notice_->SetToolTip(notice);  // the whole text, should the line cut it
}

void TestPage::TakeKey(const wxKeyEvent& event, const ConfigImage& image, const Annotations& notes) {
    // A key that reaches the char hook was typed into this window, so the
    // window is the active one.  Every key is the page's, Space, Enter, Tab
    // and Escape included: the board may send any of them.  Only the page
    // keys are the user's: a way out, and to Clear.
    const DecodedKeyStroke stroke = DecodeKeyStroke(event);
    switch (PageKeyOf(stroke.stroke)) {
        case PageKey::Previous:
        case PageKey::Next: TurnPage(wxDynamicCast(GetParent(), wxNotebook), PageKeyOf(stroke.stroke)); return;
        case PageKey::ClearTest: ClearAsAsked(); return;
        case PageKey::None: break;
    }
    if (!stroke.modifierAlone) Take(image, notes, stroke);
}

void TestPage::Take(const ConfigImage& image, const Annotations& notes, const DecodedKeyStroke& key) {
    const bool matching = !BoardSendsFixedKeySet(image);
    const KeyStrokeTester::Stroke& stroke =
        tester_.Record(image, key.stroke.usage, key.stroke.modifierBits, StrokeName(key), now_());
    // "Y (types z here)": on this computer the board's key may type something else than its label says.
    const wxString label = LabelWithTypedHere(wxString::FromUTF8(stroke.label), key.stroke.usage, key.stroke.modifierBits);
    const wxString slots = SlotsText(stroke, matching, notes);
    const wxString said = slots.empty() ? label : label + wxString::FromUTF8(" \u2192 ") + slots;
    ShowStroke(lastStroke_, largeStrokeFont_, strokeFont_, said);
    lastStrokeText_ = said;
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
    for (int row = 0; row < kCounterRows; ++row)
        for (int column = 0; column < kCounterColumns; ++column) {
            const int input = InputAt(row, column);
            const int recent = tester_.LastSecond(input, now);
            anyRecent = anyRecent || recent > 0;
            const wxString text = wxString::Format(kCounterFormat, CounterName(input), tester_.Count(input), recent);
            wxString& shown = counterTexts_[input];
            if (shown == text) continue;
            shown = text;
            SetCounterCell(counters_, RowOf(input), ColumnOf(input), text);
        }
    if (!anyRecent) ticker_.Stop();
}

void TestPage::Clear() {
    tester_.Clear();
    history_->Clear();
    lastStroke_->SetLabel(wxEmptyString);
    lastStrokeText_.clear();
    ShowCounters();
}

void TestPage::ClearAsAsked() {
    Clear();
    // The status said the last stroke, which is gone now.
    if (announce_) announce_(wxGetTranslation(kClearedNotice));
}

void TestPage::OnClear(wxCommandEvent&) { ClearAsAsked(); }

void TestPage::OnTick(wxTimerEvent&) { ShowCounters(); }

wxString TestPage::LastStrokeText() const { return lastStrokeText_; }
wxString TestPage::NoticeText() const { return notice_->GetLabel(); }
wxString TestPage::PageKeysText() const { return pageKeys_->GetLabel(); }
wxString TestPage::CounterText(int input) const { return CounterCell(counters_, RowOf(input), ColumnOf(input)); }
int TestPage::CounterColumnWidth(int column) const { return velkor::CounterColumnWidth(counters_, column); }

}  // namespace velkor
