// wsprintf: the Windows 3.1 formatter, `%[-][#][0][width][.precision][l]type`.
//
// Each conversion takes the next argument: without `l` its low 16 bits (%d and %i read them
// signed, %u %x %X unsigned), with `l` its low 32 bits. `#` puts 0x or 0X before a
// hexadecimal value (before 0 too). Precision is the least number of digits of a number (at
// least 1, so %.0d of 0 is "0") and the most bytes taken from a string; the 0 flag fills the
// width with zeros after the sign or 0x of a number, before a string or a character; `-`
// justifies left with spaces and wins over 0. The output stops at kWsprintfLimit bytes, with
// the zero after them.
//
// Where Windows is silent or undefined, these are the choices:
// - A % followed by anything that is not a conversion drops the %, with any flags, width,
//   precision and `l` after it, and copies that character (so "%%" is "%" and "%5q" is "q");
//   it takes no argument. A % at the end of the format, or one whose flags run to the end,
//   writes nothing.
// - A %c of the character 0 is ignored: nothing is stored, not even the padding.
// - A %s of a null pointer prints "(null)" (cut by the precision like any string); a string
//   argument that is not a valid far string faults as any string access does.
// - A number given for %s is read as a far address; a string given for a number conversion
//   gives its far address (0 for a host string outside every segment).
// - A conversion with no argument left reads 0.
// - Widths and precisions above 65536 count as 65536: the output is never that long anyway.
#include "win16/kernel.h"
#include "win16/kernel/far_string.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace win16::kernel {
namespace {

// The expansion, cut at the limit.
class Output {
public:
    void Put(std::string_view s)
    {
        const size_t n = std::min(s.size(), Room());
        std::copy_n(s.data(), n, bytes_ + size_);
        size_ += n;
    }
    void Pad(char c, size_t count)
    {
        const size_t n = std::min(count, Room());
        std::fill_n(bytes_ + size_, n, c);
        size_ += n;
    }
    std::string_view Text() const { return {bytes_, size_}; }

private:
    size_t Room() const { return kWsprintfLimit - size_; }

