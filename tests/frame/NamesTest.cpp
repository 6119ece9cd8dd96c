// The Names page, by the keyboard's events: a title, an input's name and a
// slot's note, edited like any other setting, kept in the file and with
// the board; and Find, which shows the slots that match.
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <string>

#include "FrameFixture.h"
#include "TestFolder.h"
#include "file/ConfigFile.h"
#include "frame/Accessibility.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

constexpr int kNamesPage = 4;
constexpr const char* kPlusMinus = "\xC2\xB1";

class NamesTest : public FrameTest {
protected:
    void StartOnNamesPage(const ConfigImage& memory = SampleBoardMemory(1)) {
        PlugBoard(0, "VKNAMES", memory);
        Start();
        ShowPage(kNamesPage);
    }
    wxListBox* Rows() const { return wxDynamicCast(Find(ids::NamesList), wxListBox); }
    // The user moves to a row of the list, as the arrow keys do.
    void PickRow(int row) {
        Rows()->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, ids::NamesList);
        event.SetEventObject(Rows());
        event.SetInt(row);
        Rows()->ProcessWindowEvent(event);
    }
    int RowOf(const std::string& text) const {
        for (unsigned r = 0; r < Rows()->GetCount(); ++r)
            if (Rows()->GetString(r).utf8_string() == text) return static_cast<int>(r);
        return -1;
    }
    void Undo() { PressKey({'Z', 44 + 8, wxMOD_CONTROL}); }
    std::string SlotDescription(int slot) { return AccessibleDescription(frame->SlotButton(slot)).utf8_string(); }

    // Module 1 is a "Dual Encoder" with all four slots in use.
    void NameModule1AndNoteItsUpSlot() {
        TypeInto(ids::NamesTitle, "C172 radio panel");
        PickRow(RowOf("Module 1"));
        TypeInto(ids::NamesEditor, "COM1 knob");
        PickRow(RowOf("Module 1 (COM1 knob)") + 1);
        TypeInto(ids::NamesEditor, wxString::FromUTF8(std::string("COM1 fine ") + kPlusMinus));
    }
    Annotations Named() const {
        Annotations notes;
        notes.title = "C172 radio panel";
        notes.inputNames[ModuleInputIndex(1)] = "COM1 knob";
        notes.slotNotes[0] = std::string("COM1 fine ") + kPlusMinus;
        return notes;
    }
};

TEST_F(NamesTest, NamesAreEditedSavedLoadedWrittenAndReadBack) {
    StartOnNamesPage();
    NameModule1AndNoteItsUpSlot();
    EXPECT_EQ(frame->Notes(), Named());
    EXPECT_TRUE(frame->HasUnwrittenChanges());
    EXPECT_EQ(ShownText(ids::NamesEditor).utf8_string(), Named().slotNotes[0]);
    // A screen reader hears which text each field edits, and the slot's
    // note as it reaches the slot.
    EXPECT_EQ(AccessibleName(Find(ids::NamesTitle)), "Title of this configuration");
    EXPECT_EQ(AccessibleName(Rows()), "Inputs in use and their slots");
    EXPECT_EQ(AccessibleName(Find(ids::NamesEditor)), "Note for Module 1 (COM1 knob), UP/On");
    EXPECT_EQ(AccessibleName(frame->SlotButton(1)).utf8_string(),
              std::string("Module 1 (COM1 knob), UP/On: ctl+B \xE2\x80\x94 COM1 fine ") + kPlusMinus);
    // The slot says what it is for, to the eye and to a screen reader.
    EXPECT_EQ(SlotDescription(1).rfind("Module 1 (COM1 knob), UP/On: ctl+B \xE2\x80\x94 COM1 fine \xC2\xB1\n", 0), 0u);
    EXPECT_EQ(SlotDescription(9).find("Module 1 (COM1 knob), DOWN/Off: "), 0u);

    // Each text is one edit: the note goes first.
    Undo();
    EXPECT_EQ(frame->Notes().slotNotes[0], "");
    EXPECT_EQ(frame->Notes().inputNames[0], "COM1 knob");
    PressKey({'Y', 29 + 8, wxMOD_CONTROL});
    EXPECT_EQ(frame->Notes(), Named());

    TestFolder folder;
    const std::string path = folder.Path("panel.xml");
    dialogs.saveAnswers.push_back(wxString::FromUTF8(path));
    Click(ids::WxButton6);
    EXPECT_FALSE(frame->HasUnwrittenChanges());
    ConfigImage saved;
    Annotations savedNotes;
    ASSERT_EQ(LoadConfiguration(path, saved, nullptr, nullptr, &savedNotes), LoadOutcome::Loaded);
    EXPECT_EQ(savedNotes, Named());

    // A changed note makes Load ask before it brings the file's back.
    PickRow(RowOf("Module 1 (COM1 knob)"));
    TypeInto(ids::NamesEditor, "something else");
    dialogs.openAnswers.push_back(wxString::FromUTF8(path));
    Click(ids::WxButton2);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].rfind("discard", 0), 0u);
    EXPECT_EQ(frame->Notes(), Named());
    EXPECT_EQ(ShownText(ids::NamesTitle), "C172 radio panel");

    // Written, the board keeps the bytes and velkor the names: a window
    // started afresh reads them back.
    Click(ids::WxButton1);
    ASSERT_EQ(Status(), " Configuration download complete");
    DiscardFrame();
    Start();
    EXPECT_EQ(frame->Notes(), Named());
    EXPECT_FALSE(frame->HasUnwrittenChanges());

    // A board that holds other bytes now has none of them, and says why.
    ReadBoardHolding(SampleBoardMemory(2), "VKNAMES");
    EXPECT_TRUE(frame->Notes().Empty());
    EXPECT_EQ(Status(), " Configuration upload complete; it differs from the one last written with names, so none are shown");
}

