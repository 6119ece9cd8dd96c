// show --json: a configuration and what the user said of it, as one JSON
// document for scripts (stream-deck plug-ins, dashboards).  Its members are
// documented in the manual page; a new one may be added, none renamed.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Description.h"
#include "cli/FileLoad.h"
#include "cli/JsonWriter.h"
#include "file/ConfigFile.h"
#include "model/FirmwareVersion.h"
#include "model/InputFunctions.h"
#include "model/KeyLabel.h"

namespace velkor::cli {
namespace {

// The modifier bits by name, always in this order.
void WriteModifiers(JsonWriter& json, std::uint8_t bits) {
    struct Named {
        std::uint8_t bit;
        const char* name;
    };
    static constexpr Named kModifiers[] = {{ModifierBit::Ctrl, "ctrl"}, {ModifierBit::Shift, "shift"}, {ModifierBit::Alt, "alt"}};
    json.BeginArray();
    for (const Named& modifier : kModifiers)
        if (bits & modifier.bit) json.String(modifier.name);
    json.EndArray();
}

void WriteSlot(JsonWriter& json, const ConfigImage& image, const Annotations& notes, const UsedSlot& used,
               const TypingLayout& typing) {
    const auto index = static_cast<std::size_t>(used.slot - 1);
    json.BeginObject();
    json.Key("slot").Number(used.slot);
    json.Key("event").String(used.event);
    json.Key("label").String(SlotLabel(image, static_cast<int>(index)).substr(1));
    json.Key("usage").Number(image.UsageID[index]);
    json.Key("modifiers");
    WriteModifiers(json, image.Modifier[index]);
    json.Key("types");
    const auto typed =
        typing.layout ? TypedOtherThanLabel(*typing.layout, image.UsageID[index], image.Modifier[index]) : std::nullopt;
    if (typed) {
        json.String(*typed);
    } else {
        json.Null();
    }
    json.Key("note").String(notes.SlotNote(used.slot));
    json.EndObject();
}

// One input: what it is, its name and function, and the slots its function uses.
void WriteInput(JsonWriter& json, const ConfigImage& image, const Annotations& notes, InputRef input, const TypingLayout& typing) {
    const ImageBytes& block = image.Configuration;
    json.BeginObject();
    json.Key("kind").String(input.module ? "module" : "switch");
    json.Key("number").Number(input.number);
    json.Key("name").String(notes.inputNames[input.module ? ModuleInputIndex(input.number) : SwitchInputIndex(input.number)]);
    std::vector<UsedSlot> slots;
    if (input.module) {
        const std::uint8_t function = block[ModuleFunctionOffset(input.number)];
        json.Key("function").String(ModuleFunctionText(function));
        json.Key("ratio");
        if (ModuleRow(Encoder(function)).ratioOffered) {
            json.String(RatioText(block[ModuleRatioOffset(input.number)]));
        } else {
            json.Null();
        }
        slots = ModuleUsedSlots(image, input.number);
    } else {
        json.Key("function").String(SwitchFunctionText(block[SwitchFunctionOffset(input.number)]));
        json.Key("ratio").Null();
        slots = SwitchUsedSlots(image, input.number);
    }
    json.Key("slots").BeginArray();
    for (const UsedSlot& used : slots) WriteSlot(json, image, notes, used, typing);
    json.EndArray();
    json.EndObject();
}

}  // namespace

int ShowJson(const std::string& file, const TypingLayout& typing) {
    ConfigImage image;
    Annotations notes;
    bool held = false;
    if (LoadCommandFile(file, image, &held, "", &notes) != LoadOutcome::Loaded) return 1;
    const ImageBytes& block = image.Configuration;
    JsonWriter json;
    json.BeginObject();
    json.Key("title").String(notes.title);
    json.Key("holds_configuration").Bool(held);
    json.Key("layout");
    if (typing.layout) {
        json.String(typing.name);
    } else {
        json.Null();
    }
    json.Key("inputs").BeginArray();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kInputCount); ++i) WriteInput(json, image, notes, InputAt(i), typing);
    json.EndArray();
    json.Key("length_ms").Number(block[ConfigByte::Length]);
    json.Key("space_ms").Number(block[ConfigByte::Space]);
    json.Key("overrun").Bool(block[ConfigByte::Overrun] != 0);
    json.Key("key_set").String(KeySetText(block[ConfigByte::KeySet]));
    json.Key("firmware_version").String(FirmwareVersionText(block[ConfigByte::FirmwareHigh], block[ConfigByte::FirmwareLow]));
    json.EndObject();
    json.Print();
    return 0;
}

}  // namespace velkor::cli
