// The short sound effects, in hd/base (LightCherry's own in its folder): a
// click for buttons, a whoosh for a spin, a wooden clack per reel stop (one
// variant per reel), sparkles for landing Scatters and Bonus symbols, chimes
// that grow with the win, fanfares for big wins and level-ups, a coin rattle
// for counting amounts. Each is levelled by its loudness tier, not its peak.
#include "tools/assetgen/core/SoundFile.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Groove.h"
#include "tools/assetgen/gen/Instruments.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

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

// Loudness tiers in LUFS over the loudest 400 ms: taps sit lowest, then the
// reel stops, wins rising with their size, and the fanfares, the big win
// above everything else. The encoder's low-pass takes off about 0.4 LU, so
// each sits that much above the middle of its window.
constexpr double kTap = -18.8;
constexpr double kReelStop = -14.8;
constexpr double kCue = -13.2; // a symbol lands, a feature may start
constexpr double kSmallWin = -13.2;
constexpr double kWin = -12.4;
constexpr double kLargeWin = -11.6;
constexpr double kFanfare = -9.3;
constexpr double kBigWin = -8.6;

// Every effect renders into this much room and is then cut where it has rung out.
constexpr double kRoom = 3.8;

// Many small coins falling on each other over `length` seconds.
void rattle(Synth& s, double start, double length, int coins, std::uint32_t seed) {
    std::uint32_t x = seed;
    for (int i = 0; i < coins; ++i) {
        x = x * 1664525u + 1013904223u;
        const double t = start + length * i / coins + (x >> 24) / 255.0 * length / coins;
        coin(s, t, 86 + (x >> 8) % 12, 0.6 + ((x >> 16) % 40) / 100.0);
    }
}

Synth click() {
    Synth s(kRoom);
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
    Synth s(kRoom);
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

// A reel locking into place: a wooden clack in the range a phone speaker
// plays, a knock of noise, a latch tick, the reel settling back once, and a
// little body underneath. Each reel has its own pitch and grain, so five
// stops in a row walk rather than repeat.
Synth reelStop(int reel) {
    Synth s(kRoom, 44100, 40 + reel);
    const double shift = std::pow(2.0, (reel - 2) * 1.5 / 12);
    Tone clack;
    clack.freq = 620 * shift;
    clack.length = 0.01;
    clack.env = {0.0015, 0.16, 0.0, 0.05};
    clack.partials = {{1.57, 0.6, 0.06}, {2.41, 0.45, 0.035}, {3.93, 0.25, 0.015}};
    clack.gain = 0.5;
    s.add(clack);
    Tone settle = clack;
    settle.start = 0.075;
    settle.freq = 590 * shift;
    settle.gain = 0.3;
    s.add(settle);
    Tone knock;
    knock.wave = Wave::Noise;
    knock.length = 0.015;
    knock.env = {0.001, 0.04, 0.0, 0.02};
    knock.highpass = 700;
    knock.lowpass = 4500;
    knock.gain = 0.45;
    s.add(knock);
    Tone latch;
    latch.start = 0.004;
    latch.freq = 2300 * shift;
    latch.length = 0.004;
    latch.env = {0.0005, 0.02, 0.0, 0.01};
    latch.gain = 0.12;
    s.add(latch);
    Tone body;
    body.freq = 300 * shift;
    body.freqEnd = 180 * shift;
    body.length = 0.05;
    body.env = {0.002, 0.1, 0.0, 0.05};
    body.gain = 0.3;
    s.add(body);
    return s;
}

// The reels slow down for a possible feature: a shimmering rise.
Synth anticipation() {
    Synth s(kRoom);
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
    Synth s(kRoom);
    run(s, marimba(), {from, to}, 0, 0.06, 0.1);
    return s;
}

// A Scatter lands: a cascade of bells over a warm vibraphone chord, in the
// middle of the range rather than up where it would only hiss.
Synth scatter() {
    Synth s(kRoom);
    run(s, bell(), {"C6", "E6", "G6", "C7", "G6", "C7"}, 0, 0.06, 0.5, 1.0);
    chordAt(s, vibraphone(), {"C5", "E5", "G5"}, 0, 0.3, 0.8);
    s.echo(0.11, 0.35);
    return s;
}

Synth autoSpin() {
    Synth s(kRoom);
    run(s, lead(), {"C6", "E6", "G6"}, 0, 0.07, 0.12);
    run(s, bell(), {"C7"}, 0.21, 0.1, 0.3);
    return s;
}

Synth fanfare(std::initializer_list<const char*> climb, std::initializer_list<const char*> last, double hold,
              bool drums) {
    Synth s(kRoom);
    if (drums)
        for (int i = 0; i < 8; ++i)
            snare(s, i * 0.035, 0.3 + i * 0.05);
    run(s, brass(), climb, 0.05, 0.14, 0.13);
    const double top = 0.05 + 0.14 * climb.size();
    chordAt(s, brass(), last, top, hold);
    chordAt(s, strings(), last, top, hold, 2.0);
    play(s, tuba(), midiOf(*last.begin()) - 12, top, hold);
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

// A drum roll, four brass chords over a tuba walking up to the tonic, a gong
// and a shower of coins; the last chord rings out before the pop-up closes.
Synth bigWin() {
    Synth s(kRoom);
    for (int i = 0; i < 14; ++i)
        snare(s, i * 0.04, 0.25 + i * 0.04);
    const double bar = 0.45;
    chordAt(s, brass(), {"C4", "E4", "G4", "C5"}, 0.6, bar * 0.9);
    chordAt(s, brass(), {"F4", "A4", "C5", "F5"}, 0.6 + bar, bar * 0.9);
    chordAt(s, brass(), {"G4", "B4", "D5", "G5"}, 0.6 + 2 * bar, bar * 0.9);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.6 + 3 * bar, 0.9);
    chordAt(s, strings(), {"C4", "G4", "C5", "E5"}, 0.6 + 3 * bar, 0.9, 2.0);
    run(s, tuba(), {"C3", "F2", "G2", "C3"}, 0.6, bar, bar * 0.8);
    for (int i = 0; i < 4; ++i)
        kick(s, 0.6 + i * bar);
    gong(s, 0.6 + 3 * bar, 0.6);
    rattle(s, 0.6, 2.0, 40, 11);
    return s;
}

Synth tada() {
    Synth s(kRoom);
    run(s, brass(), {"G4", "C5"}, 0, 0.12, 0.1);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.24, 0.7);
    run(s, bell(), {"G6", "C7", "E7", "G7"}, 0.24, 0.06, 0.5, 0.7);
    return s;
}

