#pragma once

// The one random source of the game. Every draw (grids, bonus prizes, coin bursts,
// loading tips) goes through rnd::arc4random or rnd::arc4random_uniform. Each thread
// draws from the Source it has installed, or from the system's arc4random when it
// has installed none: tests install a ScriptedSource, the simulator a FastSource per
// worker thread, the game keeps the system's generator.
//
// These live in a namespace because glibc declares ::arc4random itself.

#include <cstddef>
#include <cstdint>

namespace rnd {

class Source {
public:
    virtual ~Source() = default;
    // A uniform 32-bit value.
    virtual std::uint32_t next() = 0;
    // `count` values, the same as `count` calls of next(); one virtual call for a
    // batch keeps the hot draws cheap.
    virtual void fill(std::uint32_t* out, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = next();
        }
    }
};

std::uint32_t arc4random();

// `count` values of arc4random() in one call, in the order they would be drawn.
void fill(std::uint32_t* out, std::size_t count);

// Uniform over 0 to upperBound - 1 without modulo bias (values below
// 2^32 mod upperBound are drawn again); 0 when upperBound is below 2.
std::uint32_t arc4random_uniform(std::uint32_t upperBound);

// Whether arc4random_uniform(upperBound), upperBound at least 2, keeps the value r rather than
// drawing again. The rejection bound is itself below upperBound, so a value at or above
// upperBound (nearly all of them) is kept without working the bound out.
inline bool keptByUniform(std::uint32_t r, std::uint32_t upperBound) {
    return r >= upperBound || r >= -upperBound % upperBound;
}

// Installs `source` for the calling thread and returns the one it replaces;
// nullptr goes back to the system's generator. The caller owns the source and
// keeps it alive while it is installed.
Source* setSource(Source* source);

// Installs a source for the calling thread for the lifetime of this object.
class ScopedSource {
public:
    explicit ScopedSource(Source& source) : previous_(setSource(&source)) {}
    ~ScopedSource() { setSource(previous_); }
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    Source* previous_;
};

} // namespace rnd
