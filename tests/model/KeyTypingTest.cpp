#include <gtest/gtest.h>

#include "model/ConfigImage.h"
#include "model/KeyTables.h"
#include "model/KeyTyping.h"

namespace velkor {
namespace {

// A layout that types one made-up thing on every key, to see the rule
// without a system's layout.
class OneThingLayout final : public KeyboardLayout {
public:
    explicit OneThingLayout(TypedText typed) : typed_(std::move(typed)) {}
    TypedText Types(std::uint8_t, bool) const override { return typed_; }
    TypedText TypesWithAltGr(std::uint8_t, bool) const override { return {}; }
    std::string Name() const override { return {}; }

private:
    TypedText typed_;
};

TEST(KeyTyping, EveryNamedKeyHasAPositionToAskALayoutAbout) {
    for (int usage = 1; usage < kUsageTableSize; ++usage) {
        const auto key = static_cast<std::uint8_t>(usage);
        EXPECT_EQ(NameForUsage(key).empty(), KeyPositionOfUsage(key) == 0) << "usage " << usage;
    }
}

TEST(KeyTyping, ShiftIsInTheCharacterCtrlAndAltStayNamed) {
    const OneThingLayout ae({TypedText::Kind::Character, "\u00E6"});
    const OneThingLayout deadTilde({TypedText::Kind::DeadKey, "~"});
    const OneThingLayout nothing({});
    const std::uint8_t q = 0x14;
    EXPECT_EQ(TypedOtherThanLabel(ae, q, ModifierBit::Shift), "\u00E6");
    EXPECT_EQ(TypedOtherThanLabel(ae, q, ModifierBit::Ctrl | ModifierBit::Alt | ModifierBit::Shift), "alt+ctl+\u00E6");
    EXPECT_EQ(TypedOtherThanLabel(deadTilde, q, ModifierBit::Ctrl), "ctl+dead ~");
    EXPECT_EQ(TypedOtherThanLabel(nothing, q, 0), std::nullopt);
    // A layout that types what the label means adds nothing; the same text from a dead key is something else.
    EXPECT_EQ(TypedOtherThanLabel(OneThingLayout({TypedText::Kind::Character, "q"}), q, 0), std::nullopt);
    EXPECT_EQ(TypedOtherThanLabel(OneThingLayout({TypedText::Kind::DeadKey, "q"}), q, 0), "dead q");
}

}  // namespace
}  // namespace velkor
