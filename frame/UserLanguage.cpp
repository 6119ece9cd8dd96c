#include "frame/UserLanguage.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <memory>
#include <string>

#include "file/SmallFile.h"
#include "frame/CatalogueCheck.h"

namespace velkor {
namespace {

// The toolkit follows a catalogue's offsets and lengths as they stand: one
// cut short or garbled would take the window down at every start.  Its
// bytes are read once, checked, and those same bytes are what the toolkit
// reads.  Null, as for a file the toolkit refuses, when it does not hold
// together: the window stays English.
wxMsgCatalog* LoadCheckedCatalogue(const wxString& path, const wxString& domain) {
    std::string bytes;
    if (!ReadSmallFile(path.utf8_string(), kCatalogueSizeLimit, bytes) || !CatalogueHoldsTogether(bytes)) return nullptr;
    return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(bytes.data(), bytes.size()), domain);
}

// Catalogues from velkor's own folder first (FOLDER/LANG/LC_MESSAGES/DOMAIN.mo),
// then where the system keeps them: on Linux the toolkit's catalogue is the
// system's, on Windows it is in velkor's folder too.  Only this folder is
// asked which languages velkor has, whatever other program's catalogues the
// system holds.
class FolderFirstLoader final : public wxTranslationsLoader {
public:
    explicit FolderFirstLoader(const wxString& folder) : folder_(folder) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const wxString path = CataloguePath(language, domain);
        if (wxFileName::FileExists(path)) return LoadCheckedCatalogue(path, domain);
        return system_.LoadCatalog(domain, language);
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        wxArrayString languages;
        wxDir dir(folder_);
        wxString language;
        if (!dir.IsOpened()) return languages;
        for (bool found = dir.GetFirst(&language, wxEmptyString, wxDIR_DIRS); found; found = dir.GetNext(&language))
            if (wxFileName::FileExists(CataloguePath(language, domain))) languages.Add(language);
        return languages;
    }

private:
    wxString CataloguePath(const wxString& language, const wxString& domain) const {
        return wxFileName(folder_ + wxFILE_SEP_PATH + language + wxFILE_SEP_PATH + "LC_MESSAGES", domain + ".mo").GetFullPath();
    }

    wxString folder_;
    wxFileTranslationsLoader system_;
};

}  // namespace

bool LocaleAsksForUntranslatedTexts() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        wxString value;
        if (!wxGetEnv(variable, &value) || value.empty()) continue;
        return value == "C" || value == "POSIX";  // as gettext has it: C.UTF-8 still reads LANGUAGE
    }
    return false;
}

wxString UseUserLanguage(const wxString& folder) {
    FollowSystemMessageLocale();
    wxTranslations::Set(nullptr);
    if (LocaleAsksForUntranslatedTexts()) return {};
    auto translations = std::make_unique<wxTranslations>();
    translations->SetLoader(new FolderFirstLoader(folder));
    // The texts are written in English: a user who prefers it, or a
    // language velkor has no catalogue for, reads them as they are.
    const wxString language = translations->GetBestTranslation(kCatalogueDomain, wxLANGUAGE_ENGLISH_US);
    if (language.empty() || language == "en" || language == "en_US") return {};
    translations->SetLanguage(language);
    const wxLogNull quiet;  // a damaged catalogue: English, without a message box about it
    // Searched last-added first: velkor's own words win over the toolkit's
    // for the texts both have ("Refresh", "Clear").
    translations->AddStdCatalog();
    translations->AddCatalog(kLayoutNamesDomain);  // none: the layouts keep their English names
    if (!translations->AddCatalog(kCatalogueDomain) || !translations->IsLoaded(kCatalogueDomain)) return {};
    wxTranslations::Set(translations.release());
    return language;
}

}  // namespace velkor
