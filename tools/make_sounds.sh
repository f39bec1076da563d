#!/usr/bin/env bash
# Generates the game's sounds into assets/sounds/ as mono Ogg Vorbis: the button sounds, the
# stations' and the showcase's loops and effects, and (through tools/make_voices.sh) the spoken
# lines (the music: tools/make_music.sh).
# Needs sox (with Ogg Vorbis support), espeak-ng (the showcase's cheering crowd) and festival
# with festvox-us-slt-hts (the voice). The output is committed, so building the
# game needs neither. Repeatable: sox runs with its fixed random seed and bash's RANDOM is
# seeded, so two runs make the same sounds.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/sounds
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"/{ui,chassis,engine,interior,paint,decor,final,effects}
RANDOM=20240
R=44100 # working rate; files are written at 22050 Hz

source tools/sound_lib.sh

# ---------------------------------------------------------------------------------------
# Buttons: soft pops and a short two-note click; the popup's whoosh.
# ---------------------------------------------------------------------------------------
sx -n -r $R -c 1 "$tmp/bd.wav" synth 0.05 sine 420/700 fade q 0.002 0.05 0.04 lowpass 3000
finish "$tmp/bd.wav" ui/button_down -8
sx -n -r $R -c 1 "$tmp/bu.wav" synth 0.05 sine 700/460 fade q 0.002 0.05 0.04 lowpass 3000
finish "$tmp/bu.wav" ui/button_up -9
sx -n -r $R -c 1 "$tmp/bp1.wav" synth 0.07 triangle C6 fade l 0.002 0.07 0.065
sx -n -r $R -c 1 "$tmp/bp2.wav" synth 0.11 triangle G6 fade l 0.002 0.11 0.10
sx "$tmp/bp1.wav" "$tmp/bp2.wav" "$tmp/bp.wav" reverb 20 50 40
finish "$tmp/bp.wav" ui/button_pressed -5
# Whoosh: pink and brown noise through a sweeping phaser, swelling and fading.
sx -n -r $R -c 1 "$tmp/wh.wav" synth 0.6 pinknoise synth 0.6 brownnoise mix highpass 250 \
  lowpass 4000 phaser 0.8 0.74 3 0.4 1.8 -t fade h 0.25 0.6 0.32
finish "$tmp/wh.wav" ui/popup -4

# ---------------------------------------------------------------------------------------
# Chassis station.
# ---------------------------------------------------------------------------------------
# Crane motor hum, 1 s loop: a 100 Hz motor with its harmonics, an 8 Hz wobble and a gear
# whine, all whole cycles in one second, plus low rumble made to loop by a crossfade.
sx -n -r $R -c 1 "$tmp/hm1.wav" synth 1 sawtooth 100 gain -6
wrap_fx "$tmp/hm1.wav" "$tmp/hm1f.wav" $R lowpass 1400
sx -n -r $R -c 1 "$tmp/hm2.wav" synth 1 sine 200
sx -n -r $R -c 1 "$tmp/hm3.wav" synth 1 sine 1200
sx -m -v 1 "$tmp/hm1f.wav" -v 0.3 "$tmp/hm2.wav" -v 0.03 "$tmp/hm3.wav" "$tmp/hum0.wav"
wrap_fx "$tmp/hum0.wav" "$tmp/hum.wav" $R tremolo 8 30
sx -n -r $R -c 1 "$tmp/rum0.wav" synth 1.2 brownnoise lowpass 500 gain -10
xfade_loop "$tmp/rum0.wav" $R $((R / 5)) "$tmp/rum.wav"
sx -m -v 1 "$tmp/hum.wav" -v 0.5 "$tmp/rum.wav" "$tmp/crane.wav"
finish_loop "$tmp/crane.wav" chassis/crane -9

