// Encodes sounds to mp3 with Debian's `lame`, run directly (no shell) with the
// WAV on its standard input, and decodes them again with it to check what a
// player will get. lame writes into a temporary file rather than a pipe so
// that it can go back and fill in its info tag (encoder delay and padding,
// which players use to loop without a gap) or the WAV header.
#pragma once

#include <string>
#include <vector>

namespace ag {

class Mp3Encoder {
public:
    // The lame program: a path, or a name looked up in PATH.
    static void setProgram(std::string program);

    // wav: a whole WAV file; kbps: constant bit rate. Throws on failure. Sets
    // SIGPIPE to be ignored, so that an encoder that quits early makes the
    // write fail instead of killing this process.
    static std::string encode(const std::string& wav, int kbps);
    // mp3: a whole mp3 file; returns a 16-bit WAV file. Throws on failure.
    static std::string decode(const std::string& mp3);

private:
    // Runs lame with `options`, `input` on its standard input, and returns what it wrote.
    static std::string run(std::vector<std::string> options, const std::string& input, const char* suffix);
};

} // namespace ag
