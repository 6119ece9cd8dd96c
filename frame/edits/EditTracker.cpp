#include "frame/edits/EditTracker.h"

#include <utility>

namespace velkor {

void EditTracker::NoteEvent(const ConfigImage& image, int typing) {
    if (image == shown_) return;
    // The open edit keeps the image from before its first key.
    if (typing == 0 || typing != typing_) history_.Record(shown_);
    typing_ = typing;
    shown_ = image;
}

void EditTracker::StartAfresh(const ConfigImage& image) {
    history_.Clear();
    shown_ = image;
    typing_ = 0;
}

void EditTracker::CameFrom(ImageOrigin origin, const ConfigImage& image) {
    changes_.SetOrigin(std::move(origin));
    changes_.Settle(image);
}

std::optional<ConfigImage> EditTracker::Undo(const ConfigImage& current) { return Stepped(history_.Undo(current)); }

std::optional<ConfigImage> EditTracker::Redo(const ConfigImage& current) { return Stepped(history_.Redo(current)); }

std::optional<ConfigImage> EditTracker::Stepped(std::optional<ConfigImage> image) {
    typing_ = 0;  // a key typed after an undo is an edit of its own
    if (image) shown_ = *image;
    return image;
}

}  // namespace velkor
