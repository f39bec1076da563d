# Helpers shared by the sound generators (tools/make_sounds.sh, tools/make_music.sh).
# Source it after setting: out (the sounds folder), tmp (a scratch folder) and R (the
# working sample rate).
# shellcheck shell=bash disable=SC2154

sx() { sox -R -V1 "$@"; }
# Silence of N samples at the working rate.
rest() { sx -r $R -c 1 -n "$2" trim 0 "$1"s; }
# Writes WAV IN as assets/sounds/NAME.ogg: mono, RATE Hz, peak PEAK dBFS.
finish() {
  sx "$1" -c 1 "$tmp/fin.wav" rate -v "${4:-22050}" norm "$3"
  sx "$tmp/fin.wav" -C 4 "$out/$2.ogg"
}
# Runs EFFECTS over three copies of the loop IN and keeps the middle one, at RATE Hz: the
# effects' start-up and their tails (filters, reverb) wrap around, so OUT loops without a seam.
wrap_fx() {
  local in=$1 o=$2 rate=$3 n m
  shift 3
  n=$(soxi -s "$in")
  m=$((n * rate / R))
  sx "$in" "$in" "$in" "$tmp/tri.wav"
  sx "$tmp/tri.wav" -c 1 "$tmp/tri_r.wav" "$@" rate -v "$rate"
  sx "$tmp/tri_r.wav" "$o" trim "$m"s "$m"s
}
# Like finish, for a loop IN, with EFFECTS applied around the loop (see wrap_fx).
finish_loop() {
  # shellcheck disable=SC2086
  wrap_fx "$1" "$tmp/mid.wav" "${4:-22050}" ${5:-}
  sx "$tmp/mid.wav" "$tmp/fin.wav" norm "$3"
  sx "$tmp/fin.wav" -C 4 "$out/$2.ogg"
}
# Makes IN (of length L + O samples) loop over L samples: its first O samples fade in while
# the O samples after L fade out over them (equal power, for noise-like sounds).
xfade_loop() {
  local in=$1 L=$2 O=$3 o=$4
  sx "$in" "$tmp/xh.wav" trim 0 "$O"s fade q "$O"s
  sx "$in" "$tmp/xt.wav" trim "$L"s "$O"s fade q 0 "$O"s "$O"s
  sx -m -v 1 "$tmp/xh.wav" -v 1 "$tmp/xt.wav" "$tmp/xm.wav"
  sx "$in" "$tmp/xb.wav" trim "$O"s $((L - O))s
  sx "$tmp/xm.wav" "$tmp/xb.wav" "$o"
}
