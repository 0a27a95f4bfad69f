#pragma once

// A random source that plays back exact 32-bit values, for tests that must know
// every draw. Drawing from an empty script is a broken test, not a default: it
// prints how many values were played and aborts.

#include "Classes/Rules/Random.h"

#include <cstddef>
#include <deque>
#include <initializer_list>

namespace rnd {

class ScriptedSource final : public Source {
public:
    ScriptedSource() = default;
    ScriptedSource(std::initializer_list<std::uint32_t> values) : values_(values) {}

    void push(std::uint32_t value) { values_.push_back(value); }
    std::size_t remaining() const { return values_.size(); }
    std::size_t played() const { return played_; }

    std::uint32_t next() override;

private:
    std::deque<std::uint32_t> values_;
    std::size_t played_ = 0;
};

} // namespace rnd
