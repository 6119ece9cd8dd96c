"""Runs Orca with every utterance also written, as it is spoken, to a file.

Orca's debug file is written through a buffer and shows an utterance only
when the buffer fills; its speech log flushes each line:
    orca's python3 orca_speech_log.py SPEECH_LOG ORCA_ARGUMENTS...

This Orca serves the X display and D-Bus session it was started in, nothing
else: an Orca of another session on the machine (another user's, another
test's) is no reason to stop, and is never ended from here, as Orca's own
start-up would do with --replace or refuse without it.
"""

import logging
import shutil
import sys

handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
speech = logging.getLogger("speech")
speech.addHandler(handler)
speech.setLevel(logging.INFO)

orca = shutil.which("orca")
with open(orca, encoding="utf-8") as script:
    source = script.read()
namespace = {"__name__": "orca_launcher", "__file__": orca}
exec(compile(source, orca, "exec"), namespace)
namespace["otherOrcas"] = lambda: []
sys.argv = [orca] + sys.argv[2:]
sys.exit(namespace["main"]())
