// velkor-cli's words for a failed write: English, as they have always been.
#include <gtest/gtest.h>

#include "WriteFailureRows.h"
#include "cli/WriteReasonText.h"

namespace velkor::cli {
namespace {

TEST(WriteReasonTextTest, EachFailureInTheCommandLinesWords) {
    for (const WriteFailureRow& row : WriteFailureRows())
        EXPECT_EQ(WriteReasonText(row.failure), row.english) << "step " << static_cast<int>(row.failure.step);
}

}  // namespace
}  // namespace velkor::cli