    char bytes_[kWsprintfLimit];
    size_t size_ = 0;
};

struct Directive {
    bool left = false;
    bool alternate = false;
    bool zero = false;
    bool is_long = false;
    uint32_t width = 0;
    std::optional<uint32_t> precision;
    char type = 0; // 0 when the format ended inside the directive
};

constexpr uint32_t kMaxCount = kMaxSegmentSize;

uint32_t ReadCount(std::string_view fmt, size_t& i)
{
    uint32_t n = 0;
    for (; i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9'; ++i)
        n = std::min<uint32_t>(n * 10 + static_cast<uint32_t>(fmt[i] - '0'), kMaxCount);
    return n;
}

// The directive after a %; i ends past its type character.
Directive ParseDirective(std::string_view fmt, size_t& i)
{
    Directive directive;
    for (; i < fmt.size(); ++i) {
        if (fmt[i] == '-')
            directive.left = true;
        else if (fmt[i] == '#')
            directive.alternate = true;
        else if (fmt[i] == '0')
            directive.zero = true;
        else
            break;
    }
    directive.width = ReadCount(fmt, i);
    if (i < fmt.size() && fmt[i] == '.')
        directive.precision = ReadCount(fmt, ++i);
    if (i < fmt.size() && fmt[i] == 'l') {
        directive.is_long = true;
        ++i;
    }
    if (i < fmt.size())
        directive.type = fmt[i++];
    return directive;
}

// A field of the width: the prefix (sign or 0x) and the body, filled with zeros between them or
// with spaces outside.
void PutField(Output& out, const Directive& directive, std::string_view prefix,
              std::string_view body)
{
    const size_t length = prefix.size() + body.size();
    const size_t fill = directive.width > length ? directive.width - length : 0;
    if (directive.left) {
        out.Put(prefix);
        out.Put(body);
        out.Pad(' ', fill);
    } else if (directive.zero) {
        out.Put(prefix);
        out.Pad('0', fill);
        out.Put(body);
    } else {
        out.Pad(' ', fill);
        out.Put(prefix);
        out.Put(body);
    }
}

// The argument as the conversion reads it: its low 16 or 32 bits, signed for %d and %i.
int64_t ValueOf(const Directive& directive, int64_t number)
{
    const bool is_signed = directive.type == 'd' || directive.type == 'i';
    if (directive.is_long) {
        const DWORD bits = static_cast<DWORD>(number);
        return is_signed ? int64_t{AsLong(bits)} : int64_t{bits};
    }
    const WORD bits = TruncateToWord(number);
    return is_signed ? int64_t{SignExtendWord(bits)} : int64_t{bits};
}

std::string_view PrefixOf(const Directive& directive, int64_t value)
{
    if (value < 0)
        return "-";
    if (!directive.alternate)
        return "";
    return directive.type == 'X' ? "0X" : directive.type == 'x' ? "0x" : "";
}

void PutNumber(Output& out, const Directive& directive, int64_t number)
{
    const int64_t value = ValueOf(directive, number);
    const unsigned base = directive.type == 'x' || directive.type == 'X' ? 16 : 10;
    const char* alphabet = directive.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[16];
    size_t count = 0;
    uint64_t rest = static_cast<uint64_t>(value < 0 ? -value : value);
    do {
        digits[sizeof digits - ++count] = alphabet[rest % base];
        rest /= base;
    } while (rest);

    // Zeros beyond the limit could never be stored.
    const size_t least = std::max<uint32_t>(directive.precision.value_or(1), 1);
    std::string body(std::min<size_t>(least > count ? least - count : 0, kWsprintfLimit), '0');
    body.append(digits + sizeof digits - count, count);
    PutField(out, directive, PrefixOf(directive, value), body);
}

DWORD FarAddressOf(StringSource s)
{
    if (!s.host())
        return s.far();
    return IsInSegment(s.host(), 1) ? FarFromHost(s.host(), 1, "wsprintf argument") : 0;
}

int64_t NumberOf(const WsprintfArg& arg)
{
    return arg.is_string() ? FarAddressOf(arg.string()) : arg.number();
}

void PutString(Output& out, const Directive& directive, const WsprintfArg& arg)
{
    const StringSource s =
        arg.is_string() ? arg.string() : StringSource::Far(static_cast<DWORD>(arg.number()));
    const size_t most = directive.precision.value_or(kMaxCount);
    const std::string_view text =
        s.IsNull() ? std::string_view("(null)") : ReadString(s, "wsprintf %s argument", most);
    PutField(out, directive, {}, text.substr(0, most));
}

void PutCharacter(Output& out, const Directive& directive, int64_t number)
{
    const char c = static_cast<char>(LOBYTE(TruncateToWord(number)));
    if (c != 0)
        PutField(out, directive, {}, std::string_view(&c, 1));
}

// One conversion; false when the type is no conversion at all (and takes no argument).
bool PutConversion(Output& out, const Directive& directive, const WsprintfArg& arg)
{
    switch (directive.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X': PutNumber(out, directive, NumberOf(arg)); return true;
    case 'c': PutCharacter(out, directive, NumberOf(arg)); return true;
    case 's': PutString(out, directive, arg); return true;
    default: return false;
    }
}

std::string_view Expand(Output& out, StringSource format, const WsprintfArg* args, size_t count)
{
    const std::string_view fmt = ReadString(format, "wsprintf format");
    const WsprintfArg missing(0);
    size_t next = 0;
    for (size_t i = 0; i < fmt.size();) {
        const size_t percent = std::min(fmt.find('%', i), fmt.size());
        out.Put(fmt.substr(i, percent - i));
        if (percent == fmt.size())
            break;
        i = percent + 1;
        const Directive directive = ParseDirective(fmt, i);
        if (directive.type == 0)
            break;
        if (PutConversion(out, directive, next < count ? args[next] : missing))
            ++next;
        else
            out.Put(std::string_view(&directive.type, 1));
    }
    return out.Text();
}

template <class Dst> int16_t Store(Dst dst, StringSource fmt, const WsprintfArg* args, size_t count)
{
    Output out;
    const std::string_view text = Expand(out, fmt, args, count);
    char* bytes = WritableBytes(dst, text.size() + 1, "wsprintf output");
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = 0;
    return static_cast<int16_t>(text.size());
}

} // namespace
} // namespace win16::kernel

namespace win16 {

int16_t FormatWsprintf(char* out, StringSource fmt, const WsprintfArg* args, size_t count)
{
    return kernel::Store(out, fmt, args, count);
}

int16_t FormatWsprintf(LPSTR out, StringSource fmt, const WsprintfArg* args, size_t count)
{
    return kernel::Store(out, fmt, args, count);
}

} // namespace win16
