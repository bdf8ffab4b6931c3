#!/usr/bin/env python3
"""Writes every file of data/sounds: the two looping crowd noises and the short clips of
the ballpark sound banks, all synthesised here from noise, damped tones and simple
formant voices with fixed seeds, so that a run gives the same bytes every time.

Usage: scripts/make_sounds.py [folder]   (default: data/sounds beside this script)

Every file is 16-bit stereo PCM at 44,100 Hz. A clip lasts 0.1 to 1.5 seconds and is
scaled to a fixed peak below full scale; a loop lasts a little over three seconds and
its end runs into its start without a step, so it can repeat without a click.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
FULL_SCALE = 32767


# ---- building blocks (a sound is a list of floats around 0) ----

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def noise(rng, count):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def lowpass(samples, cutoff):
    """One-pole low-pass filter."""
    a = math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def resonator(samples, frequency, bandwidth):
    """Two-pole band-pass resonator; frequency may be a number or a list per sample."""
    r = math.exp(-math.pi * bandwidth / RATE)
    out, y1, y2 = [], 0.0, 0.0
    gain = 1.0 - r
    for i, x in enumerate(samples):
        f = frequency[i] if isinstance(frequency, list) else frequency
        c = 2.0 * r * math.cos(2.0 * math.pi * f / RATE)
        y = gain * x + c * y1 - r * r * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def mix_into(target, source, at=0, gain=1.0):
    start = int(at * RATE) if isinstance(at, float) else at
    for i, x in enumerate(source):
        j = start + i
        if 0 <= j < len(target):
            target[j] += gain * x


def envelope(count, attack, release, hold=None):
    """Rises over attack seconds, falls to 0 over release seconds at the end."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    env = []
    for i in range(count):
        v = min(1.0, i / a)
        left = count - i
        if left < r:
            v *= left / r
        env.append(v)
    return env


def shaped(samples, env):
    return [x * e for x, e in zip(samples, env)]


def decay(count, seconds):
    return [math.exp(-i / (seconds * RATE)) for i in range(count)]


def damped_tone(frequency, seconds, decay_seconds, phase=0.0):
    count = int(seconds * RATE)
    return [math.sin(phase + 2.0 * math.pi * frequency * i / RATE) * math.exp(-i / (decay_seconds * RATE))
            for i in range(count)]


def clap(rng, loudness=1.0):
    """A hand clap: a few quick bursts of band-passed noise."""
    count = int(0.06 * RATE)
    burst = noise(rng, count)
    body = resonator(burst, rng.uniform(900, 1700), 900)
    env = [0.0] * count
    for k in range(3):
        start = int(k * 0.006 * RATE)
        for i in range(start, count):
            env[i] = max(env[i], math.exp(-(i - start) / (0.008 * RATE)) * (0.6 if k < 2 else 1.0))
    return [loudness * b * e for b, e in zip(body, env)]


def voice(rng, seconds, pitch, formants, vibrato=0.0):
    """A voiced sound: a pulse train through formant resonators. pitch and each formant
    frequency are functions of the time fraction 0..1."""
    count = int(seconds * RATE)
    phase, pulses = 0.0, []
    jitter = rng.uniform(0, 2 * math.pi)
    for i in range(count):
        t = i / count
        f0 = pitch(t) * (1.0 + vibrato * math.sin(jitter + 2 * math.pi * 5.5 * i / RATE))
        phase += f0 / RATE
        if phase >= 1.0:
            phase -= 1.0
        pulses.append(2.0 * phase - 1.0)
    out = [0.0] * count
    for frequency, bandwidth, level in formants:
        track = [frequency(i / count) for i in range(count)]
        for i, y in enumerate(resonator(pulses, track, bandwidth)):
            out[i] += level * y
    return out


def hiss(rng, seconds, centre, bandwidth, attack=0.01, release=0.03):
    count = int(seconds * RATE)
    return shaped(resonator(noise(rng, count), centre, bandwidth), envelope(count, attack, release))


def normalised(samples, peak_db):
    peak = max(abs(x) for x in samples) or 1.0
    scale = 10.0 ** (peak_db / 20.0) / peak
    return [x * scale for x in samples]


