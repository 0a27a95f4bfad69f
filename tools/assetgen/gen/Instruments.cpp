/*
 * Makes sounds in two ways. The functions without arguments return a Tone that describes a timbre
 * only, with freq, start and length left for play() or another caller to fill in. The drum hits
 * and the coin build finished tones and add them to the Synth themselves. Either way the caller's
 * gain multiplies a level fixed here, so these levels set the balance between instruments. No
 * state is kept between calls; only the Synth passed in changes.
 */
#include "tools/assetgen/gen/Instruments.h"

namespace ag::instrument {

// A triangle wave holds odd harmonics only, so the partial at 2 supplies the octave it lacks.
Tone piano() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.004, 0.35, 0.25, 0.25};
    t.lowpass = 5000;
    t.partials = {{2, 0.35, 0.25}, {3, 0.15, 0.12}};
    t.gain = 0.35;
    return t;
}

// 2.76, 5.4 and 8.93 are not whole multiples of the note, so the partials do not blend into it: at
// 440 Hz the first lies near 1214 Hz.
Tone bell() {
    Tone t;
    t.env = {0.002, 0.6, 0.0, 0.3};
    t.partials = {{2.76, 0.45, 0.18}, {5.4, 0.25, 0.08}, {8.93, 0.12, 0.05}};
    t.gain = 0.3;
    return t;
}

Tone marimba() {
    Tone t;
    t.env = {0.002, 0.3, 0.0, 0.15};
    t.partials = {{4, 0.3, 0.04}, {10, 0.1, 0.015}};
    t.gain = 0.45;
    return t;
}

Tone brass() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.04, 0.15, 0.75, 0.18};
    t.lowpass = 2200;
    t.vibratoHz = 5.5;
    t.vibratoDepth = 0.08;
    t.gain = 0.3;
    return t;
}

// The quietest template, since a pad's notes sound together: a three-note chord adds up to 3 *
// 0.12 = 0.36, about the level of one piano note.
Tone strings() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.25, 0.3, 0.8, 0.5};
    t.lowpass = 1400;
    t.vibratoHz = 4.8;
    t.vibratoDepth = 0.1;
    t.gain = 0.12;
    return t;
}

Tone lead() {
    Tone t;
    t.wave = Wave::Square;
    t.env = {0.01, 0.1, 0.6, 0.1};
    t.lowpass = 3200;
    t.vibratoHz = 6;
    t.vibratoDepth = 0.12;
    t.gain = 0.18;
    return t;
}

Tone pluck() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.002, 0.45, 0.0, 0.2};
    t.partials = {{2, 0.5, 0.15}, {3, 0.3, 0.08}, {4, 0.2, 0.05}};
    t.vibratoHz = 5;
    t.vibratoDepth = 0.06;
    t.gain = 0.32;
    return t;
}

Tone pizzicato() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.002, 0.12, 0.0, 0.08};
    t.partials = {{2, 0.3, 0.05}};
    t.gain = 0.4;
    return t;
}

Tone flute() {
    Tone t;
    t.env = {0.05, 0.1, 0.8, 0.15};
    t.vibratoHz = 5;
    t.vibratoDepth = 0.15;
    t.partials = {{2, 0.12, 10}, {3, 0.05, 10}};
    t.gain = 0.28;
    return t;
}

Tone bass() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.005, 0.2, 0.6, 0.08};
    t.lowpass = 1400;
    t.partials = {{2, 0.45, 0.4}, {3, 0.3, 0.25}, {4, 0.15, 0.15}};
    t.gain = 0.4;
    return t;
}

Tone synthBass() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.004, 0.15, 0.5, 0.06};
    t.lowpass = 1500;
    t.gain = 0.35;
    return t;
}

// At E1, about 41 Hz, the partials at 2, 3 and 5 fall near 82, 124 and 206 Hz.
Tone uprightBass() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.004, 0.35, 0.15, 0.1};
    t.lowpass = 1800;
    t.partials = {{2, 0.5, 0.25}, {3, 0.35, 0.15}, {5, 0.12, 0.08}};
    t.gain = 0.45;
    return t;
}

Tone tuba() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.025, 0.12, 0.55, 0.08};
    t.lowpass = 1100;
    t.gain = 0.4;
    return t;
}

Tone organ() {
    Tone t;
    t.env = {0.01, 0.05, 0.85, 0.06};
    t.partials = {{2, 0.5, 30}, {3, 0.35, 30}, {4, 0.2, 30}, {6, 0.1, 30}};
    t.vibratoHz = 7;
    t.vibratoDepth = 0.15;
    t.gain = 0.2;
    return t;
}

