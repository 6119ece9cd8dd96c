# Exit codes and messages where a command meets what a careless or hostile
# world hands it: a file without configuration, output that cannot be
# written, a simulator folder that is no folder, serial numbers with control
# characters, an interrupted write, two writers at once.  One table: included from this folder's
# CMakeLists.txt, which defines velkor_cli_test.
string(REPEAT " 0" 64 _zeros)

# A file that loads but holds no configuration: written, it would wipe the board.
velkor_cli_test(write.root_without_nodes ARGS write empty.xml EXIT 1
  BOARDS A1=board-a.xml FILES empty.xml=empty-root.xml
  STDERR "^File holds no configuration: nothing written\n$" SAME boards/A1.xml=board-a.xml)
velkor_cli_test(write.root_with_attributes_only ARGS write empty.xml EXIT 1
  BOARDS A1=board-a.xml FILES empty.xml=root-with-attributes.xml
  STDERR "^File holds no configuration: nothing written\n$" SAME boards/A1.xml=board-a.xml)
velkor_cli_test(check.root_without_nodes ARGS check empty.xml EXIT 0 FILES empty.xml=empty-root.xml
  STDOUT "^Configuration file successfully loaded\nFile holds no configuration\n$" STDERR "^$")
velkor_cli_test(dump.root_without_nodes ARGS dump empty.xml EXIT 0 FILES empty.xml=empty-root.xml
  STDOUT "^Configuration file successfully loaded\nFile holds no configuration\nConfiguration:${_zeros}\n")

# Output that cannot be written is no success.
foreach(command IN ITEMS check dump show)
  velkor_cli_test(${command}.to_full_disk ARGS ${command} x.xml EXIT 1 FILES x.xml=config-x.xml
    STDOUT_TO /dev/full STDERR "^Can't write to standard output\n$")
endforeach()
velkor_cli_test(list.to_full_disk ARGS list EXIT 1 BOARDS A1=board-a.xml
  STDOUT_TO /dev/full STDERR "^Can't write to standard output\n$")
velkor_cli_test(read.to_full_disk ARGS read EXIT 1 BOARDS A1=board-a.xml
  STDOUT_TO /dev/full STDERR "^Can't write to standard output\n$")
# A comparison whose answer is lost gave none: 2, never the 1 of "differ".
velkor_cli_test(diff.to_full_disk ARGS diff x.xml y.xml EXIT 2 FILES x.xml=config-x.xml y.xml=config-x-edited.xml
  STDOUT_TO /dev/full STDERR "^Can't write to standard output\n$")
velkor_cli_test(verify.to_full_disk ARGS verify x.xml EXIT 2 BOARDS A1=board-a.xml FILES x.xml=config-x.xml
  STDOUT_TO /dev/full STDERR "^velkor-cli diff [^\n]*\nCan't write to standard output\n$")

# A simulator folder that cannot be read says so, rather than "No devices present".
velkor_cli_test(list.simulator_folder_is_a_file NO_FOLDER ARGS list EXIT 1 FILES boards=board-a.xml
  STDOUT "^$" STDERR "^Simulator folder [^\n]*/boards can't be read \\(Not a directory\\)\n$")

