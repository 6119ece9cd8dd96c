// The configuration file: an XML document with the root "Arrays" and the
// nodes "Configuration", "Modifier" and "UsageID" of 64 decimal bytes each.
#pragma once

#include <cstddef>
#include <string>

#include "file/AtomicFile.h"
#include "model/Annotations.h"
#include "model/ConfigImage.h"

namespace velkor {

enum class LoadOutcome {
    Loaded,
    CannotLoadFile,
    NoArraysNode,
    NoConfigurationNode,
    NoModifierNode,
    NoUsageIDNode,
    ConfigurationCount,
    ModifierCount,
    UsageIDCount,
};

// The status text of an outcome, with its leading space
// (" Configuration file successfully loaded", " Can't load file", ...).
const char* LoadOutcomeText(LoadOutcome outcome);

// Reads the file at path.  The image is replaced only when the whole file
// loaded; on any failure it stays exactly as it was.  A root without any
// node loads and changes nothing; heldConfiguration, when given, tells
// whether the loaded file held any configuration at all.  For a file that
// cannot be loaded at all (CannotLoadFile), reason, when given, says why:
// the system's words, or what the file is instead of a document.  notes,
// when given, receives the title, names, notes and dismissed findings the
// file keeps (none for a file without them) once the file has loaded; a
// single one the file holds that could not be typed (too long, a control
// character) is left out.
LoadOutcome LoadConfiguration(const std::string& path, ConfigImage& image, bool* heldConfiguration = nullptr,
                              std::string* reason = nullptr, Annotations* notes = nullptr);
// The same for a document held in memory.
LoadOutcome LoadConfigurationFromMemory(const void* data, std::size_t size, ConfigImage& image,
                                        bool* heldConfiguration = nullptr, std::string* reason = nullptr,
                                        Annotations* notes = nullptr);

// The document text for an image: 201 lines, LF only, 2-space indentation
// steps.  Annotations, when there are any, go into one element "Names" after
// the 64 elements of the node "UsageID", where every reader of these files
// passes over them; the text stays ASCII, other characters written as
// character references, so that a reader that takes the file as Latin-1 or
// ASCII still reads the same bytes.
std::string ConfigurationDocument(const ConfigImage& image, const Annotations& notes = {});

// Writes the image to path.  The new file replaces the old one only once it
// is complete, so a failure leaves whatever was there before (see
// WriteFileAtomically).
SaveResult SaveConfiguration(const ConfigImage& image, const std::string& path,
                             ReplaceOnly replace = ReplaceOnly::AnyFile, const Annotations& notes = {});

}  // namespace velkor
