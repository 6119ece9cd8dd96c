# The Windows programs' resources (manifest, icon, version information) and
# their packages: an NSIS installer and a portable .zip, both from cpack.
#
#   cd build-windows && cpack -G "NSIS;ZIP"
#
# Included from packaging/CMakeLists.txt after the install rules.
enable_language(RC)

string(REPLACE "." "," versionCommas "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(VELKOR_VERSION_COMMAS ${versionCommas})
set(VELKOR_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(windowsDir ${CMAKE_CURRENT_LIST_DIR})
configure_file(${windowsDir}/velkor.manifest ${CMAKE_CURRENT_BINARY_DIR}/velkor.manifest @ONLY)

# velkor_windows_resources(target description): compiles the resources into target.
function(velkor_windows_resources target description)
  set(VELKOR_RC_TARGET ${target})
  set(VELKOR_RC_FILE_NAME ${target}.exe)
  set(VELKOR_RC_DESCRIPTION "${description}")
  set(VELKOR_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/velkor.manifest)
  set(VELKOR_RC_ICON ${windowsDir}/velkor.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${windowsDir}/velkor.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/velkor.manifest;${windowsDir}/velkor.ico")
  target_sources(${target} PRIVATE ${rc})
  # wx.rc comes from the wxWidgets headers.
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${wxWidgets_INCLUDE_DIRS}>)
endfunction()

velkor_windows_resources(velkor-cli "velkor command line")
if(TARGET velkor)
  velkor_windows_resources(velkor "Keyboard Configuration Utility")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)

# The licence texts of velkor and of everything linked into its programs, as
# those licences ask of a binary: name, then the file it comes from.  The
# libraries built for Windows bring theirs in the prefix (build-windows-deps);
# the cross compiler's runtime and CLI11's headers come from Debian packages.
set(licenseFiles
    velkor ${PROJECT_SOURCE_DIR}/LICENSE
    wxWidgets ${VELKOR_WIN_PREFIX}/share/licenses/wxWidgets.txt
    hidapi ${VELKOR_WIN_PREFIX}/share/licenses/hidapi.txt
    expat ${VELKOR_WIN_PREFIX}/share/licenses/expat.txt
    zlib /usr/share/doc/libz-mingw-w64-dev/copyright
    CLI11 /usr/share/doc/libcli11-dev/copyright
    mingw-w64-runtime /usr/share/doc/mingw-w64-x86-64-dev/copyright
    gcc-runtime /usr/share/doc/gcc-mingw-w64-base/copyright)
while(licenseFiles)
  list(POP_FRONT licenseFiles name file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: the Windows packages must carry ${name}'s licence "
                        "(scripts/build-windows-deps puts the libraries' licences in the prefix)")
  endif()
  install(FILES ${file} DESTINATION licenses RENAME ${name}.txt)
endwhile()

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME velkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The velkor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration utility for a USB HID encoder board")
set(CPACK_PACKAGE_FILE_NAME velkor-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY velkor)
set(CPACK_PACKAGE_EXECUTABLES velkor "Keyboard Configuration Utility")
set(CPACK_STRIP_FILES ON)
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

set(CPACK_NSIS_PACKAGE_NAME "velkor ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "velkor - Keyboard Configuration Utility")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The programs are 64-bit only; so is the installer, which then runs where they
# do (a 64-bit Wine without its 32-bit half included).
#
# makensis signs the uninstaller it writes into the installer, and then the
# installer, with the certificate scripts/release gives (windows/sign-windows
# does nothing without one); cpack-pre-build.cmake signs the programs.  (cpack
# mangles double quotes here: the command is quoted with ` and '.)
set(signScript ${windowsDir}/sign-windows)
set(CPACK_VELKOR_SIGN_SCRIPT ${signScript})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cpack-pre-build.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cpack-post-build.cmake)  # the .zip's order and times
string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    "!uninstfinalize `sh '${signScript}' '%1'` = 0"
    "!finalize `sh '${signScript}' '%1'` = 0")
set(CPACK_NSIS_MUI_ICON ${windowsDir}/velkor.ico)
set(CPACK_NSIS_MUI_UNIICON ${windowsDir}/velkor.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\velkor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The Start-menu entry comes from CPACK_PACKAGE_EXECUTABLES; the uninstaller
# also gets one.
set(CPACK_NSIS_MENU_LINKS "README.txt" "velkor README")

include(CPack)
