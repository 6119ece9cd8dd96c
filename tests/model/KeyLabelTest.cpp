#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "KeyLabelRows.h"
#include "TestImage.h"
#include "model/KeyLabel.h"
#include "model/KeyTables.h"

namespace velkor {
namespace {

// The rows include the longest label, " alt+ctl+shft+Right": 19 characters.
TEST(KeyLabel, ComposedFromModifierBitsAndUsageName) {
    for (const KeyLabelRow& row : kKeyLabelRows)
        EXPECT_EQ(ComposeLabel(row.modifierBits, NameForUsage(row.usage)), row.label)
            << "bits " << int{row.modifierBits} << ", usage " << int{row.usage};
}

TEST(KeyLabel, SlotLabelReadsTheSlotsBytes) {
    // As many rows as the slots hold at a time.
    for (std::size_t first = 0; first < std::size(kKeyLabelRows); first += kImageArraySize) {
        const std::size_t count = std::min(kImageArraySize, std::size(kKeyLabelRows) - first);
        ConfigImage image;
        for (std::size_t index = 0; index < count; ++index) {
            image.Modifier[index] = kKeyLabelRows[first + index].modifierBits;
            image.UsageID[index] = kKeyLabelRows[first + index].usage;
        }
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_EQ(SlotLabel(image, static_cast<int>(index)), kKeyLabelRows[first + index].label) << "slot index " << index;
    }

    // The last slot, index 63, is read as well as the first.
    const ConfigImage image = TestImage().Slot(kSlotCount, 7, 0x4F);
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
