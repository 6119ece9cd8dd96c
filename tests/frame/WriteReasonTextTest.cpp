// The window's words for a failed write, without a catalogue: the English
// ones velkor-cli prints.  The catalogues' words are the language tests'.
#include <gtest/gtest.h>

#include "WriteFailureRows.h"
#include "frame/WriteReasonText.h"

namespace velkor::test {
namespace {

TEST(WriteReasonTextTest, WithoutACatalogueTheWordsAreTheCommandLines) {
    for (const WriteFailureRow& row : WriteFailureRows())
        EXPECT_EQ(WriteReasonText(row.failure).utf8_string(), row.english) << "step " << static_cast<int>(row.failure.step);
}

}  // namespace
}  // namespace velkor::test
