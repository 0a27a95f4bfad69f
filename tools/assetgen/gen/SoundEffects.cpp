// The short sound effects, in hd/base (LightCherry's own in its folder): a
// click for buttons, a whoosh for a spin, a thunk per reel stop, sparkles for
// landing Scatters and Bonus symbols, rising chimes for wins by size,
// fanfares for big wins and level-ups, a coin rattle for counting amounts.
#include "tools/assetgen/core/SoundFile.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Groove.h"
#include "tools/assetgen/gen/Instruments.h"

#include <initializer_list>

namespace ag {

namespace {

using namespace instrument;

// Notes one after another, `step` seconds apart, each ringing `ring` seconds.
void run(Synth& s, const Tone& voice, std::initializer_list<const char*> notes, double start, double step,
         double ring, double gain = 1) {
    double t = start;
    for (const char* n : notes) {
        play(s, voice, midiOf(n), t, ring, gain);
        t += step;
    }
}

void chordAt(Synth& s, const Tone& voice, std::initializer_list<const char*> notes, double start,
             double length, double gain = 1) {
    for (const char* n : notes)
        play(s, voice, midiOf(n), start, length, gain);
}

// Many small coins falling on each other over `length` seconds.
void rattle(Synth& s, double start, double length, int coins, std::uint32_t seed) {
    std::uint32_t x = seed;
    for (int i = 0; i < coins; ++i) {
        x = x * 1664525u + 1013904223u;
        const double t = start + length * i / coins + (x >> 24) / 255.0 * length / coins;
        coin(s, t, 96 + (x >> 8) % 10, 0.6 + ((x >> 16) % 40) / 100.0);
    }
}

Synth click() {
    Synth s(0.12);
    Tone t;
    t.wave = Wave::Square;
    t.freq = 1900;
    t.freqEnd = 1200;
    t.length = 0.015;
    t.env = {0.001, 0.015, 0.0, 0.02};
    t.lowpass = 6000;
    t.gain = 0.4;
    s.add(t);
    play(s, marimba(), midiOf("E6"), 0.005, 0.06, 0.7);
    return s;
}

Synth spin() {
    Synth s(0.6);
    Tone whoosh;
    whoosh.wave = Wave::Noise;
    whoosh.length = 0.3;
    whoosh.env = {0.12, 0.2, 0.5, 0.2};
    whoosh.lowpass = 2500;
    whoosh.highpass = 300;
    whoosh.gain = 0.7;
    s.add(whoosh);
    Tone rise;
    rise.wave = Wave::Triangle;
    rise.freq = 220;
    rise.freqEnd = 880;
    rise.length = 0.3;
    rise.env = {0.02, 0.1, 0.6, 0.15};
    rise.gain = 0.3;
    s.add(rise);
    return s;
}

Synth reelStop() {
    Synth s(0.3);
    Tone thunk;
    thunk.freq = 130;
    thunk.freqEnd = 55;
    thunk.length = 0.1;
    thunk.env = {0.001, 0.12, 0.0, 0.06};
    thunk.gain = 0.9;
    s.add(thunk);
    Tone knock;
    knock.wave = Wave::Noise;
    knock.length = 0.02;
    knock.env = {0.001, 0.03, 0.0, 0.02};
    knock.lowpass = 1800;
    knock.gain = 0.5;
    s.add(knock);
    woodblock(s, 0.0, 0.4);
    return s;
}

// The reels slow down for a possible feature: a shimmering rise.
Synth anticipation() {
    Synth s(1.3);
    Tone trem = lead();
    trem.vibratoHz = 12;
    trem.vibratoDepth = 0.5;
    trem.freq = noteHz(midiOf("E5"));
    trem.freqEnd = noteHz(midiOf("E6"));
    trem.length = 1.0;
    trem.env = {0.2, 0.3, 0.8, 0.2};
    s.add(trem);
    run(s, bell(), {"E6", "G#6", "B6", "E7", "G#7", "B7"}, 0.1, 0.15, 0.3, 0.8);
    return s;
}

Synth blip(const char* from, const char* to) {
    Synth s(0.25);
    run(s, marimba(), {from, to}, 0, 0.06, 0.1);
    return s;
}

// A Scatter lands: a bright cascade of bells.
Synth scatter() {
    Synth s(1.2);
    run(s, bell(), {"C7", "E7", "G7", "C8", "G7", "C8"}, 0, 0.06, 0.5, 1.2);
    s.echo(0.11, 0.35);
    return s;
}

Synth autoSpin() {
    Synth s(0.6);
    run(s, lead(), {"C6", "E6", "G6"}, 0, 0.07, 0.12);
    run(s, bell(), {"C7"}, 0.21, 0.1, 0.3);
    return s;
}

Synth fanfare(std::initializer_list<const char*> climb, std::initializer_list<const char*> last, double hold,
              bool drums) {
    Synth s(0.14 * climb.size() + hold + 0.8);
    if (drums)
        for (int i = 0; i < 8; ++i)
            snare(s, i * 0.035, 0.3 + i * 0.05);
    run(s, brass(), climb, 0.05, 0.14, 0.13);
    const double top = 0.05 + 0.14 * climb.size();
    chordAt(s, brass(), last, top, hold);
    chordAt(s, strings(), last, top, hold, 2.0);
    run(s, bell(), {"C7", "E7", "G7", "C8"}, top, 0.05, 0.6, 0.6);
    if (drums) {
        kick(s, top);
        gong(s, top, 0.5);
    }
    return s;
}

Synth bonus() {
    return fanfare({"G4", "C5", "E5", "G5", "E5", "G5"}, {"C5", "E5", "G5", "C6"}, 0.9, true);
}

Synth fiveOfKind() {
    return fanfare({"C5", "D5", "E5", "F5", "G5"}, {"G4", "C5", "E5", "G5", "C6"}, 1.0, true);
}

Synth levelUp() {
    Synth s = fanfare({"C5", "E5", "G5", "C6", "E6"}, {"F4", "A4", "C5", "F5"}, 1.0, false);
    rattle(s, 0.8, 0.8, 12, 7);
    return s;
}

Synth bigWin() {
    Synth s(3.0);
    for (int i = 0; i < 14; ++i)
        snare(s, i * 0.04, 0.25 + i * 0.04);
    const double bar = 0.45;
    chordAt(s, brass(), {"C4", "E4", "G4", "C5"}, 0.6, bar * 0.9);
    chordAt(s, brass(), {"F4", "A4", "C5", "F5"}, 0.6 + bar, bar * 0.9);
    chordAt(s, brass(), {"G4", "B4", "D5", "G5"}, 0.6 + 2 * bar, bar * 0.9);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.6 + 3 * bar, 0.9);
    chordAt(s, strings(), {"C4", "G4", "C5", "E5"}, 0.6 + 3 * bar, 0.9, 2.0);
    for (int i = 0; i < 4; ++i)
        kick(s, 0.6 + i * bar);
    gong(s, 0.6 + 3 * bar, 0.6);
    rattle(s, 0.6, 2.0, 40, 11);
    return s;
}

Synth tada() {
    Synth s(1.6);
    run(s, brass(), {"G4", "C5"}, 0, 0.12, 0.1);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.24, 0.7);
    run(s, bell(), {"G6", "C7", "E7", "G7"}, 0.24, 0.06, 0.5, 0.7);
    return s;
}

