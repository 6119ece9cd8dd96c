#include "FrameFixture.h"
#include "frame/VelkorIds.h"

namespace velkor::test {
namespace {

TEST_F(FrameTest, StartsWithTheWindowAsBuilt) {
    Build();
    EXPECT_EQ(frame->GetTitle(), "Keyboard Configuration Utility");
    EXPECT_EQ(frame->GetSize(), wxSize(780, 436));
    for (int slot = 1; slot <= kSlotCount; ++slot) EXPECT_EQ(frame->SlotButton(slot)->GetId(), ids::SlotButton(slot));
}

}  // namespace
}  // namespace velkor::test
