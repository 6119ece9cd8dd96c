// The window speaks the user's language when velkor has a catalogue for it:
// the first language the system prefers (LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG on Linux; the user's display languages on Windows) that velkor's
// catalogue folder holds.  Otherwise, and when a catalogue cannot be read,
// the window stays English, the language its texts are written in; no
// message says so, as no message would be readable to someone who asked
// for a language velkor does not have.
#pragma once

#include <wx/string.h>

namespace velkor {

// The catalogues' name: LANG/LC_MESSAGES/velkor.mo.
inline constexpr const char* kCatalogueDomain = "velkor";
// The keyboard layouts' descriptions ("German") are the system's
// xkeyboard-config's, whose own catalogue translates them where it is.
inline constexpr const char* kLayoutNamesDomain = "xkeyboard-config";

// Where this installation keeps its catalogues, found from the running
// program.  One file per platform: PREFIX/share/locale beside PREFIX/bin
// on Linux, the program's own folder's "locale" on Windows.
wxString InstalledCatalogueFolder();

// The toolkit's own texts (the file chooser's buttons and places, what a
// question dialog is called to a screen reader) are looked up in the C
// library's message locale, which wxWidgets leaves at "C" whatever the
// desktop's language.  This sets it as the system does (LC_ALL,
// LC_MESSAGES, LANG, and LANGUAGE with them); numbers and the rest stay
// in the C locale, as the files velkor reads and writes are.  One file per
// toolkit: gtk/, generic/ (the toolkit's texts are wxWidgets' catalogue).
void FollowSystemMessageLocale();

// Whether the locale asks for the texts as written: LC_ALL, else
// LC_MESSAGES, else LANG is "C" or "POSIX".  Without any of them set,
// LANGUAGE alone chooses.
bool LocaleAsksForUntranslatedTexts();

// Looks the window's texts up in the catalogue of the user's language in
// folder, and the toolkit's stock texts in the toolkit's own.  Returns the
// language used; empty for English.
wxString UseUserLanguage(const wxString& folder);

}  // namespace velkor
