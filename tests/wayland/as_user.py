"""Runs the cases as an ordinary user when started as root.

sway will not run as root.  Started as root, the cases run again as nobody,
from copies in a folder of nobody's in a folder for temporary files that
nobody can reach (the checkout, the build folder and TMPDIR may be closed to
other users); what they leave for the reader (logs,
screenshots) is copied back into the work folder afterwards.
"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile

import session

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import other_user  # noqa: E402

USER = "nobody"
SKIP = 77


def needed():
    return os.geteuid() == 0


def rerun(script, program, boards, work, passed_on):
    """Runs script as USER with copies of itself, program and boards; returns its exit code."""
    user = pwd.getpwnam(USER)
    folder = other_user.temporary_folder_for(user)
    if folder is None:
        print(other_user.skip_reason(user))
        return SKIP
    bed = tempfile.mkdtemp(prefix="velkor-wayland-user-", dir=folder)
    try:
        here = os.path.dirname(os.path.abspath(script))
        copies = os.path.join(bed, "cases")
        shutil.copytree(here, copies, ignore=shutil.ignore_patterns("__pycache__", "CMakeLists.txt"))
        shutil.copy2(other_user.__file__, copies)  # which the copies import too
        shutil.copy2(program, os.path.join(bed, os.path.basename(program)))
        shutil.copytree(boards, os.path.join(bed, "boards"))
        out = os.path.join(bed, "work")
        os.mkdir(out)
        os.mkdir(os.path.join(bed, "tmp"))  # the session's folder, so that it goes with the bed
        for root, folders, files in os.walk(bed):
            for name in [root] + [os.path.join(root, entry) for entry in folders + files]:
                os.lchown(name, user.pw_uid, user.pw_gid)
        os.chmod(bed, 0o700)
        command = ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid, "--clear-groups", "--",
                   sys.executable, os.path.join(copies, os.path.basename(script)),
                   "--program", os.path.join(bed, os.path.basename(program)), "--boards", os.path.join(bed, "boards"),
                   "--work", out] + passed_on
        env = dict(os.environ, HOME=bed, TMPDIR=os.path.join(bed, "tmp"))
        try:
            code = subprocess.run(command, env=env, cwd=bed).returncode
        finally:
            # A run that crashed or was killed leaves its session behind.
            session.end_processes(bed)
        shutil.rmtree(work, ignore_errors=True)
        shutil.copytree(out, work)
        print("logs and screenshots: %s" % work)
        return code
    finally:
        shutil.rmtree(bed, ignore_errors=True)
