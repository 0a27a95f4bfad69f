#pragma once
// Script: a scripted session, parsed. One command a line, `#` starts a comment (a word that begins with
// it and the rest of its line), blank lines are ignored. Coordinates are design points of the visible
// area, origin bottom-left; times are seconds of game time.
//
//   wait S                     let S seconds of game time pass
//   tap X Y                    press and release at a point
//   press X Y / move X Y / release X Y
//   hold X Y S                 press, keep the finger down S seconds, release
//   drag X1 Y1 X2 Y2 S         press at the first point, move to the second over S seconds, release
//   tap-node NAME [TAG]        tap the centre of the first visible node called NAME (its name, its
//                              bound member name or its class name), or of its first visible
//                              descendant with the tag TAG
//   key KEY                    press and release a key: space, escape, enter, the arrows
//                              (left, right, up, down) or f2
//   key-down KEY / key-up KEY
//   hold-key KEY S             press a key, keep it down S seconds, release it
//   screenshot PATH            write the frame shown as PNG
//   state PATH                 write the screen's state as JSON (see StateDump.h)
//   quit                       end the program
//
// Keys go where the window's real keys go, the program's key handler: in the game Space is the spin
// button (`hold-key space 1.2` starts auto-spin) and Escape leaves a machine for the lobby.
//
// The whole script is checked before anything runs: an unknown command or a bad argument is refused
// with its line, so a typo near the end does not waste a long session.

#include "engine/touch/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Press,
        Move,
        Release,
        Hold,
        Drag,
        TapNode,
        Key,
        KeyDown,
        KeyUp,
        HoldKey,
        Screenshot,
        State,
        Quit
    };

    Kind kind = Kind::Quit;
    int line = 0;
    std::vector<double> numbers; // the numeric arguments, in the order written
    std::string text;            // NAME of tap-node, PATH of screenshot and state, KEY as written
    std::optional<int> tag;      // TAG of tap-node
    std::optional<Key> key;      // KEY of the key commands
};

class Script {
public:
    // Null when a line is bad, after one log line "<source>:<line>: <what is wrong>".
    static std::optional<Script> parse(std::string_view text, const std::string& source);
    // The script in a file; null (one log line) when it cannot be read or is bad.
    static std::optional<Script> load(const std::string& path);

    const std::string& getSource() const { return source_; }
    const std::vector<ScriptCommand>& getCommands() const { return commands_; }

private:
    std::string source_;
    std::vector<ScriptCommand> commands_;
};

} // namespace eng
