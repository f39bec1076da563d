#pragma once

// The grown-ups' sound setting: on or off for the music and every effect, kept in the stored
// preferences under "SoundOn" (1 or absent: on; 0: off). The master volume follows it, so
// everything obeys it from the next frame on.
bool soundOn();
// Stores the setting and sets the master volume from it.
void setSoundOn(bool on);
// Sets the master volume from the stored setting (at the start of a run).
void applySoundSetting();
