# ctest cases for velkor-cli sheet: where the configuration comes from, what
# goes wrong, and what the command line refuses.  What the sheet says, read
# by a browser and a spreadsheet's parser, is tested in tests/sheet/.
set(_named "${PROJECT_SOURCE_DIR}/tests/sheet/data/demo-named.xml")
set(_demo "${PROJECT_SOURCE_DIR}/demo/VK0001A7.xml")

velkor_cli_test(sheet.html_to_stdout ARGS sheet n.xml EXIT 0 FILES n.xml=${_named} STDERR "^$"
  STDOUT "^<!DOCTYPE html>\n<html lang=\"en\">\n.*<h1>C172 radio panel – Größe 1</h1>\n.*<li>File n\\.xml</li>\n<li>Date [0-9]+-[0-9][0-9]-[0-9][0-9]</li>\n.*COM1 knob.*Show &quot;Kneeboard&quot; page.*</html>\n$")
velkor_cli_test(sheet.csv_to_file ARGS sheet n.xml --format csv -o out.csv EXIT 0 FILES n.xml=${_named} STDOUT "^$" STDERR "^$")
# Without names: the inputs by number, the title a heading of its own, and
# what the inputs not in use are counted as.
velkor_cli_test(sheet.without_names ARGS sheet golden.xml EXIT 0 FILES ${_golden}
  STDOUT "<h1>Encoder board configuration</h1>\n.*<li>Inputs not in use: [0-9]+</li>.*<h2>Module 1 <span")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  velkor_cli_test(sheet.layout_de ARGS sheet k.xml --layout de EXIT 0 FILES k.xml=keys-by-layout.xml
    STDOUT "<li>Keys typed as on the layout de</li>.*<td>Y <span class=\"typed\">\\(types “z” here\\)</span></td>")
  velkor_cli_test(sheet.layout_unknown ARGS sheet k.xml --layout xx EXIT 2 FILES k.xml=keys-by-layout.xml
    STDOUT "^$" STDERR "^No keyboard layout is called \"xx\"\n$")
endif()

# From a board: its serial and the names remembered for what it holds, or none
# and a line saying why when it holds other bytes.
velkor_cli_test(sheet.board_with_remembered_names ARGS sheet board:A1 EXIT 0
  BOARDS A1=${_demo} FILES state/velkor/backups/A1/names.xml=${_named} STDERR "^Configuration upload complete\n$|^$"
  STDOUT "<li>Board A1</li>.*COM1 knob")
velkor_cli_test(sheet.only_board_other_bytes ARGS sheet board: EXIT 0
  BOARDS A1=board-a.xml FILES state/velkor/backups/A1/names.xml=${_named}
  STDERR "^Names not read: the board's configuration differs from the one last written with names\n"
  STDOUT "<li>Board A1</li>")
velkor_cli_test(sheet.no_board ARGS sheet board: EXIT 1 STDOUT "^$" STDERR "^No devices present\n$")

# What fails: a file that does not load, and output that can't be written,
# which leaves nothing behind.
velkor_cli_test(sheet.missing_file ARGS sheet nowhere.xml EXIT 1 STDOUT "^$"
  STDERR "^Can't load file nowhere\\.xml \\([^\n]+\\)\n$")
velkor_cli_test(sheet.file_does_not_load ARGS sheet bad.xml EXIT 1 FILES bad.xml=incomplete.xml STDOUT "^$"
  STDERR "^bad\\.xml: Incorrect number of elements in node 'Configuration'\n$")
velkor_cli_test(sheet.output_folder_missing ARGS sheet n.xml -o gone/out.html EXIT 1 FILES n.xml=${_named}
  STDERR "^Can't write file gone/out\\.html \\([^\n]+\\)\n$" MISSING gone)
velkor_cli_test(sheet.stdout_full ARGS sheet n.xml EXIT 1 FILES n.xml=${_named} STDOUT_TO /dev/full
  STDERR "^Can't write to standard output\n$")

# Usage errors: exit 2, two lines, nothing written.
foreach(usage IN ITEMS
    "format_unknown|--format pdf|--format: pdf not in {html,svg,csv}"
    "paper_unknown|--paper a3|--paper: a3 not in {a4,letter}"
    "label_not_a_size|--format svg --label wide|--label wants WIDTHxHEIGHT in millimetres, such as 30x12"
    "label_too_small|--format svg --label 9x12|--label 9x12: a label must be at least 10x5 mm"
    "label_larger_than_the_paper|--format svg --paper letter --label 200x12|--label 200x12: a label on letter paper must be at most 195.9x259.4 mm")
  string(REPLACE "|" ";" parts "${usage}")
  list(GET parts 0 name)
  list(GET parts 1 options)
  list(GET parts 2 said)
  string(REPLACE " " ";" options "${options}")
  string(REGEX REPLACE "([][.+*?(){}|^$\\])" "\\\\\\1" said "${said}")
  velkor_cli_test(sheet.usage_${name} ARGS sheet n.xml ${options} -o out.html EXIT 2 FILES n.xml=${_named}
    STDOUT "^$" STDERR "^velkor-cli sheet: ${said}\nsee velkor-cli sheet --help\n$" MISSING out.html)
endforeach()
