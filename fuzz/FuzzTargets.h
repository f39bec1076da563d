#pragma once
// The fuzzing targets, one per kind of file the game reads. Each takes any bytes, must return
// without crashing and aborts when an invariant breaks. fuzz_main.cpp makes a libFuzzer program
// of each (tools/fuzz.sh); tests/tools/fuzz_regressions_test.cpp runs the seed corpora and the
// saved crashes through them in every test build.
#include <string_view>

namespace fuzz {

// A scene or template file through the scene loader (templates from the shipped assets).
void sceneFile(std::string_view bytes);
// A prefs.json: opened, saved and opened again, the second open must read back the same values
// without a word in the log.
void prefsFile(std::string_view bytes);
// An input script, line by line through the script parser.
void scriptFile(std::string_view bytes);
// The rating prompt's settings file, and the display rules it gives on an empty store.
void ratingFile(std::string_view bytes);

}  // namespace fuzz
