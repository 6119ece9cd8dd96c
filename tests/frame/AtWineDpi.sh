#!/bin/sh
# Runs a command with Wine's display set to another DPI, as a Windows user's
# display scale (144 for 150 %, 192 for 200 %), and sets the prefix's DPI
# back afterwards, whatever the command did.  Programs started afterwards
# read it; the tests that run this are run alone.
#   AtWineDpi.sh DPI COMMAND...
set -eu
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
before=$(wine reg query "$key" /v LogPixels 2>/dev/null | sed -n 's/.*LogPixels *REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p' | tr -d '\r')
restore() {
  if [ -n "$before" ]; then
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((0x$before))" /f >/dev/null 2>&1 || true
  else
    wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  fi
}
trap restore EXIT
wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$@"