# Welding sparks, 1 s loop: random crackles over a hiss and a 100 Hz buzz.
parts=()
total=0
k=0
while [ $total -lt $((R * 6 / 5)) ]; do
  gap=$(((RANDOM % 35 + 2) * R / 1000))
  burst=$(((RANDOM % 7 + 1) * R / 1000))
  rest "$gap" "$tmp/g$k.wav"
  sx -n -r $R -c 1 "$tmp/c$k.wav" synth "$burst"s whitenoise fade l 0 "$burst"s "$burst"s \
    gain -$((RANDOM % 12))
  parts+=("$tmp/g$k.wav" "$tmp/c$k.wav")
  total=$((total + gap + burst))
  k=$((k + 1))
done
sx "${parts[@]}" "$tmp/crk.wav" highpass 1200 trim 0 $((R * 6 / 5))s
sx -n -r $R -c 1 "$tmp/hiss.wav" synth 1.2 pinknoise highpass 2500 gain -22
sx -m -v 1 "$tmp/crk.wav" -v 1 "$tmp/hiss.wav" "$tmp/spk0.wav"
xfade_loop "$tmp/spk0.wav" $R $((R / 5)) "$tmp/spk1.wav"
sx -n -r $R -c 1 "$tmp/buzz0.wav" synth 1 square 100 gain -28
wrap_fx "$tmp/buzz0.wav" "$tmp/buzz.wav" $R lowpass 600
sx -m -v 1 "$tmp/spk1.wav" -v 1 "$tmp/buzz.wav" "$tmp/spark.wav"
finish_loop "$tmp/spark.wav" chassis/spark -2

# Slide whistle: a quick glide up, then a flick down that takes over in a short crossfade.
sx -n -r $R -c 1 "$tmp/w1.wav" synth 0.4 sine 560/1500 fade q 0.03 0.4 0.02
sx -n -r $R -c 1 "$tmp/w2.wav" synth 0.16 sine 1500/1150 fade q 0.02 0.16 0.1 pad 0.38
sx -m -v 1 "$tmp/w1.wav" -v 1 "$tmp/w2.wav" "$tmp/wh1.wav"
sx "$tmp/wh1.wav" "$tmp/wh2.wav" tremolo 6 15 reverb 15 50 30
finish "$tmp/wh2.wav" chassis/whistle -6

# ---------------------------------------------------------------------------------------
# Effects.
# ---------------------------------------------------------------------------------------
# Stars: high bell pings of a C major pentatonic scattered over half a second.
parts=()
t=0
for n in E7 G7 C7 A7 D7 G7 E7 C8 A7 G7; do
  sx -n -r $R -c 1 "$tmp/p$t.wav" synth 0.7 sine "$n" synth 0.7 sine mix "$n" gain -20 \
    fade l 0.001 0.7 0.69 pad $(((t * 55 + RANDOM % 30) * R / 1000))s
  parts+=(-v 0.5 "$tmp/p$t.wav")
  t=$((t + 1))
done
sx -m "${parts[@]}" "$tmp/stars.wav" reverb 40 50 80
finish "$tmp/stars.wav" effects/stars -2

# Placement sounds: a pop, a clunk, a springy boing and a double knock.
sx -n -r $R -c 1 "$tmp/pl1.wav" synth 0.09 sine 380/1300 fade q 0.002 0.09 0.06
finish "$tmp/pl1.wav" effects/place1 -5
sx -n -r $R -c 1 "$tmp/pl2a.wav" synth 0.2 sine 190/80 fade l 0.002 0.2 0.18
sx -n -r $R -c 1 "$tmp/pl2b.wav" synth 0.06 brownnoise lowpass 1200 fade l 0.001 0.06 0.055
sx -m -v 1 "$tmp/pl2a.wav" -v 0.6 "$tmp/pl2b.wav" "$tmp/pl2.wav"
finish "$tmp/pl2.wav" effects/place2 -2
sx -n -r $R -c 1 "$tmp/pl3.wav" synth 0.5 triangle 160/330 lowpass 2500 tremolo 14 70 \
  fade t 0.003 0.5 0.45
