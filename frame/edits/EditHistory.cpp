#include "frame/edits/EditHistory.h"

namespace velkor {

void EditHistory::Record(const AnnotatedImage& before) {
    if (undo_.size() == kMaxSteps) undo_.erase(undo_.begin());
    undo_.push_back(before);
    redo_.clear();
}

std::optional<AnnotatedImage> EditHistory::Undo(const AnnotatedImage& current) {
    if (undo_.empty()) return std::nullopt;
    AnnotatedImage previous = undo_.back();
    undo_.pop_back();
    redo_.push_back(current);
    return previous;
}

std::optional<AnnotatedImage> EditHistory::Redo(const AnnotatedImage& current) {
    if (redo_.empty()) return std::nullopt;
    AnnotatedImage next = redo_.back();
    redo_.pop_back();
    undo_.push_back(current);
    return next;
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace velkor