Synth coinAdd() {
    Synth s(1.4);
    rattle(s, 0, 1.1, 30, 3);
    return s;
}

Synth cardFlip() {
    Synth s(0.25);
    Tone swish;
    swish.wave = Wave::Noise;
    swish.length = 0.06;
    swish.env = {0.02, 0.05, 0.3, 0.05};
    swish.highpass = 2000;
    swish.lowpass = 9000;
    swish.gain = 0.5;
    s.add(swish);
    woodblock(s, 0.08, 0.5);
    return s;
}

// The wheel turning: ticks that slow down.
Synth turntable() {
    Synth s(3.4);
    double t = 0, gap = 0.05;
    while (t < 3.0) {
        woodblock(s, t, 0.6);
        t += gap;
        gap *= 1.06;
    }
    return s;
}

Synth winChime(std::initializer_list<const char*> notes, double step) {
    Synth s(step * notes.size() + 0.9);
    run(s, bell(), notes, 0, step, 0.6, 1.1);
    run(s, marimba(), notes, 0, step, 0.3, 0.6);
    return s;
}

Synth doubleFail() {
    Synth s(1.6);
    Tone horn = brass();
    horn.lowpass = 1200;
    run(s, horn, {"G4", "F#4", "F4"}, 0, 0.28, 0.25);
    horn.vibratoHz = 6;
    horn.vibratoDepth = 0.4;
    play(s, horn, midiOf("E4"), 0.84, 0.6);
    return s;
}

