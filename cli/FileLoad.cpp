#include "cli/FileLoad.h"

#include <cstdio>

#include "cli/EscapedField.h"

namespace velkor::cli {

LoadOutcome LoadCommandFile(const std::string& file, ConfigImage& image, bool* held, const std::string& prefix) {
    std::string reason;
    const LoadOutcome outcome = LoadConfiguration(file, image, held, &reason);
    if (outcome == LoadOutcome::CannotLoadFile) {
        // The status line's words, then which file and the system's reason.
        std::fprintf(stderr, "%s %s (%s)\n", LoadOutcomeText(outcome) + 1, EscapePath(file).c_str(), EscapePath(reason).c_str());
    } else if (outcome != LoadOutcome::Loaded) {
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), LoadOutcomeText(outcome) + 1);  // without the status line's leading space
    }
    return outcome;
}

}  // namespace velkor::cli
