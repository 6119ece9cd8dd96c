// The shape of a configuration document, read by the reader and the writer
// alike: the root, and its three nodes in document order with the letter of
// their elements and the image array they hold.
#pragma once

#include "file/ConfigFile.h"
#include "model/ConfigImage.h"

namespace velkor {

inline constexpr const char* kRootNodeName = "Arrays";

struct NodeFormat {
    const char* name;
    char letter;  // elements are letter0 .. letter63
    ImageBytes ConfigImage::*array;
    LoadOutcome missing;   // the outcome when the node is not where it belongs
    LoadOutcome badCount;  // ... and when it has not exactly 64 elements
};

inline constexpr NodeFormat kDocumentNodes[] = {
    {"Configuration", 'c', &ConfigImage::Configuration, LoadOutcome::NoConfigurationNode, LoadOutcome::ConfigurationCount},
    {"Modifier", 'm', &ConfigImage::Modifier, LoadOutcome::NoModifierNode, LoadOutcome::ModifierCount},
    {"UsageID", 'u', &ConfigImage::UsageID, LoadOutcome::NoUsageIDNode, LoadOutcome::UsageIDCount},
};

}  // namespace velkor
