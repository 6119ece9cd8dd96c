// Save and Load: the image to and from a configuration file chosen in a file
// dialog, which the scripted dialogs answer (one smoke test uses GTK's own).
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "FrameFixture.h"
#include "SerialFileNameRows.h"
#include "file/ConfigFile.h"
#include "frame/FileDialogs.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

// An image in which every kind of byte has something to show.
ConfigImage Configured(std::uint8_t seed) {
    const std::uint8_t kModuleFunctions[] = {1, 2, 4, 8, 16, 32, 0, 2};
    const std::uint8_t kSwitchFunctions[] = {16, 32, 0};
    TestImage image;
    for (int m = 1; m <= kModuleCount; ++m)
        image.ModuleFunction(m, kModuleFunctions[m - 1]).ModuleRatio(m, static_cast<std::uint8_t>(1 + (m + seed) % 8));
    for (int k = kFirstSwitch; k <= kLastSwitch; ++k) image.SwitchFunction(k, kSwitchFunctions[(k + seed) % 3]);
    return image.Timing(static_cast<std::uint8_t>(20 + seed), static_cast<std::uint8_t>(30 + seed))
        .Byte(ConfigByte::Overrun, seed % 2)
        .Firmware(15, seed)
        .Keys(seed);
}

// The document with the first line that contains token left out.
std::string WithoutLine(std::string document, const std::string& token) {
    const auto at = document.find(token);
    if (at == std::string::npos) return document;
    const auto begin = document.rfind('\n', at) + 1;
    return document.erase(begin, document.find('\n', at) + 1 - begin);
}

std::string Replaced(std::string document, const std::string& from, const std::string& to) {
    for (auto at = document.find(from); at != std::string::npos; at = document.find(from, at + to.size()))
        document.replace(at, from.size(), to);
    return document;
}

class SaveLoadTest : public FrameTest {
protected:
    void Save(const std::optional<std::string>& path) {
        dialogs.saveAnswers.push_back(path ? std::optional<wxString>(wxString::FromUTF8(*path)) : std::nullopt);
        Click(ids::WxButton6);
    }
    void Load(const std::optional<std::string>& path) {
        dialogs.openAnswers.push_back(path ? std::optional<wxString>(wxString::FromUTF8(*path)) : std::nullopt);
        Click(ids::WxButton2);
    }
    // The user captures a key stroke into a slot.
    void Capture(int slot, const SyntheticKey& key) {
        ASSERT_TRUE(FocusOn(frame->SlotButton(slot)));
        Click(frame->SlotButton(slot));
        PressKey(key);
        ASSERT_EQ(frame->ArmedSlot(), 0);
    }
    wxString ProposedName() {
        Save(std::nullopt);
        return dialogs.proposedNames.empty() ? wxString("(not asked)") : dialogs.proposedNames.back();
    }

    TestFolder folder;
};

constexpr unsigned kX11A = 30 + 8;
constexpr unsigned kX11F5 = 63 + 8;

TEST_F(SaveLoadTest, LoadAfterChangesBringsBackTheSavedImageAndWindow) {
    PlugBoard(0, "VK0001A7", Configured(3));
    Start();
    Capture(2, {WXK_F5, kX11F5, wxMOD_CONTROL});  // a slot relabelled by capture, before and after
    const ConfigImage saved = frame->Image();
    const WindowState shown = CaptureWindowState();
    const std::string path = folder.Path("board.xml");

    Save(path);

    EXPECT_EQ(Status(), " Configuration file saved");
    ConfigImage inFile;
    ASSERT_EQ(LoadConfiguration(path, inFile), LoadOutcome::Loaded);
    EXPECT_TRUE(inFile == saved);

    // Change something on every page.
    Pick(ModuleFunctionChoice(*frame, 1), 6);
    Pick(RatioChoice(*frame, 2), 7);
    Pick(SwitchFunctionChoice(*frame, 25), 0);
    TypeInto(ids::WxEdit1, "99");
    TypeInto(ids::WxEdit2, "abc");
    Capture(2, {'A', kX11A, wxMOD_SHIFT});
    Click(ids::WxButton72);
    Click(ids::WxButton71);
    Click(frame->SlotButton(40));  // a load disarms the armed slot
    ASSERT_TRUE(frame->Image() != saved);

    Load(path);

    EXPECT_EQ(Status(), " Configuration file successfully loaded");
    EXPECT_TRUE(frame->Image() == saved);
    WindowState expected = shown;
    std::string& slot40 = expected["slot 40"];
    slot40 = slot40.substr(0, slot40.rfind("rgb(")) + "rgb(255, 255, 255)";
    EXPECT_EQ(DescribeChanges(expected, CaptureWindowState()), "");
}

