#!/usr/bin/env python3
"""The six music themes of Quillmoor, written as code: each function below composes one theme and this script
writes them as Standard MIDI Files (format 1) into data/music/.

    python3 tools/music/compose.py [output folder]

Every theme is arranged for General MIDI instruments and loops: all notes end by the end-of-track mark, which
sits exactly on the last bar line, and the last bar leads harmonically back into the first. Velocities get a
small fixed-seed variation, so the files are the same on every run.
"""

import os
import random
import re
import struct
import sys

PPQ = 480  # ticks per quarter note

# ---------------------------------------------------------------- notes and chords

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60; sharps '#', flats 'b'."""
    m = re.fullmatch(r"([A-G])([#b]*)(-?\d)", name)
    if not m:
        raise ValueError("bad note " + name)
    p = NOTE_BASE[m.group(1)] + m.group(2).count("#") - m.group(2).count("b")
    return p + 12 * (int(m.group(3)) + 1)


CHORD_SHAPES = {
    "": [0, 4, 7],
    "m": [0, 3, 7],
    "7": [0, 4, 7, 10],
    "m7": [0, 3, 7, 10],
    "maj7": [0, 4, 7, 11],
    "dim": [0, 3, 6],
    "sus4": [0, 5, 7],
    "sus2": [0, 2, 7],
    "add9": [0, 4, 7, 14],
    "madd9": [0, 3, 7, 14],
    "5": [0, 7],
}


def chord(symbol, octave=3):
    """Chord tones from a symbol such as 'Dm', 'C7', 'Bbmaj7', 'F/A' (the bass after the slash), rooted in the
    given octave. Returns (bass pitch, [chord pitches])."""
    main, _, bass = symbol.partition("/")
    m = re.fullmatch(r"([A-G][#b]?)(.*)", main)
    root = pitch(m.group(1) + str(octave))
    tones = [root + i for i in CHORD_SHAPES[m.group(2)]]
    low = pitch(bass + str(octave)) if bass else root
    return low, tones


def beats(text):
    """'1', '0.5', '3/2' as beats."""
    if "/" in text:
        a, b = text.split("/")
        return float(a) / float(b)
    return float(text)


# ---------------------------------------------------------------- a track

class Track:
    def __init__(self, name, channel, program, volume=100, pan=64, reverb=40, chorus=0):
        self.name = name
        self.channel = channel
        self.program = program
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.chorus = chorus
        self.notes = []  # (start beat, length in beats, pitch, velocity)
        self.controls = []  # (beat, controller, value)

    def note(self, start, length, p, vel):
        if isinstance(p, str):
            p = pitch(p)
        self.notes.append((start, length, p, max(1, min(127, int(round(vel))))))

    def line(self, start, text, vel=90, legato=0.95):
        """A melody: tokens 'pitch:beats[:velocity]', chords as 'C4-E4-G4:2', rests 'r:1'. Returns the end."""
        t = start
        for tok in text.split():
            if tok == "|":
                continue
            parts = tok.split(":")
            dur = beats(parts[1])
            v = int(parts[2]) if len(parts) > 2 else vel
            if parts[0] != "r":
                for name in parts[0].split("-"):
                    self.note(t, dur * legato, name, v)
            t += dur
        # every line here fills whole bars; a slip in the text would shift everything after it
        assert abs((t - start) / 4 - round((t - start) / 4)) < 1e-9, (self.name, start, t - start, text)
        return t

    def control(self, beat, controller, value):
        self.controls.append((beat, controller, value))


class Theme:
    def __init__(self, name, bpm, bars, beats_per_bar=4, level_db=0.0):
        self.name = name
        self.level_db = level_db  # raises or lowers every channel volume, to set the themes to one loudness
        self.bpm = bpm
        self.bars = bars
        self.beats_per_bar = beats_per_bar
        self.tracks = []
        self.rand = random.Random(name)

    @property
    def length(self):
        return self.bars * self.beats_per_bar

    def track(self, *args, **kw):
        t = Track(*args, **kw)
        self.tracks.append(t)
        return t

    def bar(self, n):
        return n * self.beats_per_bar

    def seconds(self):
        return self.length * 60.0 / self.bpm

    # ---- writing
    def check(self):
        end = self.length
        for tr in self.tracks:
            for (s, l, p, v) in tr.notes:
                assert 0 <= s and s + l <= end + 1e-9, (self.name, tr.name, s, l)
                assert 0 <= p <= 127, (self.name, tr.name, p)
        assert self.seconds() >= 45.0, (self.name, self.seconds())

    def midi(self):
        self.check()

        def vlq(n):
            out = [n & 0x7F]
            n >>= 7
            while n:
                out.append(0x80 | (n & 0x7F))
                n >>= 7
            return bytes(reversed(out))

        def chunk(events, end_tick):
            # events: (tick, order, bytes); note-offs sort before note-ons at one tick
            events.sort(key=lambda e: (e[0], e[1]))
            data = bytearray()
            last = 0
            for tick, _, msg in events:
                data += vlq(tick - last) + msg
                last = tick
            data += vlq(end_tick - last) + b"\xff\x2f\x00"
            return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)

        def tick(beat):
            return int(round(beat * PPQ))

        end_tick = tick(self.length)
        us = int(round(60_000_000 / self.bpm))
        meta = [(0, 0, b"\xff\x03" + vlq(len(self.name)) + self.name.encode()),
                (0, 1, b"\xff\x51\x03" + us.to_bytes(3, "big")),
                (0, 2, b"\xff\x58\x04" + bytes([self.beats_per_bar, 2, 24, 8]))]
        chunks = [chunk(meta, end_tick)]
        for tr in self.tracks:
            ch = tr.channel
            ev = [(0, 0, b"\xff\x03" + vlq(len(tr.name)) + tr.name.encode())]
            if ch != 9:
                ev.append((0, 1, bytes([0xB0 | ch, 0, 0])))
                ev.append((0, 2, bytes([0xC0 | ch, tr.program])))
            else:
                ev.append((0, 2, bytes([0xC9, tr.program])))
            volume = min(127, int(round(tr.volume * 10 ** (self.level_db / 40.0))))  # CC7 is 40 log10 in dB
            ev.append((0, 3, bytes([0xB0 | ch, 7, volume])))
            ev.append((0, 3, bytes([0xB0 | ch, 10, tr.pan])))
            ev.append((0, 3, bytes([0xB0 | ch, 91, tr.reverb])))
            ev.append((0, 3, bytes([0xB0 | ch, 93, tr.chorus])))
            for (b, c, v) in tr.controls:
                ev.append((tick(b), 4, bytes([0xB0 | ch, c, v])))
            for (s, l, p, v) in tr.notes:
                on, off = tick(s), min(end_tick, max(tick(s) + 1, tick(s + l)))
                jitter = self.rand.randint(-4, 4) if ch != 9 else self.rand.randint(-3, 3)
                ev.append((on, 6, bytes([0x90 | ch, p, max(1, min(127, v + jitter))])))
                ev.append((off, 5, bytes([0x80 | ch, p, 64])))
            chunks.append(chunk(ev, end_tick))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
        return header + b"".join(chunks)


# ---------------------------------------------------------------- helpers for parts

def arpeggio(track, start, symbol, length, pattern, step, octave=3, vel=70, ring=1.0, accent=None):
    """Plays chord tones by index in `pattern` (0 = bass, 1.. = chord tones upward, wrapping up an octave) every
    `step` beats for `length` beats; each note rings `ring` x step (capped at the span's end)."""
    low, tones = chord(symbol, octave)
    pool = [low - 12 if low >= tones[0] else low] + tones + [t + 12 for t in tones] + [t + 24 for t in tones]
    t = 0.0
    i = 0
    while t < length - 1e-9:
        p = pool[pattern[i % len(pattern)] % len(pool)]
        v = vel + (accent if accent and i % len(pattern) == 0 else 0)
        track.note(start + t, min(step * ring, length - t), p, v)
        t += step
        i += 1


def pad(track, start, symbol, length, octave=4, vel=60, drop_root=False):
    low, tones = chord(symbol, octave)
    for p in (tones[1:] if drop_root else tones):
        track.note(start, length, p, vel)


def drums(track, start, bars, pattern, bpb=4, vel=None):
    """pattern: {note: 'x.x.'} strings of steps over one bar ('x' hit, 'X' accent, 'o' soft, '.' nothing)."""
    vel = vel or {}
    for name, steps in pattern.items():
        n = len(steps)
        for b in range(bars):
            for k, c in enumerate(steps):
                if c == ".":
                    continue
                v = vel.get(name, 90) + (18 if c == "X" else (-30 if c == "o" else 0))
                track.note(start + b * bpb + k * bpb / n, bpb / n * 0.5, name, v)


# GM percussion keys
KICK, SIDE, SNARE, CLAP, HAT, PEDAL_HAT, OPEN_HAT = 36, 37, 38, 39, 42, 44, 46
LOW_TOM, MID_TOM, HIGH_TOM, CRASH, RIDE, RIDE_BELL, TAMB, SPLASH = 45, 47, 50, 49, 51, 53, 54, 55
SHAKER, TRIANGLE_MUTE, TRIANGLE_OPEN, CABASA, HIGH_AGOGO, BONGO = 82, 80, 81, 69, 67, 60


# ---------------------------------------------------------------- the themes

def village():
    """The village: a sunny F major pastorale. Flute over harp and strings, clarinet in the middle part,
    pizzicato bass and a soft shaker."""
    th = Theme("music_village", bpm=104, bars=26, level_db=0.6)
    flute = th.track("flute", 0, 73, volume=96, pan=70, reverb=50)
    harp = th.track("harp", 1, 46, volume=92, pan=48, reverb=60)
    strings = th.track("strings", 2, 49, volume=70, pan=80, reverb=70)
    pizz = th.track("pizzicato", 3, 45, volume=96, pan=58, reverb=40)
    clar = th.track("clarinet", 4, 71, volume=86, pan=40, reverb=50)
    perc = th.track("percussion", 9, 0, volume=70, reverb=30)

    intro = ["F", "Fadd9"]
    a = ["F", "Dm", "Bb", "C", "F", "Am", "Bb", "C7"]
    b = ["Bb", "F/A", "Gm", "C", "Dm", "Am", "Bb", "C7"]
    a2 = ["F", "Dm", "Bb", "C", "F", "Am", "Gm7", "C7"]
    prog = intro + a + b + a2
    for i, sym in enumerate(prog):
        t = th.bar(i)
        arpeggio(harp, t, sym, 4, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, octave=3, vel=62, ring=3.0, accent=10)
        if i >= 2:
            pad(strings, t, sym, 4, octave=4, vel=50)
        low, _ = chord(sym, 2)
        pizz.note(t, 0.5, low, 88)
        pizz.note(t + 2, 0.5, low + 7 if low + 7 < 52 else low - 5, 76)
        if i >= 2:
            drums(perc, t, 1, {SHAKER: "o.x.o.x.o.x.o.x."}, vel={SHAKER: 58})
    for i in (9, 17, 25):
        perc.note(th.bar(i) + 3, 1, TRIANGLE_OPEN, 60)

    # A: eight bars of the tune
    tune_a = ("C5:1 F5:1 A5:3/2 G5:1/2 | F5:1 D5:2 r:1 | D5:1 F5:1 Bb5:3/2 A5:1/2 | G5:3 r:1 | "
              "C5:1 F5:1 A5:1 C6:1 | B5:1/2 C6:1/2 A5:1 E5:2 | F5:1 G5:1 D5:1 F5:1 | E5:2 G5:1 C5:1")
    flute.line(th.bar(2), tune_a, vel=92)
    # B: the clarinet sings, the flute answers
    clar.line(th.bar(10), "D5:2 F5:1 Bb4:1 | C5:3 A4:1 | Bb4:1 D5:1 G5:1 F5:1 | E5:3 r:1 | "
                          "F5:2 A5:1 D5:1 | E5:2 C5:2 | D5:1 F5:1 Bb5:1 A5:1 | G5:3 r:1", vel=88)
    flute.line(th.bar(10), "r:3 F5:1/2 G5:1/2 | A5:2 r:2 | r:3 D6:1/2 C6:1/2 | C6:2 r:2 | "
                           "r:3 A5:1/2 Bb5:1/2 | C6:2 r:2 | r:3 C6:1/2 D6:1/2 | E6:2 D6:1 C6:1", vel=76)
    # A': the tune again, the clarinet beneath it, and a turn back to the start
    flute.line(th.bar(18), tune_a.rsplit("|", 2)[0] + "| F5:1 E5:1 D5:1 Bb4:1 | C5:2 E5:1 G5:1", vel=94)
    clar.line(th.bar(18), "A4:4 | A4:4 | F4:4 | G4:4 | A4:4 | C5:4 | Bb4:4 | Bb4:2 G4:2", vel=66)
    return th


def battle():
    """The battle: A minor at a gallop. Brass melody, staccato strings, horns, timpani and a full kit."""
    th = Theme("music_battle", bpm=140, bars=28, level_db=-2.5)
    brass = th.track("brass", 0, 61, volume=100, pan=64, reverb=40)
    strings = th.track("strings", 1, 48, volume=90, pan=44, reverb=40)
    cello = th.track("cellos", 2, 42, volume=96, pan=84, reverb=35)
    horns = th.track("horns", 3, 60, volume=84, pan=76, reverb=50)
    bass = th.track("contrabass", 4, 43, volume=100, pan=64, reverb=30)
    timp = th.track("timpani", 5, 47, volume=96, pan=64, reverb=50)
    kit = th.track("drums", 9, 0, volume=100, reverb=30)

    intro = ["Am", "Am"]
    a = ["Am", "F", "G", "Em", "Am", "F", "G", "E"]
    b = ["Dm", "Am", "F", "E", "Dm", "Am", "F", "E7"]
    prog = intro + a + b + a[:6] + ["Dm", "E", "F", "E"]
    for i, sym in enumerate(prog):
        t = th.bar(i)
        low, tones = chord(sym, 2)
        # strings: driving eighth notes on the chord
        arpeggio(strings, t, sym, 4, [1, 2, 3, 2, 1, 2, 3, 4], 0.5, octave=4, vel=72, ring=0.45, accent=14)
        for k in range(8):
            cello.note(t + k * 0.5, 0.3, low + 12, 84 if k % 2 == 0 else 70)
        bass.note(t, 1.8, low, 96)
        bass.note(t + 2, 1.8, low, 88)
        timp.note(t, 0.5, low + 12 if low + 12 <= 57 else low, 100)
        if i % 2 == 1:
            timp.note(t + 3, 0.25, low + 12 if low + 12 <= 57 else low, 80)
            timp.note(t + 3.5, 0.25, low + 12 if low + 12 <= 57 else low, 88)
        if i >= 2:
            pad(horns, t, sym, 4, octave=3, vel=58, drop_root=True)
        groove = {KICK: "X...x.x.X...x...", SNARE: "....X.......X..o", HAT: "x.x.x.x.x.x.x.x."}
        if i in (9, 17, 25):
            groove = {KICK: "X...x.x.X.......", SNARE: "....X...X.XoXXXX", HAT: "x.x.x.x........."}
        drums(kit, t, 1, groove, vel={KICK: 96, SNARE: 92, HAT: 64})
    for i in (0, 2, 10, 18):
        kit.note(th.bar(i), 1, CRASH, 100)

    theme = ("A4:3/2 E5:1/2 E5:1 D5:1/2 C5:1/2 | C5:2 A4:2 | B4:3/2 D5:1/2 D5:1 C5:1/2 B4:1/2 | G4:2 E4:2 | "
             "A4:3/2 E5:1/2 E5:1 G5:1/2 F5:1/2 | F5:2 C5:2 | D5:1 E5:1 F5:1 D5:1 | E5:3 r:1")
    brass.line(th.bar(2), theme, vel=100)
    horns_line = ("F5:2 E5:1 D5:1 | C5:2 E5:2 | A5:2 G#5:1 E5:1 | B4:3 r:1 | "
                  "F5:3/2 G5:1/2 A5:1 F5:1 | E5:2 C5:2 | A4:1 C5:1 F5:1 A5:1 | G#5:2 B5:2")
    brass.line(th.bar(10), horns_line, vel=96)
    brass.line(th.bar(18), theme.rsplit("|", 2)[0] + "| D5:1 F5:1 A5:1 F5:1 | E5:2 G#4:1 B4:1", vel=102)
    brass.line(th.bar(26), "A4:2 C5:2 | B4:2 G#4:1 B4:1", vel=96)
    return th


def boss():
    """The boss: D harmonic minor, driven hard. Sixteenth-note strings, low brass blows, choir, timpani and a
    double kick."""
    th = Theme("music_boss", bpm=164, bars=32, level_db=-5.0)
    strings = th.track("strings", 0, 48, volume=96, pan=50, reverb=30)
    brass = th.track("low brass", 1, 57, volume=104, pan=70, reverb=35)
    tuba = th.track("tuba", 2, 58, volume=100, pan=64, reverb=30)
    choir = th.track("choir", 3, 52, volume=82, pan=64, reverb=70)
    trumpet = th.track("trumpets", 4, 56, volume=96, pan=80, reverb=40)
    timp = th.track("timpani", 5, 47, volume=100, pan=64, reverb=40)
    kit = th.track("drums", 9, 0, volume=104, reverb=25)

    a = ["Dm", "Dm", "Bb", "A", "Dm", "Dm", "Gm", "A7"]
    b = ["Bb", "C", "A", "Dm", "Gm", "Bb", "Edim", "A7"]
    prog = a + a + b + a[:6] + ["Bb", "A7"]
    for i, sym in enumerate(prog):
        t = th.bar(i)
        low, tones = chord(sym, 2)
        # the ostinato: root, root, fifth/third figure in sixteenths
        fig = [1, 1, 3, 1, 1, 2, 1, 3]
        arpeggio(strings, t, sym, 4, fig, 0.25, octave=3, vel=78, ring=0.8, accent=16)
        tuba.note(t, 1.5, low, 100)
        tuba.note(t + 1.5, 0.5, low, 90)
        tuba.note(t + 2.5, 1.4, low, 96)
        for hit in ([0, 1.5, 3] if i % 2 == 0 else [0, 0.75, 1.5, 2.5, 3.5]):
            for p in tones[:3]:
                brass.note(t + hit, 0.4, p + 12 if p + 12 < 60 else p, 96)
        if i >= 8:
            pad(choir, t, sym, 4, octave=4, vel=66)
        timp.note(t, 0.5, low + 12 if low + 12 <= 57 else low, 104)
        timp.note(t + 2, 0.5, low + 12 if low + 12 <= 57 else low, 90)
        if i % 4 == 3:
            for k in range(8):
                timp.note(t + 2 + k * 0.25, 0.25, low + 12 if low + 12 <= 57 else low, 70 + k * 4)
        groove = {KICK: "XxXxXxXxXxXxXxXx", SNARE: "....X.......X...", HAT: "x.x.x.x.x.x.x.x."}
        if i % 8 == 7:
            groove = {KICK: "XxXxXxXxXxXx....", SNARE: "....X...XXXXXXXX", HAT: "x.x.x.x........."}
        drums(kit, t, 1, groove, vel={KICK: 88, SNARE: 96, HAT: 60})
    for i in (0, 8, 16, 24):
        kit.note(th.bar(i), 1, CRASH, 110)

    hook = ("D5:1/2 D5:1/2 E5:1/2 F5:1/2 E5:1 D5:1 | A5:3 r:1 | Bb5:1/2 A5:1/2 G5:1/2 F5:1/2 G5:1 A5:1 | "
            "E5:3 r:1 | D5:1/2 D5:1/2 E5:1/2 F5:1/2 G5:1 A5:1 | D6:2 C#6:1 A5:1 | Bb5:1 A5:1 G5:1 F5:1 | "
            "E5:2 C#5:2")
    trumpet.line(th.bar(8), hook, vel=102, legato=0.9)
    trumpet.line(th.bar(16), "F5:2 D5:2 | G5:2 E5:2 | E5:1 F5:1 G5:1 A5:1 | F5:3 r:1 | "
                             "G5:2 Bb5:2 | F5:2 D5:2 | G5:1 Bb5:1 C#6:1 E6:1 | E6:2 C#6:2", vel=104, legato=0.9)
    trumpet.line(th.bar(24), hook.rsplit("|", 2)[0] + "| D6:1 Bb5:1 G5:1 D5:1 | C#5:2 E5:2", vel=106, legato=0.9)
    return th


def story_boss():
    """The story boss: E Phrygian, solemn and heavy. Organ and choir over low strings, taiko drums and a bell."""
    th = Theme("music_story_boss", bpm=112, bars=24, level_db=-2.8)
    organ = th.track("organ", 0, 19, volume=82, pan=64, reverb=80)
    choir = th.track("choir", 1, 52, volume=96, pan=56, reverb=80)
    strings = th.track("strings", 2, 48, volume=92, pan=72, reverb=60)
    bass = th.track("contrabass", 3, 43, volume=100, pan=64, reverb=50)
    bells = th.track("bells", 4, 14, volume=80, pan=40, reverb=90)
    taiko = th.track("taiko", 5, 116, volume=104, pan=64, reverb=50)
    brass = th.track("trombones", 6, 57, volume=92, pan=84, reverb=60)
    kit = th.track("drums", 9, 0, volume=90, reverb=50)

    a = ["Em", "F", "Em", "Dm", "Em", "F", "G", "F"]
    b = ["Am", "F", "Dm", "Em", "Am", "F", "Dm", "F"]
    prog = a + b + a
    for i, sym in enumerate(prog):
        t = th.bar(i)
        low, tones = chord(sym, 2)
        bass.note(t, 3.9, 40 if i % 2 == 0 else low, 96)  # the E pedal under every other bar
        pad(organ, t, sym, 4, octave=3, vel=70)
        arpeggio(strings, t, sym, 4, [1, 2, 3, 2], 0.5, octave=3, vel=70, ring=0.9, accent=12)
        taiko.note(t, 1, 41, 110)
        taiko.note(t + 1.5, 0.5, 41, 86)
        taiko.note(t + 2, 1, 41, 100)
        if i % 2 == 1:
            taiko.note(t + 3, 0.5, 41, 92)
            taiko.note(t + 3.5, 0.5, 41, 100)
        drums(kit, t, 1, {LOW_TOM: "X.......x..x....", RIDE_BELL: "....x.......x..."},
              vel={LOW_TOM: 90, RIDE_BELL: 60})
        if i % 4 == 0:
            bells.note(t, 3.5, 64, 84)
    for i in (0, 8, 16):
        kit.note(th.bar(i), 2, CRASH, 96)

    chant = ("E4:2 F4:2 | G4:1 F4:1 E4:2 | D4:2 E4:1 F4:1 | E4:4 | "
             "B4:2 C5:2 | B4:1 A4:1 G4:2 | A4:1 B4:1 G4:1 F4:1 | E4:4")
    choir.line(th.bar(0), chant, vel=88, legato=0.98)
    choir.line(th.bar(8), "A4:2 C5:2 | C5:1 B4:1 A4:2 | F4:2 A4:2 | G4:2 B4:2 | "
                          "E5:2 D5:1 C5:1 | C5:2 A4:2 | D5:1 C5:1 B4:1 A4:1 | G#4:2 F4:2", vel=92, legato=0.98)
    choir.line(th.bar(16), chant, vel=94, legato=0.98)
    brass.line(th.bar(8), "A3:4 | A3:4 | F3:4 | G3:2 B3:2 | C4:4 | A3:4 | F3:4 | F3:4", vel=84)
    brass.line(th.bar(16), "E3:4 | F3:4 | G3:4 | F3:4 | E3:4 | F3:4 | D3:2 G3:2 | F3:4", vel=88)
    return th


def dungeon():
    """The dungeon: C Dorian, slow and wondering. A celesta motif and pan flute over a low drone, harp and a
    few distant drums."""
    th = Theme("music_dungeon", bpm=76, bars=16, level_db=2.8)
    celesta = th.track("celesta", 0, 8, volume=90, pan=44, reverb=90)
    flute = th.track("pan flute", 1, 75, volume=92, pan=74, reverb=80)
    drone = th.track("drone", 2, 89, volume=74, pan=64, reverb=80)
    harp = th.track("harp", 3, 46, volume=84, pan=60, reverb=80)
    bass = th.track("contrabass", 4, 43, volume=90, pan=64, reverb=60)
    kit = th.track("drums", 9, 0, volume=80, reverb=70)

    prog = ["Cm", "F", "Cm", "Bb", "Cm", "F", "Ab", "G", "Cm", "Eb", "F", "Cm", "Ab", "Bb", "Fm", "G"]
    for i, sym in enumerate(prog):
        t = th.bar(i)
        low, tones = chord(sym, 2)
        pad(drone, t, sym, 4, octave=3, vel=54)
        bass.note(t, 1.5, low, 84)
        bass.note(t + 2.5, 1.2, low + 7 if low + 7 <= 43 else low - 5, 70)
        arpeggio(harp, t + 0.5, sym, 3.5, [1, 2, 3, 5, 3, 2, 4], 0.5, octave=3, vel=50, ring=2.0)
        drums(kit, t, 1, {LOW_TOM: "X.......o.......", RIDE_BELL: "..........x....."},
              vel={LOW_TOM: 70, RIDE_BELL: 44})
    motif = "G5:1/2 Eb5:1/2 C5:1/2 D5:1/2 Eb5:1 r:1"
    for i in (0, 2, 4, 8, 10, 12):
        celesta.line(th.bar(i), motif, vel=74)
    celesta.line(th.bar(6), "Ab5:1/2 F5:1/2 C5:1/2 Eb5:1/2 D5:2", vel=70)
    celesta.line(th.bar(14), "F5:1/2 Ab5:1/2 C6:1/2 Ab5:1/2 G5:1 B4:1", vel=72)
    flute.line(th.bar(1), "r:2 A4:1 C5:1 | D5:3 C5:1 | r:2 Eb5:1 F5:1 | G5:2 F5:1 D5:1", vel=84)
    flute.line(th.bar(5), "r:2 A4:1 C5:1 | Eb5:2 D5:1 C5:1 | D5:4 | r:4", vel=82)
    flute.line(th.bar(9), "r:2 Bb4:1 C5:1 | Eb5:2 G5:1 F5:1 | r:2 Eb5:1 D5:1 | C5:2 Bb4:1 C5:1", vel=86)
    flute.line(th.bar(13), "r:2 F5:1 Eb5:1 | D5:2 C5:1 Ab4:1 | B4:4 | r:4", vel=82)
    return th


def sad():
    """The sad theme: A minor, very slow. Piano arpeggios and soft strings under a cello line, an oboe in the
    second half."""
    th = Theme("music_sad", bpm=60, bars=13, level_db=1.0)
    piano = th.track("piano", 0, 0, volume=84, pan=54, reverb=80)
    cello = th.track("cello", 1, 42, volume=96, pan=70, reverb=70)
    strings = th.track("strings", 2, 49, volume=70, pan=64, reverb=90)
    oboe = th.track("oboe", 3, 68, volume=84, pan=44, reverb=70)
    bass = th.track("contrabass", 4, 43, volume=72, pan=64, reverb=60)

    prog = ["Am", "F", "C", "G", "Am", "Dm", "Esus4", "E", "F", "C/E", "Dm", "Am", "E7"]
    for i, sym in enumerate(prog):
        t = th.bar(i)
        low, tones = chord(sym, 2)
        arpeggio(piano, t, sym, 4, [0, 2, 3, 4, 5, 4, 3, 2], 0.5, octave=3, vel=54, ring=2.5, accent=8)
        pad(strings, t, sym, 4, octave=4, vel=48, drop_root=True)
        bass.note(t, 3.8, low, 64)
    cello.line(th.bar(0), "E4:3 D4:1 | C4:2 A3:2 | G3:3 C4:1 | D4:2 B3:2 | C4:3 B3:1 | A3:2 F3:2 | "
                          "E3:4 | G#3:2 B3:2", vel=84, legato=0.98)
    oboe.line(th.bar(8), "C5:3 A4:1 | G4:2 E4:2 | F4:2 A4:1 D5:1 | C5:2 B4:1 A4:1 | G#4:3 r:1", vel=80,
              legato=0.98)
    cello.line(th.bar(8), "A3:4 | G3:4 | F3:4 | E3:4 | E3:3 r:1", vel=70, legato=0.98)
    return th


THEMES = [village, battle, boss, story_boss, dungeon, sad]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "music")
    os.makedirs(out, exist_ok=True)
    for make in THEMES:
        th = make()
        path = os.path.join(out, th.name + ".mid")
        with open(path, "wb") as f:
            f.write(th.midi())
        print("%-18s %5.1f s, %d tracks, %d notes" % (th.name, th.seconds(), len(th.tracks),
                                                       sum(len(t.notes) for t in th.tracks)))


if __name__ == "__main__":
    main()
