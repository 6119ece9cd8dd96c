# What differs between systems is a seam: its header beside the code that
# uses it, and one file of the seam's name in a folder per system ("linux",
# "posix", "windows", ...) or in "generic", written against the standard
# library alone.  A system looks in its folders from the most particular to
# the most general and takes the first file it finds, so a system with
# nothing of its own for a seam shares the next folder's.

# velkor_system_folders(<out-var> <system>)
#
# The folders a system (a CMAKE_SYSTEM_NAME) looks in, most particular first.
# Linux has its own calls (udev, inotify, hidraw's device nodes) besides
# POSIX's; Windows shares nothing with POSIX; every other system (macOS) is
# reached through POSIX and the generic files alone.
function(velkor_system_folders out system)
  if(system STREQUAL "Linux")
    set(${out} linux posix generic PARENT_SCOPE)
  elseif(system MATCHES "^Windows")
    set(${out} windows generic PARENT_SCOPE)
  else()
    set(${out} posix generic PARENT_SCOPE)
  endif()
endfunction()

# velkor_seam_sources(<out-var> SEAMS <name>... ORDER <folder>... [BASE <dir>])
#
# Sets <out-var> to the absolute paths of <BASE>/<folder>/<name>.cpp, one per
# seam in the order given, each from the first folder of ORDER that has it.
# BASE is the calling folder unless given.  A seam that no folder has stops
# the configuration: a system left without one would otherwise fail only at
# link time, far from the cause.
function(velkor_seam_sources out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "SEAMS;ORDER")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velkor_seam_sources: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_SEAMS OR NOT arg_ORDER)
    message(FATAL_ERROR "velkor_seam_sources: both SEAMS and ORDER are needed")
  endif()
  if(NOT arg_BASE)
    set(arg_BASE "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(sources "")
  foreach(seam IN LISTS arg_SEAMS)
    set(found "")
    foreach(folder IN LISTS arg_ORDER)
      if(EXISTS "${arg_BASE}/${folder}/${seam}.cpp")
        set(found "${arg_BASE}/${folder}/${seam}.cpp")
        break()
      endif()
    endforeach()
    if(NOT found)
      list(JOIN arg_ORDER ", " searched)
      message(FATAL_ERROR "No ${seam}.cpp for this system: looked in ${searched} under ${arg_BASE}")
    endif()
    list(APPEND sources "${found}")
  endforeach()
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# The folders of the system being built for.
velkor_system_folders(VELKOR_SYSTEM_FOLDERS "${CMAKE_SYSTEM_NAME}")
