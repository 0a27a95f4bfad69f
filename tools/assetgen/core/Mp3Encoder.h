// Encodes sounds to mp3 with Debian's `lame`, run directly (no shell) with the
// WAV on its standard input. lame writes into a temporary file rather than a
// pipe so that it can go back and fill in its info tag (encoder delay and
// padding, which players use to loop without a gap).
#pragma once

#include <string>

namespace ag {

class Mp3Encoder {
public:
    // The lame program: a path, or a name looked up in PATH.
    static void setProgram(std::string program);

    // wav: a whole WAV file; kbps: constant bit rate. Throws on failure. Sets
    // SIGPIPE to be ignored, so that an encoder that quits early makes the
    // write fail instead of killing this process.
    static std::string encode(const std::string& wav, int kbps);
};

} // namespace ag
