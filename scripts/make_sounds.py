#!/usr/bin/env python3
"""Synthesises the game's sound effects and its looping music into content/sounds/.

Standard library only. Everything is 22050 Hz, mono, 16-bit; the random generator is seeded,
so a run always writes the same files. The music is rendered into a buffer exactly one loop
long, and the tails of the last notes wrap round to its start, so the loop has no seam.
When oggenc is installed the music is also encoded to music.ogg and the large WAV is dropped.

  python3 scripts/make_sounds.py            write every clip, then print the level report
  python3 scripts/make_sounds.py --check    only read the clips back and report

The report also loads every clip through SDL_mixer (scripts/sound_load_check.c, built on the
spot) when a C compiler and the SDL2_mixer development files are there.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")
EFFECT_PEAK = 0.80  # about -2 dBFS
EFFECT_RMS = 0.18  # about -15 dBFS: a dense clip is turned down to this so none sounds louder
MUSIC_PEAK = 0.50  # about -6 dBFS, so effects stand out above the music
TAU = 2 * math.pi

# Slot number -> file name; the order is the effect clip list of the sound controller.
SLOTS = [
    "press.wav",
    "door.wav",
    "win.wav",
    "wrong.wav",
    "reveal_lift.wav",
    "win_sparkle.wav",
    "reveal_chime.wav",
    "pop.wav",
    "reveal_unlock.wav",
    "tick.wav",
    "flash.wav",
    "firework_boom.wav",
    "firework_crackle.wav",
    "door_open.wav",
    "drag.wav",
]


# ---- building blocks ------------------------------------------------------------------------


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def add(dst, src, at=0.0, gain=1.0):
    """Mixes src into dst starting at `at` seconds, growing dst when needed."""
    start = int(at * RATE)
    if start + len(src) > len(dst):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def note_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def tone(freq, seconds, decay=None, attack=0.005, partials=((1, 1.0),), vibrato=0.0, glide=None):
    """A sum of sine partials with an attack ramp and an exponential decay (time constant
    `decay` seconds; None holds the level). `glide` = end frequency for a pitch sweep."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (i / n)
        if vibrato:
            f *= 1 + 0.004 * math.sin(TAU * vibrato * t)
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += TAU * f * mult / RATE
            v += amp * math.sin(phase[k])
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        out[i] = v * env
    # A 10 ms fade at the end so no note ends on a click.
    fade = min(n, int(0.010 * RATE))
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def noise(seconds, rnd):
    return [rnd.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def envelope(sig, fn):
    return [v * fn(i / RATE) for i, v in enumerate(sig)]


def lowpass(sig, cutoff, poles=1):
    """A one-pole low-pass, applied `poles` times for a steeper slope."""
    a = 1 - math.exp(-TAU * cutoff / RATE)
    for _ in range(poles):
        y, out = 0.0, []
        for v in sig:
            y += a * (v - y)
            out.append(y)
        sig = out
    return sig


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [v - l for v, l in zip(sig, low)]


def bandpass(sig, centre, q=4.0, centre_end=None):
    """A resonant band-pass (biquad); the centre may sweep linearly to centre_end."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    n = len(sig)
    for i, x in enumerate(sig):
        c = centre if centre_end is None else centre + (centre_end - centre) * i / max(1, n - 1)
        w = TAU * c / RATE
        alpha = math.sin(w) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def normalise(sig, peak, rms=None):
    """Scales sig to the given peak, or lower if its RMS level would then pass `rms`."""
    top = max(abs(v) for v in sig) or 1.0
    gain = peak / top
    if rms:
        level = math.sqrt(sum(v * v for v in sig) / len(sig)) or 1.0
        gain = min(gain, rms / level)
    return [v * gain for v in sig]


def fade_tail(sig, seconds=0.2):
    """Eases the last part of a clip down to silence, so ringing bells never stop short."""
    n = min(len(sig) // 3, int(seconds * RATE))
    for i in range(n):
        sig[len(sig) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * i / n)
    return sig


def write_wav(name, sig):
    path = os.path.join(OUT, name)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def bell(midi, seconds=1.0, decay=0.35):
    """A small bright bell: a fundamental with a few slightly inharmonic partials."""
    return tone(note_freq(midi), seconds, decay=decay, attack=0.002,
                partials=((1, 1.0), (2.0, 0.35), (3.01, 0.18), (4.2, 0.08)))


# ---- the effects ------------------------------------------------------------------------------


def press(rnd):
    # A soft wooden "tock": a quick downward blip with a touch of filtered click.
    s = tone(1100, 0.07, decay=0.014, attack=0.001, glide=650, partials=((1, 1.0), (2, 0.2)))
    click = envelope(bandpass(noise(0.02, rnd), 3000, q=2), lambda t: math.exp(-t / 0.003))
    return add(s, click, 0, 0.3)


def door(rnd):
    # Someone tries the locked door: three knocks of the leaf in its frame and a latch jiggle.
    out = silence(0.65)
    for k, at in enumerate((0.0, 0.13, 0.24)):
        thump = tone(150 - k * 12, 0.16, decay=0.035, attack=0.001, partials=((1, 1.0), (1.5, 0.3)))
        wood = envelope(bandpass(noise(0.08, rnd), 700, q=3), lambda t: math.exp(-t / 0.012))
        latch = envelope(bandpass(noise(0.05, rnd), 3200, q=6), lambda t: math.exp(-t / 0.008))
        add(out, thump, at, 0.9)
        add(out, wood, at, 0.9)
        add(out, latch, at + 0.015, 0.5)
    return out


def win(rnd):
    # Rising bell arpeggio C-E-G-C, the last bell held a little longer.
    out = silence(1.3)
    for k, m in enumerate((72, 76, 79, 84)):
        add(out, bell(m, 1.3 - k * 0.1, decay=0.45 if k == 3 else 0.3), k * 0.1, 0.8)
    return out


def wrong(rnd):
    # Two low descending notes with a soft reedy edge; never harsh.
    out = silence(0.45)
    for at, f in ((0.0, 233.0), (0.17, 185.0)):
        s = tone(f, 0.22, attack=0.01, partials=((1, 1.0), (2, 0.25), (3, 0.3), (5, 0.12)))
        s = envelope(lowpass(s, 1400), lambda t: 1.0 if t < 0.15 else max(0.0, 1 - (t - 0.15) / 0.07))
        add(out, s, at)
    return out


def reveal_lift(rnd):
    # Something is lifted or pulled aside: a soft rising whoosh ending in a light pluck.
    w = bandpass(noise(0.4, rnd), 400, q=1.5, centre_end=1800)
    w = envelope(w, lambda t: math.sin(math.pi * min(1.0, t / 0.4)) ** 2)
    pluck = tone(note_freq(79), 0.3, decay=0.08, attack=0.002, partials=((1, 1.0), (2, 0.3)))
    out = add(w, pluck, 0.3, 0.25)
    return out


def win_sparkle(rnd):
    # A quick pentatonic run up, then a bright chord with a shimmer.
    out = silence(1.3)
    run = (72, 74, 76, 79, 81, 84, 86, 88)
    for k, m in enumerate(run):
        add(out, tone(note_freq(m), 0.3, decay=0.09, attack=0.002, partials=((1, 1.0), (3, 0.1))), k * 0.055, 0.5)
    for m in (84, 88, 91):
        add(out, bell(m, 0.85, decay=0.3), 0.45, 0.35)
    for k in range(10):
        add(out, tone(note_freq(96 + rnd.choice((0, 2, 4, 7))), 0.12, decay=0.03, attack=0.001),
            0.5 + k * 0.06, 0.12)
    return out


def reveal_chime(rnd):
    # A little magic: two bells a fifth apart with a wavering shimmer.
    out = silence(0.9)
    add(out, tone(note_freq(79), 0.9, decay=0.3, attack=0.003, vibrato=6.0,
                  partials=((1, 1.0), (2, 0.3), (3, 0.1))), 0.0, 0.6)
    add(out, tone(note_freq(86), 0.8, decay=0.28, attack=0.003, vibrato=6.5,
                  partials=((1, 1.0), (2, 0.25))), 0.12, 0.5)
    for k in range(6):
        add(out, tone(note_freq(98 + (k % 3) * 2), 0.08, decay=0.02, attack=0.001), 0.05 + k * 0.07, 0.1)
    return out


def pop(rnd):
    # A round bubbly pop: a sine swept quickly upward.
    s = tone(320, 0.12, decay=0.035, attack=0.002, glide=980, partials=((1, 1.0), (2, 0.15)))
    return add(s, envelope(highpass(noise(0.01, rnd), 2000), lambda t: 1 - t / 0.01), 0, 0.15)


def reveal_unlock(rnd):
    # A mechanism gives way: a clunk and a click, then a rising two-bell answer.
    out = silence(0.8)
    add(out, tone(110, 0.2, decay=0.04, attack=0.001, glide=70, partials=((1, 1.0), (2, 0.4))), 0.0, 0.9)
    add(out, envelope(bandpass(noise(0.04, rnd), 2500, q=5), lambda t: math.exp(-t / 0.006)), 0.02, 0.6)
    add(out, bell(76, 0.6, decay=0.2), 0.18, 0.45)
    add(out, bell(83, 0.6, decay=0.25), 0.3, 0.45)
    return out


def tick(rnd):
    # Spare slot: a quiet wooden tick, distinct from the press sound by its higher, drier body.
    s = envelope(bandpass(noise(0.04, rnd), 1800, q=8), lambda t: math.exp(-t / 0.006))
    return add(s, tone(1800, 0.04, decay=0.006, attack=0.001), 0, 0.3)


def flash(rnd):
    # One lamp blink: a clean "bip".
    return tone(note_freq(81), 0.12, decay=0.05, attack=0.003, partials=((1, 1.0), (2, 0.2)))


def firework_boom(rnd):
    # A soft distant burst: a low falling thump under a lowpassed rush of air.
    out = tone(90, 0.9, decay=0.18, attack=0.004, glide=45, partials=((1, 1.0), (2, 0.2)))
    rush = envelope(lowpass(noise(0.9, rnd), 500, poles=3), lambda t: math.exp(-t / 0.2))
    return add(out, rush, 0.0, 4.0)


def firework_crackle(rnd):
    # Sparks crackling as they fall: sparse, thinning clicks.
    out = silence(1.0)
    t = 0.05
    while t < 0.95:
        burst = envelope(bandpass(noise(0.015, rnd), rnd.uniform(2500, 6000), q=3),
                         lambda x: math.exp(-x / 0.003))
        add(out, burst, t, rnd.uniform(0.4, 1.0) * (1 - t))
        t += rnd.uniform(0.01, 0.05) * (1 + 3 * t)
    return out


def door_open(rnd):
    # The door swings open: a slow creak (stick-slip pulses through wood resonances),
    # then a breath of air from the room beyond.
    n = int(1.0 * RATE)
    pulses = [0.0] * n
    pos, k = 0.0, 0
    while pos < 0.85 * RATE:
        i = int(pos)
        pulses[i] = 1.0 if k % 2 == 0 else -1.0
        t = pos / RATE
        rate = 70 + 60 * math.sin(math.pi * t / 0.85) + 15 * math.sin(TAU * 3.3 * t)
        pos += RATE / rate * rnd.uniform(0.9, 1.1)
        k += 1
    creak = [0.0] * n
    for centre, gain in ((650, 1.0), (1300, 0.6), (2500, 0.3)):
        add(creak, bandpass(pulses, centre, q=12), 0, gain)
    creak = envelope(creak, lambda t: min(1.0, t / 0.08) * (1.0 if t < 0.7 else max(0.0, 1 - (t - 0.7) / 0.2)))
    air = envelope(lowpass(noise(0.6, rnd), 500, poles=3), lambda t: math.sin(math.pi * t / 0.6) ** 2)
    return add(creak, air, 0.5, 1.2)


def drag(rnd):
    # An object is picked up and slid: a short grainy scrape.
    s = bandpass(noise(0.25, rnd), 1100, q=2)
    return envelope(s, lambda t: (0.6 + 0.4 * math.sin(TAU * 38 * t)) * math.sin(math.pi * t / 0.25))


EFFECTS = [press, door, win, wrong, reveal_lift, win_sparkle, reveal_chime, pop, reveal_unlock,
           tick, flash, firework_boom, firework_crackle, door_open, drag]


# ---- the music -----------------------------------------------------------------------------

BPM = 96
BEAT = 60.0 / BPM
BAR = 4 * BEAT
# Twelve bars in F major, the last one leading back to the first.
CHORDS = [
    (53, (0, 4, 7)),  # F
    (57, (0, 3, 7)),  # Am
    (58, (0, 4, 7)),  # Bb
    (60, (0, 4, 7)),  # C
    (50, (0, 3, 7)),  # Dm
    (58, (0, 4, 7)),  # Bb
    (53, (0, 4, 7)),  # F
    (60, (0, 4, 7)),  # C
    (58, (0, 4, 7)),  # Bb
    (60, (0, 4, 7)),  # C
    (50, (0, 3, 7)),  # Dm
    (60, (0, 4, 10)),  # C7
]
SCALE = (0, 2, 4, 5, 7, 9, 11)  # F major from F
# The beats of each bar on which a melody note starts; four patterns take turns. Notes ring
# on until they fade, so a gap between onsets is heard as a held note.
RHYTHMS = [
    (0, 1.5, 2, 3),
    (0, 1, 2, 3.5),
    (0, 2),
    (0, 1, 1.5, 2),
]


def loop_add(buf, src, at):
    """Adds src at `at` seconds into the loop buffer, wrapping past the end to the start."""
    n = len(buf)
    start = int(round(at * RATE))
    for i, v in enumerate(src):
        buf[(start + i) % n] += v


def music_box(midi, seconds=3.0):
    """A music-box note; its default length lets it die away fully before it ends."""
    return tone(note_freq(midi), seconds, decay=0.45, attack=0.004,
                partials=((1, 1.0), (2, 0.12), (3, 0.22), (5.02, 0.04)))


def pad(chord_root, intervals, seconds):
    out = [0.0] * int(seconds * RATE)
    for iv in intervals:
        f = note_freq(chord_root + 12 + iv)
        for detune in (0.997, 1.003):
            add(out, tone(f * detune, seconds, attack=0.5, partials=((1, 1.0), (2, 0.08))), 0, 0.12)
    # Slow swell in, and a long release that overlaps the next bar.
    return envelope(out, lambda t: 1.0 if t < seconds - 0.9 else max(0.0, (seconds - t) / 0.9))


def bass(midi, seconds=2.6):
    return tone(note_freq(midi - 12), seconds, decay=0.5, attack=0.01, partials=((1, 1.0), (2, 0.35), (3, 0.1)))


def melody_notes(rnd):
    """Chooses a gentle melody: chord tones on strong beats, steps in the scale between."""
    notes = []
    current = 72  # C5
    for bar, (root, ivs) in enumerate(CHORDS):
        chord_pcs = {(root + iv) % 12 for iv in ivs}
        for beat in RHYTHMS[bar % len(RHYTHMS)]:
            candidates = []
            for m in range(65, 82):
                pc = (m - 53) % 12
                if pc not in SCALE:
                    continue
                strong = beat in (0, 2)
                if strong and m % 12 not in chord_pcs:
                    continue
                if abs(m - current) <= (4 if strong else 2) and m != current:
                    candidates.append(m)
            if not candidates:
                candidates = [m for m in range(65, 82) if m % 12 in chord_pcs]
            current = rnd.choice(candidates)
            notes.append((bar * BAR + beat * BEAT, current))
    return notes


def music(rnd):
    total = len(CHORDS) * BAR
    buf = [0.0] * int(round(total * RATE))
    for bar, (root, ivs) in enumerate(CHORDS):
        loop_add(buf, pad(root, ivs, BAR + 0.9), bar * BAR)
        for beat in (0, 2):
            loop_add(buf, [v * 0.5 for v in bass(root)], bar * BAR + beat * BEAT)
        # A soft arpeggio of chord tones in eighths on the second half of every other bar.
        if bar % 2 == 1:
            for k in range(4):
                m = root + 24 + ivs[k % 3]
                loop_add(buf, [v * 0.18 for v in music_box(m)], bar * BAR + 2 * BEAT + k * BEAT / 2)
    for at, m in melody_notes(rnd):
        loop_add(buf, [v * 0.42 for v in music_box(m)], at)
    return buf


# ---- writing and checking -----------------------------------------------------------------------


def report():
    """Reads every clip back with the wave module; prints length, size and levels."""
    ok = True
    print("%-4s %-22s %7s %8s %9s %9s" % ("slot", "file", "seconds", "bytes", "peak dBFS", "rms dBFS"))
    rows = [(str(i), name) for i, name in enumerate(SLOTS)] + [("-", "music.wav")]
    for slot, name in rows:
        path = os.path.join(OUT, name)
        if not os.path.exists(path):
            if name == "music.wav" and os.path.exists(os.path.join(OUT, "music.ogg")):
                size = os.path.getsize(os.path.join(OUT, "music.ogg"))
                print("%-4s %-22s %7s %8d %9s %9s" % (slot, "music.ogg", "", size, "(ogg)", ""))
                continue
            print("%-4s %-22s MISSING" % (slot, name))
            ok = False
            continue
        with wave.open(path, "rb") as w:
            if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, 1, 2):
                print("%-4s %-22s wrong format" % (slot, name))
                ok = False
                continue
            n = w.getnframes()
            data = struct.unpack("<%dh" % n, w.readframes(n))
        peak = max(abs(v) for v in data) / 32768.0
        rms = math.sqrt(sum(v * v for v in data) / max(1, n)) / 32768.0
        size = os.path.getsize(path)
        limit = 1_500_000 if name == "music.wav" else 60_000
        flag = ""
        if peak >= 0.99:
            flag, ok = "CLIPS", False
        if size > limit:
            flag, ok = "TOO BIG", False
        print("%-4s %-22s %7.2f %8d %9.1f %9.1f %s" % (slot, name, n / RATE, size, 20 * math.log10(peak or 1e-9),
                                                      20 * math.log10(rms or 1e-9), flag))
    return ok


def mixer_check():
    """Loads each clip through SDL_mixer, as the game will; skipped where it cannot be built."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sound_load_check.c")
    cc, pkg = shutil.which("cc"), shutil.which("pkg-config")
    if not cc or not pkg:
        print("SDL_mixer check skipped: no C compiler or pkg-config")
        return True
    flags = subprocess.run([pkg, "--cflags", "--libs", "SDL2_mixer"], capture_output=True, text=True)
    if flags.returncode != 0:
        print("SDL_mixer check skipped: no SDL2_mixer development files")
        return True
    files = sorted(os.path.join(OUT, f) for f in os.listdir(OUT) if f.endswith((".wav", ".ogg")))
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "sound_load_check")
        subprocess.run([cc, "-O2", "-o", exe, source] + flags.stdout.split(), check=True)
        run = subprocess.run([exe] + files, capture_output=True, text=True)
    failures = [line for line in run.stdout.splitlines() if not line.startswith("ok")]
    for line in failures:
        print(line)
    print("SDL_mixer loaded %d of %d clips" % (len(files) - len(failures), len(files)))
    return run.returncode == 0


def main():
    if "--check" not in sys.argv:
        os.makedirs(OUT, exist_ok=True)
        for name, make in zip(SLOTS, EFFECTS):
            write_wav(name, normalise(fade_tail(make(random.Random(name))), EFFECT_PEAK, EFFECT_RMS))
        write_wav("music.wav", normalise(music(random.Random(42)), MUSIC_PEAK))
        oggenc = shutil.which("oggenc")
        if oggenc:
            wav = os.path.join(OUT, "music.wav")
            subprocess.run([oggenc, "-Q", "-q", "3", "-s", "4242", "-o", os.path.join(OUT, "music.ogg"), wav], check=True)
            os.remove(wav)
    ok = report()
    return 0 if mixer_check() and ok else 1


if __name__ == "__main__":
    sys.exit(main())
