// A folder of simulated boards, watched as the system's notifications watch
// real ones: a file added or removed is a board plugged or pulled out.
// inotify on Linux (linux/FolderWatcher.cpp), looked at on a timer elsewhere
// (generic/FolderWatcher.cpp).  The folder may go and come back or be
// replaced at its path: the watcher follows the path, not the folder first
// found there, and tells it in TakeFolderNews().
#pragma once

#include <memory>
#include <string>

#include "device/BoardWatcher.h"

namespace velkor {

std::unique_ptr<BoardWatcher> MakeFolderWatcher(const std::string& folder, BoardWatcher::Changed boardsChanged);

}  // namespace velkor
