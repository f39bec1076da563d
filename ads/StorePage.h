#pragma once
#include <string>

// Opens the game's page in the store: the store app's address "market://details?id=" + id,
// or, where the system cannot open that (a computer has no store app), the same page's web
// address "https://play.google.com/store/apps/details?id=" + id. The system logs what it
// opened. Returns whether either was opened.
bool openStorePage(const std::string& id);
