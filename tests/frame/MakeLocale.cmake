# Compiles one of the C library's locales into a folder of the tests' own
# (their LOCPATH), so that a desktop's language can be tried on a machine
# that has only the C locale generated.  A machine that cannot compile it
# (no locale sources) is told in one line; the cases that need it skip.
# Called as: cmake -DLOCALE=de_DE -DCHARSET=UTF-8 -DFOLDER=<folder> -P MakeLocale.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${FOLDER}/${LOCALE}.${CHARSET}")
file(MAKE_DIRECTORY "${FOLDER}")
find_program(LOCALEDEF localedef)
if(NOT LOCALEDEF)
  message("no localedef here: the cases of the ${LOCALE} desktop skip")
  return()
endif()
execute_process(COMMAND ${LOCALEDEF} -i ${LOCALE} -f ${CHARSET} "${FOLDER}/${LOCALE}.${CHARSET}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT EXISTS "${FOLDER}/${LOCALE}.${CHARSET}/LC_MESSAGES")
  string(REGEX REPLACE "\n.*" "" reason "${err}")
  message("localedef could not make ${LOCALE}.${CHARSET} (${reason}): the cases of the ${LOCALE} desktop skip")
endif()
