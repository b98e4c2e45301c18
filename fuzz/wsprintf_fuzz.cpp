// wsprintf under random formats and arguments: formats built from directives (any flags, widths
// and precisions up to and past the 1024-byte limit, with and without l, every conversion and
// characters that are none) and raw formats of any bytes; numbers of any width, strings far and
// host, null, without a zero but cut by a precision, given as far addresses or for numbers.
//
// The expansion is worked out here from the formatter's documented rules, independently of the
// platform's code, and the output must be exactly that text and its zero: in a block filled with
// a guard byte nothing else may change. The output is placed with room to spare, ending exactly
// at its segment's end, in a host buffer, and one byte short of its segment's end, where the
// call must fault before it writes anything. A %s whose string has no zero before its segment's
// end (and no precision that stops the reading first), or whose far address names nothing, must
// fault too; fuzz/faults/wsprintf/ holds such runs.
//
// Input: the format (structured or raw), its arguments (one for each conversion the format
// holds, and sometimes fewer or more), the place of the format and of the output.
#include "far_block.h"
#include "fault_expectation.h"
#include "fuzz_input.h"

#include "win16/kernel.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using fuzz::FarBlock;
using fuzz::FuzzInput;

constexpr size_t kLimit = win16::kWsprintfLimit;
constexpr uint32_t kMaxCount = 65536;
constexpr uint8_t kGuard = 0x5A;

// --- The rules, written out -------------------------------------------------------------------

struct Directive {
    bool left = false, alternate = false, zero = false, is_long = false;
    uint32_t width = 0;
    std::optional<uint32_t> precision;
    char type = 0; // 0: the format ended inside the directive
};

bool IsConversion(char type)
{
    return std::string_view("diuxXcs").find(type) != std::string_view::npos && type != 0;
}

uint32_t Count(const std::string& fmt, size_t& i)
{
    uint32_t n = 0;
    while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9')
        n = std::min(n * 10 + static_cast<uint32_t>(fmt[i++] - '0'), kMaxCount);
    return n;
}

// The directive after the % at fmt[i - 1]; i moves past it.
Directive Parse(const std::string& fmt, size_t& i)
{
    Directive d;
    for (; i < fmt.size() && std::string_view("-#0").find(fmt[i]) != std::string_view::npos; ++i) {
        d.left = d.left || fmt[i] == '-';
        d.alternate = d.alternate || fmt[i] == '#';
        d.zero = d.zero || fmt[i] == '0';
    }
    d.width = Count(fmt, i);
    if (i < fmt.size() && fmt[i] == '.') {
        ++i;
        d.precision = Count(fmt, i);
    }
    if (i < fmt.size() && fmt[i] == 'l') {
        d.is_long = true;
        ++i;
    }
    if (i < fmt.size())
        d.type = fmt[i++];
    return d;
}

// The conversions of a format, in order: what each argument is read for.
std::vector<Directive> Conversions(const std::string& fmt)
{
    std::vector<Directive> conversions;
    for (size_t i = fmt.find('%'); i != std::string::npos; i = fmt.find('%', i)) {
        ++i;
        const Directive d = Parse(fmt, i);
        if (d.type == 0)
            break;
        if (IsConversion(d.type))
            conversions.push_back(d);
    }
    return conversions;
}

// An argument as the model sees it: a number, or the text a %s reads (nothing when reading it
// must fault), with the far address it has as a number.
struct ModelArgument {
    int64_t number = 0;
    bool is_string = false;
    std::optional<std::string> text; // for a string: what %s reads, before any precision
    bool null = false;
};

std::string Field(const Directive& d, const std::string& prefix, const std::string& body)
{
    const size_t length = prefix.size() + body.size();
    const std::string fill(d.width > length ? std::min<size_t>(d.width - length, kLimit) : 0,
                           d.left || !d.zero ? ' ' : '0');
    if (d.left)
        return prefix + body + fill;
    return d.zero ? prefix + fill + body : fill + prefix + body;
}

std::string Number(const Directive& d, int64_t argument)
{
    const bool is_signed = d.type == 'd' || d.type == 'i';
    int64_t value;
    if (d.is_long)
        value = is_signed ? int64_t{static_cast<int32_t>(argument)}
                          : int64_t{static_cast<uint32_t>(argument)};
    else
        value = is_signed ? int64_t{static_cast<int16_t>(argument)}
                          : int64_t{static_cast<uint16_t>(argument)};
    const bool hex = d.type == 'x' || d.type == 'X';
    const char* digit = d.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    for (uint64_t rest = static_cast<uint64_t>(value < 0 ? -value : value); digits.empty() || rest;
         rest /= hex ? 16 : 10)
        digits.insert(digits.begin(), digit[rest % (hex ? 16 : 10)]);
    // Zeros past the limit could never be stored.
    const size_t least = std::max<uint32_t>(d.precision.value_or(1), 1);
    if (digits.size() < least)
        digits.insert(0, std::min(least - digits.size(), kLimit), '0');
    // Chosen whole rather than assigned over: GCC 12 at -O3 takes the reassigned short string
    // for an uninitialized read and fails the release build (-Wmaybe-uninitialized).
    const char* const alternate = d.type == 'X' ? "0X" : "0x";
    const char* const prefix = value < 0 ? "-" : d.alternate && hex ? alternate : "";
    return Field(d, prefix, digits);
}

