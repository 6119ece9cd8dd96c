// The element that keeps a configuration's title, input names, slot notes
// and dismissed findings in its file:
//
//   <Names title="C172 radio panel">
//     <Input module="1" name="COM1 knob"/>
//     <Input switch="17" name="Gear"/>
//     <Slot number="1" note="COM1 fine +"/>
//     <Dismissed finding="..."/>
//   </Names>
//
// Texts are attributes, so a name of spaces keeps them (element content made
// only of spaces is dropped by the reader).  It sits inside the node
// "UsageID", after its 64 elements: readers match only "u" and digits there.
#pragma once

#include <string>

#include "model/Annotations.h"

class wxXmlNode;

namespace velkor {

inline constexpr const char* kNamesNodeName = "Names";

// A new element for notes (which are not Empty()); the caller owns it.
wxXmlNode* NewNamesElement(const Annotations& notes);

// The annotations that a node's first "Names" child keeps; none when it has
// none.  Entries that name no input or slot, or whose text could not have
// been typed, are passed over.
Annotations ReadNamesElement(const wxXmlNode& node);

// text with every character past ASCII written as a character reference
// ("ä" as "&#xE4;"), and so each predefined entity ("&amp;" as "&#38;"):
// velkor's reader refuses entities, and character references stand for
// exactly one character.  Only for a document whose markup is ASCII, so that
// such characters can be only in text and attribute values.
std::string WithCharacterReferences(const std::string& text);

}  // namespace velkor
