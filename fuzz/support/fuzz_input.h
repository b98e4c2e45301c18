// What every fuzz target shares: reading its input as a stream of choices, and stopping with a
// message when a check fails.
//
// A target reads the bytes libFuzzer gives it from the front, one choice at a time. Once the
// bytes run out every read answers 0, so a target loops `while (!in.Empty())` and every input,
// however short, is a whole run. Two reads never share a call's arguments: the order in which
// they are worked out is the compiler's, and an input must mean the same to every build (the
// gcc replay and the clang fuzzer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
    // Little-endian, as the platform's words are.
    uint16_t Word();
    uint32_t Long();
    uint64_t Quad();
    // A number from lo to hi, both included (lo when hi is not above it).
    int32_t Range(int32_t lo, int32_t hi);
    // True one time in `n`.
    bool OneIn(uint8_t n) { return Byte() % n == 0; }
    // One of the values.
    template <class T> T Pick(std::span<const T> values)
    {
        return values[static_cast<size_t>(Range(0, static_cast<int32_t>(values.size()) - 1))];
    }
    template <class T, size_t N> T Pick(const T (&values)[N])
    {
        return Pick(std::span<const T>(values));
    }
    // `count` bytes as they come (fewer when the input ends).
    std::string Bytes(size_t count);

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A check of the target failed: the message on stderr, then abort, which libFuzzer reports as a
// crash with the input that caused it.
[[noreturn, gnu::format(printf, 1, 2)]] void Fail(const char* format, ...);

} // namespace fuzz
