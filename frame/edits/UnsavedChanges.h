// Whether the window shows what its source holds: the image as the board was
// last read or written with, or as the file was last loaded or saved, and
// where the image came from (a board, or a file), for the title and for the
// question before writing to another board.
#pragma once

#include <string>

#include "model/Annotations.h"

namespace velkor {

struct ImageOrigin {
    enum class Kind { Nowhere, Board, File };
    Kind kind = Kind::Nowhere;
    std::string name;  // the board's shown name, or the file's name
    std::string path;  // the board's device path, or the file's path
    std::string plugIdentity;  // a board's: which plug at path it was (see BoardEntry)
};

class UnsavedChanges {
public:
    // The image is what a board or a file holds now.
    void Settle(const AnnotatedImage& image) { settled_ = image; }
    void SetOrigin(ImageOrigin origin) { origin_ = std::move(origin); }

    bool Differ(const AnnotatedImage& image) const { return image != settled_; }
    const ImageOrigin& Origin() const { return origin_; }
    // What follows the window's caption: " — VK0001A7" (the source's
    // name, a board's or a file's), and " *" while the image differs.
    std::string TitleSuffix(const AnnotatedImage& image) const;

private:
    AnnotatedImage settled_;
    ImageOrigin origin_;
};

}  // namespace velkor
