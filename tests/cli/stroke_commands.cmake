# check --strokes and show --strokes: the strokes that may not reach the
# program.  strokes-demo.xml is the demo's own-keys board with Alt+F4 in
# slot 5, Ctrl+Alt+F2 in slot 12 and slot 3's ctl+Z in slot 11 as well;
# strokes-windows.xml holds Ctrl+Alt+Q, a push without a key and Num1.
# Included from this folder's CMakeLists.txt, which defines velkor_cli_test.
set(_same_ctl_z "slots 3 and 11 \\(Module 3, UP; Module 3, DOWN\\): ctl\\+Z — the program cannot tell Module 3 UP and Module 3 DOWN apart: they send the same stroke\n")
set(_close_linux "slot 5 \\(Module 5, push\\): alt\\+F4 — Linux desktops close the focused window, the program itself, instead of passing the stroke on\n")
set(_close_windows "slot 5 \\(Module 5, push\\): alt\\+F4 — Windows closes the focused window, the program itself, unless the program keeps the stroke to itself\n")
set(_console "slot 12 \\(Module 4, DOWN\\): alt\\+ctl\\+F2 — Linux desktops switch to console 2 before any program sees it\n")

# Without --strokes check answers as it always has, findings or none.
velkor_cli_test(check.strokes_not_asked ARGS check s.xml EXIT 0 FILES s.xml=strokes-demo.xml
  STDOUT "^Configuration file successfully loaded\n$" STDERR "^$")
velkor_cli_test(check.strokes_linux ARGS check --strokes --system linux s.xml EXIT 3 FILES s.xml=strokes-demo.xml
  STDOUT "^${_same_ctl_z}${_close_linux}${_console}$" STDERR "^$")
velkor_cli_test(check.strokes_windows ARGS check --strokes --system windows s.xml EXIT 3 FILES s.xml=strokes-demo.xml
  STDOUT "^${_same_ctl_z}${_close_windows}$" STDERR "^Ctrl\\+Alt strokes are not checked as AltGr without --layout\n$")
velkor_cli_test(check.strokes_all ARGS check --strokes --system all s.xml EXIT 3 FILES s.xml=strokes-demo.xml
  STDOUT "^${_same_ctl_z}${_close_linux}${_close_windows}${_console}$")
velkor_cli_test(check.strokes_none_left ARGS check --strokes --system all d.xml EXIT 0 FILES d.xml=${PROJECT_SOURCE_DIR}/demo/VK0002B3.xml
  STDOUT "^$")
# A dismissed finding stays quiet, and what is left still answers 3; stderr says what was left out.
velkor_cli_test(check.strokes_dismissed ARGS check --strokes --system linux s.xml EXIT 3 FILES s.xml=strokes-demo-dismissed.xml
  STDOUT "^${_same_ctl_z}${_console}$" STDERR "^1 dismissed finding is not shown\n$")
# The board's own key set: only what the user assigned twice is checked.
velkor_cli_test(check.strokes_own_key_set ARGS check --strokes --system all d.xml EXIT 3 FILES d.xml=${PROJECT_SOURCE_DIR}/demo/VK0001A7.xml
  STDOUT "^slots 1, 25 and 49 \\(Module 1, UP; Module 1, second DOWN; Switch 25, On\\): F1 — "
  STDERR "^The board sends its own key set \\(HIDMacros\\): only strokes assigned twice are checked\n$")
velkor_cli_test(check.strokes_file_does_not_load ARGS check --strokes nowhere.xml EXIT 1
  STDOUT "^$" STDERR "^Can't load file nowhere\\.xml \\([^\n]+\\)\n$")
velkor_cli_test(check.strokes_to_full_disk ARGS check --strokes --system linux s.xml EXIT 1 FILES s.xml=strokes-demo.xml
  STDOUT_TO /dev/full STDERR "^Can't write to standard output\n$")
velkor_cli_test(check.strokes_unknown_system ARGS check --strokes --system macos s.xml EXIT 2 FILES s.xml=strokes-demo.xml
  STDOUT "^$" STDERR "^velkor-cli check: --system: macos not in \\{linux,windows,all\\}\n")
foreach(option IN ITEMS --json "--system;linux" "--layout;de")
  string(REPLACE ";" "_" name "${option}")
  velkor_cli_test(check.strokes_needed_by${name} ARGS check ${option} s.xml EXIT 2 FILES s.xml=strokes-demo.xml
    STDOUT "^$" STDERR "requires --strokes\n")
endforeach()

# show marks each slot line that a finding is about, only with --strokes.
velkor_cli_test(show.strokes ARGS show --strokes --system linux s.xml EXIT 0 FILES s.xml=strokes-demo.xml
  STDOUT "\n  UP \\(slot 3\\): ctl\\+Z  ! the program cannot tell Module 3 UP and Module 3 DOWN apart: they send the same stroke\n  DOWN \\(slot 11\\): ctl\\+Z  ! the program[^\n]*\n  push \\(slot 19\\): Enter\n.*\n  DOWN \\(slot 12\\): alt\\+ctl\\+F2  ! Linux desktops switch to console 2 before any program sees it\n.*\n  push \\(slot 5\\): alt\\+F4  ! Linux desktops close")
velkor_cli_test(show.strokes_not_asked ARGS show s.xml EXIT 0 FILES s.xml=strokes-demo.xml
  STDOUT "\n  DOWN \\(slot 12\\): alt\\+ctl\\+F2\n")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Ctrl+Alt as AltGr where the layout gives the key a character; none on a US layout.
  velkor_cli_test(check.strokes_altgr_de ARGS check --strokes --system windows --layout de w.xml EXIT 3 FILES w.xml=strokes-windows.xml
    STDERR "^$"
    STDOUT "^slot 4 \\(Module 4, UP\\): alt\\+ctl\\+Q — on the German layout Windows takes alt\\+ctl\\+Q as AltGr\\+Q and types “@” in text fields\nslot 5 \\(Module 5, push\\): \\(none\\) — its input uses it, but it holds no key: it sends nothing\nslot 7 \\(Module 7, UP\\): Num1 — Num1 depends on NumLock: while it is off the keypad sends End instead\n$")
  velkor_cli_test(check.strokes_altgr_us ARGS check --strokes --system windows --layout us w.xml EXIT 3 FILES w.xml=strokes-windows.xml
    STDOUT "^slot 5 [^\n]*\nslot 7 [^\n]*\n$")
  velkor_cli_test(check.strokes_altgr_linux ARGS check --strokes --system linux --layout de w.xml EXIT 3 FILES w.xml=strokes-windows.xml
    STDOUT "^slot 5 [^\n]*\nslot 7 [^\n]*\n$")
  velkor_cli_test(check.strokes_unknown_layout ARGS check --strokes --layout xx w.xml EXIT 2 FILES w.xml=strokes-windows.xml
    STDOUT "^$" STDERR "^No keyboard layout is called \"xx\"\n$")
endif()

# --json: one document a JSON parser reads, dismissed findings marked so.
add_test(NAME cli.check.strokes_json
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:velkor-cli> "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
          -DFILE=${VELKOR_CLI_DATA}/strokes-demo-dismissed.xml -P ${CMAKE_CURRENT_SOURCE_DIR}/StrokesJson.cmake)
