// note: the title of a configuration file, an input's name or a slot's
// note, printed or changed in the file itself.

#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/EscapedField.h"
#include "cli/FileLoad.h"
#include "cli/UsageError.h"
#include "file/ConfigFile.h"

namespace velkor::cli {
namespace {

constexpr const char* kTargetsText = "title, slot:1..64, module:1..8 or switch:17..32";

// "a title", "a name", "a note": what the target holds, for messages.
const char* WhatTargetHolds(const AnnotationTarget& target) {
    switch (target.kind) {
        case AnnotationTarget::Kind::Title: return "a title";
        case AnnotationTarget::Kind::Module:
        case AnnotationTarget::Kind::Switch: return "a name";
        case AnnotationTarget::Kind::Slot: break;
    }
    return "a note";
}

// The first control character of text, as "U+000A".  In UTF-8 such a byte
// is never part of another character.
std::string FirstControlCharacter(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", byte);
            return code;
        }
    }
    return {};
}

// What is wrong with text as what target holds; empty when nothing is.
std::string TextProblem(const std::string& text, const AnnotationTarget& target) {
    switch (CheckAnnotation(text)) {
        case AnnotationProblem::None: return {};
        case AnnotationProblem::TooLong:
            return "TEXT has " + std::to_string(CharacterCount(text)) + " characters; " + WhatTargetHolds(target) +
                   " has at most " + std::to_string(kLongestAnnotation);
        case AnnotationProblem::ControlCharacter:
            return "TEXT holds a control character (" + FirstControlCharacter(text) + "); " + WhatTargetHolds(target) +
                   " is one line of text";
        case AnnotationProblem::NotUtf8: break;
    }
    return "TEXT is not UTF-8 text";
}

int UsageError(const std::string& what) {
    std::fputs(CommandUsageText("note", what).c_str(), stderr);
    return 2;
}

}  // namespace

int Note(const std::string& file, const std::string& targetText, const std::string* text) {
    AnnotationTarget target;
    if (!ParseAnnotationTarget(targetText, target))
        return UsageError("unknown target " + QuotedField(targetText) + " (" + kTargetsText + ")");
    if (text)
        if (const std::string problem = TextProblem(*text, target); !problem.empty()) return UsageError(problem);

    ConfigImage image;
    Annotations notes;
    bool held = false;
    if (LoadCommandFile(file, image, &held, "", &notes) != LoadOutcome::Loaded) return 1;
    std::string& current = AnnotationAt(notes, target);
    if (!text) {
        std::printf("%s\n", current.c_str());
        return 0;
    }
    if (*text == current) return 0;  // the file says so already: left as it is
    // Saved, a file without any configuration would gain one of zeros.
    if (!held) {
        std::fprintf(stderr, "%s: nothing written\n", kNoConfigurationText);
        return 1;
    }
    current = *text;
    // As Save writes it: complete before it takes the old file's place, and
    // only while that file is still there.
    if (const SaveResult saved = SaveConfiguration(image, file, ReplaceOnly::ExistingFile, notes); !saved) {
        std::fprintf(stderr, "Can't save file %s (%s)\n", EscapePath(file).c_str(), saved.reason.c_str());
        return 1;
    }
    return 0;
}

}  // namespace velkor::cli
