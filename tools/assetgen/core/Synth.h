// A small additive synthesiser for the game's sound effects and music loops:
// tones of a few wave shapes with an ADSR envelope, pitch sweeps, vibrato and
// per-tone filters, mixed into one mono buffer. Noise comes from a seeded
// generator, so the same calls always give the same samples.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ag {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    double attack = 0.005, decay = 0.08, sustain = 0.6, release = 0.12; // seconds; sustain is a level
};

struct Tone {
    Wave wave = Wave::Sine;
    double start = 0;    // seconds
    double length = 0.2; // seconds held before the release starts
    double freq = 440;   // Hz
    double freqEnd = 0;  // > 0: exponential sweep to this over the held length
    double gain = 0.5;
    Envelope env;
    double vibratoHz = 0, vibratoDepth = 0; // depth in semitones
    double lowpass = 0, highpass = 0;       // one-pole cut-offs in Hz; 0 = off
    // Extra sine partials (ratio to freq, relative gain), each decaying at its own rate: bells, mallets.
    struct Partial {
        double ratio, gain, decay; // decay: seconds to fall by 1/e
    };
    std::vector<Partial> partials;
};

// Hz of a MIDI note (69 = A4 = 440 Hz).
double noteHz(double midi);

class Synth {
public:
    explicit Synth(double seconds, int sampleRate = 44100, std::uint32_t seed = 1);

    void add(const Tone& tone);
    // The same tone once per note, all starting together.
    void chord(Tone tone, std::initializer_list<double> midiNotes);

    // Adds another synth's samples (same rate) from the start.
    void mixIn(const Synth& other, double gain = 1);
    // Repeats the mix so far `delay` seconds later, `feedback` quieter each time.
    void echo(double delay, double feedback, int repeats = 3);
    // Adds whatever rings past `seconds` onto the start and cuts the buffer
    // there, so the buffer loops without a click.
    void wrapInto(double seconds);

    int sampleRate() const { return rate_; }
    double seconds() const { return static_cast<double>(mix_.size()) / rate_; }
    const std::vector<float>& samples() const { return mix_; }
    std::vector<float>& samples() { return mix_; }
    std::vector<std::int16_t> pcm16() const;

private:
    float noise();

    int rate_;
    std::uint32_t state_;
    std::vector<float> mix_;
};

} // namespace ag
