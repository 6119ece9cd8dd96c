# Runs velkor once with no display and checks its exit code and outputs.
# Called as: cmake -DVELKOR=<velkor> -DCASE=<case file> -P RunAppCase.cmake
# The case file (written by velkor_app_test) sets:
#   WORK            the case's own folder (emptied first): its home, state and runtime folders
#   ARGS            the command line
#   EXIT            the exit code wanted
#   STDOUT, STDERR  regular expressions the outputs must match
#   STDOUT_TO       a file standard output goes to instead (/dev/full: a full disk)
# EMULATOR (on the command line) runs a cross-built velkor here: Wine.

cmake_minimum_required(VERSION 3.25)
include(${CASE})

file(REMOVE_RECURSE "${WORK}")
foreach(folder IN ITEMS home state run boards)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
endforeach()
file(CHMOD "${WORK}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# No display of either kind: the answer must come before the toolkit starts.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_STATE_HOME} "${WORK}/state")
set(ENV{XDG_RUNTIME_DIR} "${WORK}/run")
# Should a window start after all, it finds no board but an empty folder.
set(ENV{VELKOR_SIMULATOR} "${WORK}/boards")

set(out "")
if(STDOUT_TO)
  set(output OUTPUT_FILE "${STDOUT_TO}")
else()
  set(output OUTPUT_VARIABLE out)
endif()
execute_process(COMMAND ${EMULATOR} "${VELKOR}" ${ARGS}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE exitCode
  ${output}
  ERROR_VARIABLE err)

set(failures)
if(NOT "${exitCode}" STREQUAL "${EXIT}")
  list(APPEND failures "exit code ${exitCode}, wanted ${EXIT}")
endif()
if(NOT "${STDOUT}" STREQUAL "" AND NOT out MATCHES "${STDOUT}")
  list(APPEND failures "standard output does not match: ${STDOUT}")
endif()
if(NOT "${STDERR}" STREQUAL "" AND NOT err MATCHES "${STDERR}")
  list(APPEND failures "standard error does not match: ${STDERR}")
endif()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "velkor ${ARGS}:\n  ${text}\nstandard output:\n${out}\nstandard error:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
