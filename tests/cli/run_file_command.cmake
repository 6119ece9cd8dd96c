# Runs velkor-cli once and checks what it did.  Used as
#   cmake -DCLI=... -DARGS=a|b|c -DEXIT_CODE=n [checks] -P run_file_command.cmake
# ARGS separates the command's arguments with "|".  Checks, each optional:
#   STDOUT_FILE      standard output must equal this file's contents exactly
#   LINES_FILE       each line "= text": some line of standard output is exactly text;
#                    each line "! text": no line of standard output contains text
#   STDOUT_CONTAINS  standard output contains this text
#   STDERR_CONTAINS  standard error contains this text
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND "${CLI}" ${arguments}
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)

set(failures "")
macro(fail message)
  string(APPEND failures "${message}\n")
endmacro()

if(NOT exit_code STREQUAL EXIT_CODE)
  fail("exit code ${exit_code}, expected ${EXIT_CODE}")
endif()

if(DEFINED STDOUT_FILE)
  file(READ "${STDOUT_FILE}" expected)
  if(NOT stdout STREQUAL expected)
    fail("standard output differs; expected:\n${expected}")
  endif()
endif()

if(DEFINED LINES_FILE)
  # Whole lines are found by their line feeds on both sides.
  set(output_lines "\n${stdout}")
  file(STRINGS "${LINES_FILE}" checks)
  foreach(check IN LISTS checks)
    string(SUBSTRING "${check}" 0 2 kind)
    string(SUBSTRING "${check}" 2 -1 text)
    if(kind STREQUAL "= ")
      string(FIND "${output_lines}" "\n${text}\n" at)
      if(at EQUAL -1)
        fail("no line \"${text}\"")
      endif()
    elseif(kind STREQUAL "! ")
      string(FIND "${output_lines}" "${text}" at)
      if(NOT at EQUAL -1)
        fail("unexpected \"${text}\"")
      endif()
    else()
      fail("bad check line \"${check}\" in ${LINES_FILE}")
    endif()
  endforeach()
endif()

if(DEFINED STDOUT_CONTAINS)
  string(FIND "${stdout}" "${STDOUT_CONTAINS}" at)
  if(at EQUAL -1)
    fail("standard output lacks \"${STDOUT_CONTAINS}\"")
  endif()
endif()

if(DEFINED STDERR_CONTAINS)
  string(FIND "${stderr}" "${STDERR_CONTAINS}" at)
  if(at EQUAL -1)
    fail("standard error lacks \"${STDERR_CONTAINS}\"")
  endif()
endif()

if(failures)
  string(REPLACE "|" " " shown "${ARGS}")
  message(FATAL_ERROR "velkor-cli ${shown}\n${failures}"
    "--- standard output:\n${stdout}--- standard error:\n${stderr}")
endif()
