// Save and Load: the image to and from a configuration file.
#include <wx/filename.h>

#include "file/ConfigFile.h"
#include "file/SerialFileName.h"
#include "frame/Questions.h"
#include "frame/VelkorFrm.h"

namespace velkor {

void VelkorFrm::WxButton6Click(wxCommandEvent&) {
    if (RefusedForTiming(false)) return;
    const auto path = services_.Dialogs().AskSavePath(wxString::FromUTF8(FileNameForSerial(link_.SelectedSerialNumber())));
    if (!path) {
        SetStatus(_(" Save File Aborted"));
        return;
    }
    const SaveResult saved = SaveConfiguration(image_, path->utf8_string(), ReplaceOnly::AnyFile, notes_);
    if (!saved) {
        // Which file, and why: a folder that is gone or closed to the user.
        SetStatus(_(" Can't save file") + " " + *path + " (" + wxString::FromUTF8(saved.reason) + ")");
        return;
    }
    SetStatus(_(" Configuration file saved"));
    edits_.Settle(Shown());
}

void VelkorFrm::WxButton2Click(wxCommandEvent&) {
    CancelArming();  // the loaded keys replace the slots; none waits for a key
    if (!MayDropChanges(wxGetTranslation(kDiscardAndLoadQuestion))) return;
    const auto path = services_.Dialogs().AskOpenPath();
    if (!path) {
        SetStatus(_(" Load File Aborted"));
        return;
    }
    // The reader replaces the image only when the whole file loaded, so a
    // failure leaves the image and the window as they were.
    const LoadOutcome outcome = LoadConfiguration(path->utf8_string(), image_, nullptr, nullptr, &notes_);
    if (outcome == LoadOutcome::Loaded) {
        UpdateButtons();
        const wxFileName file(*path);
        // A Load is still an edit that Undo takes back.
        edits_.CameFrom({ImageOrigin::Kind::File, file.GetFullName().utf8_string(), path->utf8_string(), std::string()}, Shown());
    }
    const wxString loaded = wxGetTranslation(LoadOutcomeText(outcome));
    SetStatus(outcome == LoadOutcome::Loaded ? WithStrokesLeft(loaded) : loaded);
}

}  // namespace velkor
