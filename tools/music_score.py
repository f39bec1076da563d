#!/usr/bin/env python3
"""Writes the note lists of the game's two tunes for tools/make_music.sh to play with sox.

    music_score.py TUNE DIR

writes DIR/<track>.txt for every track of TUNE ("title" or "stations"), one event a line:

    LENGTH SOUND INSTRUMENT GAIN FREQ[,FREQ...]    a note or chord (all numbers in samples,
                                                   gain in dB, frequencies in Hz)
    LENGTH 0 rest                                  silence

LENGTH is how long the event lasts until the next one starts, SOUND how long the note
sounds (never more than LENGTH). Every track of a tune adds up to the same number of samples,
so the tracks mix sample-exactly and the tune loops without a seam.

A tune is a list of sections of eight-beat bars (eight eighth notes each): chords, a melody
and the bass, chord, drum and bell patterns the section uses. The melody is written as
NOTE:EIGHTHS tokens ("E5:2", "r:1" for a rest, "F#4:1"); every bar must add up to eight.
"""
import os
import sys

RATE = 44100
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    """MIDI number of a note name such as C4, F#5 or Bb3 (C4 = 60)."""
    n = NAMES[note[0]]
    rest = note[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


# Chord tones as pitch classes (root first).
CHORDS = {
    "C": (0, 4, 7), "Dm": (2, 5, 9), "D": (2, 6, 9), "Em": (4, 7, 11), "E": (4, 8, 11),
    "F": (5, 9, 0), "G": (7, 11, 2), "Am": (9, 0, 4), "A": (9, 1, 4), "Bm": (11, 2, 6),
}


def bass_note(chord, degree):
    """Bass pitch of a chord: the root between E2 and D#3, its third, fifth or octave."""
    tones = CHORDS[chord]
    root = 40 + (tones[0] - 4) % 12
    if degree == "R":
        return root
    if degree == "8":
        return root + 12
    step = (tones[1] if degree == "3" else tones[2]) - tones[0]
    return root + step % 12


def voicing(chord, low=55):
    """The chord's three tones, each placed in the octave from LOW (G3) upwards."""
    return sorted(low + (t - low) % 12 for t in CHORDS[chord])


# Patterns over one bar: (start eighth, length in eighths, what, gain dB).
BASS = {
    "walk": [(0, 2, "R", 0), (2, 2, "5", -2), (4, 2, "R", -1), (6, 2, "5", -2)],
    "bounce": [(0, 3, "R", 0), (3, 1, "R", -4), (4, 2, "5", -1), (6, 2, "8", -2)],
    "long": [(0, 6, "R", -1), (6, 2, "5", -4)],
    "hop": [(0, 2, "R", 0), (2, 1, "5", -3), (3, 1, "R", -4), (4, 2, "8", -1),
            (6, 1, "5", -3), (7, 1, "3", -4)],
    "light": [(0, 2, "R", 0), (4, 2, "5", -2)],
}
# Chord parts: "pad" holds each chord, the others pluck it on the given eighths.
STABS = {"backbeat": (2, 6), "offbeat": (1, 3, 5, 7), "pushes": (1, 4, 7)}
# Drums: eighths where each drum hits, gain dB.
DRUMS = {
    "main": {"kick": [(0, 0), (4, -1)], "clap": [(2, -2), (6, -2)],
             "hat": [(i, -1 if i % 2 else -4) for i in range(8)]},
    "drive": {"kick": [(0, 0), (3, -4), (4, -1)], "clap": [(2, -2), (6, -2)],
              "hat": [(i, -1 if i % 2 else -4) for i in range(8)]},
    "calm": {"kick": [(0, -2)], "hat": [(i, -6) for i in range(0, 8, 2)]},
    "tools": {"kick": [(0, 0), (4, -1)], "block": [(1, -3), (3, -6), (6, -3)],
              "hat": [(i, -3 if i % 2 else -6) for i in range(8)]},
}
FILL = [(4, -6), (5, -5), (6, -3), (7, -1)]  # claps rolling into the next section
# Bell parts: "double" plays the melody again as bells; the others arpeggiate the chord.
ARPS = {"music_box": [0, 1, 2, 3, 2, 1, 0, 1], "answer": [None, None, None, None, 0, 1, 2, 3]}

# The title's A tune: its first six bars, the same in all three of its A parts.
TITLE_A = ["E5:2 E5:1 F5:1 G5:2 E5:2", "C5:2 C5:1 D5:1 E5:2 C5:2", "A5:2 G5:1 F5:1 E5:2 D5:2",
           "D5:2 E5:1 D5:1 B4:4", "E5:2 E5:1 F5:1 G5:2 C6:2", "A5:2 G5:1 E5:1 C5:2 E5:2"]
TITLE_A_CHORDS = ["C", "Am", "F", "G", "C", "Am", "F G", "C"]
TITLE = {
    "bpm": 116,
    "sections": {
        "A": {
            "chords": TITLE_A_CHORDS,
            "melody": TITLE_A + ["F5:2 A5:2 G5:1 F5:1 D5:2", "C5:4 r:2 G4:2"],
            "lead": "flute", "bass": "walk", "stabs": "pad", "drums": "main",
        },
        "A2": {
            "chords": TITLE_A_CHORDS,
            "melody": TITLE_A + ["F5:2 A5:2 B5:2 D6:2", "C6:6 r:2"],
            "lead": "flute", "bass": "walk", "stabs": "pad", "drums": "main", "bells": "double",
            "fill": True,
        },
        "B": {
            "chords": ["F", "G", "Em", "Am", "F", "G", "Dm", "G"],
            "melody": ["A5:1 A5:1 A5:1 G5:1 F5:2 A5:2", "G5:1 G5:1 G5:1 F5:1 D5:4",
                       "E5:1 G5:1 B5:2 G5:2 E5:2", "A5:2 C6:2 A5:4",
                       "F5:1 A5:1 C6:2 A5:2 F5:2", "G5:1 B5:1 D6:2 B5:2 G5:2",
                       "F5:2 E5:2 D5:2 F5:2", "G5:2 D5:2 B4:2 D5:2"],
            "lead": "flute", "bass": "bounce", "stabs": "backbeat", "drums": "drive",
            "fill": True,
        },
        "A3": {
            "chords": TITLE_A_CHORDS,
            "melody": TITLE_A + ["F5:2 A5:2 G5:1 F5:1 D5:2", "C5:6 r:2"],
            "lead": "kalimba", "bass": "walk", "stabs": "backbeat", "drums": "main",
        },
        "D": {
            "chords": ["C", "F", "C", "G"],
            "melody": ["r:8"] * 4,
            "lead": "flute", "bass": "long", "stabs": "pad", "drums": "calm",
            "bells": "music_box", "fill": True,
        },
    },
    "order": ["A", "A2", "B", "A3", "D"],
}

# The stations' A tune: its first six bars, the same in both of its A parts.
STATIONS_A = ["G4:1 B4:1 D5:1 B4:1 G5:2 D5:2", "E5:1 E5:1 G5:1 E5:1 C5:2 E5:2",
              "F#5:1 E5:1 D5:1 C5:1 B4:1 A4:1 F#4:2", "G4:2 B4:1 D5:1 G5:4",
              "B4:1 B4:1 D5:1 D5:1 G5:2 B4:2", "C5:1 C5:1 E5:1 E5:1 G5:2 C5:2"]
STATIONS_A_CHORDS = ["G", "C", "D", "G", "G", "C", "D", "G"]
STATIONS = {
    "bpm": 126,
    "sections": {
        "A": {
            "chords": STATIONS_A_CHORDS,
            "melody": STATIONS_A + ["A4:1 B4:1 C5:1 D5:1 E5:1 F#5:1 A5:2", "G5:4 r:4"],
            "lead": "kalimba", "bass": "hop", "stabs": "offbeat", "drums": "drive",
        },
        "A2": {
            "chords": STATIONS_A_CHORDS,
            "melody": STATIONS_A + ["D5:2 F#5:2 A5:2 F#5:2", "G5:2 D5:2 G4:2 r:2"],
            "lead": "kalimba", "bass": "hop", "stabs": "offbeat", "drums": "drive",
            "bells": "double", "fill": True,
        },
        "B": {
            "chords": ["Em", "C", "G", "D", "Em", "C", "A", "D"],
            "melody": ["B4:2 E5:2 G5:3 F#5:1", "E5:2 C5:2 G4:4",
                       "D5:2 G5:2 B5:3 A5:1", "A5:2 F#5:2 D5:4",
                       "E5:1 F#5:1 G5:1 E5:1 B5:2 G5:2", "G5:1 E5:1 C5:1 E5:1 G5:2 E5:2",
                       "C#5:1 E5:1 A5:2 G5:1 F#5:1 E5:2", "D5:2 F#5:2 A5:2 r:2"],
            "lead": "flute", "bass": "bounce", "stabs": "pad", "drums": "main", "fill": True,
        },
        "C": {
            "chords": ["C", "G", "C", "D", "C", "G", "Am D", "G"],
            "melody": ["E5:1 G5:1 C6:2 r:4", "D5:1 G5:1 B5:2 r:4",
                       "E5:1 G5:1 C6:2 r:4", "A5:2 F#5:2 D5:4",
                       "C5:1 E5:1 G5:1 C6:1 B5:2 G5:2", "B4:1 D5:1 G5:1 B5:1 A5:2 G5:2",
                       "A5:2 E5:2 F#5:2 A5:2", "G5:6 r:2"],
            "lead": "kalimba", "bass": "light", "stabs": "pushes", "drums": "tools",
            "bells": "answer",
        },
    },
    "order": ["A", "A2", "B", "C", "A2"],
}

TUNES = {"title": TITLE, "stations": STATIONS}
TRACKS = ["lead", "bells", "bass", "chords", "kick", "clap", "hat", "block"]


def parse_melody(bar):
    """(start, length, midi or None) in eighths for one bar of NOTE:EIGHTHS tokens."""
    out, t = [], 0
    for tok in bar.split():
        name, n = tok.split(":")
        out.append((t, int(n), None if name == "r" else midi(name)))
        t += int(n)
    if t != 8:
        raise ValueError(f"bar {bar!r} lasts {t} eighths, not 8")
    return out


def chord_at(chords, slot):
    parts = chords.split()
    return parts[slot * len(parts) // 8]


def compose(tune):
    """Every track's notes: track -> list of (start eighth, length, instrument, gain, midis)."""
    tracks = {t: [] for t in TRACKS}
    bar0 = 0
    for name in tune["order"]:
        sec = tune["sections"][name]
        last = len(sec["chords"]) - 1
        for b, (chords, mel) in enumerate(zip(sec["chords"], sec["melody"])):
            at = (bar0 + b) * 8
            for s, n, m in parse_melody(mel):
                if m is None:
                    continue
                gain = 0 if s in (0, 4) else -2
                tracks["lead"].append((at + s, n, sec["lead"], gain, [m]))
                if sec.get("bells") == "double":
                    tracks["bells"].append((at + s, n, "bell", gain - 4, [m + 12]))
            arp = ARPS.get(sec.get("bells"))
            if arp:
                for s, k in enumerate(arp):
                    if k is not None:
                        tones = voicing(chord_at(chords, s), 67)
                        tone = (tones + [tones[0] + 12])[k]
                        tracks["bells"].append((at + s, 1, "bell", -3 if s % 2 else 0, [tone]))
            for s, n, deg, gain in BASS[sec["bass"]]:
                tracks["bass"].append((at + s, n, "bass", gain,
                                       [bass_note(chord_at(chords, s), deg)]))
            if sec["stabs"] == "pad":
                for i, c in enumerate(chords.split()):
                    n = 8 // len(chords.split())
                    tracks["chords"].append((at + i * n, n, "pad", 0, voicing(c)))
            else:
                for s in STABS[sec["stabs"]]:
                    tracks["chords"].append((at + s, 2, "strum", 0, voicing(chord_at(chords, s))))
            drums = DRUMS[sec["drums"]]
            fill = sec.get("fill") and b == last
            for drum, hits in drums.items():
                if fill and drum == "clap":
                    hits = [h for h in hits if h[0] < 4] + FILL
                for s, gain in hits:
                    tracks[drum].append((at + s, 1, drum, gain, []))
        bar0 += len(sec["chords"])
    return tracks, bar0 * 8


def write(tune_name, out_dir):
    tune = TUNES[tune_name]
    tracks, total = compose(tune)
    per_eighth = RATE * 30 / tune["bpm"]

    def sample(slot):
        return round(slot * per_eighth)

    os.makedirs(out_dir, exist_ok=True)
    for name, events in tracks.items():
        events.sort(key=lambda e: e[0])
        lines, at = [], 0
        if not events or events[0][0] > 0:
            first = events[0][0] if events else total
            lines.append(f"{sample(first)} 0 rest")
            at = first
        for i, (start, n, instr, gain, notes) in enumerate(events):
            end = events[i + 1][0] if i + 1 < len(events) else total
            length = sample(end) - sample(start)
            sound = min(sample(start + n) - sample(start), length)
            freqs = ",".join(f"{hz(m):.2f}" for m in notes) or "0"
            lines.append(f"{length} {sound} {instr} {gain} {freqs}")
            at = end
        assert at == total
        with open(os.path.join(out_dir, name + ".txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
    with open(os.path.join(out_dir, "length"), "w") as f:
        f.write(f"{sample(total)}\n")


if __name__ == "__main__":
    write(sys.argv[1], sys.argv[2])