Synth doubleWin() {
    Synth s(1.3);
    run(s, marimba(), {"C5", "E5", "G5", "C6"}, 0, 0.07, 0.2);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.28, 0.5);
    run(s, bell(), {"E7", "G7", "C8"}, 0.28, 0.05, 0.5, 0.6);
    return s;
}

Synth pointTick() {
    Synth s(0.15);
    woodblock(s, 0, 0.9);
    play(s, bell(), midiOf("A6"), 0, 0.05, 0.4);
    return s;
}

Synth dailyReward() {
    Synth s = tada();
    rattle(s, 0.3, 1.0, 24, 5);
    return s;
}

Synth windiamond() {
    Synth s(1.8);
    run(s, bell(), {"C6", "E6", "G6", "C7", "E7", "G7", "C8"}, 0, 0.07, 0.5);
    rattle(s, 0.2, 1.2, 26, 9);
    s.echo(0.12, 0.3);
    return s;
}

Synth bigWild() {
    Synth s(2.0);
    gong(s, 0, 1.0);
    Tone whoosh;
    whoosh.wave = Wave::Noise;
    whoosh.length = 0.4;
    whoosh.env = {0.2, 0.2, 0.4, 0.3};
    whoosh.lowpass = 3000;
    whoosh.highpass = 400;
    whoosh.gain = 0.5;
    s.add(whoosh);
    run(s, bell(), {"D6", "A6", "D7"}, 0.2, 0.08, 0.6, 0.7);
    return s;
}

Synth boom() {
    Synth s(1.0);
    Tone drop;
    drop.freq = 110;
    drop.freqEnd = 35;
    drop.length = 0.35;
    drop.env = {0.002, 0.4, 0.0, 0.2};
    drop.gain = 1.0;
    s.add(drop);
    Tone burst;
    burst.wave = Wave::Noise;
    burst.length = 0.2;
    burst.env = {0.002, 0.3, 0.0, 0.2};
    burst.lowpass = 2500;
    burst.gain = 0.6;
    s.add(burst);
    run(s, bell(), {"A6", "E7"}, 0.05, 0.06, 0.4, 0.5);
    return s;
}

Synth countThree() {
    Synth s(0.5);
    run(s, lead(), {"A5", "A5", "E6"}, 0, 0.11, 0.07);
    return s;
}

Synth linkFrame() {
    Synth s(1.8);
    Tone swell = strings();
    swell.env = {0.7, 0.2, 0.9, 0.4};
    swell.lowpass = 2500;
    swell.gain = 0.25;
    chordAt(s, swell, {"A3", "E4", "A4", "C5"}, 0, 1.1);
    run(s, lead(), {"A5", "C6", "E6", "A6"}, 0.7, 0.1, 0.15);
    run(s, bell(), {"E7", "A7"}, 1.1, 0.08, 0.5);
    return s;
}

Synth linkOverWin() {
    Synth s = fanfare({"A4", "C5", "E5", "A5", "C6"}, {"A4", "C#5", "E5", "A5"}, 1.0, true);
    rattle(s, 0.6, 1.2, 30, 13);
    return s;
}