Synth coinAdd() {
    Synth s(kRoom);
    rattle(s, 0, 1.1, 30, 3);
    return s;
}

Synth cardFlip() {
    Synth s(kRoom);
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
    Synth s(kRoom);
    double t = 0, gap = 0.05;
    while (t < 3.0) {
        woodblock(s, t, 0.6);
        t += gap;
        gap *= 1.06;
    }
    return s;
}

// Wins by size: the bigger the win, the longer the run and the more voices
// join it. Size 1 is a mallet phrase, 2 adds a held vibraphone chord and a
// coin, 3 adds a bass note, a brass chord and a spill of coins.
Synth winChime(int size, std::initializer_list<const char*> notes, std::initializer_list<const char*> chord,
               double step) {
    Synth s(kRoom, 44100, 20 + size);
    run(s, marimba(), notes, 0, step, 0.3, 1.0);
    run(s, bell(), notes, 0.01, step, 0.5, 0.5);
    const double top = step * notes.size();
    if (size >= 2) {
        chordAt(s, vibraphone(), chord, top, 0.4, 0.8);
        coin(s, top, 88, 0.9);
    }
    if (size >= 3) {
        play(s, bass(), midiOf(*chord.begin()) - 24, top, 0.5, 1.2);
        chordAt(s, brass(), chord, top, 0.45, 0.7);
        rattle(s, top + 0.05, 0.5, 10, 17);
    }
    return s;
}

// A free spin's win is added to the total: a coin drops, a short chime answers.
Synth freeSpinCoin() {
    Synth s = winChime(1, {"G5", "B5", "D6"}, {"G4"}, 0.07);
    coin(s, 0, 86, 1.0);
    coin(s, 0.05, 91, 0.8);
    return s;
}

Synth doubleFail() {
    Synth s(kRoom);
    Tone horn = brass();
    horn.lowpass = 1200;
    run(s, horn, {"G4", "F#4", "F4"}, 0, 0.28, 0.25);
    horn.vibratoHz = 6;
    horn.vibratoDepth = 0.4;
    play(s, horn, midiOf("E4"), 0.84, 0.6);
    return s;
}

Synth doubleWin() {
    Synth s(kRoom);
    run(s, marimba(), {"C5", "E5", "G5", "C6"}, 0, 0.07, 0.2);
    chordAt(s, brass(), {"C5", "E5", "G5", "C6"}, 0.28, 0.5);
    run(s, bell(), {"E7", "G7", "C8"}, 0.28, 0.05, 0.5, 0.6);
    return s;
}

Synth pointTick() {
    Synth s(kRoom);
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
    Synth s(kRoom);
    run(s, bell(), {"C6", "E6", "G6", "C7", "E7", "G7", "C8"}, 0, 0.07, 0.5);
    rattle(s, 0.2, 1.2, 26, 9);
    s.echo(0.12, 0.3);
    return s;
}

