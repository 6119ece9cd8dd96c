// The "Test" page: while it is shown, every key stroke that reaches the
// window is taken here (the board may well send Space or Enter) and named
// with the slot of the shown configuration that sends it, so a user can try
// each knob and button after a Write.  Nothing is written to the image.
// Only the page keys (PageKeys) stay the user's; the page says which they
// are, and which slots send one of them.
#pragma once

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <functional>
#include <map>

#include "frame/KeyStroke.h"
#include "model/Annotations.h"
#include "model/ConfigImage.h"
#include "model/KeyStrokeTester.h"

class wxKeyEvent;
class wxListBox;
class wxStaticText;

namespace velkor {

class TestPage : public wxPanel {
public:
    using Clock = KeyStrokeTester::Clock;
    TestPage(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);
    // Says the newest stroke, what the page's keys do as it is shown, and
    // that it was cleared, the way the window says its results.
    void SetAnnouncer(std::function<void(const wxString&)> announce) { announce_ = std::move(announce); }

    // The page's own controls, built once: by the window while it is idle,
    // or when the page is first shown.
    void BuildControls();
    // A new test: the history and counters start empty, and the page says
    // what its keys do.  Called when the page is shown.
    void Restart(const ConfigImage& image);
    // A key pressed while the page is shown: a stroke to name, or a page key.
    // Each slot that sends the stroke is named with its note.
    void TakeKey(const wxKeyEvent& event, const ConfigImage& image, const Annotations& notes);
    void Take(const ConfigImage& image, const Annotations& notes, const DecodedKeyStroke& stroke);
    void ShowCounters();
    // Empties the history and the counters, as the Clear button does.
    void Clear();

    // For tests: a made-up clock, and what the page shows.
    void UseClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }
    wxString LastStrokeText() const;
    wxString NoticeText() const;
    wxString PageKeysText() const;
    wxListBox* History() const { return history_; }
    wxString CounterText(int input) const;
    // The counters: a table (CounterTable) of a column each for modules 1-8,
    // switches 17-24 and switches 25-32.
    wxWindow* Counters() const { return counters_; }
    int CounterColumnWidth(int column) const;

private:
    // Clear by the button or Ctrl+Delete, which says so.
    void ClearAsAsked();
    void OnClear(wxCommandEvent& event);
    void OnTick(wxTimerEvent& event);
    void ShowNotice(const ConfigImage& image);

    KeyStrokeTester tester_;
    std::function<void(const wxString&)> announce_;
    std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
    wxStaticText* lastStroke_ = nullptr;
    wxString lastStrokeText_;  // as said, without the breaks of its wrapped line
    wxFont largeStrokeFont_, strokeFont_;
    wxStaticText* notice_ = nullptr;
    wxStaticText* pageKeys_ = nullptr;
    wxListBox* history_ = nullptr;
    wxWindow* counters_ = nullptr;
    std::map<int, wxString> counterTexts_;  // by module or switch number: what its cell shows
    wxTimer ticker_;  // the rates fall back to 0 when nothing arrives
};

}  // namespace velkor
