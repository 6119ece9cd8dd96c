// Marks a text that the window shows in the user's language, so that the
// catalogue's extraction finds it where it is written (a table, a constant).
// The text itself is unchanged: the window looks it up when it shows it,
// and velkor-cli prints it as it is.  Spelt as wxWidgets spells its own, so
// that either may come first.
#pragma once

#ifndef N_
#define N_(s) (s)
#endif
