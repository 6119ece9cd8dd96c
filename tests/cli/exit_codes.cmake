# Exit codes and messages where a command meets what a careless or hostile
# world hands it: a file without configuration, output that cannot be
# written, a simulator folder that is no folder, serial numbers with tabs and
# line feeds, two writers at once.  One table: included from this folder's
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

# A simulator folder that cannot be read says so, rather than "No devices present".
velkor_cli_test(list.simulator_folder_is_a_file NO_FOLDER ARGS list EXIT 1 FILES boards=board-a.xml
  STDOUT "^$" STDERR "^Simulator folder [^\n]*/boards can't be read \\(Not a directory\\)\n$")

# A serial number with a tab, a line feed or a backslash stays on its line,
# and --serial takes it as list prints it.  The simulator's serial numbers are
# file names, which on Windows hold none of these.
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
  velkor_cli_test(write.by_raw_serial_with_backslash ARGS write x.xml --serial "C@BS@3" EXIT 0
    BOARDS A@TAB@1=board-a.xml C@BS@3=board-a.xml FILES x.xml=config-x.xml
    STDERR "\nConfiguration download complete\n$" SAME boards/A@TAB@1.xml=board-a.xml)
endif()

# Two writers at once: one board, one configuration at a time.
add_test(NAME cli.write.concurrent
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:velkor-cli> -DDATA=${VELKOR_CLI_DATA}
          "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work/concurrent_writes -P ${CMAKE_CURRENT_LIST_DIR}/ConcurrentWrites.cmake)
