#pragma once

// The close question while a tracking is running or paused: true when the
// program may end (no tracking, or the user agreed to drop it). Asked before a
// dialog that ends the program changes anything, so "Nein" leaves all as it was.
bool MayEndProgram();
