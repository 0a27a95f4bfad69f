// A looping piece of music written as text on a grid of steps: a chord per
// bar (held by a pad), a bass line, a melody and its answer (a second tune),
// an arpeggio over the chords and drum lanes. The chords make a phrase; the
// form plays the phrase once per entry, with the layers that entry names, so
// a loop builds up and thins out instead of repeating one texture. Lines
// shorter than the loop repeat. The rendered loop rings into its own start,
// so it repeats without a seam.
//
// Notes are names with an octave ("C4" = middle C, "F#5", "Bb3"); "." rests,
// "-" holds the previous note a step longer. Arpeggio steps are numbers: the
// bar's chord tones as written (0, 1, 2...), an octave up with a '+' ("1+"),
// or "." for a rest. Drum lanes have one character a step:
//   k kick, s snare, h hat, c clap, t low tom, T high tom, x shaker,
//   w woodblock, g gong, f frame drum, l log drum, b brush, . nothing.
#pragma once

#include "tools/assetgen/core/Synth.h"

#include <string>
#include <vector>

namespace ag {

struct Groove {
    double bpm = 120;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    double swing = 0; // 0 to 0.5 of a step: how late the off-beat steps fall

    std::vector<std::string> chords; // one a bar, e.g. "C4 E4 G4": the phrase
    // One entry per pass over the phrase, naming the layers that play in it:
    // p pad, b bass, m melody, n answer, a arpeggio, d drums.
    std::vector<std::string> form = {"pbmad"};
    std::string bass, melody, answer, arpeggio;
    std::vector<std::string> drums;

    Tone padVoice, bassVoice, melodyVoice, answerVoice, arpVoice;
    double padGain = 1, bassGain = 1, melodyGain = 1, answerGain = 1, arpGain = 1, drumGain = 1;
    double echo = 0; // feedback of a dotted-eighth echo on the melody and arpeggio, 0 = none
    // A high-pass on the whole loop (Hz, 0 = none): how much low end the theme's world keeps.
    double lowCut = 0;

    double seconds() const;
    Synth render(std::uint32_t seed) const;
};

// MIDI number of a note name; throws on anything else.
double midiOf(const std::string& name);

} // namespace ag
