// The window in the user's language.  ctest runs this suite once per
// environment (LANGUAGE=de, LANGUAGE=fr, the C locale, an unknown language)
// and names the catalogue it expects in VELKOR_EXPECTED_LANGUAGE: the
// language chosen, the captions, a status text and a question read through
// the toolkit, and room on every page for the texts shown.
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FrameFixture.h"
#include "TestFolder.h"
#include "frame/FileDialogs.h"
#include "frame/KeyChooser.h"
#include "frame/LayoutInUse.h"
#include "frame/TypedHere.h"
#include "frame/pages/TestPage.h"
#include "frame/UserLanguage.h"
#include "frame/VelkorIds.h"
#include "frame/WriteReasonText.h"
#include "frame/layout/WindowLayout.h"
#include "model/InputFunctions.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <locale.h>
#endif

namespace velkor::test {
namespace {

// What each run must show: a few texts as the catalogue words them.
struct Expected {
    const char* language;  // empty: English, the texts as written
    const char* write;
    const char* refresh;
    const char* title;
    const char* switchTab;
    const char* noBoards;  // the status after a start without boards
    const char* discard;   // a button of the question before closing
    // Why a write failed: one report refused, then bytes of two reports the
    // board kept otherwise; the system's own text stays as it is.
    const char* refusedOne;
    const char* mismatch;
    // The toolkit's own words: the file chooser's Cancel, as GTK shows it.
    const char* chooserCancel;
};
const Expected kLanguages[] = {
    {"", "Write", "Refresh", "Keyboard Configuration Utility", "Switches 17 ... 32", " No devices present", "Discard",
     "Refused reports: 4 (Broken pipe)", "Mismatch: report 1 byte 1; report 6 bytes 32, 33", "Cancel"},
    {"de", "Schreiben", "Suchen", "Tastatur-Konfigurationsprogramm", "Schalter 17 ... 32", " Keine Geräte vorhanden",
     "Verwerfen", "Abgelehnter Report: 4 (Broken pipe)", "Abweichung: Report 1 Byte 1; Report 6 Bytes 32, 33", "Abbrechen"},
    {"fr", "Écrire", "Actualiser", "Utilitaire de configuration du clavier", "Interrupteurs 17 ... 32", " Aucun appareil présent",
     "Abandonner", "Rapport refusé : 4 (Broken pipe)", "Écart : rapport 1 octet 1; rapport 6 octets 32, 33", "Annuler"},
};

const Expected& ThisRun() {
    wxString language;
    wxGetEnv("VELKOR_EXPECTED_LANGUAGE", &language);
    for (const Expected& expected : kLanguages)
        if (language == expected.language) return expected;
    ADD_FAILURE() << "no expectations for VELKOR_EXPECTED_LANGUAGE=" << language;
    return kLanguages[0];
}

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The catalogue's word for an English text of the window.
wxString Tr(const std::string& text) { return wxGetTranslation(U(text.c_str())); }

class LanguageTest : public FrameTest {
protected:
    LanguageTest() { language = UseUserLanguage(VELKOR_CATALOGUES); }
    ~LanguageTest() override { wxTranslations::Set(nullptr); }

    // Every control of every page, built.
    std::vector<std::pair<const layout::Control*, wxWindow*>> AllControls() {
        std::vector<std::pair<const layout::Control*, wxWindow*>> all;
        for (const layout::Control& c : layout::Controls()) all.emplace_back(&c, Find(c.id));
        return all;
    }

