/*
 * Runs FileNameForSerial over each row of a shared table and compares the result, naming the
 * serial in a failure.
 */
#include <gtest/gtest.h>

#include "SerialFileNameRows.h"
#include "file/SerialFileName.h"

namespace velkor {
namespace {

TEST(SerialFileNameTest, CharactersThatCannotNameAFileInTheFolderBecomeUnderscores) {
    for (const SerialFileNameRow& row : kSerialFileNameRows)
        EXPECT_EQ(FileNameForSerial(row.serialNumber), row.fileName) << "serial '" << row.serialNumber << "'";
}

}  // namespace
}  // namespace velkor