# A serial number with a tab, a line feed or a backslash stays on its line,
# no control character reaches the terminal, and --serial takes it as list
# prints it.  The simulator's serial numbers are file names, which on Windows
# hold none of these.
if(NOT WIN32)
  velkor_cli_test(list.escapes_serial_numbers ARGS list EXIT 0
    BOARDS A@TAB@1=board-a.xml B@LF@2=board-a.xml C@BS@3=board-a.xml
    STDOUT "^A\\\\t1\t[^\t\n]*/boards/A\\\\t1\\.xml\nB\\\\n2\t[^\t\n]*/boards/B\\\\n2\\.xml\nC\\\\\\\\3\t[^\t\n]*/boards/C\\\\\\\\3\\.xml\n$")
  velkor_cli_test(write.by_escaped_serial ARGS write x.xml --serial "A@BS@t1" EXIT 0
    BOARDS A@TAB@1=board-a.xml B@LF@2=board-a.xml FILES x.xml=config-x.xml
    SAME boards/A@TAB@1.xml=board-a-after-x.xml boards/B@LF@2.xml=board-a.xml)
  velkor_cli_test(write.by_escaped_path ARGS write x.xml --path "@BOARDS@/B@BS@n2.xml" EXIT 0
    BOARDS A@TAB@1=board-a.xml B@LF@2=board-a.xml FILES x.xml=config-x.xml
    SAME boards/A@TAB@1.xml=board-a.xml boards/B@LF@2.xml=board-a-after-x.xml)
  set(_hostile A@ESC@1=board-a.xml B@CR@2=board-a.xml C@LF@3=board-a.xml)
  velkor_cli_test(list.escapes_control_characters ARGS list EXIT 0 BOARDS ${_hostile}
    STDOUT "^A\\\\x1B1\t[^\t\n]*/boards/A\\\\x1B1\\.xml\nB\\\\x0D2\t[^\t\n]*/boards/B\\\\x0D2\\.xml\nC\\\\n3\t")
  velkor_cli_test(write.all_escapes_serial_numbers ARGS write --all x.xml EXIT 0 BOARDS ${_hostile} FILES x.xml=config-x.xml
    STDERR "^A\\\\x1B1: Configuration download complete\nB\\\\x0D2: Configuration download complete\nC\\\\n3: Configuration download complete\n$")
  velkor_cli_test(write.not_found_escapes_serial_number ARGS write x.xml --serial "Q@ESC@9" EXIT 1 BOARDS ${_hostile} FILES x.xml=config-x.xml
    STDERR "^No board has serial number Q\\\\x1B9; the boards present:\nA\\\\x1B1\t")
  velkor_cli_test(read.by_escaped_control_character ARGS read --serial "B@BS@x0D2" -o out.xml EXIT 0
    BOARDS ${_hostile} SAME out.xml=board-a-read.xml)
  velkor_cli_test(write.by_escaped_control_character ARGS write x.xml --serial "A@BS@x1B1" EXIT 0
    BOARDS ${_hostile} FILES x.xml=config-x.xml
    SAME boards/A@ESC@1.xml=board-a-after-x.xml boards/B@CR@2.xml=board-a.xml boards/C@LF@3.xml=board-a.xml)
  # backups: the board's backups by its serial number as list prints it, and
  # paths that stay on their line.
  velkor_cli_test(backups.by_escaped_serial ARGS backups --serial "A@BS@x1B1" EXIT 0
    BEFORE write x.xml --serial "A@BS@x1B1" BOARDS ${_hostile} FILES x.xml=config-x.xml
    STDOUT "^[^\n]*/backups/[^\t\n]+\\.xml\t[0-9T:-]+Z\n$" STDERR "^$")
  velkor_cli_test(backups.escapes_paths ARGS backups EXIT 0 STATE "st@CR@ate"
    FILES "st@CR@ate/velkor/backups/A1/2026-01-01T08-00-00Z.xml=board-a.xml"
    STDOUT "^[^\n]*/st\\\\x0Date/velkor/backups/A1/[^\t\n]+\\.xml\t2026-01-01T08:00:00Z\n$")

  # Ctrl+C or a request to terminate in the middle of a board's write: that
  # board is written whole and said so, the rest are left as they are, each
  # with its line.  The simulated board B2 raises the signal once it has taken
  # its first report.
  foreach(signal IN ITEMS int term)
    if(signal STREQUAL "int")
      set(_code 130)
    else()
      set(_code 143)
    endif()
    velkor_cli_test(write.all_interrupted_${signal} ARGS write --all x.xml EXIT ${_code}
      BOARDS A1=board-a.xml B2=board-a.xml C3=board-a.xml D4=board-a.xml
      FILES x.xml=config-x.xml boards/B2.signal=signal-${signal}.txt
      STDERR "^A1: Configuration download complete\nB2: Configuration download complete\nC3: not written \\(interrupted\\)\nD4: not written \\(interrupted\\)\n$"
      SAME boards/A1.xml=board-a-after-x.xml boards/B2.xml=board-a-after-x.xml boards/C3.xml=board-a.xml boards/D4.xml=board-a.xml
      MISSING state/velkor/backups/C3)
    velkor_cli_test(write.interrupted_${signal} ARGS write x.xml EXIT ${_code}
      BOARDS A1=board-a.xml FILES x.xml=config-x.xml boards/A1.signal=signal-${signal}.txt
      STDERR "\nConfiguration download complete\n$" SAME boards/A1.xml=board-a-after-x.xml)
  endforeach()
  velkor_cli_test(write.by_raw_serial_with_backslash ARGS write x.xml --serial "C@BS@3" EXIT 0
    BOARDS A@TAB@1=board-a.xml C@BS@3=board-a.xml FILES x.xml=config-x.xml
    STDERR "\nConfiguration download complete\n$" SAME boards/A@TAB@1.xml=board-a.xml)
endif()

# Two writers at once: one board, one configuration at a time.
add_test(NAME cli.write.concurrent
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:velkor-cli> -DDATA=${VELKOR_CLI_DATA}
          "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work/concurrent_writes -P ${CMAKE_CURRENT_LIST_DIR}/ConcurrentWrites.cmake)
