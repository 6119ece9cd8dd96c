# Two velkor-cli writes to one board at the same moment, twenty times over:
# each time the board must hold one of the two configurations whole, never a
# mix of both.  Then a write while another process holds the board's lock:
# it waits, says the board is busy, and leaves the board as it was.
# Called as: cmake -DCLI=<velkor-cli> -DDATA=<data folder> -DWORK=<folder>
#   [-DEMULATOR=wine] -P ConcurrentWrites.cmake
# Under an emulator (Wine) paths are given as Windows paths, and the part
# with the held lock, which holds it with flock, is left out.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/NativePath.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/boards" "${WORK}/run")
file(CHMOD "${WORK}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
native_path("${WORK}/boards" boardsArg)
native_path("${WORK}/x.xml" xArg)
native_path("${WORK}/a.xml" aArg)
set(ENV{VELKOR_SIMULATOR} "${boardsArg}")
set(ENV{XDG_RUNTIME_DIR} "${WORK}/run")
# The writes' backups, in a state folder and a home of this test's own.
native_path("${WORK}/state" stateArg)
set(ENV{XDG_STATE_HOME} "${stateArg}")
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{HOME} "${WORK}/home")
set(board "${WORK}/boards/A1.xml")
configure_file("${DATA}/config-x.xml" "${WORK}/x.xml" COPYONLY)
configure_file("${DATA}/board-a.xml" "${WORK}/a.xml" COPYONLY)

# What the board holds after a whole write of one file or the other.
file(READ "${DATA}/board-a-after-x.xml" afterX)
file(READ "${DATA}/board-a.xml" afterA)

set(failures)
foreach(round RANGE 1 20)
  configure_file("${DATA}/board-a.xml" "${board}" COPYONLY)
  # The commands of one execute_process run at the same time.
  execute_process(COMMAND ${EMULATOR} "${CLI}" write "${xArg}" COMMAND ${EMULATOR} "${CLI}" write "${aArg}"
    RESULTS_VARIABLE exitCodes ERROR_VARIABLE err)
  file(READ "${board}" holds)
  if(NOT exitCodes STREQUAL "0;0")
    list(APPEND failures "round ${round}: exit codes ${exitCodes}: ${err}")
  endif()
  if(NOT holds STREQUAL afterX AND NOT holds STREQUAL afterA)
    list(APPEND failures "round ${round}: the board holds a mix of both files")
  endif()
endforeach()

# A read leaves the board's lock file behind; hold it as another velkor would.
# Windows keeps its lock files elsewhere and has no flock to hold them.
if(NOT EMULATOR)
  execute_process(COMMAND "${CLI}" read OUTPUT_QUIET RESULT_VARIABLE readCode)
  file(GLOB locks "${WORK}/run/velkor/*.lock")
  list(LENGTH locks lockCount)
  if(NOT readCode EQUAL 0 OR NOT lockCount EQUAL 1)
    list(APPEND failures "a read gave ${readCode} and left ${lockCount} lock files: ${locks}")
  else()
    configure_file("${DATA}/board-a.xml" "${board}" COPYONLY)
    execute_process(COMMAND flock "${locks}" "${CLI}" write "${WORK}/x.xml"
      RESULT_VARIABLE busyCode ERROR_VARIABLE busyErr)
    file(READ "${board}" holds)
    if(NOT busyCode EQUAL 1 OR NOT busyErr STREQUAL "Board is busy (another velkor is writing to it)\n")
      list(APPEND failures "a write to a held board gave ${busyCode}: ${busyErr}")
    endif()
    if(NOT holds STREQUAL afterA)
      list(APPEND failures "a write to a held board changed it")
    endif()
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${text}")
endif()
