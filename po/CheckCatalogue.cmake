# Checks one translation against the texts the code uses now and compiles it.
# Fails, naming the texts, when one is untranslated or fuzzy; msgfmt --check
# fails on formats that do not match ("%d" for "%s") and a broken header.
#
#   cmake -DLANGUAGE=de -DPO=de.po -DPOT=current.pot -DMO=velkor.mo -DWORK=de.merged.po
#         -DMSGFMT=… -DMSGMERGE=… -DMSGATTRIB=… -P CheckCatalogue.cmake

# The translation as it would be after a refresh: its own entries, for
# exactly the texts of the code, with no guessed (fuzzy) matches added.
execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap --output-file=${WORK} ${PO} ${POT}
                RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed)
  message(FATAL_ERROR "${PO}: cannot be read:\n${error}")
endif()

# The texts of the entries msgattrib selects, one line each as the .po writes them.
function(texts_of selection out)
  execute_process(COMMAND ${MSGATTRIB} ${selection} --no-obsolete --no-wrap ${WORK} OUTPUT_VARIABLE entries)
  # A text with line breaks goes on over lines of its own that start with a quote.
  string(REGEX MATCHALL "\nmsgid \"[^\n]*(\n\"[^\n]*)*" ids "\n${entries}")
  list(FILTER ids EXCLUDE REGEX "^\nmsgid \"\"$")  # the header
  list(TRANSFORM ids REPLACE "^\nmsgid (\"\"\n)?" "  ")
  list(TRANSFORM ids REPLACE "\"\n\"" "")
  set(${out} ${ids} PARENT_SCOPE)
endfunction()
texts_of(--untranslated untranslated)
texts_of(--only-fuzzy fuzzy)

set(report "")
if(untranslated)
  list(JOIN untranslated "\n" lines)
  string(APPEND report "Not translated:\n${lines}\n")
endif()
if(fuzzy)
  list(JOIN fuzzy "\n" lines)
  string(APPEND report "Marked fuzzy (check the translation, then delete the \"fuzzy\" flag):\n${lines}\n")
endif()
if(report)
  message(FATAL_ERROR "The ${LANGUAGE} catalogue ${PO} does not translate every window text.\n${report}"
    "Translate these in ${PO} (after texts changed in the code, first run: cmake --build <build folder> --target update-catalogues).")
endif()

get_filename_component(folder ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=${MO} ${PO}
                RESULT_VARIABLE failed ERROR_VARIABLE said)
string(STRIP "${said}" said)
if(failed)
  file(REMOVE ${MO})
  message(FATAL_ERROR "The ${LANGUAGE} catalogue ${PO} does not compile:\n${said}")
endif()
message(STATUS "${LANGUAGE}: ${said}")
