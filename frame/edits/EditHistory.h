// Undo and redo for the window: each edit keeps the whole image as it was
// before, so that undoing restores every byte the edit touched, whatever it was.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/ConfigImage.h"

namespace velkor {

class EditHistory {
public:
    // Enough for a long session; the oldest steps go first.
    static constexpr std::size_t kMaxSteps = 500;

    // An edit turned before into the image shown now; there is nothing to redo after it.
    void Record(const ConfigImage& before);
    // The image before the last edit; current becomes redoable.  Nothing when
    // there is nothing to undo.
    std::optional<ConfigImage> Undo(const ConfigImage& current);
    // The image the last undo left; current becomes undoable again.
    std::optional<ConfigImage> Redo(const ConfigImage& current);
    void Clear();

private:
    std::vector<ConfigImage> undo_;
    std::vector<ConfigImage> redo_;
};

}  // namespace velkor
