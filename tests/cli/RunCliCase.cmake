# Runs velkor-cli once in a fresh work folder and checks what it did.
# Called as: cmake -DCLI=<velkor-cli> -DCASE=<case file> -P RunCliCase.cmake
# The case file (written by velkor_cli_test) sets:
#   WORK, DATA     the work folder (emptied first) and the test data folder
#   ARGS           the command line; @WORK@ and @BOARDS@ stand for those folders
#                  (in ARGS, BEFORE, BOARDS, FILES, SAME and STATE, @TAB@, @LF@, @CR@,
#                  @ESC@ and @BS@ stand for a tab, a line feed, a carriage return,
#                  an escape and a backslash)
#   BEFORE         a command line run first, in the same folders, that must exit 0
#   BOARDS         SERIAL=datafile: copied to @BOARDS@/SERIAL.xml, the simulator folder
#   NO_FOLDER      TRUE: the simulator folder does not exist
#   FILES          name=datafile: copied into the work folder
#   EXIT           the exit code wanted
#   STDOUT, STDERR regular expressions the outputs must match
#   STDOUT_SAME    datafile that standard output must equal
#   LINES          datafile of checks on standard output, one a line:
#                  "= text": some line is exactly text; "! text": no line contains text
#   STDOUT_TO      a file standard output goes to instead (/dev/full: a full disk)
#   SAME           name=datafile: files in the work folder that must equal data files
#   MISSING        names in the work folder that must not exist afterwards
#   STATE          XDG_STATE_HOME, relative to the work folder; "state" unless set
#   BACKUP_SAME    SERIAL=datafile: the board's newest backup (of those numbered) must equal the data file
# A datafile is a name in DATA or an absolute path.
# EMULATOR (on the command line) runs a cross-built velkor-cli here: Wine, which
# gets the simulator and state folders and @BOARDS@ as Windows paths (Z: is the
# root), and whose outputs are matched with "/" for the "\" in its paths.

cmake_minimum_required(VERSION 3.25)
include(${CASE})
set(BOARDS_DIR "${WORK}/boards")
include(${CMAKE_CURRENT_LIST_DIR}/NativePath.cmake)
native_path("${BOARDS_DIR}" BOARDS_ARG)

# Characters that a list or a case file cannot carry as they are.
function(expand_characters variable)
  string(ASCII 27 escape)
  string(REPLACE "@TAB@" "\t" text "${${variable}}")
  string(REPLACE "@LF@" "\n" text "${text}")
  string(REPLACE "@CR@" "\r" text "${text}")
  string(REPLACE "@ESC@" "${escape}" text "${text}")
  string(REPLACE "@BS@" "\\" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(NOT NO_FOLDER)
  file(MAKE_DIRECTORY "${BOARDS_DIR}")
endif()

function(data_path name out)
  if(IS_ABSOLUTE "${name}")
    set(${out} "${name}" PARENT_SCOPE)
  else()
    set(${out} "${DATA}/${name}" PARENT_SCOPE)
  endif()
endfunction()

function(copy_pairs pairs destination suffix)
  foreach(pair IN LISTS pairs)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 source)
    data_path("${source}" source)
    expand_characters(name)
    if(name MATCHES "\\\\")
      # CMake's own file commands take a backslash for a folder separator.
      execute_process(COMMAND cp "${source}" "${destination}/${name}${suffix}" COMMAND_ERROR_IS_FATAL ANY)
    else()
      configure_file("${source}" "${destination}/${name}${suffix}" COPYONLY)
    endif()
  endforeach()
endfunction()
copy_pairs("${BOARDS}" "${BOARDS_DIR}" ".xml")
copy_pairs("${FILES}" "${WORK}" "")

function(command_line args out)
  set(command)
  foreach(arg IN LISTS args)
    string(REPLACE "@BOARDS@" "${BOARDS_ARG}" arg "${arg}")
    string(REPLACE "@WORK@" "${WORK}" arg "${arg}")
    expand_characters(arg)
    list(APPEND command "${arg}")
  endforeach()
  set(${out} "${command}" PARENT_SCOPE)
endfunction()
command_line("${ARGS}" command)

set(ENV{VELKOR_SIMULATOR} "${BOARDS_ARG}")
if(NOT STATE)
  set(STATE state)
