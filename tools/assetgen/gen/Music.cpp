// The background loops: one per machine ("<theme>_freespin_bg", in the theme's
// folder), and those of the lobby, the bonus games, the gambles and
// LightCherry's screens. Each is sixteen bars or more on its theme's own
// instruments and register, its layers changing from pass to pass (see
// Groove.h for the notation).
#include "tools/assetgen/core/SoundFile.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Groove.h"
#include "tools/assetgen/gen/Instruments.h"

namespace ag {

namespace {

using namespace instrument;

// C major pop: the lobby. Piano tune, a vibraphone answer, bells on the chords.
Groove lobby() {
    Groove g;
    g.bpm = 118;
    g.chords = {"C4 E4 G4", "G3 B3 D4", "A3 C4 E4", "F3 A3 C4"};
    // Each string is one pass over the four chords, and its letters are the layers that sound in
    // that pass, so four strings make 4 x 4 = 16 bars. Throughout these grooves the letter p
    // appears only where a padVoice is set and a only where an arpeggio and its voice are set;
    // adding a letter to a form means supplying its part as well.
    g.form = {"pbad", "pbmad", "pbnad", "pbmnad"};
    // One group of eight steps belongs to each chord, rests and holds included. Dropping or adding
    // a single token would shift every later note against the chords. The closing G1 leans back to
    // the C2 that starts the next pass.
    g.bass = "C2 . C3 . C2 . C3 C2  G1 . G2 . G1 . G2 G1  A1 . A2 . A1 . A2 A1  F1 . F2 . F1 . F2 G1";
    g.melody = "E5 . G5 . C6 - B5 .  D5 . G5 . B5 - A5 G5  C5 . E5 . A5 - G5 E5  F5 . A5 . C6 . B5 G5";
    g.answer = "G4 - - . C5 - D5 -  B4 - - . D5 - G5 -  A4 - - . C5 - E5 -  F5 - E5 - D5 - . .";
    // The digits stay within 0 to 2, and every groove that has an arpeggio gives each of its
    // chords at least three notes. Keep the two in step when shortening a chord.
    g.arpeggio = "0 1 2 1 0+ 2 1 2";
    g.drums = {"k...k...", "..s...s.", ".h.h.h.h"};
    g.padVoice = strings();
    g.padGain = 0.7;
    g.bassVoice = bass();
    g.melodyVoice = piano();
    g.answerVoice = vibraphone();
    g.answerGain = 0.8;
    g.arpVoice = bell();
    g.arpGain = 0.45;
    g.echo = 0.25;
    return g;
}

// D minor pentatonic: a bamboo flute over a plucked zither, gong and temple
// blocks; the zither takes the tune in the answering passes.
Groove goldenDragon() {
    Groove g;
    g.bpm = 100;
    g.chords = {"D4 A4 D5", "C4 G4 C5", "A3 E4 A4", "D4 A4 D5"};
    g.form = {"bad", "bmad", "bnad", "bmnad"};
    g.bass = "D2 . . . A2 . . .  C2 . . . G2 . . .  A1 . . . E2 . . .  D2 . . . A2 . D2 .";
    g.melody = "A5 - C6 D6 F6 - D6 C6  D6 - C6 A5 G5 - A5 .  C6 D6 F6 - G6 F6 D6 C6  D6 - - - A5 - - .";
    g.answer = "D5 F5 G5 A5 C6 . A5 G5  G5 . F5 D5 C5 . D5 .  A4 C5 D5 . F5 G5 A5 .  D5 . C5 A4 D5 - - .";
    g.arpeggio = "0 1 2 1 0+ 2 1 2";
    // Patterns need not be equally long: the gong line runs far past the eight characters of the
    // two under it, so that its one stroke marks a long span instead of each bar.
    g.drums = {"g...............................", "t...T.t.", ".w..w.ww"};
    g.bassVoice = bass();
    g.bassGain = 0.7;
    g.melodyVoice = flute();
    g.answerVoice = pluck();
    // The zither plays both the answer and the arpeggio, so the gains, 1.2 against 0.5, are what
    // keep the tune in front of its own accompaniment.
    g.answerGain = 1.2;
    g.arpVoice = pluck();
    g.arpGain = 0.5;
    g.echo = 0.3;
    g.lowCut = 110;
    return g;
}

// The chest-pick bonus: the dragon's scale, faster and drummed.
Groove dragonBonus() {
    // Chords, bass line, answer notes, echo, low cut and all gains come from goldenDragon(), so an
    // edit there changes this loop too. The new melody has to stay on those inherited chords.
    Groove g = goldenDragon();
    g.bpm = 128;
    g.form = {"bad", "bmad", "bnad", "bmad", "bmnad"};
    g.melody = "D5 F5 G5 A5 C6 A5 G5 F5  G5 . F5 D5 C5 . D5 .  A4 C5 D5 F5 G5 A5 G5 F5  D5 - A5 - D6 - . .";
    g.drums = {"g...............................", "t.TTt.T.", "k...k.k.", "w.w.w.w."};
    // The two lead instruments trade places: the zither now has the rewritten melody, and the
    // flute plays the inherited answer, still at the answerGain of 1.2 that was set for the
    // zither.
    g.melodyVoice = pluck();
    g.answerVoice = flute();
    g.arpeggio = "0 2 1+ 2";
    g.arpVoice = pizzicato();
    return g;
}

// Bright retro arcade in A minor: square-wave lead, electric bass, disco hats.
Groove lightCherry() {
    Groove g;
    g.bpm = 124;
    g.chords = {"A3 C4 E4", "F3 A3 C4", "C4 E4 G4", "G3 B3 D4"};
    g.form = {"bad", "bmad", "pbnad", "pbmnad"};
    // The bass fills all eight steps of a bar by jumping an octave on the root of that bar's
    // chord: A, F, C, G, in the order of the chords above.
    g.bass =
        "A1 A2 A1 A2 A1 A2 A1 A2  F1 F2 F1 F2 F1 F2 F1 F2  C2 C3 C2 C3 C2 C3 C2 C3  G1 G2 G1 G2 G1 G2 G1 G2";
    g.melody = "E5 - . E5 G5 - A5 .  F5 - . C5 A4 - C5 .  G5 - . E5 C6 - B5 G5  D5 - - . B4 - D5 .";
    g.answer = "A5 C6 E6 C6 A5 . E5 .  F5 A5 C6 A5 F5 . C5 .  G5 C6 E6 C6 G5 . E5 .  B5 - G5 - D5 - B4 -";
    g.arpeggio = "0 1 2 0+ 2 1 0+ 1";
    g.drums = {"k.k.k.k.", "..c...c.", ".h.h.h.h", "hhhhhhhh"};
    // Each call to lead() gives a separate Tone, so darkening this one and stopping its vibrato
    // leaves the melody, which calls lead() again, as it was.
    Tone pad = lead();
    pad.lowpass = 1600;
    pad.env = {0.08, 0.2, 0.7, 0.2};
    pad.vibratoDepth = 0;
    g.padVoice = pad;
    g.padGain = 0.5;
    g.bassVoice = synthBass();
    g.bassGain = 0.6;
    g.melodyVoice = lead();
    // The answer starts from the same lead but with a square wave and no vibrato, which sets it
    // apart from the melody when m and n sound in the same pass.
    Tone chip = lead();
    chip.wave = Wave::Square;
    chip.lowpass = 5000;
    chip.vibratoDepth = 0;
    g.answerVoice = chip;
    g.answerGain = 0.8;
    g.arpVoice = lead();
    g.arpGain = 0.45;
    g.echo = 0.3;
    g.lowCut = 60;
    return g;
}

// The free-spin variation of lightCherry(): quicker, with a new melody and five passes instead of
// four, 5 x 4 = 20 bars. Chords, bass, answer, arpeggio and instruments are inherited, so the new
// tune must fit the old harmony, and a change of chord in lightCherry() has to be checked against
// both melodies.
Groove lightCherryFreeSpins() {
    Groove g = lightCherry();
    g.bpm = 132;
    g.form = {"bad", "bmad", "pbnad", "pbmad", "pbmnad"};
    g.melody = "A5 . G5 . E5 . C5 E5  F5 . E5 . C5 . A4 C5  G5 . E5 . C6 . G5 E5  B5 - A5 - G5 - D5 -";
    g.drums = {"k.k.k.k.", "..c...c.", "hhhhhhhh", ".h.h.h.h"};
    g.melodyGain = 1.5;
    return g;
}

// The hold-and-respin stage: driving, tense, E minor.
Groove lightCherryLink() {
    Groove g = lightCherry();
    g.bpm = 138;
    g.form = {"bad", "bmad", "pbad", "pbmad", "pbnad"};
    // Because the chords change here, the bass, melody and answer are all replaced with them; only
    // the sounds, their gains, the echo and the low cut still come from lightCherry(). The first
    // two bars share one chord, and the bass moves to G halfway through the second to keep it
    // going.
    g.chords = {"E3 G3 B3", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"};
    // The two literals are joined into one string, so the space before the first closing quote
    // matters: without it the last notes would run together as "D3F#1". The other split lines in
    // these grooves end in spaces for the same reason.
    g.bass = "E1 E2 E1 E2 E1 E2 E1 E2  E1 E2 E1 E2 G1 G2 G1 G2  C2 C3 C2 C3 C2 C3 C2 C3  D2 D3 D2 D3 D2 D3 "
             "F#1 F#2";
    g.melody = "B4 . . B4 E5 . . G5  F#5 . E5 . B4 . . .  C5 . . E5 G5 . C6 .  A5 - F#5 - D5 - A4 -";
    g.answer = "E5 G5 B5 G5 E5 G5 B5 G5  E5 G5 B5 G5 E5 G5 B5 G5  C5 E5 G5 E5 C5 E5 G5 E5  D5 F#5 A5 F#5 D5 "
               "F#5 A5 F#5";
    g.arpeggio = "0 1 2 1 0+ 1 2 1";
    g.drums = {"k.k.k.k.", "..c...c.", "hhhhhhhh"};
    return g;
}

// A music box and glockenspiel lullaby in 3/4, F major, over soft pizzicato.
Groove richbaby() {
    Groove g;
    g.bpm = 92;
    // Three beats of two steps make six steps to the bar, so every group in the bass, melody,
    // answer and arpeggio, and the drum pattern, has six entries instead of eight.
    g.beatsPerBar = 3;
    g.chords = {"F3 A3 C4", "Bb3 D4 F4", "C4 E4 G4", "F3 A3 C4"};
    // Unlike the other loops, this one opens with its melody. The first and last passes both leave
    // out the drums, so the seam where the loop starts again has no sudden change of beat.
    g.form = {"bma", "bmad", "bnad", "bmna"};
    g.bass = "F2 . . . C3 .  Bb1 . . . F2 .  C2 . . . G2 .  F2 . . . C3 .";
    g.melody = "A5 - C6 - A5 F5  D6 - F6 - D6 Bb5  C6 - E6 - G6 E6  F6 - - - . .";
    g.answer = "F6 - E6 - C6 -  D6 - Bb5 - F5 -  E6 - D6 - C6 -  A5 - - - . .";
    g.arpeggio = "0 1 2 1+ 2 1";
    g.drums = {"x.x.x."};
    g.bassVoice = pizzicato();
    g.bassGain = 0.9;
    g.melodyVoice = musicBox();
    g.melodyGain = 1.4;
    g.answerVoice = glockenspiel();
    g.answerGain = 1.3;
    g.arpVoice = pizzicato();
    g.arpGain = 0.5;
    g.drumGain = 0.5;
    g.echo = 0.3;
    g.lowCut = 250;
    return g;
}

// Big top: an oom-pah march, tuba and snare under a calliope organ.
Groove circus() {
    Groove g;
    g.bpm = 144;
    // The second chord has no D: G, B and F give the colour of a seventh chord, and the bass
    // supplies the missing D on the third step of that bar.
    g.chords = {"C4 E4 G4", "G3 B3 F4", "C4 E4 G4", "G3 B3 D4"};
    g.form = {"bad", "bmad", "bmad", "bnad", "bmnad"};
    g.bass = "C2 . G2 . C2 . G2 .  G1 . D2 . G1 . D2 .  C2 . G2 . C2 . G2 .  G1 . B1 . D2 . G1 .";
    g.melody = "E5 F5 F#5 G5 . E5 C5 .  D5 E5 F5 D5 B4 . G4 .  E5 F5 F#5 G5 C6 - B5 A5  G5 F5 E5 D5 C5 . . .";
    g.answer = "G5 - E5 - C5 - E5 -  F5 - D5 - B4 - D5 -  G5 - E5 - C6 - G5 -  F5 - D5 - G5 - - .";
    // The notes fall on steps 2, 4, 6 and 8, just where the bass line rests: tuba on "C2 . G2 .",
    // brass on ". 0 . 1". That interlocking is the oom-pah, so moving either part by a step would
    // pile them on top of each other.
    g.arpeggio = ". 0 . 1 . 0 . 2";
    g.drums = {"k...k...", "..s...s.", "s.s.s.ss"};
    g.bassVoice = tuba();
    g.bassGain = 1.2;
    g.melodyVoice = organ();
    g.melodyGain = 1.3;
    g.answerVoice = brass();
    g.arpVoice = brass();
    g.arpGain = 0.6;
    g.drumGain = 0.7;
    g.lowCut = 120;
    return g;
}

// Playful jazz in G major: walking bass, brushes, clarinet and vibraphone.
Groove meow() {
    Groove g;
    g.bpm = 110;
    g.swing = 0.3;
    // Four-note seventh chords, G, E minor, A minor and D, whose last one pulls back to G. The
    // bass climbs through their notes on every other step; in the first bar it goes G, B, D and
    // then E, landing on the root of the second chord.
    g.chords = {"G4 B4 D5 F#5", "E4 G4 B4 D5", "A4 C5 E5 G5", "D4 F#4 A4 C5"};
    g.form = {"pbd", "pbmd", "pbnad", "pbmad"};
    g.bass = "G2 . B2 . D3 . E3 .  E2 . G2 . B2 . D3 .  A2 . C3 . E3 . G2 .  D2 . F#2 . A2 . C3 .";
    g.melody = "D5 . B4 D5 G5 . F#5 G5  E5 . G5 . B4 . D5 .  C5 E5 G5 E5 C5 . A4 .  D5 - F#5 - A5 G5 F#5 D5";
    g.answer = "B5 - A5 G5 F#5 - D5 .  G5 - F#5 E5 D5 - B4 .  E5 - G5 A5 C6 - B5 A5  F#5 - - . D5 . . .";
    g.drums = {"b.b.b.b.", "..x...x.", "......w."};
    // The vibraphone has three roles: this copy with its own envelope for the chords, and the
    // unchanged one for the answer and the arpeggio. Their gains, 0.5, 0.9 and 0.35, keep them
    // apart.
    Tone comp = vibraphone();
    comp.env = {0.002, 0.6, 0.0, 0.3};
    g.padVoice = comp;
    g.padGain = 0.5;
    g.bassVoice = uprightBass();
    g.bassGain = 0.7;
    Tone reedy = clarinet();
    reedy.lowpass = 4500;
    g.melodyVoice = reedy;
    g.melodyGain = 1.6;
    g.answerVoice = vibraphone();
    g.answerGain = 0.9;
    g.arpeggio = "0 . 2 . 1+ . 2 .";
    g.arpVoice = vibraphone();
    g.arpGain = 0.35;
    g.drumGain = 0.8;
    g.lowCut = 130;
    return g;
}

// Desert mystery: E Phrygian dominant on an oud-like pluck, a reed answering,
// a drone and a frame drum.
Groove pharaoh() {
    Groove g;
    g.bpm = 96;
    // Bare fifths without a third, so the chords never clash with the G sharp and G-less turns of
    // the tune. No pass uses an arpeggio, which would have little to work with in two notes.
    g.chords = {"E3 B3", "F3 C4", "E3 B3", "D3 A3"};
    g.form = {"pbd", "pbmd", "pbnd", "pbmnd"};
    g.bass = "E2 . . E2 . . E2 .  F2 . . F2 . . F2 .  E2 . . E2 . . E2 .  D2 . . D2 . . E2 .";
    g.melody =
        "E5 F5 G#5 . A5 G#5 F5 E5  F5 - E5 D5 C5 . B4 .  E5 . G#5 A5 B5 - C6 B5  A5 G#5 F5 G#5 E5 - - .";
    g.answer = "B4 - C5 - B4 A4 G#4 -  A4 - - . C5 - B4 -  G#4 - A4 B4 C5 - B4 A4  G#4 - F4 - E4 - - .";
    g.drums = {"f..f.ff.", "x.x.x.x.", "t......."};
    // The drone and the answer are the same reed; the lower lowpass, the small vibrato depth and a
    // gain of 0.35 hold the drone behind the answering phrases.
    Tone drone = reed();
    drone.lowpass = 1800;
    drone.vibratoDepth = 0.05;
    g.padVoice = drone;
    g.padGain = 0.35;
    g.bassVoice = bass();
    g.bassGain = 0.8;
    g.melodyVoice = pluck();
    g.melodyGain = 1.2;
    g.answerVoice = reed();
    g.answerGain = 0.9;
    g.echo = 0.25;
    g.lowCut = 180;
    return g;
}

// Jungle: marimba over log drums and shakers, horn calls answering, D major.
Groove tarzan() {
    Groove g;
    g.bpm = 112;
    g.chords = {"D3 F#3 A3", "A2 C#3 E3", "B2 D3 F#3", "G2 B2 D3"};
    g.form = {"bad", "bmad", "bnad", "bmnad"};
    // Notes on steps 1, 4 and 7 split the eight steps 3 + 3 + 2. The third note often prepares the
    // next bar: A1 at the end of the first leads straight into the A1 of the second.
    g.bass = "D2 . . D2 . . A1 .  A1 . . A1 . . E2 .  B1 . . B1 . . F#2 .  G1 . . G1 . . A1 .";
    g.melody =
        "F#6 A6 . F#6 D6 . A5 .  E6 . C#6 E6 A6 . E6 .  F#6 . D6 F#6 B6 A6 F#6 .  G6 F#6 E6 D6 B5 - D6 .";
    g.answer = "D4 - - A4 - - . .  E4 - - A4 - - . .  F#4 - - B4 - - . .  G4 - - D5 - - . .";
    g.drums = {"l.ll.l.l", "t..t..T.", "xxxxxxxx", "x.x.x.x."};
    g.drumGain = 1.3;
    g.bassVoice = bass();
    g.melodyVoice = marimba();
    g.melodyGain = 1.2;
    g.answerVoice = horn();
    g.answerGain = 1.1;
    g.arpeggio = "0 2 1+ 2";
    g.arpVoice = marimba();
    g.arpGain = 0.35;
    g.lowCut = 200;
    return g;
}

// A fairy-tale walk through the woods in 6/8, A minor: a recorder over harp
// and light strings, and the wolf's motif low in the answering passes.
Groove littleRidingHood() {
    Groove g;
    g.bpm = 100;
    g.beatsPerBar = 2;
    g.stepsPerBeat = 3;
    // The same four chords are written twice because the melody and answer run for eight bars. The
    // bass is written for four and suits both halves only while they match; if the second half
    // gets other chords, the bass needs eight bars too. Four passes of eight bars make 32.
    g.chords = {"A3 C4 E4", "G3 B3 D4", "F3 A3 C4", "E3 G#3 B3",
                "A3 C4 E4", "G3 B3 D4", "F3 A3 C4", "E3 G#3 B3"};
    g.form = {"pbad", "pbmad", "pbnd", "pbmad"};
    g.bass = "A2 . . E2 . .  G2 . . D2 . .  F2 . . C2 . .  E2 . . B1 . .";
    g.melody = "E6 - C6 A5 - C6  D6 - B5 G5 - B5  C6 - A5 F5 - A5  B5 - G#5 E5 - -  "
               "A5 - C6 E6 - A6  G6 - E6 D6 - B5  C6 - D6 E6 - F6  E6 - - . . .";
    g.answer = "A3 - - C4 - B3  A3 - - . . .  F3 - - A3 - G#3  E3 - - . . .  "
               "A3 - - C4 - E4  D4 - C4 B3 - .  A3 - F3 E3 - -  E3 - - . . .";
    g.arpeggio = "0 1 2 0+ 2 1";
    g.drums = {"t.....", "...x.x"};
    Tone light = strings();
    light.lowpass = 2600;
    light.gain = 0.08;
    g.padVoice = light;
    g.bassVoice = pizzicato();
    g.melodyVoice = recorder();
    g.answerVoice = horn();
    g.answerGain = 1.2;
    g.arpVoice = harp();
    g.arpGain = 0.8;
    g.drumGain = 0.6;
    g.lowCut = 140;
    return g;
}

// The prize wheel: a quick carnival whirl.
Groove turntable() {
    // What stays from lobby() is the strings, the bass sound, the echo and the gains, so the organ
    // answers at the vibraphone's 0.8 and the marimba plays at the bell's 0.45. Notes, form and
    // drums are all replaced, together with the chords.
    Groove g = lobby();
    g.bpm = 150;
    g.form = {"bad", "pbmad", "pbnad", "pbmad", "pbmnad"};
    g.chords = {"F3 A3 C4", "C4 E4 G4", "Bb3 D4 F4", "C4 E4 G4"};
    g.bass = "F2 . C3 . F2 . C3 .  C2 . G2 . C2 . G2 .  Bb1 . F2 . Bb1 . F2 .  C2 . G2 . C2 . E2 .";
    g.melody = "A5 C6 A5 F5 C5 F5 A5 C6  G5 E5 C5 E5 G5 C6 - .  F5 D5 Bb4 D5 F5 Bb5 - A5  G5 - E5 - C5 - . .";
    g.answer = "F5 - A5 - C6 - A5 -  E5 - G5 - C6 - G5 -  D5 - F5 - Bb5 - F5 -  E5 - G5 - C6 - - .";
    g.arpeggio = "0 1 2 1";
    g.drums = {"k.k.k.k.", "..s...s.", "hhhhhhhh"};
    g.melodyVoice = bell();
    g.answerVoice = organ();
    g.arpVoice = marimba();
    return g;
}

// The double-up gamble: suspense in D minor, a clock ticking.
Groove doubleUp() {
    Groove g;
    g.bpm = 100;
    g.chords = {"D3 F3 A3", "D3 F3 A3", "Bb2 D3 F3", "A2 C#3 E3"};
    g.form = {"pbd", "pbmd", "pbnd", "pbmnd"};
    // An unbroken pulse on every step carries the suspense. The closing C#2 sits a semitone below
    // the D2 of the first bar, so the end of the loop pulls back into its beginning.
    g.bass = "D2 D2 D2 D2 D2 D2 D2 D2  F2 F2 F2 F2 E2 E2 E2 E2  Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1 Bb1  A1 A1 A1 A1 "
             "A1 A1 C#2 C#2";
    g.melody = "A5 . . . . . . .  G5 . F5 . E5 . . .  F5 . . . D5 . . .  E5 - - - C#5 - - -";
    g.answer = "D5 . F5 . A5 . . .  D5 . F5 . A5 . . .  Bb4 . D5 . F5 . . .  A4 . C#5 . E5 . . .";
    g.drums = {"w.w.w.w.", "k.......k.......", "......s."};
    g.padVoice = strings();
    g.bassVoice = synthBass();
    g.bassGain = 0.8;
    g.melodyVoice = bell();
    g.answerVoice = pizzicato();
    g.echo = 0.35;
    return g;
}

// Picks the free-spin loop by an exact match on the theme's name, suffix such as "_v2" included.
// Any name not listed, a newly added theme's too, falls through to littleRidingHood(). LightCherry
// gets its variation here because generateMusic() writes lightCherry() itself under another file
// name.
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

// Every loop sits at the same integrated loudness, well under the effects.
constexpr double kMusicLoudness = -20;

// Nothing is rendered here: the job carries a function that renders when it is called. The groove
// and seed are captured by value, since both parameters are gone once this returns. The lambda is
// not mutable, so render() must be callable on a const Groove.
SoundJob loop(const std::string& path, Groove groove, std::uint32_t seed) {
    return {path, [groove, seed] { return groove.render(seed); }, {kMusicLoudness, true}, 96};
}

} // namespace

// Gathers all the jobs first, the six fixed loops and then one for each theme, and hands them over
// in a single call. LightCherry therefore ends up with three files: its main loop, the link loop
// and the free-spin loop.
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
    // Theme seeds count up from 100, clear of the 1 to 6 used above, and follow the order of
    // themes(): the first gets 100, the second 101. Inserting a theme in the middle gives every
    // later one a different seed, so append new themes if the existing loops should keep theirs.
    std::uint32_t seed = 100;
    for (const ThemeInfo& t : themes())
        jobs.push_back(loop(themeFolder(t) + "/" + t.name + "_freespin_bg.mp3", themeGroove(t.name), seed++));
    writeSounds(out, jobs, 4);
}

} // namespace ag
