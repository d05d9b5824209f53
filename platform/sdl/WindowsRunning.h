// The mark by which the Windows installer tells that the program runs.
#pragma once

// Takes the named mutex "Global\<programId>.running" and holds it until the process ends
// (Windows lets it go then, however the program ends), so that the installer and the
// uninstaller, which look for it, leave the program's files alone while it runs.
// Elsewhere it does nothing (NoWindows.cpp).
void HoldRunningMutex(const char* programId);
