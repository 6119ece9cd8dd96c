#include <gtest/gtest.h>

#include "model/KeyLabel.h"
#include "model/KeyTables.h"

namespace velkor {
namespace {

struct LabelCase {
    std::uint8_t modifierBits;
    std::uint8_t usage;
    const char* label;
};

constexpr LabelCase kLabels[] = {
    {0, 0x04, " A"},
    {1, 0x06, " ctl+C"},
    {3, 0x3A, " ctl+shft+F1"},
    {5, 0x2B, " alt+ctl+Tab"},
    {7, 0x4F, " alt+ctl+shft+Right"},  // the longest label: 19 characters
    {0, 0x00, " "},
    {2, 0x00, " shft+"},
    {6, 0x58, " alt+shft+Enter"},
    // Bits 3 to 7 mean nothing and never show.
    {0x0F, 0x04, " alt+ctl+shft+A"},
    {0xF8, 0x04, " A"},
    // Usages without a name end the label after the prefixes.
    {1, 0xE0, " ctl+"},
    {4, 0x46, " alt+"},
};

TEST(KeyLabel, ComposedFromModifierBitsAndUsageName) {
    for (const LabelCase& c : kLabels)
        EXPECT_EQ(ComposeLabel(c.modifierBits, NameForUsage(c.usage)), c.label)
            << "bits " << int{c.modifierBits} << ", usage " << int{c.usage};
}

TEST(KeyLabel, SlotLabelReadsTheSlotsBytes) {
    ConfigImage image;
    int index = 0;
    for (const LabelCase& c : kLabels) {
        image.Modifier[static_cast<std::size_t>(index)] = c.modifierBits;
        image.UsageID[static_cast<std::size_t>(index)] = c.usage;
        ++index;
    }
    index = 0;
    for (const LabelCase& c : kLabels) EXPECT_EQ(SlotLabel(image, index++), c.label);

    // The last slot, index 63, is read as well as the first.
    image.Modifier[63] = 7;
    image.UsageID[63] = 0x4F;
    EXPECT_EQ(SlotLabel(image, 63), " alt+ctl+shft+Right");
}

TEST(KeyLabel, SlotIndexOutsideTheImageGivesAnEmptyLabel) {
    ConfigImage image;
    image.Modifier.fill(7);
    image.UsageID.fill(0x04);
    for (int index : {-1, 64, 1000}) EXPECT_EQ(SlotLabel(image, index), " ") << index;
}

}  // namespace
}  // namespace velkor
