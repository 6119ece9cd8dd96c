#include "cli/FileLoad.h"

#include <cstdio>

#include "cli/EscapedField.h"

namespace velkor::cli {

std::string LoadFailureText(LoadOutcome outcome, const std::string& file, const std::string& reason, const std::string& prefix) {
    const char* words = LoadOutcomeText(outcome) + 1;  // without the status line's leading space
    // The status line's words, then which file and the system's reason.
    if (outcome == LoadOutcome::CannotLoadFile)
        return std::string(words) + " " + EscapePath(file) + " (" + EscapePath(reason) + ")";
    return prefix + words;
}

LoadOutcome LoadCommandFile(const std::string& file, ConfigImage& image, bool* held, const std::string& prefix,
                            Annotations* notes) {
    std::string reason;
    const LoadOutcome outcome = LoadConfiguration(file, image, held, &reason, notes);
    if (outcome != LoadOutcome::Loaded) std::fprintf(stderr, "%s\n", LoadFailureText(outcome, file, reason, prefix).c_str());
    return outcome;
}

}  // namespace velkor::cli
