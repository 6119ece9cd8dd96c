// The velkor-cli commands.  Each returns the process exit code: 0 done,
// 1 failed, 2 usage error.  Data goes to standard output, every message to
// standard error.
#pragma once

#include <string>

namespace velkor::cli {

// Which board a command means: by serial number, by path, or the only one.
struct BoardChoice {
    std::string serial;
    std::string path;
    bool bySerial = false;
    bool byPath = false;
};

int Check(const std::string& file);
int Dump(const std::string& file);
int Show(const std::string& file);

int List();
int Read(const BoardChoice& choice, const std::string& outputFile);  // "" = standard output
int Write(const std::string& file, const BoardChoice& choice);

}  // namespace velkor::cli
