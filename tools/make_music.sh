#!/usr/bin/env bash
# Generates the game's two tunes into assets/sounds/music/ as mono Ogg Vorbis at 44100 Hz:
# the title menu's tune (title_loop) and the stations' tune (station_loop). The notes come
# from tools/music_score.py; every note is one sox synth call, each track is the notes joined
# end to end, and the tracks are mixed and mastered around the loop so it joins without a
# seam. Needs python3 and sox (with Ogg Vorbis support). The output is committed, so building
# the game needs neither. Repeatable: the same score gives the same files.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/sounds
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out/music"
R=44100

source tools/sound_lib.sh

# ---------------------------------------------------------------------------------------
# Instruments: INSTR FREQS SOUND OUT renders one note (or chord, FREQS comma-separated) that
# sounds for SOUND samples. All are soft: few overtones, no hard attacks, high end rolled off.
# ---------------------------------------------------------------------------------------
# Struck-note envelope for a note of N samples: a quick attack, then (1 - t/(K*N))^P (P
# linear fades in a row, roughly a struck or plucked decay) so the note still rings when it
# ends after N samples with a 20 ms release. Prints sox effects; synthesise K*N samples first.
strike() {
  local n=$1 p=$3 all=$(($1 * $2)) fx
  fx="fade h 0.004"
  for _ in $(seq "$p"); do fx+=" fade t 0 ${all}s ${all}s"; done
  echo "$fx trim 0 ${n}s fade 0 ${n}s 0.02"
}
# Flute-like lead: a sine with a little triangle and octave, a gentle swell and a slow fade.
flute() {
  local n=$2 rel
  rel=$((n * 45 / 100))
  sx -r $R -c 3 -n "$3" synth "$n"s sine "$1" triangle "$1" sine "$(calc "$1*2")" \
    remix 1v0.7,2v0.22,3v0.08 tremolo 5.5 10 lowpass 2800 fade h 0.03 "$n"s "$rel"s
}
# Kalimba: a plucked sine with a faint third harmonic.
kalimba() {
  # shellcheck disable=SC2046
  sx -r $R -c 2 -n "$3" synth $((2 * $2))s sine "$1" sine "$(calc "$1*3")" \
    remix 1v0.85,2v0.1 $(strike "$2" 2 2) lowpass 3200
}
# Bell (music box): a sine and its inharmonic partial, decaying fast.
bell() {
  # shellcheck disable=SC2046
  sx -r $R -c 2 -n "$3" synth $((2 * $2))s sine "$1" sine "$(calc "$1*2.76")" \
    remix 1v0.8,2v0.12 $(strike "$2" 2 3) lowpass 4500
}
# Bass: a triangle over a sine, plucked, ringing on.
bass() {
  # shellcheck disable=SC2046
  sx -r $R -c 2 -n "$3" synth $((3 * $2))s triangle "$1" sine "$1" remix 1v0.5,2v0.6 \
    $(strike "$2" 3 2) lowpass 900
}
# Chord: WAVE FREQS SOUND OUT EFFECTS... sounds the chord's tones as WAVE, mixed to mono.
chord() {
  local wave=$1 f synth=() mix="" i=0
  IFS=, read -ra f <<<"$2"
  for x in "${f[@]}"; do synth+=("$wave" "$x") i=$((i + 1)) mix+=",${i}v0.33"; done
  sx -r $R -c ${#f[@]} -n "$4" synth "$3"s "${synth[@]}" remix "${mix#,}" "${@:5}"
}
# Pad: the chord as soft triangles, swelling in and out.
pad() { chord triangle "$1" "$2" "$3" lowpass 1400 fade h 0.12 "$2"s $(($2 / 3))s; }
# Strum: the chord plucked (sox's plucked string), short.
strum() { chord pluck "$1" "$2" "$3" lowpass 2200 fade l 0.002 "$2"s $(($2 / 2))s; }
# Drums, each at most as long as its natural sound.
kick() { sx -r $R -c 1 -n "$3" synth 0.16 sine 130/48 fade q 0.002 0.16 0.12; }
clap() { sx -r $R -c 1 -n "$3" synth 0.11 pinknoise bandpass 1600 1.2q lowpass 4000 fade l 0.003 0.11 0.1; }
hat() { sx -r $R -c 1 -n "$3" synth 0.05 whitenoise bandpass 7000 1q gain -10 fade h 0.006 0.05 0.04; }
block() {
  sx -r $R -c 2 -n "$3" synth 0.07 sine 880 sine 1320 remix 1v0.7,2v0.3 fade l 0.001 0.07 0.065
}
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }

# Renders the track TRACK of the score in DIR to DIR/TRACK.wav: each event is rendered (once
# for each distinct event), cut or padded to its length, and the events are joined.
render_track() {
  local dir=$1 track=$2 i=0 len snd instr gain freqs key f parts=()
  local -A done_=()
  while read -r len snd instr gain freqs; do
    key="$len $snd $instr $gain $freqs"
    f=${done_[$key]:-}
    if [ -z "$f" ]; then
      f="$dir/$track.$i.wav"
      if [ "$instr" = rest ]; then
        rest "$len" "$f"
      else
        "$instr" "$freqs" "$snd" "$dir/note.wav"
        # The note never rings past its event; a short fade keeps the cut from clicking.
        sx "$dir/note.wav" "$f" gain "$gain" pad 0 "$len"s trim 0 "$len"s fade 0 "$len"s 64s
      fi
      done_[$key]=$f
    fi
    parts+=("$f")
    i=$((i + 1))
  done <"$dir/$track.txt"
  sx "${parts[@]}" "$dir/$track.wav"
}

# Writes the tune NAME (of music_score.py) as music/OUT.ogg: the tracks mixed at the given
# volumes, then reverb and filters applied around the loop, normalised to PEAK dBFS.
make_tune() {
  local name=$1 o=$2 peak=$3 dir="$tmp/$1" t mix=()
  shift 3
  python3 tools/music_score.py "$name" "$dir"
  while [ $# -gt 0 ]; do
    t=$1
    render_track "$dir" "$t"
    [ "$(soxi -s "$dir/$t.wav")" = "$(cat "$dir/length")" ] || {
      echo "track $t of $name has the wrong length" >&2
      exit 1
    }
    mix+=(-v "$2" "$dir/$t.wav")
    shift 2
  done
  sx -m "${mix[@]}" "$dir/mix.wav"
  wrap_fx "$dir/mix.wav" "$dir/mid.wav" $R highpass 45 lowpass 8000 reverb 30 50 70 100 12 -5 \
    compand 0.0005,0.1 6:-70,-70,-20,-20,0,-8
  sx "$dir/mid.wav" "$dir/fin.wav" norm "$peak"
  sx "$dir/fin.wav" -C 3 "$out/music/$o.ogg"
}

# Track volumes put the lead on top, the bass and drums under it and the chords and bells
# further back; they are halved so that the sum never clips before the normalisation.
# Title menu: C major, 116 beats a minute, sections A A' B A'' and a quiet music-box bridge.
make_tune title title_loop -4 lead 0.25 bells 0.12 bass 0.15 chords 0.12 kick 0.15 clap 0.55 \
  hat 0.16 block 0.12
# Stations: G major, 126 beats a minute, sections A A' B C A' with a woodblock in C.
make_tune stations station_loop -3 lead 0.25 bells 0.12 bass 0.17 chords 0.17 kick 0.14 \
  clap 0.55 hat 0.16 block 0.12

echo "music written to $out/music"
