# Run by cpack on the packages it has made (CPACK_POST_BUILD_SCRIPTS).
#
# A .zip is packed again from the staged files, in the order of their names and
# with the times in UTC: cpack packs them in the order the file system lists
# them, which differs between machines, and in local time.  The staged files'
# times are the ones cpack-pre-build.cmake gave them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  get_filename_component(parent "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY)
  file(GLOB_RECURSE entries RELATIVE "${parent}" "${CPACK_TEMPORARY_DIRECTORY}/*")
  list(SORT entries)
  list(JOIN entries "\n" listed)
  file(WRITE "${package}.entries" "${listed}\n")
  file(REMOVE "${package}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
                          "${CMAKE_COMMAND}" -E tar cf "${package}" --format=zip "--files-from=${package}.entries"
                  WORKING_DIRECTORY "${parent}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}.entries")
endforeach()