def constant(value):
    return lambda t: value


def glide(a, b):
    return lambda t: a + (b - a) * t


# ---- the sounds ----

def crowd_loop(seed, seconds, brightness, swell_depth):
    """Crowd murmur: low-passed noise with slow swells whose periods divide the loop, on
    two sides that differ. The tail is cross-faded into the head so the loop joins."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    fade = int(0.5 * RATE)
    sides = []
    for _ in range(2):
        raw = noise(rng, count + fade)
        murmur = lowpass(lowpass(raw, brightness), brightness * 1.5)
        chatter = lowpass(resonator(noise(rng, count + fade), 1100, 700), 3000)
        body = [m * 3.0 + 0.5 * c for m, c in zip(murmur, chatter)]
        looped = body[:count]
        for i in range(fade):
            w = i / fade
            looped[i] = body[i] * w + body[count + i] * (1.0 - w)
        phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
        swell = [1.0 - swell_depth * 0.5 * (1.0 + 0.6 * math.sin(phases[0] + 2 * math.pi * i / count)
                                           + 0.4 * math.sin(phases[1] + 4 * math.pi * i / count))
                 for i in range(count)]
        sides.append([x * s for x, s in zip(looped, swell)])
    peak = max(max(abs(x) for x in side) for side in sides)
    scale = 10.0 ** (-10.0 / 20.0) / peak
    return [[x * scale for x in side] for side in sides]


def cheer(seed, seconds, claps, voices, brightness):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    roar = resonator(noise(rng, count), brightness, brightness)
    roar = shaped(roar, envelope(count, 0.12, seconds * 0.6))
    out = [x * 2.0 for x in roar]
    for _ in range(claps):
        mix_into(out, clap(rng, rng.uniform(0.5, 1.0)), rng.uniform(0.0, seconds - 0.1) * 1.0)
    for _ in range(voices):
        length = rng.uniform(0.3, min(0.8, seconds - 0.1))
        f0 = rng.uniform(330, 620)
        whoo = voice(rng, length, glide(f0, f0 * 1.25), [(constant(f0 * 1.1), 120, 1.0), (constant(2400), 300, 0.4)],
                     vibrato=0.03)
        mix_into(out, shaped(whoo, envelope(len(whoo), 0.05, 0.2)), rng.uniform(0.0, seconds - length - 0.05), 0.6)
    return normalised(out, -3.0 if claps > 20 else -6.0)


def boo(seed, seconds, voices, loudness_db):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = [0.0] * count
    for _ in range(voices):
        length = rng.uniform(seconds * 0.6, seconds - 0.02)
        f0 = rng.uniform(95, 170)
        formants = [(constant(rng.uniform(300, 360)), 90, 1.0), (constant(rng.uniform(780, 900)), 130, 0.35)]
        v = voice(rng, length, glide(f0 * 1.05, f0 * 0.9), formants, vibrato=0.02)
        mix_into(out, shaped(v, envelope(len(v), 0.15, 0.3)), rng.uniform(0.0, seconds - length))
    rumble = lowpass(noise(rng, count), 400)
    mix_into(out, shaped(rumble, envelope(count, 0.2, 0.3)), 0, 2.0)
    return normalised(out, loudness_db)


def ooh(seed, seconds):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = [0.0] * count
    for _ in range(10):
        f0 = rng.uniform(140, 260)
        rise = rng.uniform(1.15, 1.35)
        pitch = lambda t, f0=f0, rise=rise: f0 * (1.0 + (rise - 1.0) * math.sin(math.pi * t))
        v = voice(rng, seconds - 0.05, pitch, [(constant(rng.uniform(320, 380)), 90, 1.0),
                                              (constant(rng.uniform(800, 900)), 120, 0.3)], vibrato=0.015)
        mix_into(out, shaped(v, envelope(len(v), 0.12, 0.35)), rng.randint(0, int(0.04 * RATE)))
    return normalised(out, -4.0)


def rally(seed):
    """Clap, clap, clap-clap-clap with a chanted syllable on the beats."""
    rng = random.Random(seed)
    seconds = 1.4
    out = [0.0] * int(seconds * RATE)
    beats = [0.0, 0.3, 0.6, 0.75, 0.9]
    for beat in beats:
        for _ in range(12):
            mix_into(out, clap(rng, rng.uniform(0.4, 1.0)), beat + rng.uniform(0.0, 0.025))
    for beat in (0.0, 0.3):
        for _ in range(6):
            f0 = rng.uniform(150, 240)
            v = voice(rng, 0.22, glide(f0, f0 * 0.95), [(constant(700), 110, 1.0), (constant(1200), 150, 0.5)])
            mix_into(out, shaped(v, envelope(len(v), 0.02, 0.1)), beat + rng.uniform(0.0, 0.02), 0.3)
    return normalised(out, -3.0)


def bat(seed, hard):
    rng = random.Random(seed)
    seconds = 0.22 if hard else 0.18
    count = int(seconds * RATE)
    out = [0.0] * count
    crack = highpass(noise(rng, int(0.012 * RATE)), 2500 if hard else 1500)
    mix_into(out, shaped(crack, decay(len(crack), 0.002)), 0, 1.5 if hard else 0.8)
    for frequency, level, ring in ((1250, 1.0, 0.03), (2600, 0.6, 0.02), (520, 0.5, 0.05)):
        f = frequency * (1.25 if hard else 1.0) * rng.uniform(0.97, 1.03)
        mix_into(out, damped_tone(f, seconds, ring * (0.8 if hard else 1.0)), 0, level)
    return normalised(out, -2.0 if hard else -5.0)


def glove(seed):
    rng = random.Random(seed)
    seconds = 0.14
    count = int(seconds * RATE)
    out = damped_tone(rng.uniform(170, 200), seconds, 0.025)
    pop = lowpass(noise(rng, int(0.02 * RATE)), 2500)
    mix_into(out, shaped(pop, decay(len(pop), 0.004)), 0, 2.0)
    return normalised(out[:count], -4.0)


def bunt_tap(seed):
    rng = random.Random(seed)
    seconds = 0.15
    out = damped_tone(rng.uniform(650, 750), seconds, 0.018)
    mix_into(out, damped_tone(1400, seconds, 0.01), 0, 0.3)
    tap = lowpass(noise(rng, int(0.008 * RATE)), 1800)
    mix_into(out, shaped(tap, decay(len(tap), 0.002)), 0, 0.8)
    return normalised(out, -8.0)


def slide(seed):
    rng = random.Random(seed)
    seconds = 0.5
    count = int(seconds * RATE)
    sweep = [3800 - 2200 * i / count for i in range(count)]
    scrape = resonator(noise(rng, count), sweep, 1800)
    scrape = [x * (0.6 + 0.4 * rng.random()) for x in scrape]
    out = shaped(scrape, envelope(count, 0.04, 0.2))
    mix_into(out, damped_tone(90, 0.1, 0.03), int(0.36 * RATE), 0.3)
    return normalised(out, -6.0)


def syllables(rng, parts):
    """Joins voiced and hissed pieces: ("v", seconds, pitch, formants) or ("h", seconds,
    centre, bandwidth, level) or ("s", seconds)."""
    out = []
    for part in parts:
        if part[0] == "v":
            _, seconds, pitch, formants = part
            v = voice(rng, seconds, pitch, formants, vibrato=0.01)
            out += shaped(v, envelope(len(v), 0.02, 0.06))
        elif part[0] == "h":
            _, seconds, centre, bandwidth, level = part
            out += [level * x for x in hiss(rng, seconds, centre, bandwidth)]
        else:
            out += silence(part[1])
    return out


def call_out(seed):
    """"Out!": one stretched syllable, a bright vowel gliding to a rounded one, and a stop."""
    rng = random.Random(seed)
    f0 = rng.uniform(125, 145)
    sound = syllables(rng, [
        ("v", 0.38, glide(f0 * 1.25, f0 * 0.9), [(glide(750, 420), 110, 1.0), (glide(1150, 850), 140, 0.5),
                                                 (constant(2500), 200, 0.15)]),
        ("s", 0.03),
        ("h", 0.03, 3500, 1500, 0.15),
    ])
    return normalised(sound, -3.0)


def call_safe(seed):
    """"Safe!": a hiss, a wide vowel that closes, a soft hiss."""
    rng = random.Random(seed)
    f0 = rng.uniform(120, 140)
    sound = syllables(rng, [
        ("h", 0.10, 5500, 2000, 0.25),
        ("v", 0.34, glide(f0 * 1.2, f0 * 0.95), [(glide(700, 450), 110, 1.0), (glide(1700, 2100), 150, 0.5),
                                                 (constant(2600), 200, 0.15)]),
        ("h", 0.08, 4000, 2500, 0.12),
    ])
    return normalised(sound, -3.0)


def call_strike_three(seed):
    """"Strike three!": two syllables, each opened by a hiss."""
    rng = random.Random(seed)
    f0 = rng.uniform(120, 140)
    sound = syllables(rng, [
        ("h", 0.07, 5000, 2000, 0.2),
        ("v", 0.22, glide(f0 * 1.1, f0), [(glide(750, 400), 110, 1.0), (glide(1200, 2000), 150, 0.5)]),
        ("s", 0.04),
        ("h", 0.02, 2500, 1500, 0.2),
        ("s", 0.06),
        ("h", 0.06, 3200, 2500, 0.15),
        ("v", 0.30, glide(f0 * 1.3, f0 * 0.9), [(constant(300), 90, 1.0), (glide(2100, 2300), 160, 0.5)]),
    ])
    return normalised(sound, -3.0)


def mono(samples):
    """Both sides of a clip, faded in and out over a few milliseconds so that it starts
    and stops without a click (the rise is short: a bat's crack is all attack)."""
    rise, fall = int(0.001 * RATE), int(0.008 * RATE)
    count = len(samples)
    faded = [x * min(1.0, i / rise, (count - 1 - i) / fall) for i, x in enumerate(samples)]
    return [faded, faded]


# File name, the two sides of its sound.
def get_sounds():
    return [
        ("crowd1.wav", crowd_loop(101, 3.1, 500, 0.35)),
        ("crowd2.wav", crowd_loop(102, 3.2, 800, 0.5)),
        ("cheer_light_1.wav", mono(cheer(201, 1.0, 14, 4, 1800))),
        ("cheer_light_2.wav", mono(cheer(202, 1.1, 18, 5, 2000))),
        ("cheer_heavy_1.wav", mono(cheer(211, 1.2, 45, 12, 2200))),
        ("cheer_heavy_2.wav", mono(cheer(212, 1.3, 55, 14, 2400))),
        ("boo_light_1.wav", mono(boo(301, 0.9, 8, -8.0))),
        ("boo_light_2.wav", mono(boo(302, 1.0, 10, -7.0))),
        ("boo_heavy_1.wav", mono(boo(311, 1.2, 22, -3.0))),
        ("boo_heavy_2.wav", mono(boo(312, 1.3, 26, -2.0))),
        ("catch_ball_1.wav", mono(glove(401))),
        ("catch_ball_2.wav", mono(glove(402))),
        ("bunt_1.wav", mono(bunt_tap(501))),
        ("hit_normal_1.wav", mono(bat(601, False))),
        ("hit_normal_2.wav", mono(bat(602, False))),
        ("hit_hard_1.wav", mono(bat(611, True))),
        ("hit_hard_2.wav", mono(bat(612, True))),
        ("ooh_1.wav", mono(ooh(701, 0.9))),
        ("rally_1.wav", mono(rally(801))),
        ("out_1.wav", mono(call_out(901))),
        ("safe_1.wav", mono(call_safe(911))),
        ("strike_three_1.wav", mono(call_strike_three(921))),
        ("slide_1.wav", mono(slide(931))),
    ]


def write_wav(path, sides):
    frames = bytearray()
    for left, right in zip(*sides):
        frames += struct.pack("<hh", max(-FULL_SCALE, min(FULL_SCALE, round(left * FULL_SCALE))),
                              max(-FULL_SCALE, min(FULL_SCALE, round(right * FULL_SCALE))))
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                                "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, sides in get_sounds():
        write_wav(os.path.join(folder, name), sides)


if __name__ == "__main__":
    main()
