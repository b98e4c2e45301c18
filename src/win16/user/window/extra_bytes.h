// Window and class extra bytes: words and longs at application-chosen offsets.
//
// A value is read or written only when it lies wholly inside the extra bytes; otherwise the
// read answers 0 and the write changes nothing and answers 0, as Windows does.
#pragma once

#include "win16/types.h"

#include <cstring>
#include <vector>

namespace win16::user {

template <class T> T ReadExtra(const std::vector<uint8_t>& extra, int16_t offset)
{
    if (offset < 0 || static_cast<std::size_t>(offset) + sizeof(T) > extra.size())
        return 0;
    T value;
    std::memcpy(&value, extra.data() + offset, sizeof value);
    return value;
}

// Writes the value and answers the previous one.
template <class T> T WriteExtra(std::vector<uint8_t>& extra, int16_t offset, T value)
{
    const T old = ReadExtra<T>(extra, offset);
    if (offset >= 0 && static_cast<std::size_t>(offset) + sizeof(T) <= extra.size())
        std::memcpy(extra.data() + offset, &value, sizeof value);
    return old;
}

} // namespace win16::user
