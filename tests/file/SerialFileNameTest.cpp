#include <gtest/gtest.h>

#include "file/SerialFileName.h"

namespace velkor {
namespace {

TEST(SerialFileNameTest, CharactersThatCannotNameAFileInTheFolderBecomeUnderscores) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"VK0001A7", "VK0001A7"}, {"", ""}, {"/", "_"}, {".", "_"}, {"..", "_."}, {"a.b", "a.b"},
        {"a/../b", "a_.._b"}, {"C:\\x", "C__x"}, {"*?\"<>|", "______"}, {"\x01\x1f\x7f", "___"},
        {"\xc3\x84rger", "\xc3\x84rger"},  // a letter beyond ASCII is fine in a name
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameForSerial(c.in), c.out) << "serial '" << c.in << "'";
}

}  // namespace
}  // namespace velkor
