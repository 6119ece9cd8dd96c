// Save and Load: the image to and from a configuration file.
#include "file/ConfigFile.h"
#include "file/SerialFileName.h"
#include "frame/VelkorFrm.h"

namespace velkor {

void VelkorFrm::WxButton6Click(wxCommandEvent&) {
    const auto path = dialogs_->AskSavePath(wxString::FromUTF8(FileNameForSerial(link_.SelectedSerialNumber())));
    if (!path) {
        SetStatus(" Save File Aborted");
        return;
    }
    SetStatus(SaveConfiguration(image_, path->utf8_string()) ? " Configuration file saved" : " Can't save file");
}

void VelkorFrm::WxButton2Click(wxCommandEvent&) {
    const auto path = dialogs_->AskOpenPath();
    if (!path) {
        SetStatus(" Load File Aborted");
        return;
    }
    // The reader replaces the image only when the whole file loaded, so a
    // failure leaves the image and the window as they were.
    const LoadOutcome outcome = LoadConfiguration(path->utf8_string(), image_);
    if (outcome == LoadOutcome::Loaded) UpdateButtons();
    SetStatus(LoadOutcomeText(outcome));
}

}  // namespace velkor
