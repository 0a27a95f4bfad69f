// The background loops: one per machine ("<theme>_freespin_bg", in the theme's
// folder), and those of the lobby, the bonus games, the gambles and
// LightCherry's screens. Each is a few bars in its theme's mood (see Groove.h
// for the notation).
#include "tools/assetgen/core/SoundFile.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Groove.h"
#include "tools/assetgen/gen/Instruments.h"

namespace ag {

namespace {

using namespace instrument;

// C major pop: the lobby.
Groove lobby() {
    Groove g;
    g.bpm = 118;
    g.chords = {"C4 E4 G4", "G3 B3 D4", "A3 C4 E4", "F3 A3 C4"};
    g.bass = "C2 . C3 . C2 . C3 C2  G1 . G2 . G1 . G2 G1  A1 . A2 . A1 . A2 A1  F1 . F2 . F1 . F2 G1";
    g.melody = "E5 . G5 . C6 - B5 .  D5 . G5 . B5 - A5 G5  C5 . E5 . A5 - G5 E5  F5 . A5 . C6 . B5 G5";
    g.arpeggio = "0 1 2 1 0+ 2 1 2";
    g.drums = {"k...k...", "..s...s.", ".h.h.h.h"};
    g.padVoice = strings();
    g.bassVoice = bass();
    g.melodyVoice = piano();
    g.arpVoice = bell();
    g.arpGain = 0.45;
    g.echo = 0.25;
    return g;
}

// D minor pentatonic over open fifths: zither, gong and woodblock.
Groove goldenDragon() {
    Groove g;
    g.bpm = 100;
    g.chords = {"D3 A3 D4", "C3 G3 C4", "A2 E3 A3", "D3 A3 D4"};
    g.bass = "D2 . . . A2 . . .  C2 . . . G2 . . .  A1 . . . E2 . . .  D2 . . . A2 . D2 .";
    g.melody = "A4 . C5 D5 F5 - D5 C5  D5 . C5 A4 G4 - A4 .  C5 D5 F5 . G5 F5 D5 C5  D5 - - . A4 - D5 .";
    g.drums = {"g...............................", "t...T.t.", ".w..w.ww"};
    g.padVoice = strings();
    g.bassVoice = bass();
    g.melodyVoice = pluck();
    g.melodyGain = 1.2;
    g.echo = 0.3;
    return g;
}

// The chest-pick bonus: the dragon's scale, faster and drummed.
Groove dragonBonus() {
    Groove g = goldenDragon();
    g.bpm = 128;
    g.melody = "D5 F5 G5 A5 C6 A5 G5 F5  G5 . F5 D5 C5 . D5 .  A4 C5 D5 F5 G5 A5 G5 F5  D5 - A5 - D6 - . .";
    g.drums = {"g...............................", "t.TTt.T.", "k...k.k.", "w.w.w.w."};
    g.arpeggio = "0 2 1+ 2";
    g.arpVoice = pizzicato();
    g.arpGain = 0.5;
    return g;
}

// Neon synthwave in A minor: LightCherry.
Groove lightCherry() {
    Groove g;
    g.bpm = 124;
    g.chords = {"A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4"};
    g.bass =
        "A1 A2 A1 A2 A1 A2 A1 A2  F1 F2 F1 F2 F1 F2 F1 F2  C2 C3 C2 C3 C2 C3 C2 C3  G1 G2 G1 G2 G1 G2 G1 G2";
    g.melody = "E5 - . E5 G5 - A5 .  F5 - . C5 A4 - C5 .  G5 - . E5 C6 - B5 G5  D5 - - . B4 - D5 .";
    g.arpeggio = "0 1 2 0+ 2 1 0+ 1";
    g.drums = {"k.k.k.k.", "..c...c.", ".h.h.h.h"};
    g.padVoice = strings();
    g.bassVoice = synthBass();
    g.melodyVoice = lead();
    g.arpVoice = lead();
    g.arpGain = 0.45;
    g.echo = 0.3;
    return g;
}

Groove lightCherryFreeSpins() {
    Groove g = lightCherry();
    g.bpm = 132;
    g.melody = "A5 . G5 . E5 . C5 E5  F5 . E5 . C5 . A4 C5  G5 . E5 . C6 . G5 E5  B5 - A5 - G5 - D5 -";
    return g;
}

// The hold-and-respin stage: driving, tense, E minor.
Groove lightCherryLink() {
    Groove g = lightCherry();
    g.bpm = 138;
    g.chords = {"E3 G3 B3", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"};
    g.bass = "E1 E2 E1 E2 E1 E2 E1 E2  E1 E2 E1 E2 G1 G2 G1 G2  C2 C3 C2 C3 C2 C3 C2 C3  D2 D3 D2 D3 D2 D3 "
             "F#1 F#2";
    g.melody = "B4 . . B4 E5 . . G5  F#5 . E5 . B4 . . .  C5 . . E5 G5 . C6 .  A5 - F#5 - D5 - A4 -";
    g.arpeggio = "0 1 2 1 0+ 1 2 1";
    g.drums = {"k.k.k.k.", "..c...c.", "hhhhhhhh"};
    return g;
}

// Baby's music box in 3/4, F major.
Groove richbaby() {
    Groove g;
    g.bpm = 92;
    g.beatsPerBar = 3;
    g.chords = {"F3 A3 C4", "Bb3 D4 F4", "C4 E4 G4", "F3 A3 C4"};
    g.bass = "F2 . . . C3 .  Bb1 . . . F2 .  C2 . . . G2 .  F2 . . . C3 .";
    g.melody = "A5 - C6 - A5 F5  D6 - F6 - D6 Bb5  C6 - E6 - G6 E6  F6 - - - . .";
    g.arpeggio = "0 1 2 1+ 2 1";
    g.drums = {"x.x.x."};
    g.padVoice = strings();
    g.padGain = 0.7;
    g.bassVoice = bass();
    g.bassGain = 0.7;
    g.melodyVoice = bell();
    g.melodyGain = 1.3;
    g.arpVoice = bell();
    g.arpGain = 0.4;
    g.drumGain = 0.6;
    g.echo = 0.3;
    return g;
}

// Big top: oom-pah bass, brass on the off-beats, a calliope tune.
Groove circus() {
    Groove g;
    g.bpm = 144;
    g.chords = {"C4 E4 G4", "G3 B3 F4", "C4 E4 G4", "G3 B3 D4"};
    g.bass = "C2 . G2 . C2 . G2 .  G1 . D2 . G1 . D2 .  C2 . G2 . C2 . G2 .  G1 . B1 . D2 . G1 .";
    g.melody = "E5 F5 F#5 G5 . E5 C5 .  D5 E5 F5 D5 B4 . G4 .  E5 F5 F#5 G5 C6 - B5 A5  G5 F5 E5 D5 C5 . . .";
    g.arpeggio = ". 0 . 1 . 0 . 2";
    g.drums = {"k...k...", "..s...s.", "hhhhhhhh"};
    g.padVoice = strings();
    g.padGain = 0.5;
    g.bassVoice = bass();
    g.melodyVoice = lead();
    g.melodyGain = 1.3;
    g.arpVoice = brass();
    g.arpGain = 0.6;
    g.drumGain = 0.8;
    return g;
}

// Tiptoeing cat: swung pizzicato in G major.
Groove meow() {
    Groove g;
    g.bpm = 110;
    g.swing = 0.3;
    g.chords = {"G3 B3 D4", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"};
    g.bass = "G2 . D3 . G2 . D3 .  E2 . B2 . E2 . B2 .  C2 . G2 . C2 . G2 .  D2 . A2 . D2 . F#2 .";
    g.melody = "D5 . B4 D5 G5 . F#5 G5  E5 . G5 . B4 . D5 .  C5 E5 G5 E5 C5 . A4 .  D5 - F#5 - A5 G5 F#5 D5";
    g.drums = {"k...k...", ".h.h.h.h", "......w."};
    g.padVoice = strings();
    g.bassVoice = pizzicato();
    g.bassGain = 1.2;
    g.melodyVoice = pizzicato();
    g.melodyGain = 1.3;
    g.arpeggio = "0 . 2 . 1+ . 2 .";
    g.arpVoice = marimba();
    g.arpGain = 0.4;
    g.drumGain = 0.7;
    return g;
}

// Desert mystery: E Phrygian dominant on an oud-like pluck over a drone.
Groove pharaoh() {
    Groove g;
    g.bpm = 96;
    g.chords = {"E3 B3 E4", "F3 A3 C4", "E3 G#3 B3", "D3 F3 A3"};
    g.bass = "E2 . . E2 . . E2 .  F2 . . F2 . . F2 .  E2 . . E2 . . E2 .  D2 . . D2 . . E2 .";
    g.melody =
        "E5 F5 G#5 . A5 G#5 F5 E5  F5 - E5 D5 C5 . B4 .  E5 . G#5 A5 B5 - C6 B5  A5 G#5 F5 G#5 E5 - - .";
    g.drums = {"t..T.tT.", "x.x.x.x.", "k......."};
    g.padVoice = strings();
    g.bassVoice = bass();
    g.melodyVoice = pluck();
    g.melodyGain = 1.2;
    g.echo = 0.25;
    return g;
}

// Jungle: marimba over toms and shakers, D major.
Groove tarzan() {
    Groove g;
    g.bpm = 112;
    g.chords = {"D3 F#3 A3", "A2 C#3 E3", "B2 D3 F#3", "G2 B2 D3"};
    g.bass = "D2 . . D2 . . A1 .  A1 . . A1 . . E2 .  B1 . . B1 . . F#2 .  G1 . . G1 . . A1 .";
    g.melody =
        "F#5 A5 . F#5 D5 . A4 .  E5 . C#5 E5 A5 . E5 .  F#5 . D5 F#5 B5 A5 F#5 .  G5 F#5 E5 D5 B4 - D5 .";
    g.drums = {"t.Tt.tT.", "k..k..k.", "xxxxxxxx"};
    g.padVoice = strings();
    g.padGain = 0.6;
    g.bassVoice = bass();
    g.melodyVoice = marimba();
    g.melodyGain = 1.2;
    g.arpeggio = "0 2 1+ 2";
    g.arpVoice = marimba();
    g.arpGain = 0.35;
    return g;
}

// A fairy-tale walk through the woods in 6/8, A minor: flute and pizzicato.
Groove littleRidingHood() {
    Groove g;
    g.bpm = 100;
    g.beatsPerBar = 2;
    g.stepsPerBeat = 3;
    g.chords = {"A3 C4 E4", "G3 B3 D4", "F3 A3 C4", "E3 G#3 B3",
                "A3 C4 E4", "G3 B3 D4", "F3 A3 C4", "E3 G#3 B3"};
    g.bass = "A2 . . E2 . .  G2 . . D2 . .  F2 . . C2 . .  E2 . . B1 . .";
    g.melody = "E5 - C5 A4 - C5  D5 - B4 G4 - B4  C5 - A4 F4 - A4  B4 - G#4 E4 - -  "
               "A4 - C5 E5 - A5  G5 - E5 D5 - B4  C5 - D5 E5 - F5  E5 - - . . .";
    g.arpeggio = "0 1 2 0 1 2";
    g.drums = {"t.....", "...x.x"};
    g.padVoice = strings();
    g.padGain = 0.6;
    g.bassVoice = pizzicato();
    g.melodyVoice = flute();
    g.arpVoice = pizzicato();
    g.arpGain = 0.5;
    g.drumGain = 0.6;
    return g;
}

// The prize wheel: a quick carnival whirl.
Groove turntable() {
    Groove g = lobby();
    g.bpm = 150;
    g.chords = {"F3 A3 C4", "C4 E4 G4", "Bb3 D4 F4", "C4 E4 G4"};
    g.bass = "F2 . C3 . F2 . C3 .  C2 . G2 . C2 . G2 .  Bb1 . F2 . Bb1 . F2 .  C2 . G2 . C2 . E2 .";
    g.melody = "A5 C6 A5 F5 C5 F5 A5 C6  G5 E5 C5 E5 G5 C6 - .  F5 D5 Bb4 D5 F5 Bb5 - A5  G5 - E5 - C5 - . .";
    g.arpeggio = "0 1 2 1";
    g.drums = {"k.k.k.k.", "..s...s.", "hhhhhhhh"};
    g.melodyVoice = bell();
    g.arpVoice = marimba();
    return g;
}

// The double-up gamble: suspense in D minor, a clock ticking.
Groove doubleUp() {
    Groove g;
    g.bpm = 100;
    g.chords = {"D3 F3 A3", "D3 F3 A3", "Bb2 D3 F3", "A2 C#3 E3"};
    g.bass = "D2 D2 D2 D2 D2 D2 D2 D2  F2 F2 F2 F2 E2 E2 E2 E2  Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1  A1 A1 A1 A1 "
             "A1 A1 C#2 C#2";
    g.melody = "A5 . . . . . . .  G5 . F5 . E5 . . .  F5 . . . D5 . . .  E5 - - - C#5 - - -";
    g.drums = {"w.w.w.w.", "k.......k.......", "......s."};
    g.padVoice = strings();
    g.bassVoice = synthBass();
    g.bassGain = 0.8;
    g.melodyVoice = bell();
    g.echo = 0.35;
    return g;
}

Groove themeGroove(const std::string& theme) {
    if (theme == "GoldenDragon_v2")
        return goldenDragon();
    if (theme == "LightCherry")
        return lightCherryFreeSpins();
    if (theme == "Richbaby")
        return richbaby();
    if (theme == "Circus")
        return circus();
    if (theme == "Meow")
        return meow();
    if (theme == "Pharaoh")
        return pharaoh();
    if (theme == "Tarzan")
        return tarzan();
    return littleRidingHood();
}

SoundJob loop(const std::string& path, Groove groove, std::uint32_t seed) {
    return {path, [groove, seed] { return groove.render(seed); }, 112, 0.8};
}

} // namespace

void generateMusic(AssetWriter& out) {
    const std::string base = std::string(kBaseFolder) + "/";
    const std::string cherry = themeFolder(theme("LightCherry")) + "/";
    std::vector<SoundJob> jobs = {
        loop(base + "sound_map_bgm1.mp3", lobby(), 1),
        loop(base + "cndragon_bonus_bg.mp3", dragonBonus(), 2),
        loop(base + "turntablelayer_music_bg.mp3", turntable(), 3),
        loop(base + "sound_double_bgm.mp3", doubleUp(), 4),
        loop(cherry + "music_lightcherry_bg.mp3", lightCherry(), 5),
        loop(cherry + "music_lightcherry_link_bg.mp3", lightCherryLink(), 6),
    };
    std::uint32_t seed = 100;
    for (const ThemeInfo& t : themes())
        jobs.push_back(loop(themeFolder(t) + "/" + t.name + "_freespin_bg.mp3", themeGroove(t.name), seed++));
    writeSounds(out, jobs, 4);
}

} // namespace ag