Tone clarinet() {
    Tone t;
    t.wave = Wave::Square;
    t.env = {0.03, 0.1, 0.8, 0.1};
    t.lowpass = 2400;
    t.vibratoHz = 5;
    t.vibratoDepth = 0.05;
    t.gain = 0.22;
    return t;
}

// Uses the marimba's partial ratios, 4 and 10, with a longer envelope and a light vibrato.
Tone vibraphone() {
    Tone t;
    t.env = {0.002, 1.2, 0.0, 0.4};
    t.partials = {{4, 0.25, 0.15}, {10, 0.05, 0.03}};
    t.vibratoHz = 5.5;
    t.vibratoDepth = 0.04;
    t.gain = 0.4;
    return t;
}

// The one template with a high-pass. Middle C, about 262 Hz, lies below the 600 Hz cut, so its
// fundamental is weakened and the upper harmonics dominate, which makes the sound nasal.
Tone reed() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.03, 0.1, 0.75, 0.12};
    t.highpass = 600;
    t.lowpass = 3500;
    t.vibratoHz = 5.5;
    t.vibratoDepth = 0.18;
    t.gain = 0.3;
    return t;
}

Tone harp() {
    Tone t;
    t.wave = Wave::Triangle;
    t.env = {0.002, 0.9, 0.0, 0.4};
    t.partials = {{2, 0.35, 0.3}, {3, 0.12, 0.15}};
    t.lowpass = 4000;
    t.gain = 0.32;
    return t;
}

Tone musicBox() {
    Tone t;
    t.env = {0.001, 0.5, 0.0, 0.25};
    t.partials = {{3.0, 0.2, 0.12}, {5.95, 0.08, 0.05}};
    t.gain = 0.3;
    return t;
}

Tone glockenspiel() {
    Tone t;
    t.env = {0.001, 0.8, 0.0, 0.3};
    t.partials = {{2.76, 0.3, 0.25}, {5.4, 0.12, 0.1}};
    t.gain = 0.22;
    return t;
}

Tone recorder() {
    Tone t;
    t.env = {0.03, 0.08, 0.8, 0.1};
    t.vibratoHz = 4.5;
    t.vibratoDepth = 0.06;
    t.partials = {{2, 0.2, 10}, {3, 0.08, 10}};
    t.gain = 0.28;
    return t;
}

// A darker brass(): the same saw wave, low-passed at 1300 Hz instead of 2200.
Tone horn() {
    Tone t;
    t.wave = Wave::Saw;
    t.env = {0.06, 0.2, 0.7, 0.25};
    t.lowpass = 1300;
    t.vibratoHz = 4.5;
    t.vibratoDepth = 0.06;
    t.gain = 0.3;
    return t;
}

// The tone is a copy, so the caller's template keeps its own values. The gain scales the
// template's level instead of replacing it: lead() at 0.5 plays at 0.18 * 0.5 = 0.09.
void play(Synth& s, Tone tone, double midi, double start, double length, double gain) {
    tone.freq = noteHz(midi);
    tone.start = start;
    tone.length = length;
    tone.gain *= gain;
    s.add(tone);
}

// The quick fall from 150 to 45 Hz, well over an octave, makes the thump.
void kick(Synth& s, double start, double gain) {
    Tone body;
    body.start = start;
    body.length = 0.12;
    body.freq = 150;
    body.freqEnd = 45;
    body.env = {0.001, 0.12, 0.0, 0.05};
    body.gain = 0.8 * gain;
    s.add(body);
}

// Two layers struck at the same moment: noise filtered to 1200-7000 Hz for the rattle, and a
// shorter falling tone for the drum's body.
void snare(Synth& s, double start, double gain) {
    Tone rattle;
    rattle.wave = Wave::Noise;
    rattle.start = start;
    rattle.length = 0.1;
    rattle.env = {0.001, 0.12, 0.0, 0.05};
    rattle.highpass = 1200;
    rattle.lowpass = 7000;
    rattle.gain = 0.35 * gain;
    s.add(rattle);
    Tone skin;
    skin.start = start;
    skin.length = 0.06;
    skin.freq = 220;
    skin.freqEnd = 160;
    skin.env = {0.001, 0.06, 0.0, 0.03};
    skin.gain = 0.3 * gain;
    s.add(skin);
}

// With no low-pass set, the noise above 7000 Hz stays, which keeps the hat clear of the snare's
// rattle, cut off at that frequency.
void hat(Synth& s, double start, double gain) {
    Tone t;
    t.wave = Wave::Noise;
    t.start = start;
    t.length = 0.03;
    t.env = {0.001, 0.03, 0.0, 0.02};
    t.highpass = 7000;
    t.gain = 0.22 * gain;
    s.add(t);
}

