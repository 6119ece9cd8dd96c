"""Temporary folders for the cases that run as another user (nobody): as root,
TMPDIR may be a folder of root's own that nobody cannot enter, and what the
cases put there for that user must be where it can reach."""

import os
import stat
import tempfile


def _reachable_by(path, uid, gid):
    """Whether uid (in group gid) may enter path and each folder above it."""
    path = os.path.realpath(path)
    while True:
        try:
            info = os.stat(path)
        except OSError:
            return False
        if not stat.S_ISDIR(info.st_mode):
            return False
        if info.st_uid == uid:
            allowed = info.st_mode & stat.S_IXUSR
        elif info.st_gid == gid:
            allowed = info.st_mode & stat.S_IXGRP
        else:
            allowed = info.st_mode & stat.S_IXOTH
        if not allowed:
            return False
        parent = os.path.dirname(path)
        if parent == path:
            return True
        path = parent


def temporary_folder_for(user):
    """The folder for temporary files that user (a pwd entry) can reach: the
    usual one (TMPDIR) where it can, else /tmp or /var/tmp; None when none can
    be reached or written."""
    for folder in (tempfile.gettempdir(), "/tmp", "/var/tmp"):
        if _reachable_by(folder, user.pw_uid, user.pw_gid) and os.access(folder, os.W_OK):
            return folder
    return None


def skip_reason(user):
    """One line saying why the cases as user cannot run here."""
    return ("SKIPPED: no folder for temporary files that %s can reach (TMPDIR=%s; /tmp and /var/tmp neither)"
            % (user.pw_name, os.environ.get("TMPDIR", "")))
