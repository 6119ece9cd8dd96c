#include <gtest/gtest.h>

#include <string>

#include "model/Annotations.h"

namespace velkor {
namespace {

TEST(Annotations, WhatMayBeANameOrNote) {
    const struct {
        std::string text;
        AnnotationProblem problem;
    } cases[] = {
        {"", AnnotationProblem::None},
        {"COM1 fine +", AnnotationProblem::None},
        {std::string(64, 'x'), AnnotationProblem::None},
        {std::string(65, 'x'), AnnotationProblem::TooLong},
        {std::string(32, 'x') + std::string(32, ' '), AnnotationProblem::None},
        // Characters count, not bytes: 64 emoji are 256 bytes.
        {[] { std::string s; for (int i = 0; i < 64; ++i) s += "\xF0\x9F\x9B\xA9"; return s; }(), AnnotationProblem::None},
        {[] { std::string s; for (int i = 0; i < 65; ++i) s += "\xC3\xA4"; return s; }(), AnnotationProblem::TooLong},
        {"\xC2\xB1 ok", AnnotationProblem::None},
        {std::string("nul\0inside", 10), AnnotationProblem::ControlCharacter},
        {"tab\there", AnnotationProblem::ControlCharacter},
        {"line\nbreak", AnnotationProblem::ControlCharacter},
        {"\x1F", AnnotationProblem::ControlCharacter},
        {"del\x7F", AnnotationProblem::ControlCharacter},
        {"\xC2\x85 is NEL, allowed", AnnotationProblem::None},
        {"\xC3", AnnotationProblem::NotUtf8},
        {"\xC0\xAF", AnnotationProblem::NotUtf8},          // overlong "/"
        {"\xED\xA0\x80", AnnotationProblem::NotUtf8},      // a surrogate
        {"\xF4\x90\x80\x80", AnnotationProblem::NotUtf8},  // past U+10FFFF
        {"\xFF", AnnotationProblem::NotUtf8},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckAnnotation(c.text), c.problem) << '"' << c.text << '"';
}

TEST(Annotations, TargetsByName) {
    using Kind = AnnotationTarget::Kind;
    const struct {
        const char* text;
        bool valid;
        Kind kind;
        int number;
    } cases[] = {
        {"title", true, Kind::Title, 0},  {"slot:1", true, Kind::Slot, 1},       {"slot:64", true, Kind::Slot, 64},
        {"module:8", true, Kind::Module, 8}, {"switch:17", true, Kind::Switch, 17}, {"switch:32", true, Kind::Switch, 32},
        {"slot:0", false, Kind::Title, 0}, {"slot:65", false, Kind::Title, 0},  {"module:9", false, Kind::Title, 0},
        {"switch:16", false, Kind::Title, 0}, {"switch:33", false, Kind::Title, 0}, {"slot:", false, Kind::Title, 0},
        {"slot:+3", false, Kind::Title, 0}, {"slot:3x", false, Kind::Title, 0}, {"Title", false, Kind::Title, 0},
        {"slot", false, Kind::Title, 0},   {"module:-1", false, Kind::Title, 0}, {"", false, Kind::Title, 0},
    };
    for (const auto& c : cases) {
        AnnotationTarget target;
        ASSERT_EQ(ParseAnnotationTarget(c.text, target), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(target.kind, c.kind) << c.text;
        EXPECT_EQ(target.number, c.number) << c.text;
    }
}

TEST(Annotations, EachTargetIsItsOwnText) {
    Annotations notes;
    AnnotationTarget target;
    for (const char* name : {"title", "slot:12", "module:3", "switch:17", "switch:25"}) {
        ASSERT_TRUE(ParseAnnotationTarget(name, target));
        AnnotationAt(notes, target) = name;
    }
    EXPECT_EQ(notes.title, "title");
    EXPECT_EQ(notes.SlotNote(12), "slot:12");
    EXPECT_EQ(notes.NameOfSlotInput(3 + 16), "module:3");  // Module 3's second UP
    EXPECT_EQ(notes.NameOfSlotInput(33), "switch:17");     // Switch 17's On
    EXPECT_EQ(notes.NameOfSlotInput(49), "switch:25");     // Switch 25's On
    EXPECT_FALSE(notes.Empty());
    EXPECT_TRUE(Annotations{}.Empty());
}

}  // namespace
}  // namespace velkor
