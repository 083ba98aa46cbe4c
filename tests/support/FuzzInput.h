#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

/// Cuts a fuzzer's bytes into a script. Past the end it gives zeros and empty chunks.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : _rest(data, size) {}

    bool Empty() const { return _rest.empty(); }

    std::uint8_t Byte() {
        const auto taken = Take(1);
        return taken.empty() ? 0 : taken.front();
    }

    /// A length byte, then that many bytes.
    std::span<const std::uint8_t> Chunk() { return Take(Byte()); }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        const auto taken = _rest.first(std::min(count, _rest.size()));
        _rest = _rest.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> _rest;
};
