# ctest cases for the file commands of velkor-cli: check, dump, show, and the
# command line itself (usage errors, --help, --version).  Included from this
# folder's CMakeLists.txt, after velkor_cli_test.

set(_golden "golden.xml=${VELKOR_TEST_SUPPORT_DATA}/golden.xml")              # the known image of the file tests
set(_wrong_root "wrong.xml=${VELKOR_TEST_SUPPORT_DATA}/lowercase_root.xml")  # root "arrays": does not load
set(_expected "${CMAKE_CURRENT_BINARY_DIR}/file_commands")
file(MAKE_DIRECTORY "${_expected}")

set(_loaded "Configuration file successfully loaded\n")
set(_wrong_root_text "Can't find node 'Arrays' in file\n")

file(WRITE "${_expected}/check_loaded.txt" "${_loaded}")
file(WRITE "${_expected}/check_wrong_root.txt" "${_wrong_root_text}")
file(WRITE "${_expected}/dump_golden.txt" "${_loaded}"
  "Configuration: 1 2 4 8 16 32 0 3 100 101 102 103 104 105 106 107 16 32 0 8 16 32 0 16 32 16 0 0 32 32 32 255 "
  "0 2 3 4 5 6 7 9 10 5 0 2 170 85 15 3 240 241 242 243 244 245 246 247 248 249 250 251 252 253 254 255\n"
  "Modifier: 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 "
  "0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 4 5 6 7 0 1 2 3 4 5 248 15\n"
  "UsageID: 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 "
  "36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 88 70 0 225\n")
file(WRITE "${_expected}/version.txt" "velkor-cli ${PROJECT_VERSION}\n")

# What show says about the known image: every function and role, values outside
# their encodings, and no slot that the input's function leaves idle.  Each
# {modifier bits, usage} of the image's slots is shown as the key-label rows
# say; an empty label shows as "(none)".
include(${VELKOR_TEST_SUPPORT_DIR}/KeyLabelRows.cmake)
set(_show_golden [=[
= Configuration file successfully loaded
= Module 1: Encoder, ratio 1:1 (stored as 0)
=   UP (slot 1): {0x00, 0x04}
=   DOWN (slot 9): {0x00, 0x0C}
= Module 2: Dual Encoder, ratio 1:2
=   second DOWN (slot 26): {0x01, 0x1D}
= Module 3: Encoder + PushBtn, ratio 1:3
=   push (slot 19): {0x02, 0x16}
= Module 4: Encoder + Switch, ratio 1:4
=   On (slot 20): {0x03, 0x17}
=   Off (slot 28): {0x03, 0x1F}
= Module 5: Pushbutton
=   push (slot 5): {0x04, 0x08}
=   second push (slot 21): {0x04, 0x18}
= Module 6: Switch (ON + OFF)
=   second Off (slot 30): {0x05, 0x21}
= Module 7: -
= Module 8: unknown function 3, unknown ratio 9
=   UP (slot 8): {0x07, 0x0B}
=   DOWN (slot 16): {0x07, 0x13}
= Switch 17: Pushbutton
=   On (slot 33): {0x00, 0x24}
= Switch 18: ON - OFF
=   Off (slot 42): {0x01, 0x2D}
= Switch 19: -
= Switch 20: unknown function 8
= Switch 25: ON - OFF
=   On (slot 49): {0x00, 0x34}
= Switch 26: Pushbutton
=   On (slot 50): {0x01, 0x35}
= Switch 29: ON - OFF
=   Off (slot 61): {0x04, 0x58}
=   Off (slot 62): {0x05, 0x46}
=   Off (slot 63): (none)
= Switch 32: unknown function 255
= Length: 10 ms
= Space: 5 ms
= Key set: own keys
= Overrun: on (stored as 2)
= Firmware version: 1.5.0.3
! (slot 7)
! (slot 13)
! (slot 15)
! (slot 17)
! (slot 23)
! (slot 25)
! (slot 27)
! (slot 29)
! (slot 31)
! (slot 35)
! (slot 36)
! (slot 41)
! (slot 43)
! (slot 44)
! (slot 56)
! (slot 64)
]=])
velkor_fill_key_labels(_show_golden)
file(WRITE "${_expected}/show_golden_lines.txt" "${_show_golden}")

velkor_cli_test(file.check_loaded ARGS check golden.xml FILES ${_golden} EXIT 0 STDOUT_SAME ${_expected}/check_loaded.txt)
velkor_cli_test(file.check_not_loaded ARGS check wrong.xml FILES ${_wrong_root} EXIT 1
  STDOUT_SAME ${_expected}/check_wrong_root.txt)
# check's answer is its output: which file could not be read, and why.
velkor_cli_test(file.check_missing ARGS check missing.xml EXIT 1
  STDOUT "^Can't load file missing\\.xml \\([^\n]+\\)\n$" STDERR "^$")
