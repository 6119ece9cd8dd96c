# Run by cpack on the staged files, before it packs them (CPACK_PRE_BUILD_SCRIPTS).
#
#   .deb:          adds the Debian changelog and lintian's overrides (they
#                  belong to the package, not to a source install) and strips
#                  the .comment section (the compiler's version string), as
#                  Debian's own packages do.
#   .zip, NSIS:    signs the programs when a certificate is given (see
#                  windows/sign-windows), so that the .zip and the installer
#                  carry signed programs.
#   every package: sets every staged file's time to SOURCE_DATE_EPOCH, when set,
#                  so the archive does not depend on when it was built.
set(staged "${CPACK_TEMPORARY_DIRECTORY}")

if(CPACK_GENERATOR STREQUAL "DEB")
  set(docDir "${staged}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_VELKOR_DOC_DIR}")
  set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(COPY "${CPACK_VELKOR_DEBIAN_CHANGELOG}" DESTINATION "${docDir}" FILE_PERMISSIONS ${readable})
  set(overrides "${staged}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
  file(COPY "${CPACK_VELKOR_LINTIAN_OVERRIDES}" DESTINATION "${overrides}" FILE_PERMISSIONS ${readable})
  file(RENAME "${overrides}/lintian-overrides" "${overrides}/${CPACK_PACKAGE_NAME}")
  file(GLOB programs "${staged}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
  foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_VELKOR_OBJCOPY}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

if(CPACK_GENERATOR MATCHES "^(ZIP|NSIS)$" AND CPACK_VELKOR_SIGN_SCRIPT)
  file(GLOB_RECURSE programs "${staged}/*.exe")
  foreach(program IN LISTS programs)
    execute_process(COMMAND sh "${CPACK_VELKOR_SIGN_SCRIPT}" "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# Last: signing rewrites the programs.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find "${staged}" -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