finish "$tmp/pl3.wav" effects/place3 -2
sx -n -r $R -c 1 "$tmp/pl4a.wav" synth 0.05 triangle 950 fade l 0.001 0.05 0.048
sx -n -r $R -c 1 "$tmp/pl4b.wav" synth 0.08 triangle 720 fade l 0.001 0.08 0.078
rest $((R * 6 / 100)) "$tmp/pl4g.wav"
sx "$tmp/pl4a.wav" "$tmp/pl4g.wav" "$tmp/pl4b.wav" "$tmp/pl4.wav" lowpass 4000
finish "$tmp/pl4.wav" effects/place4 -2

# Drop: a heavy thunk.
sx -n -r $R -c 1 "$tmp/dr1.wav" synth 0.35 sine 120/42 fade l 0.002 0.35 0.33
sx -n -r $R -c 1 "$tmp/dr2.wav" synth 0.12 brownnoise lowpass 700 fade l 0.001 0.12 0.11
sx -m -v 1 "$tmp/dr1.wav" -v 0.8 "$tmp/dr2.wav" "$tmp/drop.wav"
finish "$tmp/drop.wav" effects/drop -2

# Fix: a ratchet of five clicks and a closing tick.
parts=()
sx -n -r $R -c 1 "$tmp/rc.wav" synth 0.012 whitenoise bandpass 3200 0.7q fade l 0 0.012 0.011
rest $((R * 45 / 1000)) "$tmp/rg.wav"
for _ in 1 2 3 4 5; do parts+=("$tmp/rc.wav" "$tmp/rg.wav"); done
sx -n -r $R -c 1 "$tmp/rt.wav" synth 0.06 triangle 1600 fade l 0.001 0.06 0.058
sx "${parts[@]}" "$tmp/rt.wav" "$tmp/fix.wav" reverb 10 50 20
finish "$tmp/fix.wav" effects/fix -2

# Miss: a soft "uh-oh" of two low sine notes falling a third, quieter than the successes.
sx -n -r $R -c 1 "$tmp/ms1.wav" synth 0.13 sine 440 fade h 0.01 0.13 0.06
sx -n -r $R -c 1 "$tmp/ms2.wav" synth 0.2 sine 370/330 fade h 0.01 0.2 0.12
rest $((R * 4 / 100)) "$tmp/msg.wav"
sx "$tmp/ms1.wav" "$tmp/msg.wav" "$tmp/ms2.wav" "$tmp/miss.wav" lowpass 1800 reverb 15 50 30
finish "$tmp/miss.wav" effects/miss -9

# ---------------------------------------------------------------------------------------
# Engine station.
# ---------------------------------------------------------------------------------------
# Random bubbles for DUR samples: soft rising sine bloops of LOW..LOW+SPAN Hz, GAP_MIN..
# GAP_MIN+GAP_SPAN ms apart, at random levels, written to OUT.
bubbles() {
  local dur=$1 low=$2 span=$3 gmin=$4 gspan=$5 o=$6 total=0 k=0 parts=() gap len f
  while [ $total -lt "$dur" ]; do
    gap=$(((RANDOM % gspan + gmin) * R / 1000))
    len=$(((RANDOM % 25 + 20) * R / 1000))
    f=$((RANDOM % span + low))
    rest "$gap" "$tmp/bg$k.wav"
    sx -r $R -c 1 -n "$tmp/bb$k.wav" synth "$len"s sine "$f"/$((f * 8 / 5)) \
      fade h 0.004 "$len"s $((len / 2))s gain -$((RANDOM % 9))
    parts+=("$tmp/bg$k.wav" "$tmp/bb$k.wav")
    total=$((total + gap + len))
    k=$((k + 1))
  done
  sx "${parts[@]}" "$o" trim 0 "$dur"s
}
# Water pouring, 1 s loop: a trickle (pink noise around 1.2 kHz, fluttering) and bubbles,
# crossfaded so it loops.
sx -r $R -c 1 -n "$tmp/tr0.wav" synth 1.2 pinknoise bandpass 1200 1.2q tremolo 11 45 gain -6
bubbles $((R * 6 / 5)) 380 500 25 90 "$tmp/bub.wav"
sx -m -v 0.8 "$tmp/tr0.wav" -v 0.7 "$tmp/bub.wav" "$tmp/wat0.wav"
xfade_loop "$tmp/wat0.wav" $R $((R / 5)) "$tmp/water.wav"
finish_loop "$tmp/water.wav" engine/water -6 22050 "lowpass 5000 reverb 20 50 40"

