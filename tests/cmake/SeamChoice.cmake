# Which file of each seam a system takes, run as a script:
#   cmake -DTOP=<source folder> -DWORK=<a folder of its own> [-DMISSING=ON] -P SeamChoice.cmake
# It lays out a small tree of seams, some in a platform's folder only, some
# shared, one beside the folders (a seam's common part, never a choice), and
# checks each system's choice.  With MISSING it asks for a seam no folder
# has, which must stop the configuration and say which and where it looked.
cmake_minimum_required(VERSION 3.25)
include("${TOP}/cmake/VelkorSeams.cmake")

if(MISSING)
  velkor_system_folders(order Linux)
  velkor_seam_sources(sources SEAMS Missing ORDER ${order} BASE "${WORK}")
  message(FATAL_ERROR "a missing seam was taken as ${sources}")
endif()

file(REMOVE_RECURSE "${WORK}")
foreach(file Lock.cpp linux/Watcher.cpp generic/Watcher.cpp posix/Lock.cpp windows/Lock.cpp
             linux/Refusal.cpp generic/Refusal.cpp posix/Locale.cpp windows/Locale.cpp)
  file(WRITE "${WORK}/${file}" "")
endforeach()

# System, then the folder each of Watcher, Lock, Refusal and Locale comes from.
set(cases
  "Linux:linux,posix,linux,posix"
  "Windows:generic,windows,generic,windows"
  "Darwin:generic,posix,generic,posix"
  "FreeBSD:generic,posix,generic,posix")
set(seams Watcher Lock Refusal Locale)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE ":" ";" parts "${case}")
  list(GET parts 0 system)
  list(GET parts 1 folders)
  string(REPLACE "," ";" folders "${folders}")
  velkor_system_folders(order ${system})
  velkor_seam_sources(sources SEAMS Watcher Lock Refusal Locale ORDER ${order} BASE "${WORK}")
  set(expected "")
  foreach(seam folder IN ZIP_LISTS seams folders)
    list(APPEND expected "${WORK}/${folder}/${seam}.cpp")
  endforeach()
  if(NOT sources STREQUAL expected)
    string(APPEND failures "\n${system}: took ${sources}\n  wanted ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "Wrong seam files:${failures}")
endif()
