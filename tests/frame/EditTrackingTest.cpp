// What the window keeps about its edits and its armed slot, without a window:
// the undo history, the unwritten-change state with its title, and the
// repeat filter of a captured key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/edits/EditDescription.h"
#include "frame/edits/EditHistory.h"
#include "frame/edits/EditTracker.h"
#include "frame/SlotArming.h"
#include "frame/edits/UnsavedChanges.h"

namespace velkor {
namespace {

// Images told apart by their length byte.
AnnotatedImage Image(std::uint8_t length) {
    AnnotatedImage image;
    image.image.Configuration[ConfigByte::Length] = length;
    return image;
}

std::optional<std::uint8_t> LengthOf(const std::optional<AnnotatedImage>& image) {
    if (!image) return std::nullopt;
    return image->image.Configuration[ConfigByte::Length];
}

TEST(EditHistoryTest, UndoAndRedoWalkBackAndForthAndANewEditDropsTheRedos) {
    EditHistory history;
    EXPECT_EQ(LengthOf(history.Undo(Image(1))), std::nullopt);
    history.Record(Image(1));  // 1 -> 2
    history.Record(Image(2));  // 2 -> 3
    EXPECT_EQ(LengthOf(history.Undo(Image(3))), 2);
    EXPECT_EQ(LengthOf(history.Undo(Image(2))), 1);
    EXPECT_EQ(LengthOf(history.Undo(Image(1))), std::nullopt);
    EXPECT_EQ(LengthOf(history.Redo(Image(1))), 2);
    history.Record(Image(2));  // 2 -> 9: the undone 3 cannot come back
    EXPECT_EQ(LengthOf(history.Redo(Image(9))), std::nullopt);
    EXPECT_EQ(LengthOf(history.Undo(Image(9))), 2);
}

TEST(EditHistoryTest, KeepsTheNewestStepsAndForgetsTheOldest) {
    EditHistory history;
    const std::size_t recorded = EditHistory::kMaxSteps + 3;
    for (std::size_t i = 0; i < recorded; ++i) history.Record(Image(static_cast<std::uint8_t>(i)));
    std::size_t undone = 0;
    std::optional<AnnotatedImage> last;
    for (AnnotatedImage current = Image(0); auto previous = history.Undo(current); ++undone) last = current = *previous;
    EXPECT_EQ(undone, EditHistory::kMaxSteps);
    EXPECT_EQ(LengthOf(last), static_cast<std::uint8_t>(recorded - EditHistory::kMaxSteps));
}

TEST(UnsavedChangesTest, TheTitleNamesTheSourceAndAStarWhileTheImageDiffers) {
    struct Case {
        std::string origin;
        std::uint8_t shown;
        std::string suffix;
    };
    const std::vector<Case> cases = {
        {"VK0001A7", 20, " \u2014 VK0001A7"},
        {"VK0001A7", 21, " \u2014 VK0001A7 *"},
        {"board.xml", 21, " \u2014 board.xml *"},
        {"", 20, ""},
        {"", 21, " *"},
    };
    for (const Case& c : cases) {
        UnsavedChanges changes;
        changes.SetOrigin({ImageOrigin::Kind::Board, c.origin, "/dev/hidraw0"});
        changes.Settle(Image(20));
        EXPECT_EQ(changes.Differ(Image(c.shown)), c.shown != 20) << c.origin;
        EXPECT_EQ(changes.TitleSuffix(Image(c.shown)), c.suffix) << c.origin << " " << int(c.shown);
    }
}

// One window's life: a board read, two edits, undo, a Load, a save.
TEST(EditTrackerTest, EachEventThatChangesTheImageIsOneEditAndAStepIsNone) {
    EditTracker edits;
    AnnotatedImage image = Image(10);
    edits.CameFrom({ImageOrigin::Kind::Board, "VK0001A7", "/dev/hidraw0"}, image);
    edits.StartAfresh(image);
    edits.NoteEvent(image);  // an event that changed nothing
    EXPECT_EQ(LengthOf(edits.Undo(image)), std::nullopt);

    image = Image(11);
    edits.NoteEvent(image);
    image = Image(12);
    edits.NoteEvent(image);
    EXPECT_TRUE(edits.HasUnwrittenChanges(image));
    EXPECT_EQ(edits.TitleSuffix(image), " \u2014 VK0001A7 *");

    image = *edits.Undo(image);
    edits.NoteEvent(image);  // the undo's own event: no new edit, the redo stays
    EXPECT_EQ(LengthOf(image), 11);
    EXPECT_EQ(LengthOf(edits.Redo(image)), 12);
    image = Image(12);

    // A Load settles on the file but stays an edit that Undo takes back.
    image = Image(30);
    edits.CameFrom({ImageOrigin::Kind::File, "saved.xml", "/tmp/saved.xml"}, image);
    edits.NoteEvent(image);
    EXPECT_FALSE(edits.HasUnwrittenChanges(image));
    EXPECT_EQ(edits.Origin().name, "saved.xml");
    EXPECT_EQ(LengthOf(edits.Undo(image)), 12);
}

// A name or a note is part of what the source holds: changing only it is an
// edit, marks the title, and is undone like any other.
TEST(EditTrackerTest, ANoteAloneIsAnUnwrittenEdit) {
    EditTracker edits;
    AnnotatedImage shown = Image(10);
    edits.CameFrom({ImageOrigin::Kind::File, "panel.xml", "/tmp/panel.xml"}, shown);
    edits.StartAfresh(shown);
    shown.notes.slotNotes[0] = "COM1 fine +";
    edits.NoteEvent(shown, 7);
    shown.notes.slotNotes[0] = "COM1 fine ++";
    edits.NoteEvent(shown, 7);  // typed on in the same field: the same edit
    EXPECT_TRUE(edits.HasUnwrittenChanges(shown));
    EXPECT_EQ(edits.TitleSuffix(shown), " \u2014 panel.xml *");
    const std::optional<AnnotatedImage> before = edits.Undo(shown);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->notes.Empty());
    EXPECT_FALSE(edits.HasUnwrittenChanges(*before));
}

// Typed changes of one field join one edit until it is closed; another
// field's, or any other edit, starts a new one.
TEST(EditTrackerTest, TypedChangesOfAFieldAreOneEditUntilClosed) {
    constexpr int kLengthField = 1, kSpaceField = 2;
    struct Step {
        std::uint8_t length;
        int typing;  // -1: the field's edit is closed
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::uint8_t> undone;  // the length after each undo, until nothing is left
    };
    const Case kCases[] = {
        {"one number", {{2, kLengthField}, {25, kLengthField}, {250, kLengthField}}, {10}},
        {"closed between", {{2, kLengthField}, {0, -1}, {25, kLengthField}}, {2, 10}},
        {"another field between", {{2, kLengthField}, {3, kSpaceField}, {25, kLengthField}}, {3, 2, 10}},
        {"another edit between", {{2, kLengthField}, {3, 0}, {25, kLengthField}}, {3, 2, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EditTracker edits;
        AnnotatedImage image = Image(10);
        edits.StartAfresh(image);
        for (const Step& step : c.steps) {
            if (step.typing < 0) {
                edits.CloseTyping();
                continue;
            }
            image = Image(step.length);
            edits.NoteEvent(image, step.typing);
        }
        std::vector<std::uint8_t> undone;
        while (const auto previous = edits.Undo(image)) {
            image = *previous;
            undone.push_back(image.image.Configuration[ConfigByte::Length]);
        }
        EXPECT_EQ(undone, c.undone);
    }
}

// An undo names what it changed when a few words can say it.
TEST(EditDescriptionTest, NamesTheSettingsThatChangedAndNothingWhenMoreDid) {
    const AnnotatedImage before = Image(10);
    struct Case {
        const char* name;
        std::size_t byte;
        std::uint8_t value;
        std::size_t secondByte;  // 0: none
        std::string said;
    };
    const Case kCases[] = {
        {"length", ConfigByte::Length, 250, 0, "Length 10 \u2192 250 ms"},
        {"space", ConfigByte::Space, 7, 0, "Space 0 \u2192 7 ms"},
        {"overrun", ConfigByte::Overrun, 1, 0, "Overrun OFF \u2192 ON"},
        {"two settings", ConfigByte::Length, 20, ConfigByte::Space, "Length 10 \u2192 20 ms, Space 0 \u2192 20 ms"},
        {"a setting and a function", ConfigByte::Length, 20, ModuleFunctionOffset(2), ""},
        {"nothing", ConfigByte::Length, 10, 0, ""},
    };
    for (const Case& c : kCases) {
        AnnotatedImage after = before;
        after.image.Configuration[c.byte] = c.value;
        if (c.secondByte) after.image.Configuration[c.secondByte] = c.value;
        EXPECT_EQ(DescribeEdit(before.image, after.image), c.said) << c.name;
    }
}

TEST(EditTrackerTest, AFreshStartForgetsTheHistoryButNotTheSource) {
    EditTracker edits;
    AnnotatedImage image = Image(10);
    edits.CameFrom({ImageOrigin::Kind::Board, "VK0001A7", "/dev/hidraw0"}, image);
    image = Image(11);
    edits.NoteEvent(image);
    edits.StartAfresh(image);  // another board chosen: nothing to undo into
    EXPECT_EQ(LengthOf(edits.Undo(image)), std::nullopt);
    EXPECT_TRUE(edits.HasUnwrittenChanges(image));
    edits.Settle(image);  // written
    EXPECT_FALSE(edits.HasUnwrittenChanges(image));
    EXPECT_EQ(edits.TitleSuffix(image), " \u2014 VK0001A7");
}

TEST(SlotArmingTest, OnlyTheCapturedKeyPressedAgainBeforeAnyOtherIsARepeat) {
    struct Step {
        enum { Capture, Press, Release } what;
        long key;
        bool repeat;  // for a press: whether it is told as a repeat
    };
    const std::vector<Step> steps = {
        {Step::Capture, 'A', false}, {Step::Press, 'A', true},   {Step::Press, 'A', true},
        {Step::Release, 'A', false}, {Step::Press, 'A', false},  // released: a new press
        {Step::Capture, 'B', false}, {Step::Press, 'C', false},  {Step::Press, 'B', false},  // another key ended the hold
        {Step::Capture, 'D', false}, {Step::Release, 'E', false}, {Step::Press, 'D', true},  // another key's release does not
    };
    SlotArming arming;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        switch (s.what) {
            case Step::Capture:
                arming.Arm(5);
                EXPECT_TRUE(arming.IsArmed(5));
                arming.Captured(s.key);
                EXPECT_EQ(arming.Armed(), SlotArming::kNone);
                break;
            case Step::Press: EXPECT_EQ(arming.IsRepeat(s.key), s.repeat) << "step " << i; break;
            case Step::Release: arming.Released(s.key); break;
        }
    }
    EXPECT_FALSE(arming.IsArmed(SlotArming::kNone));
}

}  // namespace
}  // namespace velkor
