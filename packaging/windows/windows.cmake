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
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MUI_ICON ${windowsDir}/velkor.ico)
set(CPACK_NSIS_MUI_UNIICON ${windowsDir}/velkor.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\velkor.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# The Start-menu entry comes from CPACK_PACKAGE_EXECUTABLES; the uninstaller
# also gets one.
set(CPACK_NSIS_MENU_LINKS "README.txt" "velkor README")

include(CPack)
