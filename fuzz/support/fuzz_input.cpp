// The fuzz targets' input reader and their failure: see fuzz_input.h.
#include "fuzz_input.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

uint16_t FuzzInput::Word()
{
    // Read in a statement of its own, since the operands of | have no fixed order. Bytes 34 12
    // give 0x1234.
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
}

uint32_t FuzzInput::Long()
{
    const uint32_t low = Word();
    return low | uint32_t{Word()} << 16;
}

uint64_t FuzzInput::Quad()
{
    const uint64_t low = Long();
    return low | uint64_t{Long()} << 32;
}

int32_t FuzzInput::Range(int32_t lo, int32_t hi)
{
    if (hi <= lo)
        return lo;
    // Counted in 64 bits: the full int32_t range has 2^32 values, which 32 bits would wrap to 0, a
    // division by zero below.
    const uint64_t span = static_cast<uint64_t>(int64_t{hi} - lo) + 1;
    // The span decides how much input is used: Range(0, 255) takes one byte, Range(0, 256) takes
    // two.
    const uint32_t raw = span <= 0x100 ? Byte() : span <= 0x10000 ? Word() : Long();
    return static_cast<int32_t>(lo + static_cast<int64_t>(raw % span));
}

std::string FuzzInput::Bytes(size_t count)
{
    std::string bytes;
    while (bytes.size() < count && !Empty())
        bytes.push_back(static_cast<char>(Byte()));
    return bytes;
}

void Fail(const char* format, ...)
{
    std::fputs("fuzz: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace fuzz
