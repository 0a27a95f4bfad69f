/*
 * Turns a Groove's text into a loop of samples. render() walks the form pass by pass and has each
 * named layer add its tones to one of two synths: pad, bass and drums to the dry one, melody,
 * answer and arpeggio to the one that gets the echo. The two are then mixed, wrapped and filtered,
 * in that order. Steps are counted from the loop's first step throughout, so a line's position
 * carries over from pass to pass.
 */
#include "tools/assetgen/gen/Groove.h"

#include "tools/assetgen/core/Loudness.h"
#include "tools/assetgen/gen/Instruments.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace ag {

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

struct Timing {
    double step;
    double swing;
    double at(long i) const { return (i + (i % 2 ? swing : 0)) * step; }
};

// The steps one pass of the form covers, [first, end).
struct Span {
    long first, end;
};

// Plays a line of note tokens over a span, the line cycling from the loop's first step.
void playLine(Synth& s, const Tone& voice, const std::string& line, Span span, const Timing& time,
              double gain) {
    const std::vector<std::string> notes = tokens(line);
    if (notes.empty())
        return;
    for (long i = span.first; i < span.end; ++i) {
        const std::string& n = notes[static_cast<size_t>(i) % notes.size()];
        if (n == "." || n == "-")
            continue;
        // A hold stops at the span's end, because the next pass may not name this layer; a "-" at
        // the start of a span is silent. "C4 - - E4" holds C4 for three steps.
        long held = 1;
        while (i + held < span.end && notes[static_cast<size_t>(i + held) % notes.size()] == "-")
            ++held;
        instrument::play(s, voice, midiOf(n), time.at(i), held * time.step * 0.92, gain);
    }
}

// Only '.' is silent: an unlisted character, a space included, throws and stops the render.
void playDrum(Synth& s, char c, double at, double gain) {
    using namespace instrument;
    switch (c) {
    case 'k':
        kick(s, at, gain);
        break;
    case 's':
        snare(s, at, gain);
        break;
    case 'h':
        hat(s, at, gain);
        break;
    case 'c':
        clap(s, at, gain);
        break;
    case 't':
        tom(s, at, 45, gain);
        break;
    case 'T':
        tom(s, at, 52, gain);
        break;
    case 'x':
        shaker(s, at, gain);
        break;
    case 'w':
        woodblock(s, at, gain);
        break;
    case 'g':
        gong(s, at, gain);
        break;
    case 'f':
        frameDrum(s, at, gain);
        break;
    case 'l':
        logDrum(s, at, gain);
        break;
    case 'b':
        brush(s, at, gain);
        break;
    case '.':
        break;
    default:
        throw std::logic_error(std::string("unknown drum '") + c + "'");
    }
}

// Filtered twice round, keeping the second: the filter enters the loop as it
// leaves it, so the seam stays continuous.
void highPassLoop(Synth& s, double hz) {
    std::vector<float>& v = s.samples();
    const size_t n = v.size();
    v.insert(v.end(), v.begin(), v.end());
    v = highPassed(v, s.sampleRate(), hz);
    v.erase(v.begin(), v.begin() + static_cast<long>(n));
}

// The arpeggio over a span: each step a tone of the bar's chord.
void playArpeggio(Synth& s, const Groove& g, Span span, long phrase, const Timing& time) {
    const long stepsPerBar = g.beatsPerBar * g.stepsPerBeat;
    const std::vector<std::string> arp = tokens(g.arpeggio);
    for (long i = span.first; !arp.empty() && i < span.end; ++i) {
        const std::string& a = arp[static_cast<size_t>(i) % arp.size()];
        if (a == ".")
            continue;
        const std::vector<std::string> chord =
            tokens(g.chords[static_cast<size_t>((i % phrase) / stepsPerBar)]);
        // stoi reads the number and ignores a trailing '+'. Numbers past the chord's end wrap:
        // "4+" on "C4 E4 G4" gives 4 % 3 = 1, so E4, played an octave up at MIDI 76.
        const std::string& n = chord.at(static_cast<size_t>(std::stoi(a)) % chord.size());
        const double octave = a.ends_with("+") ? 12 : 0;
        instrument::play(s, g.arpVoice, midiOf(n) + octave, time.at(i), time.step * 0.9, g.arpGain);
    }
}

} // namespace

double midiOf(const std::string& name) {
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::logic_error("not a note: \"" + name + "\"");
    int pitch = kPitch[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b')
        pitch += name[i++] == '#' ? 1 : -1;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        throw std::logic_error("not a note: \"" + name + "\"");
    // "C4" gives 12 * 5 + 0 = 60 and "Bb3" gives 12 * 4 + 10 = 58.
    return 12 * (std::stoi(name.substr(i)) + 1) + pitch;
}

// Four chords and a form of three entries, at 4 beats a bar and 120 bpm, last 12 * 4 * 60 / 120 =
// 24 s.
double Groove::seconds() const {
    return static_cast<double>(chords.size() * form.size()) * beatsPerBar * 60 / bpm;
}

Synth Groove::render(std::uint32_t seed) const {
    const double loop = seconds();
    const long stepsPerBar = beatsPerBar * stepsPerBeat;
    const long phrase = static_cast<long>(chords.size()) * stepsPerBar;
    const Timing time{60 / bpm / stepsPerBeat, swing};
    // Three spare seconds past the loop take the notes and echoes that ring beyond its end, until
    // wrapInto() folds them into the start.
    Synth s(loop + 3, 44100, seed);
    Synth upper(loop + 3, 44100, seed + 1);

    for (size_t pass = 0; pass < form.size(); ++pass) {
        const std::string& layers = form[pass];
        const Span span{static_cast<long>(pass) * phrase, static_cast<long>(pass + 1) * phrase};
        const auto has = [&](char layer) { return layers.find(layer) != std::string::npos; };
        for (size_t bar = 0; has('p') && bar < chords.size(); ++bar) {
            // A fresh copy for each bar: the gain is multiplied in place below and would otherwise
            // compound.
            Tone pad = padVoice;
            pad.start = time.at(span.first + static_cast<long>(bar) * stepsPerBar);
            pad.length = stepsPerBar * time.step * 0.97;
            pad.gain *= padGain;
            for (const std::string& n : tokens(chords[bar])) {
                pad.freq = noteHz(midiOf(n));
                s.add(pad);
            }
        }
        if (has('b'))
            playLine(s, bassVoice, bass, span, time, bassGain);
        if (has('m'))
            playLine(upper, melodyVoice, melody, span, time, melodyGain);
        if (has('n'))
            playLine(upper, answerVoice, answer, span, time, answerGain);
        if (has('a'))
            playArpeggio(upper, *this, span, phrase, time);
        for (const std::string& lane : drums)
            for (long i = span.first; has('d') && i < span.end; ++i)
                playDrum(s, lane[static_cast<size_t>(i) % lane.size()], time.at(i), drumGain);
    }
    if (echo > 0)
        upper.echo(time.step * 3, echo, 3);
    // Mixed in before the wrap so that the echo's tail folds into the start too. The high-pass has
    // to follow the wrap, since it treats the whole buffer as one loop.
    s.mixIn(upper);
    s.wrapInto(loop);
    if (lowCut > 0)
        highPassLoop(s, lowCut);
    return s;
}

} // namespace ag