    wxString language;
};

TEST_F(LanguageTest, ChoosesTheCatalogueTheEnvironmentAsksFor) { EXPECT_EQ(language, ThisRun().language); }

TEST_F(LanguageTest, CaptionsAndStatusAreTheCatalogues) {
    const Expected& expected = ThisRun();
    Start();
    EXPECT_EQ(frame->GetTitle(), U(expected.title));
    EXPECT_EQ(Button(ids::WxButton1)->GetLabel(), U(expected.write));
    EXPECT_EQ(Button(ids::WxButton5)->GetLabel(), U(expected.refresh));
    EXPECT_EQ(wxDynamicCast(Find(ids::Notebook), wxNotebook)->GetPageText(1), U(expected.switchTab));
    EXPECT_EQ(Status(), U(expected.noBoards));

    // Every text of the table with words in it is in the catalogue (one
    // the extraction missed is not), and is shown as the catalogue has it
    // (one the window does not look up stays English).
    const auto expectInCatalogue = [this](const std::string& text) {
        if (language.empty() || text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string::npos)
            return;
        EXPECT_NE(wxTranslations::Get()->GetTranslatedString(U(text.c_str()), kCatalogueDomain), nullptr)
            << "\"" << text << "\" is not in the catalogue";
    };
    for (const auto& [c, window] : AllControls()) {
        SCOPED_TRACE(c->name + " " + std::to_string(c->id));
        const bool labelled = c->kind == layout::Kind::Box || c->kind == layout::Kind::Label ||
                              (c->kind == layout::Kind::Button && c->role != layout::Role::Slot);
        if (labelled && !c->text.empty() && c->role != layout::Role::FirmwareVersion && c->role != layout::Role::ProgramVersion) {
            EXPECT_EQ(window->GetLabel(), Tr(c->text));
            expectInCatalogue(c->text);
        }
        if (c->kind == layout::Kind::Page) expectInCatalogue(c->text);
        if (c->tooltip) {
            expectInCatalogue(c->tooltip);
            ASSERT_NE(window->GetToolTip(), nullptr);
            EXPECT_TRUE(window->GetToolTipText().StartsWith(Tr(c->tooltip))) << window->GetToolTipText();
        }
    }
    auto* function = Choice(ids::kModuleFunctionChoice[0]);
    for (std::size_t i = 0; i < kEncoderFunctionNames.size(); ++i) {
        EXPECT_EQ(function->GetString(static_cast<unsigned>(i)), Tr(kEncoderFunctionNames[i]));
        expectInCatalogue(kEncoderFunctionNames[i]);
    }
    for (const char* name : kSwitchFunctionNames) expectInCatalogue(name);
    // A status text of a toggle.
    Click(ids::WxButton72);
    EXPECT_EQ(Status(), Tr(" Overrun enabled"));
}

// Corrected, a timing field's status follows what it holds digit by digit,
// in every language as in English.
TEST_F(LanguageTest, TheStatusFollowsACorrectedTimingFieldDigitByDigit) {
    Start();
    const struct {
        int field;
        const char* problem;
        const char* value;
    } kFields[] = {{ids::WxEdit1, " Length must be 1 to 250 ms", " Length %s ms"},
                   {ids::WxEdit2, " Space must be 1 to 250 ms", " Space %s ms"}};
    for (const auto& f : kFields) {
        SCOPED_TRACE(f.value);
        auto* field = wxDynamicCast(Find(f.field), wxTextCtrl);
        ASSERT_NE(field, nullptr);
        field->SetValue("300");  // each value raises the text event, as typing does
        EXPECT_EQ(Status(), Tr(f.problem));
        for (const char* text : {"30", "3"}) {
            field->SetValue(text);
            EXPECT_EQ(Status(), wxString::Format(Tr(f.value), text));
        }
    }
}

TEST_F(LanguageTest, AFailedWriteSaysWhyInTheCataloguesWords) {
    const Expected& expected = ThisRun();
    WriteFailure refused;
    refused.step = WriteFailure::Step::Send;
    refused.refusedReports = {4};
    refused.systemText = "Broken pipe";
    EXPECT_EQ(WriteReasonText(refused), U(expected.refusedOne));
    WriteFailure mismatch;
    mismatch.step = WriteFailure::Step::Comparison;
    mismatch.mismatches = {{1, {1}}, {6, {32, 33}}};
    EXPECT_EQ(WriteReasonText(mismatch), U(expected.mismatch));
}

// Answers the toolkit's message box at once, keeping what it showed.
class MessageBoxWatch : public wxModalDialogHook {
public:
    MessageBoxWatch() { Register(); }
    ~MessageBoxWatch() override { Unregister(); }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    std::optional<wxString> message, extended, title, yes, no, cancel;

protected:
    int Enter(wxDialog* dialog) override {
        if (auto* box = wxDynamicCast(dialog, wxMessageDialog)) {
            message = box->GetMessage();
            extended = box->GetExtendedMessage();
            title = box->GetTitle();
            yes = box->GetYesLabel();
            no = box->GetNoLabel();
            cancel = box->GetCancelLabel();
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

TEST_F(LanguageTest, TheQuestionBeforeClosingIsTheCatalogues) {
    frame = new VelkorFrm(FrameServices{platform, &dialogs, nullptr, &backups}, nullptr);  // the toolkit's message boxes
    frame->Show();
    Activate();
    Click(ids::WxButton72);  // a change never written
    MessageBoxWatch watch;
    Click(ids::WxButton4);   // Exit asks; Cancel keeps the window
    ASSERT_TRUE(watch.message.has_value()) << "no question was asked";
    EXPECT_EQ(*watch.message, Tr(kWriteBeforeClosingQuestion));
    EXPECT_EQ(*watch.extended, Tr(kUnwrittenChangesText));
    EXPECT_EQ(*watch.title, U(ThisRun().title));
    EXPECT_EQ(*watch.no, U(ThisRun().discard));
    EXPECT_EQ(*watch.yes, U(ThisRun().write));
    if (!language.empty()) {
        EXPECT_NE(*watch.message, kWriteBeforeClosingQuestion);
    }
    EXPECT_TRUE(frame->IsShown());
}

// Choose key... finds keys by the words of the user's language too, and
// still by the English ones.
TEST_F(LanguageTest, ChooseKeyFindsKeysByTheWordsOfTheLanguage) {
    Start();
    KeyChooser chooser(frame, "Module 1, UP/On", KeyStroke{});
    const auto found = [&chooser](const char* search) {
        chooser.Search(wxString::FromUTF8(search));
        std::vector<wxString> listed;
        for (const wxString& row : chooser.ListedKeys()) listed.push_back(row.BeforeFirst(wxUniChar(0x2014)).Strip());
        return listed;
    };
    const std::vector<wxString> arrows = {"Right", "Left", "Down", "Up"};
    const std::map<std::string, std::vector<std::pair<const char*, std::vector<wxString>>>> kWords = {
        {"de", {{"leer", {"Spc"}}, {"entf", {"Del"}}, {"bild", {"PgUp", "PgDn"}}, {"pfeil", arrows}, {"einfg", {"Ins"}}}},
        {"fr", {{"suppr", {"Del"}}, {"flèche", arrows}, {"échap", {"Esc"}}, {"espace", {"Spc"}}}},
        {"", {{"leer", {}}, {"entf", {}}}},
    };
    const auto words = kWords.find(ThisRun().language);
    ASSERT_NE(words, kWords.end());
    for (const auto& [search, keys] : words->second) EXPECT_EQ(found(search), keys) << search;
    EXPECT_EQ(found("delete"), std::vector<wxString>{"Del"});
}

// On a German layout, what a key types names the layout and a dead key in
// the window's language (the layout's name from the system's own catalogue
// of layouts).  Runs where the display's layout is German (setxkbmap de).
TEST_F(LanguageTest, TheLayoutAndItsDeadKeysAreNamedInTheWindowsLanguage) {
    const auto layout = LayoutInUse();
    if (!layout || layout->Name() != "German") GTEST_SKIP() << "the display's layout is not German (setxkbmap de)";
    struct Words {
        const char* dead;
        const char* layout;
    };
    const std::map<std::string, Words> kWords = {{"", {"dead", "German"}}, {"de", {"Tottaste", "Deutsch"}}, {"fr", {"touche morte", "Allemand"}}};
    const auto words = kWords.find(ThisRun().language);
    ASSERT_NE(words, kWords.end());
    constexpr std::uint8_t kEqualsPlus = 0x2E;  // the dead acute on a German keyboard
    const wxString typed = U(words->second.dead) + U(" \u00B4");
    EXPECT_EQ(TypedHere(kEqualsPlus, 0), typed);
    EXPECT_EQ(TypesOnThisComputer(kEqualsPlus, 0),
              wxString::Format(Tr("Types \u201C%s\u201D on this computer (%s)"), typed, U(words->second.layout)));
}

// The Test page's large line holds a stroke whose text is long in every
// language: a key in two slots, with its note.
TEST_F(LanguageTest, TheTestPageShowsALongStrokeWhole) {
    Start();
    frame->Image() = TestImage(frame->Image())
                         .ModuleFunction(1, 1)
                         .SwitchFunction(17, 16)
                         .Byte(ConfigByte::KeySet, 0)
                         .Slot(33, ModifierBit::Ctrl | ModifierBit::Shift | ModifierBit::Alt, 0x04)
                         .Slot(1, ModifierBit::Ctrl | ModifierBit::Shift | ModifierBit::Alt, 0x04);
    ShowPage(3);
    PressKey({'A', 30 + 8, wxMOD_CONTROL | wxMOD_SHIFT | wxMOD_ALT});
    const TestPage& tester = *frame->KeyTester();
    ASSERT_TRUE(tester.LastStrokeText().Contains("+")) << tester.LastStrokeText();
    const wxWindow* line = wxWindow::FindWindowByName("TestLastStroke", frame);
    ASSERT_NE(line, nullptr);
    const wxArrayString lines = wxSplit(line->GetLabel(), '\n', '\0');
    EXPECT_LE(static_cast<int>(lines.size()) * line->GetCharHeight(), line->GetClientSize().y) << line->GetLabel();
    wxString shown;
    for (const wxString& part : lines) {
        EXPECT_LE(line->GetTextExtent(part).x, line->GetClientSize().x) << "\"" << part << "\" is cut";
        shown += shown.empty() || shown.EndsWith(" ") ? part : " " + part;
    }
    EXPECT_EQ(shown, tester.LastStrokeText());
}

#ifdef __WXGTK__
// The texts a widget shows, its children's included.
void CollectShownTexts(GtkWidget* widget, std::string* texts) {
    if (GTK_IS_LABEL(widget)) *texts += gtk_label_get_text(GTK_LABEL(widget));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) { CollectShownTexts(child, static_cast<std::string*>(data)); },
            texts);
}

// Reads the Cancel button of the toolkit's file chooser and cancels it.
class FileChooserWatch : public wxModalDialogHook {
public:
    FileChooserWatch() { Register(); }
    ~FileChooserWatch() override { Unregister(); }
    FileChooserWatch(const FileChooserWatch&) = delete;
    FileChooserWatch& operator=(const FileChooserWatch&) = delete;