TEST_F(SaveLoadTest, LoadShowsTheFilesValuesAndKeepsItsBytesBeyondTheBoardsBlock) {
    PlugBoard(0, "VK1", Configured(1));
    Start();
    TestImage built(Configured(4));
    built.Firmware(21, 4).Byte(ConfigByte::KeySet, 1);
    for (std::size_t byte = ConfigByte::BoardBlockSize; byte < kImageArraySize; ++byte) built.Byte(byte, static_cast<std::uint8_t>(byte));
    const ConfigImage file = built;
    WriteWholeFile(folder.Path("file.xml"), ConfigurationDocument(file));

    Load(folder.Path("file.xml"));

    EXPECT_TRUE(frame->Image() == file);
    EXPECT_EQ(Find(ids::WxStaticText6)->GetLabel(), "2.1.0.4");
    EXPECT_EQ(Button(ids::WxButton71)->GetLabel(), "Use My Own Keys ->");
    EXPECT_EQ(ModuleFunctionChoice(*frame, 2)->GetStringSelection(), "Dual Encoder");
    EXPECT_EQ(RatioChoice(*frame, 2)->GetSelection(), (2 + 4) % 8);
    for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_FALSE(frame->SlotButton(slot)->IsEnabled()) << "slot " << slot;
}

TEST_F(SaveLoadTest, CancelledDialogChangesNothingButTheStatus) {
    PlugBoard(0, "VK1", Configured(1));
    Start();
    const ConfigImage image = frame->Image();
    const WindowState window = CaptureWindowState();

    Save(std::nullopt);
    EXPECT_EQ(Status(), " Save File Aborted");
    Load(std::nullopt);
    EXPECT_EQ(Status(), " Load File Aborted");

    EXPECT_TRUE(frame->Image() == image);
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveLoadTest, SaveProposesTheSelectedBoardsSerialNumberAsAFileName) {
    Start();
    EXPECT_EQ(ProposedName(), "") << "no board was ever found";
    for (const SerialFileNameRow& row : kSerialFileNameRows) {
        ReadBoardHolding(ConfigImage{}, row.serialNumber);
        EXPECT_EQ(ProposedName().utf8_string(), row.fileName) << "serial '" << row.serialNumber << "'";
        EXPECT_EQ(Status(), " Save File Aborted");
    }
    // A Refresh that finds no board keeps the name of the board read last.
    platform.Unplug(ReadBoardHolding(ConfigImage{}, "VK0003C4"));
    Click(ids::WxButton5);
    ASSERT_EQ(frame->Link().MemberHit(), 0);
    EXPECT_EQ(ProposedName(), "VK0003C4");
}

