# Titles, input names and slot notes on the command line: the cases that run
# wherever velkor-cli runs, the Windows build under Wine too.  Included from
# this folder's CMakeLists.txt, after velkor_cli_test; names_cases.py has the
# rest.

# show of a file without names says what it always said, byte for byte; with
# names, the title, each input's name after its number and each note after
# its stroke.
velkor_cli_test(show.without_names ARGS show x.xml EXIT 0 FILES x.xml=config-x.xml STDOUT_SAME show-config-x.txt)
velkor_cli_test(show.with_names ARGS show n.xml EXIT 0 FILES n.xml=named-x.xml STDOUT_SAME show-named-x.txt)

# note: a text beyond ASCII through the command line (Windows' wide one) and
# back; usage errors in two lines, the file left as it was.
velkor_cli_test(note.set_and_print ARGS note x.xml slot:9 BEFORE note x.xml slot:9 "heading bug ±1 ä 😀"
  EXIT 0 FILES x.xml=config-x.xml STDOUT "^heading bug ±1 ä 😀\n$" STDERR "^$")
velkor_cli_test(note.unknown_target ARGS note n.xml switch:16 Gear EXIT 2 FILES n.xml=named-x.xml STDOUT "^$"
  STDERR "^velkor-cli note: unknown target \"switch:16\" \\(title, slot:1\\.\\.64, module:1\\.\\.8 or switch:17\\.\\.32\\)\nsee velkor-cli note --help\n$"
  SAME n.xml=named-x.xml)
velkor_cli_test(note.control_character ARGS note n.xml title "a@TAB@b" EXIT 2 FILES n.xml=named-x.xml STDOUT "^$"
  STDERR "^velkor-cli note: TEXT holds a control character \\(U\\+0009\\); a title is one line of text\n" SAME n.xml=named-x.xml)
velkor_cli_test(note.missing_file ARGS note nowhere.xml title T EXIT 1
  STDERR "^Can't load file nowhere\\.xml \\([^\n]+\\)\n$" MISSING nowhere.xml)

# diff lists names, but its exit code answers only whether the bytes differ.
velkor_cli_test(diff.names_only ARGS diff x.xml n.xml EXIT 0 FILES x.xml=config-x.xml n.xml=named-x.xml
  STDOUT "^Title: \\(none\\) -> \"C172 radio panel\"\nModule 1 name: \\(none\\) -> \"COM1 knob\"\n")

# A board written with names gives them back to read while it holds those bytes.
velkor_cli_test(read.remembered_names ARGS read EXIT 0 BEFORE write n.xml BOARDS A1=board-a.xml FILES n.xml=named-x.xml
  STDOUT "\n    <Names title=\"C172 radio panel\">\n      <Input module=\"1\" name=\"COM1 knob\"/>\n"
  STDERR "^Configuration upload complete\n$")
# Names kept for other bytes than the board holds: none, and read says why.
velkor_cli_test(read.names_of_other_bytes ARGS read EXIT 0 BOARDS A1=board-a.xml
  FILES state/velkor/backups/A1/names.xml=named-x.xml STDOUT_SAME board-a-read.xml
  STDERR "^Names not read: the board's configuration differs from the one last written with names\nConfiguration upload complete\n$")
velkor_cli_test(write.names_not_remembered ARGS write n.xml EXIT 0 BOARDS A1=board-a.xml
  FILES n.xml=named-x.xml state/velkor/backups/A1/names.xml/in-the-way=empty.txt
  STDERR "\nConfiguration download complete\nNames not remembered for the board: can't write [^\n]*/names\\.xml \\([^\n]+\\)\n$"
  SAME boards/A1.xml=board-a-after-x.xml)

velkor_cli_test(file.help_exit_status_of_note ARGS note --help EXIT 0
  STDOUT "\nExit status:\n  0  done\n  1  the file does not load, [^\n]*\n( +[^ ][^\n]*\n)*  2  usage error, also an unknown TARGET[^\n]*\n( +[^ ][^\n]*\n)*$")