    std::optional<std::string> cancel;

protected:
    int Enter(wxDialog* dialog) override {
        GtkWidget* chooser = dialog->GetHandle();
        if (chooser && GTK_IS_FILE_CHOOSER_DIALOG(chooser)) {
            GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
            cancel.emplace();
            if (button) CollectShownTexts(button, &*cancel);
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// GTK's own parts of the window (the file chooser, Choose key...'s Cancel,
// what a question is called) speak the language the desktop asks for.
TEST_F(LanguageTest, TheToolkitsOwnWordsAreInTheDesktopsLanguage) {
    if (locale_t asked = newlocale(LC_MESSAGES_MASK, "", nullptr)) {
        freelocale(asked);
    } else {
        wxString lang;
        wxGetEnv("LANG", &lang);
        GTEST_SKIP() << "the C library has no locale " << lang << " here (see german_locale)";
    }
    Start();
    ToolkitFileDialogs files(frame);
    FileChooserWatch watch;
    EXPECT_FALSE(files.AskOpenPath().has_value());
    ASSERT_TRUE(watch.cancel.has_value()) << "no file chooser was shown";
    EXPECT_EQ(*watch.cancel, ThisRun().chooserCancel);
}
#endif

// How wide a control's text is, and the room the control gives it.
struct Room {
    int needed;
    int available;
};

int Extent(wxWindow* window, const wxString& text) { return window->GetTextExtent(wxControl::RemoveMnemonics(text)).x; }

std::optional<Room> RoomFor(wxWindow* window) {
    const int width = window->GetSize().x;
    const auto extent = [window](const wxString& text) { return Extent(window, text); };
    // The frame a box draws round its caption, a button's border: what the
    // toolkit keeps of the width for itself.  Choices are measured apart.
    if (wxDynamicCast(window, wxChoice)) return std::nullopt;
    if (wxDynamicCast(window, wxStaticBox)) return Room{extent(window->GetLabel()) + 4, width};
    if (wxDynamicCast(window, wxButton)) return Room{extent(window->GetLabel()) + 4, width};
    if (wxDynamicCast(window, wxStaticText)) return Room{extent(window->GetLabel()), width};
    return std::nullopt;
}

TEST_F(LanguageTest, EveryPageHoldsItsTexts) {
    PlugBoard(0, "VK0001A7", SampleBoardMemory(1));
    Start();
    for (const auto& [c, window] : AllControls()) {
        if (const auto room = RoomFor(window)) {
            EXPECT_LE(room->needed, room->available) << c->name << " " << c->id << " \"" << window->GetLabel() << "\" is cut";
        }
        // A label the toolkit sizes must not run into the next control.
        if (c->kind != layout::Kind::Label || c->width != layout::kToolkitSize) continue;
        for (wxWindow* sibling : window->GetParent()->GetChildren()) {
            if (sibling == window || wxDynamicCast(sibling, wxStaticBox)) continue;
            EXPECT_FALSE(window->GetRect().Intersects(sibling->GetRect()))
                << "\"" << window->GetLabel() << "\" runs into " << sibling->GetName() << " " << sibling->GetId();
        }
    }
    // A choice too narrow for an English item shortens it with an ellipsis
    // (the layout was drawn so); a translation is shortened no further than
    // its English text, and one that fits in English fits translated.
    struct ChoiceItems {
        int id;
        std::vector<const char*> english;
    };
    const ChoiceItems kChoices[] = {
        {ids::kModuleFunctionChoice[0], {kEncoderFunctionNames.begin(), kEncoderFunctionNames.end()}},
        {ids::kSwitchFunctionChoice[0], {kSwitchFunctionNames.begin(), kSwitchFunctionNames.end()}},
        {ids::kRatioChoice[0], {kRatioNames.begin(), kRatioNames.end()}},
    };
    for (const auto& [id, english] : kChoices) {
        auto* choice = Choice(id);
        int widest = 0;
        for (const wxString& item : choice->GetStrings()) widest = std::max(widest, Extent(choice, item));
        const int room = choice->GetSize().x - (choice->GetBestSize().x - widest);  // less the arrow and the frame
        for (std::size_t i = 0; i < english.size(); ++i)
            EXPECT_LE(Extent(choice, choice->GetString(static_cast<unsigned>(i))), std::max(room, Extent(choice, english[i])))
                << "\"" << choice->GetString(static_cast<unsigned>(i)) << "\" is cut more than \"" << english[i] << "\"";
    }
    // The key-set button's other label, and an armed slot's cue.
    Click(ids::WxButton71);
    const auto keySet = RoomFor(Find(ids::WxButton71));
    EXPECT_LE(keySet->needed, keySet->available) << Find(ids::WxButton71)->GetLabel();
    Click(ids::SlotButton(1));
    const auto armed = RoomFor(Find(ids::SlotButton(1)));
    EXPECT_LE(armed->needed, armed->available) << Find(ids::SlotButton(1))->GetLabel();

    // The tabs share the notebook's width.
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);
    int tabs = 0;
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
        tabs += notebook->GetTextExtent(notebook->GetPageText(page)).x + 2 * 12;  // a tab's padding
    EXPECT_LE(tabs, notebook->GetSize().x);

    // The Test page: its own controls and its counters' widest texts.
    ShowPage(3);
    for (const char* name : {"TestClear", "TestNotice"}) {
        wxWindow* control = wxWindow::FindWindowByName(name, frame);
        ASSERT_NE(control, nullptr) << name;
        const auto room = RoomFor(control);
        EXPECT_LE(room->needed, room->available) << "\"" << control->GetLabel() << "\" is cut";
    }
    ExpectCountersHoldTheirWidestText(*frame->KeyTester());
}

}  // namespace

// The choice of language, without a window: the locale's C, and a catalogue
// that cannot be read.
class LanguageChoiceTest : public testing::Test {
protected:
    ~LanguageChoiceTest() override {
        for (const auto& [name, value] : saved_)
            if (value) wxSetEnv(name, *value); else wxUnsetEnv(name);
        wxTranslations::Set(nullptr);
    }
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            wxString before;
            saved_[name] = wxGetEnv(name, &before) ? std::optional<wxString>(before) : std::nullopt;
        }
        if (value) wxSetEnv(name, value); else wxUnsetEnv(name);
    }

private:
    std::map<std::string, std::optional<wxString>> saved_;
};

TEST_F(LanguageChoiceTest, OnlyALocaleOfCOrPosixAsksForTheTextsAsWritten) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        bool untranslated;
    };
    const Case kCases[] = {
        {nullptr, nullptr, nullptr, false},           // nothing set: LANGUAGE alone chooses
        {"C", nullptr, "de_DE.UTF-8", true},          // LC_ALL wins over the rest
        {"POSIX", nullptr, nullptr, true},
        {nullptr, "C", "de_DE.UTF-8", true},          // then LC_MESSAGES
        {nullptr, "de_DE.UTF-8", "C", false},
        {nullptr, nullptr, "C", true},                // then LANG
        {nullptr, nullptr, "C.UTF-8", false},         // as gettext: LANGUAGE still counts
        {"", nullptr, "C", true},                     // an empty variable is not set
        {"fr_FR.UTF-8", "C", nullptr, false},
    };
    for (const Case& c : kCases) {
        Set("LC_ALL", c.lcAll);
        Set("LC_MESSAGES", c.lcMessages);
        Set("LANG", c.lang);
        EXPECT_EQ(LocaleAsksForUntranslatedTexts(), c.untranslated)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// Keeps every message logged while it lives.
class LogRecorder : public wxLog {
public:
    LogRecorder() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    std::vector<wxString> messages;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { messages.push_back(text); }

private:
    wxLog* previous_;
};

TEST_F(LanguageChoiceTest, AMissingOrDamagedCatalogueLeavesEnglishQuietly) {
    const TestFolder folder;
    const wxString root = wxString::FromUTF8(folder.Root().u8string());
    const std::filesystem::path catalogue = folder.Root() / "de" / "LC_MESSAGES" / "velkor.mo";
    std::filesystem::create_directories(catalogue.parent_path());
    std::ofstream(catalogue) << "not a catalogue";
    Set("LC_ALL", nullptr);
    Set("LC_MESSAGES", nullptr);
    Set("LANG", "C.UTF-8");  // LANGUAGE alone chooses, whatever desktop the run is
    struct Case {
        const char* languages;
        const char* chosen;
    };
    const Case kCases[] = {{"de", ""}, {"xx", ""}, {"fr", ""}, {"xx:de", ""}};
    for (const Case& c : kCases) {
        Set("LANGUAGE", c.languages);
        LogRecorder log;
        EXPECT_EQ(UseUserLanguage(root), c.chosen) << c.languages;
        wxLog::FlushActive();
        EXPECT_TRUE(log.messages.empty()) << c.languages << ": " << log.messages.front();
        EXPECT_EQ(wxGetTranslation("Write"), "Write") << c.languages;
    }
    // The same folder with a sound catalogue beside the damaged one.
    const std::filesystem::path sound = folder.Root() / "fr" / "LC_MESSAGES" / "velkor.mo";
    std::filesystem::create_directories(sound.parent_path());
    std::filesystem::copy_file(std::filesystem::path(VELKOR_CATALOGUES) / "fr" / "LC_MESSAGES" / "velkor.mo", sound);
    Set("LANGUAGE", "de:fr");
    EXPECT_EQ(UseUserLanguage(root), "");  // German was asked for first, and is damaged
    Set("LANGUAGE", "fr_CA:de");
    EXPECT_EQ(UseUserLanguage(root), "fr");
    EXPECT_EQ(wxGetTranslation("Write"), U("Écrire"));
}

// A compiled catalogue's bytes, and its 32-bit words in the file's own order.
class CatalogueBytes {
public:
    explicit CatalogueBytes(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& Bytes() const { return bytes_; }
    std::uint32_t Word(std::size_t at) const {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) word |= std::uint32_t(static_cast<unsigned char>(bytes_.at(at + Byte(i)))) << (8 * i);
        return word;
    }
    CatalogueBytes& SetWord(std::size_t at, std::uint32_t word) {
        for (std::size_t i = 0; i < 4; ++i) bytes_.at(at + Byte(i)) = static_cast<char>(word >> (8 * i));
        return *this;
    }
    CatalogueBytes& Cut(std::size_t length) {
        bytes_.resize(length);
        return *this;
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    // The header's fields.
    std::uint32_t Count() const { return Word(8); }
    std::uint32_t Originals() const { return Word(12); }
    std::uint32_t Translations() const { return Word(16); }
    std::uint32_t HashSize() const { return Word(20); }
    std::uint32_t Hash() const { return Word(24); }
    // Where the strings begin: after the tables and the hash table.
    std::uint32_t Strings() const { return Word(Originals() + 4); }

private:
    // The magic number's first byte is its lowest in a little-endian file.
    std::size_t Byte(std::size_t i) const { return static_cast<unsigned char>(bytes_.at(0)) == 0xde ? i : 3 - i; }
    std::string bytes_;
};

// wxWidgets reads a catalogue's offsets and lengths as the file gives them:
// each way a catalogue may be cut short or garbled leaves English, and the
// program running.
TEST_F(LanguageChoiceTest, ACatalogueCutShortOrGarbledLeavesEnglish) {
    const TestFolder folder;
    const wxString root = wxString::FromUTF8(folder.Root().u8string());
    const std::filesystem::path catalogue = folder.Root() / "de" / "LC_MESSAGES" / "velkor.mo";
    std::filesystem::create_directories(catalogue.parent_path());
    const CatalogueBytes sound(ReadWholeFile((std::filesystem::path(VELKOR_CATALOGUES) / "de" / "LC_MESSAGES" / "velkor.mo").u8string()));
    ASSERT_GT(sound.Count(), 2u);
    const std::uint32_t n = sound.Count();
    const std::uint32_t lastOriginal = sound.Originals() + 8 * (n - 1);  // its length, then its offset
    const std::uint32_t secondTranslation = sound.Translations() + 8;
    struct Case {
        const char* name;
        CatalogueBytes bytes;
        const char* chosen;
    };
    std::string withoutNul = sound.Bytes();
    withoutNul.at(sound.Word(lastOriginal + 4) + sound.Word(lastOriginal)) = 'x';
    const Case kCases[] = {
        {"sound", sound, "de"},  // the folder and the language are the ones the loader reads
        {"empty", CatalogueBytes(""), ""},
        {"cut in the magic number", CatalogueBytes(sound).Cut(3), ""},
        {"cut in the header", CatalogueBytes(sound).Cut(20), ""},
        {"only the header", CatalogueBytes(sound).Cut(28), ""},
        {"cut in the originals' table", CatalogueBytes(sound).Cut(sound.Originals() + 4 * n), ""},
        {"cut in the translations' table", CatalogueBytes(sound).Cut(sound.Translations() + 4 * n), ""},
        {"cut in the hash table", CatalogueBytes(sound).Cut(sound.Hash() + 2 * sound.HashSize()), ""},
        {"cut in the strings", CatalogueBytes(sound).Cut((sound.Strings() + sound.Size()) / 2), ""},
        {"cut before the last NUL", CatalogueBytes(sound).Cut(sound.Size() - 1), ""},
        {"another magic number", CatalogueBytes(sound).SetWord(0, 0x950412df), ""},
        {"an unknown revision", CatalogueBytes(sound).SetWord(4, 0x20000), ""},
        {"more strings than the file holds", CatalogueBytes(sound).SetWord(8, 0x10000000), ""},
        {"originals' table past the end", CatalogueBytes(sound).SetWord(12, sound.Size()), ""},
        {"translations' table ending past the end", CatalogueBytes(sound).SetWord(16, sound.Size() - 8 * n + 4), ""},
        {"hash table past the end", CatalogueBytes(sound).SetWord(24, sound.Size()), ""},
        {"hash table too long to count", CatalogueBytes(sound).SetWord(20, 0x40000001), ""},
        {"header's translation past the end", CatalogueBytes(sound).SetWord(sound.Translations() + 4, sound.Size() + 100), ""},
        {"an original past the end", CatalogueBytes(sound).SetWord(lastOriginal + 4, sound.Size()), ""},
        {"an original longer than the file", CatalogueBytes(sound).SetWord(lastOriginal, sound.Size()), ""},
        {"a translation whose end wraps round", CatalogueBytes(sound).SetWord(secondTranslation, 0u - sound.Word(secondTranslation + 4)), ""},
        {"an original without its NUL", CatalogueBytes(withoutNul), ""},
    };
    Set("LC_ALL", nullptr);
    Set("LC_MESSAGES", nullptr);
    Set("LANGUAGE", "de");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(catalogue.u8string(), c.bytes.Bytes());
        LogRecorder log;
        EXPECT_EQ(UseUserLanguage(root), c.chosen);
        wxLog::FlushActive();
        EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        EXPECT_EQ(wxGetTranslation("Write"), *c.chosen ? U("Schreiben") : wxString("Write"));
    }
}

}  // namespace velkor::test
