// The file layer uses wxBase (strings, streams, XML), which needs the library
// initialised once for the whole run.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx) {
        std::fprintf(stderr, "Can't initialise wxWidgets\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
