// The voices the game's sounds are played on: tone templates for the synth,
// and the drum hits, which need more than one tone each. A template's freq is
// set by whoever plays it.
#pragma once

#include "tools/assetgen/core/Synth.h"

namespace ag::instrument {

Tone piano();   // bright plucked keys
Tone bell();    // glassy, inharmonic: music boxes, sparkles
Tone marimba(); // warm wooden mallet
Tone brass();   // filtered saw with a little vibrato: fanfares
Tone strings(); // slow pad
Tone lead();    // square synth lead
Tone pluck();   // guitar- or zither-like pluck
Tone pizzicato();
Tone flute();
Tone bass();
Tone synthBass();
// Plucked or bowed double bass with its upper partials, so a walking line
// still reads on a speaker that cannot play its fundamental.
Tone uprightBass();
Tone tuba();
Tone organ(); // calliope: flue pipes, a little wobble
Tone clarinet();
Tone vibraphone();
Tone reed(); // nasal double reed
Tone harp();
Tone musicBox();
Tone glockenspiel();
Tone recorder();
Tone horn();

// Plays tone at the MIDI note from `start` for `length` seconds.
void play(Synth& s, Tone tone, double midi, double start, double length, double gain = 1);

void kick(Synth& s, double start, double gain = 1);
void snare(Synth& s, double start, double gain = 1);
void hat(Synth& s, double start, double gain = 1);
void clap(Synth& s, double start, double gain = 1);
void tom(Synth& s, double start, double midi, double gain = 1);
void shaker(Synth& s, double start, double gain = 1);
void woodblock(Synth& s, double start, double gain = 1);
void gong(Synth& s, double start, double gain = 1);
void frameDrum(Synth& s, double start, double gain = 1);
void logDrum(Synth& s, double start, double gain = 1);
void brush(Synth& s, double start, double gain = 1);
// One coin landing on others: the click of the impact, then its metallic ring.
void coin(Synth& s, double start, double midi, double gain = 1);

} // namespace ag::instrument