// The expansion, or nothing when a %s must fault.
std::optional<std::string> Expand(const std::string& fmt, const std::vector<ModelArgument>& args)
{
    std::string out;
    size_t next = 0;
    // Every directive is expanded, also past the limit: a %s there is still read.
    for (size_t i = 0; i < fmt.size();) {
        if (fmt[i] != '%') {
            out += fmt[i++];
            continue;
        }
        ++i;
        const Directive d = Parse(fmt, i);
        if (d.type == 0)
            break;
        if (!IsConversion(d.type)) {
            out += d.type;
            continue;
        }
        const ModelArgument arg = next < args.size() ? args[next] : ModelArgument{};
        ++next;
        if (d.type == 's') {
            const bool null = arg.is_string ? arg.null : arg.number == 0;
            if (d.precision == 0u) {
                out += Field(d, "", "");
                continue;
            }
            if (!null && !arg.text)
                return std::nullopt;
            const std::string text = null ? "(null)" : *arg.text;
            out += Field(d, "", text.substr(0, d.precision.value_or(kMaxCount)));
        } else if (d.type == 'c') {
            const char c = static_cast<char>(arg.number & 0xFF);
            if (c != 0)
                out += Field(d, "", std::string(1, c));
        } else {
            out += Number(d, arg.number);
        }
    }
    out.resize(std::min(out.size(), kLimit));
    return out;
}

// --- The run ----------------------------------------------------------------------------------

std::string StructuredFormat(FuzzInput& in)
{
    static constexpr char kTypes[] = "diuxXcsdsq%lz.";
    std::string fmt;
    for (int32_t pieces = in.Range(0, 12); pieces > 0 && !in.Empty(); --pieces) {
        if (in.OneIn(3)) {
            std::string literal = in.Bytes(static_cast<size_t>(in.Range(0, 20)));
            std::replace(literal.begin(), literal.end(), '%', '_');
            std::replace(literal.begin(), literal.end(), '\0', ' ');
            fmt += literal;
            continue;
        }
        fmt += '%';
        const uint8_t flags = in.Byte();
        for (int bit = 0; bit < 6; ++bit)
            if (flags & (1 << bit))
                fmt += "-#0"[bit % 3];
        const uint8_t counts = in.Byte();
        if (counts & 1)
            fmt += std::to_string(counts & 2 ? in.Range(0, 1100) : in.Long());
        if (counts & 4)
            fmt += '.';
        if (counts & 8)
            fmt += std::to_string(counts & 16 ? in.Range(0, 1100) : in.Long());
        if (counts & 32)
            fmt += 'l';
        if (!(counts & 64))
            fmt += kTypes[in.Byte() % (sizeof kTypes - 1)];
    }
    return fmt;
}

class Run {
public:
    explicit Run(FuzzInput& in) : in_(in) {}

    void Go()
    {
        const std::string raw = in_.OneIn(4) ? in_.Bytes(static_cast<size_t>(in_.Range(0, 200)))
                                             : StructuredFormat(in_);
        const std::string fmt = raw.substr(0, raw.find('\0'));
        for (const Directive& d : Conversions(fmt))
            AddArgument(d);
        for (int32_t extra = in_.OneIn(4) ? in_.Range(0, 3) : 0; extra > 0; --extra)
            AddArgument(Directive{});
        if (!args_.empty() && in_.OneIn(8)) { // fewer than the format reads: 0 for the rest
            const auto kept =
                static_cast<size_t>(in_.Range(0, static_cast<int32_t>(args_.size()) - 1));
            args_.erase(args_.begin() + static_cast<long>(kept), args_.end());
            model_.resize(kept);
        }
        const win16::StringSource format = FormatSource(fmt);
        const std::optional<std::string> expected = Expand(fmt, model_);
        Call(format, expected);
    }

private:
    // An argument for a conversion: a string or a number for %s, mostly a number otherwise.
    void AddArgument(const Directive& d)
    {
        ModelArgument m;
        const uint8_t kind = in_.Byte() % (d.type == 's' ? 6 : 10);
        switch (kind) {
        case 0: // a null far string
            args_.emplace_back(LPCSTR(0));
            m.is_string = m.null = true;
            break;
        case 1: { // a host string outside every segment
            host_strings_.push_back(in_.Bytes(static_cast<size_t>(in_.Range(0, 40))));
            const char* s = host_strings_.back().c_str();
            args_.emplace_back(s);
            m.is_string = true;
            m.text = std::string(s);
            break;
        }
        case 2:
        case 3: { // a far string, whose zero may be missing
            const LPSTR far = FarString(d, m);
            if (in_.OneIn(2)) {
                args_.emplace_back(far);
                m.is_string = true;
            } else {
                args_.emplace_back(far.Address());
            }
            m.number = far.Address();
            break;
        }
        case 4: { // a far address that names nothing: selector bits that are never a segment's
            const WORD index_bits = in_.Word() & ~7u;
            const DWORD far = win16::MakeFar(static_cast<WORD>(index_bits | 3), in_.Word());
            args_.emplace_back(far);
            m.number = far;
            break;
        }
        default: { // a number of any width
            const int64_t n = in_.OneIn(2) ? static_cast<int64_t>(in_.Quad())
                                           : int64_t{static_cast<int16_t>(in_.Word())};
            args_.emplace_back(n);
            m.number = n;
            break;
        }
        }
        if (kind == 1 && d.type != 's') // a host string read as a number: outside any segment
            m.number = 0;
        model_.push_back(m);
    }

