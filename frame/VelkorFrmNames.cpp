// The Names page (a title, and a name or note for each input and slot in
// use) and Find, which shows the slots whose stroke, note or name matches.
#include <wx/button.h>
#include <wx/textctrl.h>

#include "frame/FindDialog.h"
#include "frame/VelkorFrm.h"
#include "frame/looks/SlotSearch.h"
#include "frame/pages/NamesPage.h"
#include "model/Translatable.h"

namespace velkor {

void VelkorFrm::AdoptNamesPage(NamesPage* page) {
    NamesPage::Handlers handlers;
    handlers.titleTyped = [this](const std::string& text) { StoreAnnotation({AnnotationTarget::Kind::Title, 0}, text); };
    handlers.editorTyped = [this](const std::string& text) {
        const NamesLook& names = looks_.names;
        if (names.selected >= 0) StoreAnnotation(names.rows[static_cast<std::size_t>(names.selected)].target, text);
    };
    handlers.rowPicked = [this](int row) {
        const NamesLook& names = looks_.names;
        if (row < 0 || static_cast<std::size_t>(row) >= names.rows.size()) return;
        edits_.CloseTyping();  // another row's text is an edit of its own
        state_.EditNamesOf(names.rows[static_cast<std::size_t>(row)].target);
        ShowLooks();
    };
    handlers.typingEnded = [this] { edits_.CloseTyping(); };
    handlers.findAsked = [this] { OpenFind(); };
    page->SetHandlers(std::move(handlers));
    page->ShowLook(looks_.names);
}

void VelkorFrm::StoreAnnotation(const AnnotationTarget& target, const std::string& text) {
    // The page wrote what the user typed; the looks write it back when it
    // is refused.
    if (NamesPage* page = book_.Names()) page->NoteTyped();
    switch (CheckAnnotation(text)) {
        case AnnotationProblem::None: AnnotationAt(notes_, target) = text; break;
        case AnnotationProblem::TooLong:
            SetStatus(wxString::Format(_(" A name or note holds at most %d characters: nothing stored"),
                                       static_cast<int>(kLongestAnnotation)));
            break;
        case AnnotationProblem::ControlCharacter:
        case AnnotationProblem::NotUtf8:
            SetStatus(_(" A name or note is one line of text, without tabs or control characters: nothing stored"));
            break;
    }
    ShowLooks();
}

void VelkorFrm::OpenFind() {
    if (!findDialog_) {
        FindDialog::Handlers handlers;
        handlers.queryChanged = [this](const std::string& query) { FindQueryChanged(query); };
        handlers.step = [this](bool forward) { FindStep(forward); };
        handlers.closed = [this] { FindClosed(); };
        findDialog_ = new FindDialog(this, std::move(handlers));
    }
    findDialog_->Show();
    findDialog_->Raise();
    findDialog_->Field()->SetFocus();
    findDialog_->Field()->SelectAll();
}

void VelkorFrm::FindQueryChanged(const std::string& query) {
    finding_.query = query;
    finding_.matches = SlotsMatching(query, looks_, notes_);
    finding_.at = 0;
    ShowFound();
}

void VelkorFrm::FindStep(bool forward) {
    // The configuration may have changed since the last look.
    const int shown = finding_.Current();
    finding_.matches = SlotsMatching(finding_.query, looks_, notes_);
    const std::size_t count = finding_.matches.size();
    if (count > 0) {
        std::size_t at = 0;
        while (at < count && finding_.matches[at] < shown) ++at;
        const bool onShown = at < count && finding_.matches[at] == shown;
        if (forward) at = onShown ? (at + 1) % count : at % count;
        else at = (at + count - 1) % count;
        finding_.at = at;
    }
    ShowFound();
}

void VelkorFrm::ShowFound() {
    wxString result;
    const int slot = finding_.Current();
    if (finding_.query.find_first_not_of(' ') == std::string::npos) {
        result = _("Type a stroke (F5), a note or a name");
    } else if (slot == 0) {
        result = wxString::Format(wxGetTranslation(wxString::FromUTF8(N_("No slot matches \u201C%s\u201D"))), wxString::FromUTF8(finding_.query));
        SetStatus(" " + result);
    } else {
        book_.ShowPageOfSlot(slot);
        SlotButton(slot);  // its page is built
        // TRANSLATORS: which match of how many, then the slot found.
        result = wxString::Format(_("%d of %d: %s"), static_cast<int>(finding_.at + 1), static_cast<int>(finding_.matches.size()),
                                  wxString::FromUTF8(SlotSummary(image_, notes_, slot, words_.Get())));
        SetStatus(" " + result);
    }
    state_.FindShows(slot);
    ShowLooks();
    if (findDialog_) findDialog_->ShowResult(result);
}

void VelkorFrm::FindClosed() {
    const int slot = finding_.Current();
    state_.FindShows(0);
    ShowLooks();
    // Where Find left off is where the user goes on.
    if (slot != 0) SlotButton(slot)->SetFocus();
}

}  // namespace velkor
