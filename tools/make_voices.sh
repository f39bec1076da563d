#!/usr/bin/env bash
# Generates the game's spoken lines into assets/sounds/voice/ as mono Ogg Vorbis, 22050 Hz:
# the cheer-ups, the title and station openers ("Let's play!", "Let's build a truck!", "Let's
# get creative!") and one short guide line per station phase that says what to do.
# The voice is festival's HTS voice cmu_us_slt_arctic_hts (Debian: festival,
# festvox-us-slt-hts), a little slower and two semitones brighter than its default, then a
# gentle high-pass, a presence lift, a little room, silence trimmed and normalised (sox).
# The output is committed, so building the game needs none of it. Repeatable: the synthesis
# has no randomness.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/sounds
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out/voice"
R=44100

source tools/sound_lib.sh

# Speaks TEXT into WAV OUT with the warm voice.
speak() {
  local text=${1//\"/\\\"}
  cat >"$tmp/say.scm" <<SCM
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (append hts_engine_params (list (list "-r" 0.9) (list "-fm" 2))))
(utt.save.wave (utt.synth (Utterance Text "$text")) "$2" 'riff)
SCM
  festival -b "$tmp/say.scm"
}

# Writes the line TEXT as assets/sounds/voice/NAME.ogg.
say() {
  speak "$2" "$tmp/raw.wav"
  sx "$tmp/raw.wav" -r $R "$tmp/say2.wav" highpass 80 lowpass 8000 equalizer 2500 1.2q 2 \
    reverb 15 50 35 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.03 0.12
  finish "$tmp/say2.wav" "voice/$1" -1.5
}

# Cheer-ups, after a success.
say great_job "Great job!"
say well_done "Well done!"
say awesome "Awesome!"
say super "Super!"
say you_did_it "You did it!"
say fantastic "Fantastic!"

# Openers: the title menu, Play, the decoration station.
say lets_play "Let's play!"
say lets_build "Let's build a truck!"
say lets_get_creative "Let's get creative!"

# What to do, one line per station phase (audio/VoiceLines.h).
say guide_intro "Press the green tick to start!"
say guide_crane "Press the arrows to move the crane!"
say guide_arm "Drag the robot arm to where the part fits!"
say guide_weld "Drag the torch along the lines!"
say guide_front "Drag the parts onto the truck!"
say guide_engine "Drag the parts into the engine!"
say guide_bottle "Drag the water bottle to the engine!"
say guide_interior "Drag each part to where it fits!"
say guide_paint_on "Press the green button to start the paint machine!"
say guide_colour "Pick a colour!"
say guide_spray "Drag the spray machine under the truck!"
say guide_decor "Pick windows, stickers, wheels and a tank!"
say guide_next "Press the orange arrow to go on!"

echo "voices written to $out/voice"
