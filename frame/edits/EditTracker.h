// What the window knows about the configuration it shows, apart from the
// controls: where it came from (a board or a file), whether it holds changes
// that its source does not, and the edits that undo and redo step through.
//
// The window calls NoteEvent once each outermost event has been handled; an
// image that differs from the one the previous event left is one edit.
// Typing is the exception: the changes a field's text makes, key by key, are
// one edit until the field is left, Enter is pressed or the typing pauses
// (CloseTyping); "250" typed over "10" is undone to 10 in one step.
#pragma once

#include <optional>
#include <string>

#include "frame/edits/EditHistory.h"
#include "frame/edits/UnsavedChanges.h"
#include "model/Annotations.h"

namespace velkor {

class EditTracker {
public:
    // An event has been handled: the image it left is one edit, if it
    // changed.  typing: the field whose text the event changed, 0 for none;
    // typed changes of the same field join the edit they continue.
    void NoteEvent(const AnnotatedImage& image, int typing = 0);
    // The field's edit is complete: what is typed next is a new one.
    void CloseTyping() { typing_ = 0; }
    // A fresh start: nothing to undo or redo, the image as it is now being
    // the one the next edit starts from.
    void StartAfresh(const AnnotatedImage& image);
    // The image is what its source (a board or a file) holds now.
    void Settle(const AnnotatedImage& image) { changes_.Settle(image); }
    // The image now comes from this source, which holds it.  The history is
    // kept: a Load is an edit that Undo takes back.
    void CameFrom(ImageOrigin origin, const AnnotatedImage& image);

    bool HasUnwrittenChanges(const AnnotatedImage& image) const { return changes_.Differ(image); }
    const ImageOrigin& Origin() const { return changes_.Origin(); }
    // What follows the window's caption: " — VK0001A7", the source, and
    // " *" while the image holds unwritten changes.
    std::string TitleSuffix(const AnnotatedImage& image) const { return changes_.TitleSuffix(image); }

    // The image before the last edit, or after the last undo; nothing when
    // there is none.  The step itself is no new edit.
    std::optional<AnnotatedImage> Undo(const AnnotatedImage& current);
    std::optional<AnnotatedImage> Redo(const AnnotatedImage& current);

private:
    std::optional<AnnotatedImage> Stepped(std::optional<AnnotatedImage> image);

    UnsavedChanges changes_;
    EditHistory history_;
    AnnotatedImage shown_;  // the image as the last event left it
    int typing_ = 0;     // the field whose typed edit is still open, 0 for none
};

}  // namespace velkor