    // A far string in a block of its own. Its zero is sometimes missing, and then only a
    // precision that ends the reading before the segment's end keeps it from faulting.
    LPSTR FarString(const Directive& d, ModelArgument& m)
    {
        std::string text = in_.Bytes(static_cast<size_t>(in_.Range(0, 60)));
        text = text.substr(0, text.find('\0'));
        const bool terminated = !in_.OneIn(4) || text.empty();
        const auto size = static_cast<uint32_t>(text.size() + (terminated ? 1 : 0));
        blocks_.push_back(std::make_unique<FarBlock>(size, 'w'));
        std::copy(text.begin(), text.end(), blocks_.back()->Host());
        if (terminated)
            blocks_.back()->Host()[text.size()] = 0;
        const bool stopped = d.precision && *d.precision <= text.size();
        if (terminated || stopped)
            m.text = text;
        return blocks_.back()->At(0);
    }

    win16::StringSource FormatSource(const std::string& fmt)
    {
        if (in_.OneIn(2))
            return fmt.c_str();
        blocks_.push_back(std::make_unique<FarBlock>(static_cast<uint32_t>(fmt.size() + 1), 'f'));
        blocks_.back()->Put(0, fmt);
        return LPCSTR(blocks_.back()->At(0));
    }

    enum class Placement : uint8_t { Roomy, ExactFit, Host, OneShort };

    void Call(const win16::StringSource& format, const std::optional<std::string>& expected)
    {
        auto placement = static_cast<Placement>(in_.Byte() % 4);
        const size_t length = expected ? expected->size() : 0;
        if (placement == Placement::OneShort && length == 0)
            placement = Placement::ExactFit;
        if (!expected || placement == Placement::OneShort) {
            MustFault(format, length);
            return;
        }
        if (placement == Placement::Host) {
            std::vector<char> host(kLimit + 1 + 64, static_cast<char>(kGuard));
            const int16_t stored = FormatWsprintf(host.data(), format, args_.data(), args_.size());
            Expect(stored, host.data(), *expected);
            if (std::any_of(host.begin() + static_cast<long>(length) + 1, host.end(),
                            [](char c) { return c != static_cast<char>(kGuard); }))
                fuzz::Fail("wsprintf wrote past the zero of its host output");
            return;
        }
        const uint32_t offset = placement == Placement::Roomy ? in_.Range(0, 16) : 0;
        const uint32_t size = placement == Placement::Roomy
                                  ? offset + static_cast<uint32_t>(kLimit) + 1 + in_.Range(0, 64)
                                  : static_cast<uint32_t>(length) + 1;
        const FarBlock out(size, kGuard);
        const int16_t stored = FormatWsprintf(out.At(offset), format, args_.data(), args_.size());
        Expect(stored, out.Host() + offset, *expected);
        const auto touched = out.Touched(0, offset) ? out.Touched(0, offset)
                                                    : out.Touched(offset + length + 1, size);
        if (touched)
            fuzz::Fail("wsprintf wrote byte %u of its output's block (%zu bytes at %u)", *touched,
                       length + 1, offset);
    }

    // The call must fault: a %s that cannot be read, or an output with a byte too few.
    void MustFault(const win16::StringSource& format, size_t length)
    {
        if (!fuzz::ExpectingFaults())
            return;
        const FarBlock out(static_cast<uint32_t>(std::max<size_t>(length, 1)), kGuard);
        fuzz::AnnounceFault("wsprintf");
        FormatWsprintf(out.At(0), format, args_.data(), args_.size());
        fuzz::MissedFault("wsprintf");
    }

    static void Expect(int16_t stored, const char* out, const std::string& expected)
    {
        if (stored != static_cast<int16_t>(expected.size()) ||
            std::memcmp(out, expected.c_str(), expected.size() + 1) != 0)
            fuzz::Fail("wsprintf stored %d bytes, \"%.*s\"; the rules give %zu, \"%s\"", stored,
                       static_cast<int>(std::clamp<int16_t>(stored, 0, kLimit)), out,
                       expected.size(), expected.c_str());
    }

    FuzzInput& in_;
    std::vector<win16::WsprintfArg> args_;
    std::vector<ModelArgument> model_;
    std::deque<std::string> host_strings_; // stable addresses
    std::vector<std::unique_ptr<FarBlock>> blocks_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    Run(in).Go();
    return 0;
}