velkor_cli_test(file.dump_loaded ARGS dump golden.xml FILES ${_golden} EXIT 0 STDOUT_SAME ${_expected}/dump_golden.txt)
velkor_cli_test(file.show_loaded ARGS show golden.xml FILES ${_golden} EXIT 0 LINES ${_expected}/show_golden_lines.txt)
# dump and show of a file that does not load print nothing, not an all-zero
# image for a script to take as the file's: the reason goes to standard
# error, worded as every command words it.
foreach(command IN ITEMS dump show)
  velkor_cli_test(file.${command}_not_loaded ARGS ${command} wrong.xml FILES ${_wrong_root} EXIT 1
    STDOUT "^$" STDERR "^${_wrong_root_text}$")
  velkor_cli_test(file.${command}_missing ARGS ${command} missing.xml EXIT 1
    STDOUT "^$" STDERR "^Can't load file missing\\.xml \\([^\n]+\\)\n$")
  velkor_cli_test(file.${command}_folder ARGS ${command} @WORK@ EXIT 1
    STDOUT "^$" STDERR "^Can't load file [^\n]+ \\([^\n]+\\)\n$")
endforeach()

# Usage errors are two lines on standard error, what is wrong and where the
# help is, and exit with 2.  Names typed stay on their line, escaped.
set(_help_main "see velkor-cli --help\n$")
velkor_cli_test(file.usage_no_command EXIT 2 STDOUT "^$" STDERR "^velkor-cli: a command is needed\n${_help_main}")
velkor_cli_test(file.usage_unknown_command ARGS frobnicate EXIT 2 STDOUT "^$"
  STDERR "^velkor-cli: unknown command \"frobnicate\"\n${_help_main}")
velkor_cli_test(file.usage_unknown_command_escaped ARGS "fro@ESC@[31m" EXIT 2
  STDERR "^velkor-cli: unknown command \"fro(\\\\|/)x1B\\[31m\"\n${_help_main}")  # under an emulator every backslash reads as a slash
velkor_cli_test(file.usage_unknown_program_option ARGS --colour list EXIT 2
  STDERR "^velkor-cli: unknown option \"--colour\"\n${_help_main}")
velkor_cli_test(file.usage_check_without_file ARGS check EXIT 2
  STDERR "^velkor-cli check: FILE is missing\nsee velkor-cli check --help\n$")
velkor_cli_test(file.usage_dump_two_files ARGS dump golden.xml other.xml FILES ${_golden} EXIT 2 STDOUT "^$"
  STDERR "^velkor-cli dump: unexpected argument \"other\\.xml\"\nsee velkor-cli dump --help\n$")
velkor_cli_test(file.usage_diff_one_operand ARGS diff golden.xml FILES ${_golden} EXIT 2
  STDERR "^velkor-cli diff: B is missing\nsee velkor-cli diff --help\n$")
velkor_cli_test(file.usage_write_all_and_serial ARGS write --all --serial A1 golden.xml FILES ${_golden} EXIT 2
  STDERR "^velkor-cli write: --[a-z]+ and --[a-z]+ can't be used together\nsee velkor-cli write --help\n$")
velkor_cli_test(file.usage_unknown_option ARGS show --colour golden.xml FILES ${_golden} EXIT 2 STDOUT "^$"
  STDERR "^velkor-cli show: unknown option \"--colour\"\nsee velkor-cli show --help\n$")
velkor_cli_test(file.usage_layout_without_name ARGS show golden.xml --layout FILES ${_golden} EXIT 2 STDOUT "^$"
  STDERR "^velkor-cli show: --layout needs a layout name\nsee velkor-cli show --help\n$")
velkor_cli_test(file.usage_serial_without_value ARGS read --serial EXIT 2 BOARDS A1=board-a.xml STDOUT "^$"
  STDERR "^velkor-cli read: --serial needs a serial number\nsee velkor-cli read --help\n$")
velkor_cli_test(file.usage_list_with_argument ARGS list A1 EXIT 2 BOARDS A1=board-a.xml STDOUT "^$"
  STDERR "^velkor-cli list: unexpected argument \"A1\"\nsee velkor-cli list --help\n$")

velkor_cli_test(file.help ARGS --help EXIT 0 STDOUT "check")
velkor_cli_test(file.help_of_show ARGS show --help EXIT 0 STDOUT "FILE")
# Each --help ends with what the exit codes mean, one a code, in order.
velkor_cli_test(file.help_exit_status ARGS --help EXIT 0
  STDOUT "\nExit status:\n  0 +done\n  1 +failed; for verify and diff: the two differ\n  2 +usage error; [^\n]*\n  3 +check --strokes: a stroke may not reach the program\n  130, 143, 129 +write interrupted[^\n]*\n$")
velkor_cli_test(file.help_exit_status_of_write ARGS write --help EXIT 0
  STDOUT "\nExit status:\n  0 +written, [^\n]*\n( +[^ ][^\n]*\n)*  1 +a file that does not load[^\n]*\n( +[^ ][^\n]*\n)*  2 +usage error\n  130, 143, 129 +interrupted by SIGINT, SIGTERM or SIGHUP,[^\n]*\n( +[^ ][^\n]*\n)*$")
velkor_cli_test(file.help_exit_status_of_verify ARGS verify --help EXIT 0
  STDOUT "\nExit status:\n  0  the board holds the file\n  1  it holds something else\n  2  no answer [^\n]*\n[^\n]*or a usage error\n$")
velkor_cli_test(file.help_exit_status_of_show ARGS show --help EXIT 0
  STDOUT "\nExit status:\n  0  done\n  1  the file does not load, or standard output can't be written\n  2  usage error, also a layout that can't be used\n$")
velkor_cli_test(file.version ARGS --version EXIT 0 STDOUT_SAME ${_expected}/version.txt)
