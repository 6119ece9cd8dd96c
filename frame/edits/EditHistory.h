// Undo and redo for the window: each edit keeps the whole image as it was
// before, so that undoing restores every byte the edit touched, whatever it was.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/Annotations.h"

namespace velkor {

class EditHistory {
public:
    // Enough for a long session; the oldest steps go first.
    static constexpr std::size_t kMaxSteps = 500;

    // An edit turned before into the image shown now; there is nothing to redo after it.
    void Record(const AnnotatedImage& before);
    // The image before the last edit; current becomes redoable.  Nothing when
    // there is nothing to undo.
    std::optional<AnnotatedImage> Undo(const AnnotatedImage& current);
    // The image the last undo left; current becomes undoable again.
    std::optional<AnnotatedImage> Redo(const AnnotatedImage& current);
    void Clear();

private:
    std::vector<AnnotatedImage> undo_;
    std::vector<AnnotatedImage> redo_;
};

}  // namespace velkor