TEST_F(SaveLoadTest, FailedLoadLeavesImageAndWindowAsTheyWere) {
    const std::string good = ConfigurationDocument(Configured(6));
    struct Case {
        const char* what;
        std::function<std::string()> prepare;  // makes the file; the path to load
        const char* status;
    };
    const auto file = [this](const char* name, std::string contents) {
        return [this, name, contents] {
            WriteWholeFile(folder.Path(name), contents);
            return folder.Path(name);
        };
    };
    const Case kCases[] = {
        {"no such file", [this] { return folder.Path("missing.xml"); }, " Can't load file"},
        {"a folder",
         [this] {
             std::filesystem::create_directory(folder.Path("folder.xml"));
             return folder.Path("folder.xml");
         },
         " Can't load file"},
        {"an empty file", file("empty.xml", ""), " Can't load file"},
        {"not XML", file("text.xml", "c0=1\n"), " Can't load file"},
        {"cut short", file("short.xml", good.substr(0, good.size() / 2)), " Can't load file"},
        {"another root", file("root.xml", Replaced(good, "Arrays>", "Array>")), " Can't find node 'Arrays' in file"},
        {"no Configuration", file("c.xml", Replaced(good, "Configuration>", "Config>")),
         " Can't find node 'Configuration' in file"},
        {"no Modifier", file("m.xml", Replaced(good, "Modifier>", "Modifiers>")), " Can't find node 'Modifier' in file"},
        {"no UsageID", file("u.xml", Replaced(good, "UsageID>", "Usage>")), " Can't find node 'UsageID' in file"},
        {"63 configuration bytes", file("c63.xml", WithoutLine(good, "<c63>")),
         " Incorrect number of elements in node 'Configuration'"},
        {"63 modifier bytes", file("m63.xml", WithoutLine(good, "<m63>")), " Incorrect number of elements in node 'Modifier'"},
        {"65 usage IDs", file("u65.xml", Replaced(good, "</UsageID>", "<u64>1</u64></UsageID>")),
         " Incorrect number of elements in node 'UsageID'"},
    };
    PlugBoard(0, "VK1", Configured(2));
    Start();
    // Edits the image holds, one shown otherwise than a refresh would show it.
    Pick(ModuleFunctionChoice(*frame, 1), 1);
    TypeInto(ids::WxEdit1, "007");
    const ConfigImage image = frame->Image();
    const WindowState window = CaptureWindowState();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Load(c.prepare());
        EXPECT_EQ(Status(), c.status);
        EXPECT_TRUE(frame->Image() == image);
        EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
    }
}

TEST_F(SaveLoadTest, FailedSaveSaysSoAndLeavesWhatWasThere) {
    PlugBoard(0, "VK1", Configured(2));
    Start();
    const ConfigImage image = frame->Image();
    const WindowState window = CaptureWindowState();
    std::filesystem::create_directory(folder.Path("folder.xml"));
    // A read-only file is not replaced: the old file must survive.
    const std::string oldFile = folder.Path("read-only.xml");
    WriteWholeFile(oldFile, "old contents");
    std::filesystem::permissions(oldFile, std::filesystem::perms(0444));
    const std::string kTargets[] = {folder.Path("missing/board.xml"), folder.Path("folder.xml"), "/dev/full", oldFile};
    const auto entries = folder.Entries();

    // The status names the file and the system's reason.
    for (const std::string& target : kTargets) {
        SCOPED_TRACE(target);
        Save(target);
        EXPECT_TRUE(Status().StartsWith(" Can't save file " + wxString::FromUTF8(target) + " (")) << Status();
        EXPECT_TRUE(Status().EndsWith(")")) << Status();
        EXPECT_GT(Status().length(), wxString(" Can't save file " + target + " ()").length()) << "a reason";
    }

    EXPECT_EQ(ReadWholeFile(oldFile), "old contents");
    EXPECT_EQ(folder.Entries(), entries) << "nothing new, no temporary file left";
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("folder.xml")));
    EXPECT_TRUE(frame->Image() == image);
    EXPECT_EQ(DescribeChanges(window, CaptureWindowState()), "");
}

TEST_F(SaveLoadTest, SaveRightAfterAStartWithoutBoardWritesTheTimingDefaults) {
    Start();
    const std::string path = folder.Path("defaults.xml");
    Save(path);
    EXPECT_EQ(dialogs.proposedNames.back(), "");
    ConfigImage expected;
    expected.Configuration[ConfigByte::Length] = 10;
    expected.Configuration[ConfigByte::Space] = 5;
    ConfigImage inFile = Configured(1);
    ASSERT_EQ(LoadConfiguration(path, inFile), LoadOutcome::Loaded);
    EXPECT_TRUE(inFile == expected);
}

// Answers the toolkit's modal dialogs in turn.  The hook learns of each
// dialog as it is about to show: a file dialog is shown for real and ended by
// a timer, which fires in the dialog's own event loop; a message dialog is
// answered without showing.
class ScriptedModalDialogs : public wxModalDialogHook, public wxTimer {
public:
    struct Answer {
        int button;         // wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO
        wxString typedName;  // file dialogs: typed over the proposed name; empty for none
    };

    explicit ScriptedModalDialogs(std::initializer_list<Answer> answers) : answers_(answers) {
        Register();
        Start(100);
    }
    ~ScriptedModalDialogs() override {
        Stop();
        Unregister();
    }
    ScriptedModalDialogs(const ScriptedModalDialogs&) = delete;
    ScriptedModalDialogs& operator=(const ScriptedModalDialogs&) = delete;

