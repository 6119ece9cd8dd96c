// The folder simulator reads and writes files through wxBase, which wants to
// be initialised once per process.
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx) return 1;
    return RUN_ALL_TESTS();
}
