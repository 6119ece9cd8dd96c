#include "frame/edits/EditTracker.h"

#include <utility>

namespace velkor {

void EditTracker::NoteEvent(const AnnotatedImage& image, int typing) {
    if (image == shown_) return;
    // The open edit keeps the image from before its first key.
    if (typing == 0 || typing != typing_) history_.Record(shown_);
    typing_ = typing;
    shown_ = image;
}

void EditTracker::StartAfresh(const AnnotatedImage& image) {
    history_.Clear();
    shown_ = image;
    typing_ = 0;
}

void EditTracker::CameFrom(ImageOrigin origin, const AnnotatedImage& image) {
    changes_.SetOrigin(std::move(origin));
    changes_.Settle(image);
}

std::optional<AnnotatedImage> EditTracker::Undo(const AnnotatedImage& current) { return Stepped(history_.Undo(current)); }

std::optional<AnnotatedImage> EditTracker::Redo(const AnnotatedImage& current) { return Stepped(history_.Redo(current)); }

std::optional<AnnotatedImage> EditTracker::Stepped(std::optional<AnnotatedImage> image) {
    typing_ = 0;  // a key typed after an undo is an edit of its own
    if (image) shown_ = *image;
    return image;
}

}  // namespace velkor