Synth cherryReelStop() {
    Synth s = reelStop();
    Tone zap = lead();
    zap.freq = noteHz(midiOf("E7"));
    zap.freqEnd = noteHz(midiOf("E6"));
    zap.length = 0.12;
    zap.env = {0.002, 0.12, 0.0, 0.05};
    s.add(zap);
    run(s, bell(), {"B6", "E7"}, 0.02, 0.05, 0.3, 0.7);
    return s;
}

} // namespace

void generateSoundEffects(AssetWriter& out) {
    const std::string base = std::string(kBaseFolder) + "/";
    const std::string cherry = themeFolder(theme("LightCherry")) + "/";
    // Taps, ticks and noisy swishes (which overshoot once encoded) stay below
    // the chimes and fanfares.
    auto job = [](std::string path, Synth (*render)(), double peak = 0.85) {
        return SoundJob{std::move(path), render, 96, peak};
    };
    const std::vector<SoundJob> jobs = {
        job(base + "sound_slots_click.mp3", click, 0.6),
        job(base + "spin.mp3", spin, 0.7),
        job(base + "reel_stop_5.mp3", reelStop),
        job(base + "bonus_two.mp3", anticipation),
        job(
            base + "increase_bet.mp3", [] { return blip("E6", "A6"); }, 0.6),
        job(
            base + "decrease_bet.mp3", [] { return blip("A6", "E6"); }, 0.6),
        job(base + "scatter.mp3", scatter),
        job(base + "auto_spin_active.mp3", autoSpin),
        job(base + "bonus.mp3", bonus),
        job(base + "five_of_kind.mp3", fiveOfKind),
        job(base + "sound_slots_levelup.mp3", levelUp),
        job(base + "sound_bigwin.mp3", bigWin),
        job(base + "sound_bonus_game_win_voice.mp3", tada),
        job(base + "sound_coin_add.mp3", coinAdd),
        job(base + "cardstone.mp3", cardFlip, 0.65),
        job(base + "turntable.mp3", turntable, 0.6),
        job(base + "music_winspin.mp3",
            [] {
                return winChime({"G5", "C6", "E6", "G6", "C7"}, 0.09);
            }),
        job(base + "daily_bonus.mp3",
            [] {
                return winChime({"C6", "G6", "C7"}, 0.1);
            }),
        job(base + "sound_daily_reward.mp3", dailyReward),
        job(base + "music_windiamond.mp3", windiamond),
        job(base + "sound_double_fail.mp3", doubleFail),
        job(base + "sound_double_win.mp3", doubleWin),
        job(base + "sound_double_point.mp3", pointTick, 0.6),
        // Wins by size: a smaller win, one about the bet, and one of two bets or more.
        job(base + "music_lightcherry_last_win_1.mp3",
            [] {
                return winChime({"E6", "G6"}, 0.08);
            }),
        job(base + "music_lightcherry_last_win_4.mp3",
            [] {
                return winChime({"C6", "E6", "G6"}, 0.08);
            }),
        job(base + "sound_last_win_2.mp3",
            [] {
                return winChime({"C6", "E6", "G6", "C7", "E7"}, 0.08);
            }),
        job(base + "sound_last_win_3.mp3",
            [] {
                return winChime({"G6", "B6", "D7", "G7"}, 0.07);
            }),
        job(base + "sound_goldendragon_v2_bigwild.mp3", bigWild),
        job(cherry + "music_lightcherry_boom.mp3", boom),
        job(cherry + "music_lightcherry_link_count_3.mp3", countThree),
        job(cherry + "music_lightcherry_link_frame.mp3", linkFrame),
        job(cherry + "music_lightcherry_link_over_win.mp3", linkOverWin),
        job(cherry + "music_lightcherry_reel_stop.mp3", cherryReelStop),
    };
    writeSounds(out, jobs, 4);
}

} // namespace ag
