#include "frame/EditTracker.h"

#include <utility>

namespace velkor {

void EditTracker::NoteEvent(const ConfigImage& image) {
    if (image == shown_) return;
    history_.Record(shown_);
    shown_ = image;
}

void EditTracker::StartAfresh(const ConfigImage& image) {
    history_.Clear();
    shown_ = image;
}

void EditTracker::CameFrom(ImageOrigin origin, const ConfigImage& image) {
    changes_.SetOrigin(std::move(origin));
    changes_.Settle(image);
}

std::optional<ConfigImage> EditTracker::Undo(const ConfigImage& current) { return Stepped(history_.Undo(current)); }

std::optional<ConfigImage> EditTracker::Redo(const ConfigImage& current) { return Stepped(history_.Redo(current)); }

std::optional<ConfigImage> EditTracker::Stepped(std::optional<ConfigImage> image) {
    if (image) shown_ = *image;
    return image;
}

}  // namespace velkor
