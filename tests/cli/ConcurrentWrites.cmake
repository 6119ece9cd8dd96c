# Two velkor-cli writes to one board at the same moment, twenty times over,
# the second with another environment (no runtime folder, another home, as
# cron, sudo or ssh would start it): each time the board must hold one of the
# two configurations whole, never a mix of both.  Then writes while another
# process holds the board's lock, from either environment and as another
# user: each waits, says the board is busy, and leaves the board as it was;
# and a lock folder another user planted in /tmp changes nothing.
# Called as: cmake -DCLI=<velkor-cli> -DDATA=<data folder> -DWORK=<folder>
#   [-DEMULATOR=wine] -P ConcurrentWrites.cmake
# Under an emulator (Wine) paths are given as Windows paths, its home stays
# (Wine keeps its prefix there), and the part with the held lock, which
# holds it with flock, is left out.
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
# The second writer's environment.
native_path("${WORK}/other-home/state" otherStateArg)
set(otherEnvironment --unset=XDG_RUNTIME_DIR "XDG_STATE_HOME=${otherStateArg}")
if(NOT EMULATOR)
  list(APPEND otherEnvironment "HOME=${WORK}/other-home")
endif()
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
  execute_process(COMMAND ${EMULATOR} "${CLI}" write "${xArg}"
    COMMAND "${CMAKE_COMMAND}" -E env ${otherEnvironment} ${EMULATOR} "${CLI}" write "${aArg}"
    RESULTS_VARIABLE exitCodes ERROR_VARIABLE err)
  file(READ "${board}" holds)
  if(NOT exitCodes STREQUAL "0;0")
    list(APPEND failures "round ${round}: exit codes ${exitCodes}: ${err}")
  endif()
  if(NOT holds STREQUAL afterX AND NOT holds STREQUAL afterA)
    list(APPEND failures "round ${round}: the board holds a mix of both files")
  endif()
endforeach()

# The board's lock is a file beside it that a read leaves behind; hold it as
# another velkor would.  Windows has no flock to hold it with.
if(NOT EMULATOR)
  set(lock "${WORK}/boards/.A1.lock")
  execute_process(COMMAND "${CLI}" read OUTPUT_QUIET RESULT_VARIABLE readCode)
  file(GLOB runtimeLeftovers "${WORK}/run/*")
  if(NOT readCode EQUAL 0 OR NOT EXISTS "${lock}" OR runtimeLeftovers)
    list(APPEND failures "a read gave ${readCode}, made no ${lock} or left ${runtimeLeftovers}")
  endif()
  # Another user, as root can become one: the board's lock is open to all.
  set(asNobody)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid EQUAL 0)
    set(asNobody setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # The other user cannot reach into a checkout closed to others: it runs
    # a copy of the program on a board folder of its own in /tmp, whose
    # board and lock file root made.
    string(RANDOM LENGTH 10 tag)
    set(shared "/tmp/velkor-concurrent-${tag}")
    file(MAKE_DIRECTORY "${shared}/boards")
    file(CHMOD "${shared}" "${shared}/boards" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(COPY "${CLI}" DESTINATION "${shared}")
    get_filename_component(cliName "${CLI}" NAME)
    set(nobodyCli "${shared}/${cliName}")
    configure_file("${DATA}/config-x.xml" "${shared}/x.xml" COPYONLY)
    configure_file("${DATA}/board-a.xml" "${shared}/boards/A1.xml" COPYONLY)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "VELKOR_SIMULATOR=${shared}/boards" "${CLI}" read OUTPUT_QUIET)
    set(nobodyEnvironment ${otherEnvironment} "VELKOR_SIMULATOR=${shared}/boards")
  endif()
  # A folder where velkor once kept its lock files, taken first by another
  # user (here a link to /), is nobody's business now.
  set(planted "/tmp/velkor-65534")
  if(asNobody AND NOT EXISTS "${planted}" AND NOT IS_SYMLINK "${planted}")
    file(CREATE_LINK "/" "${planted}" SYMBOLIC)
    execute_process(COMMAND ${asNobody} "${CMAKE_COMMAND}" -E env ${nobodyEnvironment} "${nobodyCli}" read
      OUTPUT_QUIET RESULT_VARIABLE plantedCode ERROR_VARIABLE plantedErr)
    file(REMOVE "${planted}")
    if(NOT plantedCode EQUAL 0)
      list(APPEND failures "with ${planted} planted, a read gave ${plantedCode}: ${plantedErr}")
    endif()
  endif()

  set(holders "same" "other" "nobody")
  foreach(holder IN LISTS holders)
    set(runner "${CMAKE_COMMAND}" -E env)
    set(heldLock "${lock}")
    set(heldBoard "${board}")
    set(program "${CLI}")
    set(written "${WORK}/x.xml")
    if(holder STREQUAL "other")
      list(APPEND runner ${otherEnvironment})
    elseif(holder STREQUAL "nobody")
      if(NOT asNobody)
        continue()
      endif()
      set(runner ${asNobody} "${CMAKE_COMMAND}" -E env ${nobodyEnvironment})
      set(heldLock "${shared}/boards/.A1.lock")
      set(heldBoard "${shared}/boards/A1.xml")
      set(program "${nobodyCli}")
      set(written "${shared}/x.xml")
    endif()
    configure_file("${DATA}/board-a.xml" "${heldBoard}" COPYONLY)
    execute_process(COMMAND flock "${heldLock}" ${runner} "${program}" write "${written}"
      RESULT_VARIABLE busyCode ERROR_VARIABLE busyErr)
    file(READ "${heldBoard}" holds)
    if(NOT busyCode EQUAL 1 OR NOT busyErr STREQUAL "Board is busy (another velkor is writing to it)\n")
      list(APPEND failures "${holder}: a write to a held board gave ${busyCode}: ${busyErr}")
    endif()
    if(NOT holds STREQUAL afterA)
      list(APPEND failures "${holder}: a write to a held board changed it")
    endif()
  endforeach()
endif()

if(shared)
  file(REMOVE_RECURSE "${shared}")
endif()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${text}")
endif()