TEST_F(NamesTest, ATextThatCouldNotBeALabelIsRefusedAndNothingStored) {
    StartOnNamesPage();
    PickRow(0);
    TypeInto(ids::NamesEditor, "COM1 knob");
    TypeInto(ids::NamesEditor, "COM1\tknob");
    EXPECT_EQ(Status(), " A name or note is one line of text, without tabs or control characters: nothing stored");
    EXPECT_EQ(frame->Notes().inputNames[0], "COM1 knob");
    EXPECT_EQ(ShownText(ids::NamesEditor), "COM1 knob") << "the field shows what is stored";
}

TEST_F(NamesTest, FindShowsEachMatchingSlotInTurnAndSaysWhenNoneMatches) {
    StartOnNamesPage();
    NameModule1AndNoteItsUpSlot();
    Click(ids::NamesFind);
    auto* field = wxDynamicCast(wxWindow::FindWindowByName("FindField"), wxTextCtrl);
    ASSERT_NE(field, nullptr);
    const auto step = [field](bool shift) {
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        enter.m_shiftDown = shift;
        enter.SetEventObject(field);
        field->HandleWindowEvent(enter);
    };
    auto* notebook = wxDynamicCast(Find(ids::Notebook), wxNotebook);

    field->SetValue("com1");  // the input's name: its four slots
    EXPECT_EQ(Status().substr(0, 36), " 1 of 4: Module 1 (COM1 knob), UP/On");
    EXPECT_EQ(notebook->GetSelection(), 0) << "the slot's own page is shown";
    EXPECT_EQ(ShownText(ids::SlotButton(1)), wxString::FromUTF8("\xC2\xBB ctl+B \xC2\xAB"));
    step(false);
    EXPECT_EQ(Status().substr(0, 8), " 2 of 4:");
    EXPECT_EQ(ShownText(ids::SlotButton(1)).Trim(false), "ctl+B") << "only the slot shown stands out";
    step(true);
    step(true);
    EXPECT_EQ(Status().substr(0, 8), " 4 of 4:") << "Shift+Enter goes back, round to the last";

    field->SetValue("nothing like it");
    EXPECT_EQ(Status(), wxString::FromUTF8(" No slot matches \xE2\x80\x9Cnothing like it\xE2\x80\x9D"));
    EXPECT_TRUE(frame->Notes() == Named()) << "Find changes nothing";
}

}  // namespace
}  // namespace velkor::test