void clap(Synth& s, double start, double gain) {
    // Three bursts at 0, 11 and 22 ms sound like several hands. The first two are 10 ms long, just
    // short of the next one's start; the last is given 80 ms as the tail.
    for (int i = 0; i < 3; ++i) {
        Tone t;
        t.wave = Wave::Noise;
        t.start = start + i * 0.011;
        t.length = i == 2 ? 0.08 : 0.01;
        t.env = {0.001, i == 2 ? 0.1 : 0.01, 0.0, 0.03};
        t.highpass = 900;
        t.lowpass = 5000;
        t.gain = 0.35 * gain;
        s.add(t);
    }
}

// Falls five semitones from the given note: MIDI 45 slides from 110 Hz to about 82 Hz.
void tom(Synth& s, double start, double midi, double gain) {
    Tone t;
    t.start = start;
    t.length = 0.18;
    t.freq = noteHz(midi);
    t.freqEnd = noteHz(midi - 5);
    t.env = {0.002, 0.2, 0.0, 0.06};
    t.gain = 0.55 * gain;
    s.add(t);
}

void shaker(Synth& s, double start, double gain) {
    Tone t;
    t.wave = Wave::Noise;
    t.start = start;
    t.length = 0.05;
    t.env = {0.015, 0.04, 0.0, 0.02};
    t.highpass = 5000;
    t.gain = 0.16 * gain;
    s.add(t);
}

void woodblock(Synth& s, double start, double gain) {
    Tone t;
    t.start = start;
    t.length = 0.04;
    t.freq = 1200;
    t.env = {0.001, 0.05, 0.0, 0.02};
    t.partials = {{2.3, 0.4, 0.02}};
    t.gain = 0.35 * gain;
    s.add(t);
}

// Unevenly spaced partials blur the pitch, and the slide from 98 to 92 Hz lets it sag by about a
// semitone.
void gong(Synth& s, double start, double gain) {
    Tone t;
    t.start = start;
    t.length = 0.4;
    t.freq = 98;
    t.freqEnd = 92;
    t.env = {0.01, 1.5, 0.0, 1.2};
    t.partials = {{1.47, 0.5, 1.2}, {2.09, 0.4, 0.9}, {2.56, 0.3, 0.7}, {3.2, 0.2, 0.4}};
    t.vibratoHz = 3;
    t.vibratoDepth = 0.05;
    t.gain = 0.5 * gain;
    s.add(t);
}

void frameDrum(Synth& s, double start, double gain) {
    Tone skin;
    skin.start = start;
    skin.length = 0.15;
    skin.freq = 180;
    skin.freqEnd = 140;
    skin.env = {0.002, 0.22, 0.0, 0.06};
    skin.partials = {{1.6, 0.4, 0.08}, {2.3, 0.25, 0.05}};
    skin.gain = 0.45 * gain;
    s.add(skin);
    Tone slap;
    slap.wave = Wave::Noise;
    slap.start = start;
    slap.length = 0.015;
    slap.env = {0.001, 0.03, 0.0, 0.02};
    slap.highpass = 600;
    slap.lowpass = 3000;
    slap.gain = 0.25 * gain;
    s.add(slap);
}

void logDrum(Synth& s, double start, double gain) {
    Tone t;
    t.start = start;
    t.length = 0.08;
    t.freq = 330;
    t.freqEnd = 300;
    t.env = {0.001, 0.15, 0.0, 0.05};
    t.partials = {{2.02, 0.5, 0.05}, {3.4, 0.2, 0.02}};
    t.gain = 0.4 * gain;
    s.add(t);
}

void brush(Synth& s, double start, double gain) {
    Tone t;
    t.wave = Wave::Noise;
    t.start = start;
    t.length = 0.08;
    t.env = {0.03, 0.08, 0.0, 0.06};
    t.highpass = 2500;
    t.lowpass = 8000;
    t.gain = 0.14 * gain;
    s.add(t);
}

void coin(Synth& s, double start, double midi, double gain) {
    Tone impact;
    impact.wave = Wave::Noise;
    impact.start = start;
    impact.length = 0.003;
    impact.env = {0.0005, 0.006, 0.0, 0.004};
    impact.highpass = 900;
    impact.lowpass = 6000;
    impact.gain = 0.5 * gain;
    s.add(impact);
    Tone ring;
    ring.start = start + 0.001;
    ring.length = 0.01;
    ring.freq = noteHz(midi);
    ring.env = {0.001, 0.14, 0.0, 0.1};
    ring.partials = {{0.5, 0.5, 0.03}, {1.51, 0.4, 0.05}, {2.37, 0.25, 0.035}};
    ring.gain = 0.2 * gain;
    s.add(ring);
}

} // namespace ag::instrument
