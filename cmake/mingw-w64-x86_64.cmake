# Cross-building the Windows programs with Debian's mingw-w64 (posix threads,
# which std::thread and std::mutex need).  The programs link the compiler's
# runtime statically, so an .exe needs no DLL beside it, and tests run under
# Wine.  VELKOR_WIN_PREFIX names the folder with the Windows libraries
# (expat, hidapi, wxWidgets for MSW) that scripts/build-windows-deps made.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(velkor_host x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${velkor_host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${velkor_host}-g++-posix)
set(CMAKE_RC_COMPILER ${velkor_host}-windres)

set(VELKOR_WIN_PREFIX "$ENV{VELKOR_WIN_PREFIX}" CACHE PATH "Prefix of the Windows libraries")
# CMake reads this file again, in this same process, for each test compile it
# makes; handing it the prefix keeps those reads from clearing the pkg-config
# folder set below for the whole configure run.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELKOR_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${velkor_host} ${VELKOR_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config looks only at the Windows libraries' .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "${VELKOR_WIN_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# FindwxWidgets runs wx-config on Unix-like hosts, also when cross-building.
set(wxWidgets_CONFIG_EXECUTABLE "${VELKOR_WIN_PREFIX}/bin/wx-config" CACHE FILEPATH "")
set(wxWidgets_CONFIG_OPTIONS --static=yes --unicode=yes CACHE STRING "")

# No link time in the programs' headers (the linker writes it by default), so
# that two builds of one source give the same programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static -Wl,--no-insert-timestamp")

find_program(VELKOR_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELKOR_WINE})
