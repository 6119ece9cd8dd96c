// The velkor-cli commands.  Each returns the process exit code: 0 done,
// 1 failed, 2 usage error.  Data goes to standard output, every message to
// standard error.
#pragma once

#include <string>

#include "cli/Description.h"
#include "model/ConfigImage.h"

namespace velkor {
struct DiscoveryResult;
}

namespace velkor::cli {

struct StrokeOptions;

// Which board a command means: by serial number, by path, or the only one.
struct BoardChoice {
    std::string serial;
    std::string path;
    bool bySerial = false;
    bool byPath = false;
};

// Said of a file that loads but holds none of the three arrays (a root
// without nodes): the window may load it, a board must not be sent it.
inline constexpr const char* kNoConfigurationText = "File holds no configuration";
inline constexpr const char* kCannotWriteOutputText = "Can't write to standard output";

int Check(const std::string& file);
int Dump(const std::string& file);
// strokes: also mark each slot line with the findings left about it.
int Show(const std::string& file, const TypingLayout& typing, const StrokeOptions* strokes = nullptr);

// check --strokes: a line for each finding the user has not dismissed, or
// with json every finding as one document; 0 none left, 3 some left, 1 the
// file does not load.
inline constexpr int kFindingsLeft = 3;
int CheckStrokeFindings(const std::string& file, const StrokeOptions& options, bool json);

// Prints the text target names (the title, an input's name, a slot's note;
// see ParseAnnotationTarget) in file, or, given text, sets it and saves the
// file again.  Exit 2 for an unknown target or a text that can't be one.
int Note(const std::string& file, const std::string& target, const std::string* text);

// How write treats each board: back up what it holds first, check the
// result by reading it back, and write one board or every board.
struct WriteOptions {
    bool backup = true;
    bool verify = true;
    bool all = false;
};

int List();
int Read(const BoardChoice& choice, const std::string& outputFile);  // "" = standard output
int Write(const std::string& file, const BoardChoice& choice, const WriteOptions& options);
// Exit codes of the two comparisons: 0 the same, 1 different, 2 no answer.
int Verify(const std::string& file, const BoardChoice& choice);
int Diff(const std::string& first, const std::string& second, const TypingLayout& typing);
int Backups(const std::string& serial, bool bySerial);

// --json: the same answers as one JSON document on standard output, with
// the same exit codes; its members are in the manual page.
int ShowJson(const std::string& file, const TypingLayout& typing);
int ListJson();
int DiffJson(const std::string& first, const std::string& second, const TypingLayout& typing);
int BackupsJson(const std::string& serial, bool bySerial);

// Prints a line for each board plugged in or pulled out, until interrupted
// (exit 0); once: until the first board plugged in.
int Watch(bool once);

// Says, on standard error, which boards would not open and why, and which
// went away (were unplugged) as they were being opened.
void ReportUnopened(const DiscoveryResult& discovery);

// The configuration of the chosen board, the names remembered for it into
// notes and its serial number, when asked; false after saying why not.
bool FetchChosenBoard(const BoardChoice& choice, ConfigImage& image, Annotations* notes = nullptr,
                      std::string* serialNumber = nullptr);

// sheet: a configuration (a file, board:SERIAL or board:) as a sheet to
// print (html), labels to stick on the panel (svg) or rows for a
// spreadsheet (csv), in English.
struct SheetRequest {
    std::string format = "html";  // html, svg, csv
    std::string paper = "a4";     // a4, letter
    std::string label;            // WIDTHxHEIGHT in mm; empty: the default
    std::string output;           // empty: standard output
};
int Sheet(const std::string& source, const SheetRequest& request, const TypingLayout& typing);

}  // namespace velkor::cli