# Glug: three round bubbles rising in pitch as the bottle tips.
parts=()
for f in 260 320 400; do
  sx -r $R -c 1 -n "$tmp/gl$f.wav" synth 0.09 sine $f/$((f * 2)) sine $((f * 2)) \
    fade h 0.006 0.09 0.05 pad 0 0.05
  parts+=("$tmp/gl$f.wav")
done
sx "${parts[@]}" "$tmp/glug.wav" lowpass 2500 reverb 15 50 30
finish "$tmp/glug.wav" engine/glug -4

# Bounce: the bottle landing with three smaller and smaller bonks.
parts=()
for b in "0 0" "0.17 -6" "0.28 -12"; do
  set -- $b
  sx -r $R -c 1 -n "$tmp/bo$2.wav" synth 0.12 triangle 330/200 synth 0.12 sine mix 165 \
    fade l 0.002 0.12 0.11 gain "$2" pad "$1"
  parts+=(-v 1 "$tmp/bo$2.wav")
done
sx -m "${parts[@]}" "$tmp/bounce.wav" lowpass 2500
finish "$tmp/bounce.wav" engine/bounce -3

# Wire: a springy zip, a triangle gliding up with a fast wobble and a soft tick at the end.
sx -r $R -c 1 -n "$tmp/wi1.wav" synth 0.3 triangle 280/900 tremolo 28 60 lowpass 3000 \
  fade h 0.01 0.3 0.08
sx -r $R -c 1 -n "$tmp/wi2.wav" synth 0.04 sine 1500 fade l 0.001 0.04 0.038 gain -8 pad 0.27
sx -m -v 1 "$tmp/wi1.wav" -v 1 "$tmp/wi2.wav" "$tmp/wire.wav"
finish "$tmp/wire.wav" engine/wire -4

# Cover: a soft clack (low knock and a thud) and a little latch tick after it.
sx -r $R -c 1 -n "$tmp/co1.wav" synth 0.1 triangle 520/300 fade l 0.001 0.1 0.095
sx -r $R -c 1 -n "$tmp/co2.wav" synth 0.07 brownnoise lowpass 900 fade l 0.001 0.07 0.065
sx -r $R -c 1 -n "$tmp/co3.wav" synth 0.035 triangle 1900 fade l 0.001 0.035 0.033 gain -6 \
  pad 0.07
sx -m -v 1 "$tmp/co1.wav" -v 0.7 "$tmp/co2.wav" -v 1 "$tmp/co3.wav" "$tmp/cover.wav" \
  reverb 10 50 20
finish "$tmp/cover.wav" engine/cover -3

# Clink: a small metal part seated, two bell-like partials ringing out briefly.
sx -r $R -c 2 -n "$tmp/cl.wav" synth 0.35 sine 1320 sine 3630 remix 1v0.8,2v0.15 \
  fade h 0.001 0.35 0.34 fade t 0 0.35 0.35 lowpass 5000
finish "$tmp/cl.wav" engine/clink -4

# Slide: a gentle swish as a parts panel comes in, brown and pink noise swelling and fading.
sx -r $R -c 1 -n "$tmp/sl.wav" synth 0.45 brownnoise synth 0.45 pinknoise mix highpass 300 \
  lowpass 2200 flanger 0 2 0 70 0.6 sine 25 fade h 0.2 0.45 0.22
finish "$tmp/sl.wav" engine/slide -6