endif()
expand_characters(STATE)
native_path("${WORK}/${STATE}" stateFolder)
set(ENV{XDG_STATE_HOME} "${stateFolder}")
# A home of its own too (a folder of this system, which the emulator also
# reads): where the state folder is unusable, nothing falls back to the account's.
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{HOME} "${WORK}/home")
# The boards' lock files in a folder of this case's own.
file(MAKE_DIRECTORY "${WORK}/run")
file(CHMOD "${WORK}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${WORK}/run")
if(BEFORE)
  command_line("${BEFORE}" before)
  execute_process(COMMAND ${EMULATOR} "${CLI}" ${before} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE beforeCode OUTPUT_QUIET ERROR_VARIABLE beforeErr)
  if(NOT beforeCode EQUAL 0)
    message(FATAL_ERROR "velkor-cli ${before} gave ${beforeCode}:\n${beforeErr}")
  endif()
endif()
set(out "")
if(DEFINED STDOUT_TO)
  set(output OUTPUT_FILE "${STDOUT_TO}")
else()
  set(output OUTPUT_VARIABLE out)
endif()
execute_process(COMMAND ${EMULATOR} "${CLI}" ${command}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE exitCode
  ${output}
  ERROR_VARIABLE err)
if(EMULATOR)
  string(REPLACE "\\" "/" out "${out}")
  string(REPLACE "\\" "/" err "${err}")
endif()

set(failures)
if(NOT "${exitCode}" STREQUAL "${EXIT}")
  list(APPEND failures "exit code ${exitCode}, wanted ${EXIT}")
endif()
if(DEFINED STDOUT AND NOT out MATCHES "${STDOUT}")
  list(APPEND failures "standard output does not match: ${STDOUT}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  list(APPEND failures "standard error does not match: ${STDERR}")
endif()
# Messages are lines of their own, never indented like the window's status
# texts; usage errors too.
if(err MATCHES "(^|\n) ")
  list(APPEND failures "a message starts with a space")
endif()
if(DEFINED STDOUT_SAME)
  data_path("${STDOUT_SAME}" source)
  file(READ "${source}" wanted)
  if(NOT out STREQUAL wanted)
    list(APPEND failures "standard output differs from ${STDOUT_SAME}")
  endif()
endif()
if(LINES)
  # Whole lines are found by their line feeds on both sides.
  data_path("${LINES}" source)
  file(STRINGS "${source}" checks)
  foreach(check IN LISTS checks)
    string(SUBSTRING "${check}" 0 2 kind)
    string(SUBSTRING "${check}" 2 -1 text)
    if(kind STREQUAL "= ")
      string(FIND "\n${out}" "\n${text}\n" at)
      if(at EQUAL -1)
        list(APPEND failures "no line \"${text}\"")
      endif()
    elseif(kind STREQUAL "! ")
      string(FIND "${out}" "${text}" at)
      if(NOT at EQUAL -1)
        list(APPEND failures "unexpected \"${text}\"")
      endif()
    else()
      list(APPEND failures "bad check line \"${check}\" in ${LINES}")
    endif()
  endforeach()
endif()
foreach(pair IN LISTS SAME)
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 name)
  list(GET parts 1 source)
  string(REPLACE "@BOARDS@" "${BOARDS_DIR}" name "${name}")
  expand_characters(name)
  if(NOT EXISTS "${WORK}/${name}")
    list(APPEND failures "${name} does not exist")
    continue()
  endif()
  data_path("${source}" source)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${name}" "${source}"
    RESULT_VARIABLE differs)
  if(differs)
    list(APPEND failures "${name} differs from ${source}")
  endif()
endforeach()
foreach(pair IN LISTS BACKUP_SAME)
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 serial)
  list(GET parts 1 source)
  # The numbered names of this version's backups, in order when sorted.
  file(GLOB backups "${WORK}/${STATE}/velkor/backups/${serial}/[0-9][0-9][0-9][0-9][0-9][0-9]*-*.xml")
  list(SORT backups)
  list(LENGTH backups count)
  if(count EQUAL 0)
    list(APPEND failures "no backup of ${serial}")
    continue()
  endif()
  list(GET backups -1 newest)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${newest}" "${DATA}/${source}" RESULT_VARIABLE differs)
  if(differs)
    list(APPEND failures "the backup ${newest} differs from ${source}")
  endif()
endforeach()
foreach(name IN LISTS MISSING)
  if(EXISTS "${WORK}/${name}")
    list(APPEND failures "${name} exists")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "velkor-cli ${command}\n  ${text}\n--- standard output:\n${out}\n--- standard error:\n${err}")
endif()
