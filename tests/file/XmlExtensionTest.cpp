#include <gtest/gtest.h>

#include "file/XmlExtension.h"

namespace velkor {
namespace {

TEST(XmlExtension, IsAddedWhenTheNameHasNoExtension) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case kPaths[] = {
        {"/tmp/board", "/tmp/board.xml"},
        {"/tmp/board.xml", "/tmp/board.xml"},
        {"/tmp/board.XML", "/tmp/board.XML"},
        {"/tmp/board.txt", "/tmp/board.txt"},  // the user chose another extension
        {"/tmp/v1.5/board", "/tmp/v1.5/board.xml"},
        {"/tmp/board.", "/tmp/board.xml"},  // a trailing dot is no extension
    };
    for (const Case& c : kPaths) EXPECT_EQ(WithXmlExtension(c.in), c.out) << "path '" << c.in << "'";
}

}  // namespace
}  // namespace velkor