# ---------------------------------------------------------------------------------------
# Interior station.
# ---------------------------------------------------------------------------------------
# Pomf: a seat or cushion settling, a puff of low noise over a falling sine.
sx -r $R -c 1 -n "$tmp/po1.wav" synth 0.18 brownnoise lowpass 700 fade h 0.01 0.18 0.15
sx -r $R -c 1 -n "$tmp/po2.wav" synth 0.15 sine 190/110 fade l 0.003 0.15 0.13
sx -m -v 0.8 "$tmp/po1.wav" -v 0.8 "$tmp/po2.wav" "$tmp/pomf.wav"
finish "$tmp/pomf.wav" interior/pomf -3

# ---------------------------------------------------------------------------------------
# Paint station.
# ---------------------------------------------------------------------------------------
# Spray machine, 1 s loop: a soft air hiss with a gentle six-beat pump pulse, crossfaded.
sx -r $R -c 1 -n "$tmp/sp0.wav" synth 1.2 pinknoise highpass 1500 lowpass 6500 gain -4
xfade_loop "$tmp/sp0.wav" $R $((R / 5)) "$tmp/sp1.wav"
sx -r $R -c 1 -n "$tmp/sp2.wav" synth 1 sine 90 gain -24
sx -m -v 1 "$tmp/sp1.wav" -v 1 "$tmp/sp2.wav" "$tmp/sp3.wav"
finish_loop "$tmp/sp3.wav" paint/spray -8 22050 "tremolo 6 25"

# Bloop: a colour chosen, a round bubble rising with a small splash.
sx -r $R -c 1 -n "$tmp/bl1.wav" synth 0.16 sine 300/760 fade h 0.005 0.16 0.08
sx -r $R -c 1 -n "$tmp/bl2.wav" synth 0.09 pinknoise bandpass 2500 1q fade l 0.002 0.09 0.08 \
  gain -10 pad 0.11
sx -m -v 1 "$tmp/bl1.wav" -v 1 "$tmp/bl2.wav" "$tmp/bloop.wav" reverb 15 50 30
finish "$tmp/bloop.wav" paint/bloop -6

# ---------------------------------------------------------------------------------------
# Decoration station.
# ---------------------------------------------------------------------------------------
# Glass: a clear twinkle, two soft bell notes (C6, E6) with a little room.
sx -r $R -c 1 -n "$tmp/gs1.wav" synth 0.5 sine C6 fade l 0.001 0.5 0.49
sx -r $R -c 1 -n "$tmp/gs2.wav" synth 0.6 sine E6 fade l 0.001 0.6 0.59 pad 0.09
sx -m -v 1 "$tmp/gs1.wav" -v 1 "$tmp/gs2.wav" "$tmp/glass.wav" lowpass 4000 reverb 35 50 60
finish "$tmp/glass.wav" decor/glass -4

# Sticker: a quick peel (noise rising into the highs) and a soft pat as it sticks.
sx -r $R -c 1 -n "$tmp/st1.wav" synth 0.12 pinknoise highpass 1200 lowpass 5000 \
  fade p 0.09 0.12 0.02
sx -r $R -c 1 -n "$tmp/st2.wav" synth 0.08 brownnoise lowpass 800 fade l 0.001 0.08 0.075 \
  pad 0.14
sx -m -v 0.6 "$tmp/st1.wav" -v 1 "$tmp/st2.wav" "$tmp/sticker.wav"
finish "$tmp/sticker.wav" decor/sticker -3

# Rim: a wheel spun on, a whirring triangle rising with a fast flutter, then a click.
sx -r $R -c 1 -n "$tmp/ri1.wav" synth 0.4 triangle 180/420 tremolo 30 70 lowpass 2500 \
  fade h 0.03 0.4 0.12
sx -r $R -c 1 -n "$tmp/ri2.wav" synth 0.04 triangle 1400 fade l 0.001 0.04 0.038 pad 0.38
sx -m -v 1 "$tmp/ri1.wav" -v 0.8 "$tmp/ri2.wav" "$tmp/rim.wav"
finish "$tmp/rim.wav" decor/rim -4