Synth bigWild() {
    Synth s(kRoom);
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
    Synth s(kRoom);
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
    Synth s(kRoom);
    run(s, lead(), {"A5", "A5", "E6"}, 0, 0.11, 0.07);
    return s;
}

Synth linkFrame() {
    Synth s(kRoom);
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
    Synth s = reelStop(2);
    Tone zap = lead();
    zap.freq = noteHz(midiOf("E6"));
    zap.freqEnd = noteHz(midiOf("E5"));
    zap.length = 0.12;
    zap.env = {0.002, 0.12, 0.0, 0.05};
    s.add(zap);
    run(s, bell(), {"B5", "E6"}, 0.02, 0.05, 0.3, 0.7);
    return s;
}

} // namespace

void generateSoundEffects(AssetWriter& out) {
    const std::string base = std::string(kBaseFolder) + "/";
    const std::string cherry = themeFolder(theme("LightCherry")) + "/";
    auto job = [](std::string path, std::function<Synth()> render, double lufs) {
        return SoundJob{std::move(path), std::move(render), {lufs}};
    };
    std::vector<SoundJob> jobs = {
        job(base + "sound_slots_click.mp3", click, kTap),
        job(base + "spin.mp3", spin, kTap + 0.5),
        job(base + "bonus_two.mp3", anticipation, kCue),
        job(
            base + "increase_bet.mp3", [] { return blip("E6", "A6"); }, kTap),
        job(
            base + "decrease_bet.mp3", [] { return blip("A6", "E6"); }, kTap),
        job(base + "scatter.mp3", scatter, kCue + 0.5),
        job(base + "auto_spin_active.mp3", autoSpin, kTap),
        job(base + "bonus.mp3", bonus, kFanfare),
        job(base + "five_of_kind.mp3", fiveOfKind, kFanfare + 0.3),
        job(base + "sound_slots_levelup.mp3", levelUp, kFanfare),
        job(base + "sound_bigwin.mp3", bigWin, kBigWin),
        job(base + "sound_bonus_game_win_voice.mp3", tada, kWin),
        job(base + "sound_coin_add.mp3", coinAdd, kSmallWin),
        job(base + "cardstone.mp3", cardFlip, kTap),
        job(base + "turntable.mp3", turntable, kTap),
        job(
            base + "music_winspin.mp3",
            [] {
                return winChime(3, {"G5", "C6", "E6", "G6", "C7"}, {"C5", "E5", "G5"}, 0.09);
            },
            kLargeWin),
        job(
            base + "daily_bonus.mp3",
            [] {
                return winChime(2, {"C6", "G6", "C7"}, {"C5", "G5"}, 0.1);
            },
            kWin),
        job(base + "sound_daily_reward.mp3", dailyReward, kLargeWin),
        job(base + "music_windiamond.mp3", windiamond, kWin),
        job(base + "sound_double_fail.mp3", doubleFail, kSmallWin),
        job(base + "sound_double_win.mp3", doubleWin, kWin),
        job(base + "sound_double_point.mp3", pointTick, kTap),
        // Wins by size: a smaller win than the bet, one about the bet, one of two bets or more.
        job(
            base + "music_lightcherry_last_win_1.mp3",
            [] {
                return winChime(1, {"E5", "G5", "C6"}, {"C5"}, 0.08);
            },
            kSmallWin),
        job(
            base + "music_lightcherry_last_win_4.mp3",
            [] {
                return winChime(2, {"C5", "E5", "G5", "C6"}, {"C5", "E5", "G5"}, 0.08);
            },
            kWin),
        job(
            base + "sound_last_win_2.mp3",
            [] {
                return winChime(3, {"C5", "E5", "G5", "C6", "E6", "G6"}, {"C5", "E5", "G5", "C6"}, 0.07);
            },
            kLargeWin),
        job(base + "sound_last_win_3.mp3", freeSpinCoin, kWin),
        job(base + "sound_goldendragon_v2_bigwild.mp3", bigWild, kWin),
        job(cherry + "music_lightcherry_boom.mp3", boom, kWin),
        job(cherry + "music_lightcherry_link_count_3.mp3", countThree, kTap + 0.5),
        job(cherry + "music_lightcherry_link_frame.mp3", linkFrame, kWin),
        job(cherry + "music_lightcherry_link_over_win.mp3", linkOverWin, kFanfare + 0.2),
        job(cherry + "music_lightcherry_reel_stop.mp3", cherryReelStop, kReelStop),
    };
    // "reel_stop_1" to "_5": reel n lands with its own take.
    for (int reel = 1; reel <= 5; ++reel)
        jobs.push_back(job(
            base + "reel_stop_" + std::to_string(reel) + ".mp3", [reel] { return reelStop(reel - 1); },
            kReelStop));
    writeSounds(out, jobs, 4);
}

} // namespace ag