    bool AllAnswered() const { return answers_.empty(); }
    // What each dialog showed: a file dialog's title and proposed name, a message dialog's message.
    std::vector<wxString> shown;

protected:
    int Enter(wxDialog* dialog) override {
        if (answers_.empty()) return wxID_CANCEL;  // a dialog nobody expected
        if (auto* fileDialog = wxDynamicCast(dialog, wxFileDialog)) {
            fileDialog_ = fileDialog;
            return wxID_NONE;
        }
        const auto* message = wxDynamicCast(dialog, wxMessageDialog);
        shown.push_back(message ? message->GetMessage() : dialog->GetTitle());
        return Next().button;
    }
    void Exit(wxDialog* dialog) override {
        if (dialog == fileDialog_) fileDialog_ = nullptr;
    }
    void Notify() override {
        if (!fileDialog_ || !fileDialog_->IsModal()) return;
        shown.push_back(fileDialog_->GetMessage() + ": " + fileDialog_->GetFilename());
        const Answer answer = Next();
        if (!answer.typedName.empty()) fileDialog_->SetFilename(answer.typedName);
        fileDialog_->EndModal(answer.button);
        fileDialog_ = nullptr;
    }

private:
    Answer Next() {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::deque<Answer> answers_;
    wxFileDialog* fileDialog_ = nullptr;
};

// The working folder for a while: where GTK's dialog opens when told nothing else.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

TEST_F(SaveLoadTest, ToolkitFileDialogsOpenAndAnswer) {
    const WorkingFolder here(folder.Root());
    PlugBoard(0, "VK0001A7", Configured(5));
    frame = new VelkorFrm(FrameServices{platform, nullptr}, nullptr);  // the frame's own dialogs
    frame->Show();
    Activate();

    struct Step {
        const char* what;
        int button;  // the command
        std::initializer_list<ScriptedModalDialogs::Answer> answers;
        std::vector<wxString> shown;
        const char* status;
        std::set<std::string> files;  // in the folder afterwards
    };
    const Step kSteps[] = {
        {"cancelled save", ids::WxButton6, {{wxID_CANCEL, ""}}, {"Save configuration: VK0001A7"}, " Save File Aborted", {}},
        {"cancelled load", ids::WxButton2, {{wxID_CANCEL, ""}}, {"Load configuration: "}, " Load File Aborted", {}},
        // A name typed without extension is saved with ".xml", which Load's filter shows.
        {"name without extension", ids::WxButton6, {{wxID_OK, "typed"}}, {"Save configuration: VK0001A7"}, " Configuration file saved", {"typed.xml"}},
        // The dialog asked about "typed"; the file written would replace typed.xml.
        {"replacing declined", ids::WxButton6, {{wxID_OK, "typed"}, {wxID_NO, ""}},
         {"Save configuration: VK0001A7", "A file named \"typed.xml\" already exists.\nDo you want to replace it?"}, " Save File Aborted",
         {"typed.xml"}},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        ScriptedModalDialogs dialogsShown(step.answers);
        Click(step.button);
        EXPECT_TRUE(dialogsShown.AllAnswered()) << "a dialog did not show";
        EXPECT_EQ(dialogsShown.shown, step.shown);
        EXPECT_EQ(Status(), step.status);
        EXPECT_EQ(folder.Entries(), step.files);
    }
    // Declining left the file as the first save wrote it; a yes replaces it.
    ConfigImage inFile;
    ASSERT_EQ(LoadConfiguration(folder.Path("typed.xml"), inFile), LoadOutcome::Loaded);
    EXPECT_TRUE(inFile == frame->Image());
    Click(ids::WxButton72);  // the image changes
    ScriptedModalDialogs replace({{wxID_OK, "typed"}, {wxID_YES, ""}});
    Click(ids::WxButton6);
    EXPECT_EQ(Status(), " Configuration file saved");
    ASSERT_EQ(LoadConfiguration(folder.Path("typed.xml"), inFile), LoadOutcome::Loaded);
    EXPECT_TRUE(inFile == frame->Image());
}

}  // namespace
}  // namespace velkor::test