# Tanker: the big tank set down, a soft low clonk with a short metal ring.
sx -r $R -c 1 -n "$tmp/ta1.wav" synth 0.4 sine 140/80 fade l 0.002 0.4 0.38
sx -r $R -c 2 -n "$tmp/ta2.wav" synth 0.5 sine 620 sine 1010 remix 1v0.6,2v0.3 \
  fade l 0.002 0.5 0.49 gain -14
sx -m -v 1 "$tmp/ta1.wav" -v 1 "$tmp/ta2.wav" "$tmp/tanker.wav" reverb 20 50 40
finish "$tmp/tanker.wav" decor/tanker -3

# ---------------------------------------------------------------------------------------
# Final showcase.
# ---------------------------------------------------------------------------------------
# Fanfare: a soft brass of lowpassed sawtooth and sine: G4 C5 E5 quickly, then a held C major
# chord that swells and dies away.
brass() {
  sx -r $R -c 2 -n "$3" synth "$2" sawtooth "$1" sine "$1" remix 1v0.4,2v0.6 \
    lowpass 1800 lowpass 2600 fade h 0.02 "$2" "$(awk "BEGIN { print $2 / 3 }")"
}
brass G4 0.16 "$tmp/fa1.wav"
brass C5 0.16 "$tmp/fa2.wav"
brass E5 0.16 "$tmp/fa3.wav"
parts=()
for n in C4 G4 C5 E5; do
  brass $n 1.3 "$tmp/fc$n.wav"
  parts+=(-v 0.3 "$tmp/fc$n.wav")
done
sx -m "${parts[@]}" "$tmp/fchord.wav" tremolo 5 12
sx "$tmp/fa1.wav" "$tmp/fa2.wav" "$tmp/fa3.wav" "$tmp/fchord.wav" "$tmp/fanfare.wav" \
  reverb 30 50 70 pad 0 0.3
finish "$tmp/fanfare.wav" final/fanfare -3

# Cheer: many small claps scattered over two seconds, swelling and fading, under a few
# high voices calling "Hooray!".
parts=()
for k in $(seq 0 59); do
  len=$(((RANDOM % 10 + 10) * R / 1000))
  sx -r $R -c 1 -n "$tmp/ap$k.wav" synth "$len"s pinknoise bandpass $((RANDOM % 1200 + 1200)) 1q \
    fade l 0.001 "$len"s $((len - 60))s gain -$((RANDOM % 8)) \
    pad $(((RANDOM % 1900) * R / 1000))s
  parts+=(-v 0.9 "$tmp/ap$k.wav")
done
sx -m "${parts[@]}" "$tmp/claps.wav" fade h 0.3 2.1 0.8
parts=()
k=0
for p in 75 90 99; do
  espeak-ng -v en-us+f2 -s 140 -p $p -a 140 -w "$tmp/hv$p.wav" "Hooray!"
  sx "$tmp/hv$p.wav" -r $R "$tmp/hw$p.wav" gain -6 highpass 120 lowpass 6000 \
    pad 0.$((k * 7 + 12)) 0.6
  parts+=(-v 0.45 "$tmp/hw$p.wav")
  k=$((k + 1))
done
sx -m "${parts[@]}" "$tmp/voices.wav" trim 0 2.2
sx -m -v 1 "$tmp/claps.wav" -v 0.8 "$tmp/voices.wav" "$tmp/cheer.wav" reverb 30 50 60
finish "$tmp/cheer.wav" final/cheer -2

# Horn: the truck's friendly "honk honk", two soft square tones a third apart, twice.
sx -r $R -c 2 -n "$tmp/ho1.wav" synth 0.22 square 311 square 392 remix 1v0.5,2v0.5 \
  lowpass 1500 tremolo 30 10 fade h 0.015 0.22 0.05
rest $((R * 8 / 100)) "$tmp/hog.wav"
sx "$tmp/ho1.wav" "$tmp/hog.wav" "$tmp/ho1.wav" "$tmp/horn.wav" reverb 15 50 30
finish "$tmp/horn.wav" final/horn -7

# The spoken lines (cheer-ups, openers and guide lines): festival's HTS voice.
bash tools/make_voices.sh

echo "sounds written to $out"
