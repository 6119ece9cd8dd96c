// Driving the toolkit's event loop from a benchmark, which runs outside any
// main loop of its own.
#pragma once

class wxTopLevelWindow;

namespace velkor::bench {

// Runs an event loop until the application receives its first idle event:
// the moment the window has handled everything that its creation queued.
// Returns false when no idle event came within a few seconds.
bool RunUntilFirstIdle();

// Handles events and idle time until no window asks for more idle time:
// what a window does in the background after start is done.  Returns false
// when that did not happen within a few seconds.
bool RunUntilSettled();

// Handles every event the toolkit has pending, including the re-layouts and
// repaints that earlier calls queued.
void DrainEvents();

// Sends the activation the toolkit sends when the window gets the focus.
void Activate(wxTopLevelWindow& window);

// Destroys a top-level window and lets the toolkit finish with it.
void DestroyWindow(wxTopLevelWindow* window);

}  // namespace velkor::bench
