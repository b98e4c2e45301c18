// KERNEL's far-string functions (lstrlen, lstrcpy, lstrcat, lstrcmp, lstrcmpi) on strings at
// random places of random global blocks: far pointers at any offset up to just past a block's
// end, host pointers into a block (checked as the far pointers they are), host strings outside
// every segment, null pointers, selectors that name nothing and blocks freed meanwhile.
//
// A model of every block's bytes says what each call must answer and write, or that it must
// fault: a string with no zero before the end of its segment, a copy that would run past its
// destination's segment, a selector that names no segment. After every call each byte of each
// block must be what the model says, so a call writes its string and zero and nothing else.
// While fuzzing, a call that must fault is not made (the fault stops the program); its far
// pointers are asked of the selector table instead, which must know them for what they are.
// fuzz/faults/far_strings/ holds runs that make such a call and must end in the fault.
//
// Input: the first block's size and bytes, then operations, one byte each and their operands,
// until the input ends (operations allocate, free and write blocks too).
#include "far_block.h"
#include "fault_expectation.h"
#include "fuzz_input.h"

#include "win16/host.h"
#include "win16/kernel.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using fuzz::FarBlock;
using fuzz::FuzzInput;

constexpr size_t kMaxBlocks = 12;

struct ModelBlock {
    std::unique_ptr<FarBlock> block; // null once freed
    WORD selector = 0;
    std::string bytes; // what the block must hold
};

// Where a string or a destination is.
struct Pointer {
    enum class Kind : uint8_t { NullFar, NullHost, HostString, Far, HostInBlock, BadSelector };
    Kind kind = Kind::NullFar;
    size_t block = 0;
    uint32_t offset = 0;
    DWORD far = 0; // Far and BadSelector
    const char* host = nullptr;
};

// The bytes of a string or a destination, as the model sees them; nothing when the access must
// fault.
struct Span {
    const std::string* bytes = nullptr; // null for a host string or a null pointer
    uint32_t offset = 0;
};

// lower-case letter of an upper-case ANSI letter, other bytes as they are.
uint8_t Lower(uint8_t c)
{
    const bool latin = c >= 'A' && c <= 'Z';
    const bool accented = c >= 0xC0 && c <= 0xDE && c != 0xD7;
    if (latin || accented)
        return static_cast<uint8_t>(c + ('a' - 'A'));
    switch (c) {
    case 0x8A: return 0x9A; // S caron
    case 0x8C: return 0x9C; // OE
    case 0x8E: return 0x9E; // Z caron
    case 0x9F: return 0xFF; // Y diaeresis
    default: return c;
    }
}

int16_t Sign(int v)
{
    return static_cast<int16_t>((v > 0) - (v < 0));
}

int16_t CompareFolded(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = Lower(static_cast<uint8_t>(a[i])) - Lower(static_cast<uint8_t>(b[i]));
        if (d != 0)
            return Sign(d);
    }
    return Sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

int16_t CompareWithCase(const std::string& a, const std::string& b)
{
    if (const int16_t folded = CompareFolded(a, b))
        return folded;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return Lower(static_cast<uint8_t>(a[i])) == static_cast<uint8_t>(a[i]) ? -1 : 1;
    }
    return 0;
}

class Run {
public:
    explicit Run(FuzzInput& in) : in_(in) { Allocate(); }

    void Step()
    {
        switch (in_.Byte() % 8) {
        case 0: Length(); break;
        case 1: Copy(false); break;
        case 2: Copy(true); break;
        case 3: Compare(false); break;
        case 4: Compare(true); break;
        case 5: Free(); break;
        case 6: Allocate(); break;
        default: Write(); break;
        }
        ExpectBlocksAsModelled();
    }

private:
    // --- the blocks -------------------------------------------------------------------------

    void Allocate()
    {
        if (blocks_.size() == kMaxBlocks)
            return;
        const auto size =
            static_cast<uint32_t>(in_.OneIn(16) ? in_.Range(0xF000, 0x10000) : in_.Range(1, 300));
        ModelBlock b;
        b.block = std::make_unique<FarBlock>(size, in_.Byte());
        b.selector = HandleToWord(b.block->Handle());
        b.bytes.assign(b.block->Host(), size);
        blocks_.push_back(std::move(b));
        Write();
    }

    void Free()
    {
        ModelBlock* b = PickBlock();
        if (b && b->block)
            b->block.reset();
    }

    // Bytes from the input at an offset of a live block, in the block and in the model.
    void Write()
    {
        ModelBlock* b = PickBlock();
        if (!b || !b->block)
            return;
        const auto offset =
            static_cast<uint32_t>(in_.Range(0, static_cast<int32_t>(b->bytes.size()) - 1));
        std::string bytes = in_.Bytes(static_cast<size_t>(in_.Range(0, 64)));
        bytes.resize(std::min<size_t>(bytes.size(), b->bytes.size() - offset));
        std::copy(bytes.begin(), bytes.end(), b->block->Host() + offset);
        b->bytes.replace(offset, bytes.size(), bytes);
    }

    ModelBlock* PickBlock()
    {
        if (blocks_.empty())
            return nullptr;
        return &blocks_[static_cast<size_t>(
            in_.Range(0, static_cast<int32_t>(blocks_.size()) - 1))];
    }

    void ExpectBlocksAsModelled() const
    {
        for (size_t i = 0; i < blocks_.size(); ++i) {
            const ModelBlock& b = blocks_[i];
            // memcmp first: the byte-by-byte search, instrumented for coverage, would cost more
            // than the rest of the run on blocks of 64 KB.
            if (!b.block || std::memcmp(b.bytes.data(), b.block->Host(), b.bytes.size()) == 0)
                continue;
            const auto [model, real] =
                std::mismatch(b.bytes.begin(), b.bytes.end(), b.block->Host());
            if (model != b.bytes.end())
                fuzz::Fail("byte %zd of block %zu (%04X) is %02X, not %02X",
                           model - b.bytes.begin(), i, b.selector, static_cast<uint8_t>(*real),
                           static_cast<uint8_t>(*model));
        }
    }

    // --- pointers ---------------------------------------------------------------------------

    Pointer PickPointer(bool destination)
    {
        Pointer p;
        const uint8_t kind = in_.Byte() % 8;
        ModelBlock* b = PickBlock();
        if (kind == 0 || !b) {
            p.kind = Pointer::Kind::NullFar;
        } else if (kind == 1) {
            p.kind = Pointer::Kind::NullHost;
        } else if (kind == 2 && !destination) {
            host_strings_.push_back(in_.Bytes(static_cast<size_t>(in_.Range(0, 40))));
            p.kind = Pointer::Kind::HostString;
            p.host = host_strings_.back().c_str();
        } else if (kind == 3 && b->block) {
            // A host pointer is one into live memory; a dangling one would be the target's own
            // fault.
            p.kind = Pointer::Kind::HostInBlock;
            p.block = static_cast<size_t>(b - blocks_.data());
            p.offset = Offset(*b, false);
            p.host = b->block->Host() + p.offset;
        } else if (kind == 4) {
            // Selectors whose low bits are not 7 name no segment.
            p.kind = Pointer::Kind::BadSelector;
            const WORD index_bits = in_.Word() & ~7u;
            const auto selector = static_cast<WORD>(index_bits | (1 + in_.Byte() % 6));
            p.far = win16::MakeFar(selector, in_.Word());
        } else {
            p.kind = Pointer::Kind::Far;
            p.block = static_cast<size_t>(b - blocks_.data());
            p.offset = Offset(*b, true);
            p.far = win16::MakeFar(b->selector, static_cast<WORD>(p.offset));
        }
        return p;
    }

    // An offset near the start or near the end of the block; just past the end too, for a far
    // pointer of a block below 64 KB.
    uint32_t Offset(const ModelBlock& b, bool past_the_end)
    {
        const auto size = static_cast<int32_t>(b.bytes.size());
        const int32_t last = past_the_end && size < 0x10000 ? size : size - 1;
        const int32_t near = in_.Range(0, std::min(last, 300));
        return static_cast<uint32_t>(in_.OneIn(2) ? near : last - near);
    }

    win16::StringSource Source(const Pointer& p) const
    {
        switch (p.kind) {
        case Pointer::Kind::NullFar: return LPCSTR(0);
        case Pointer::Kind::NullHost: return static_cast<const char*>(nullptr);
        case Pointer::Kind::HostString:
        case Pointer::Kind::HostInBlock: return p.host;
        default: return LPCSTR(p.far);
        }
    }

    // The bytes the pointer designates, or nothing when an access through it must fault. A
    // null pointer and a host string have none.
    std::optional<Span> Designated(const Pointer& p) const
    {
        switch (p.kind) {
        case Pointer::Kind::NullFar:
        case Pointer::Kind::NullHost:
        case Pointer::Kind::HostString: return Span{};
        case Pointer::Kind::BadSelector: return std::nullopt;
        default: break;
        }
        const ModelBlock& b = blocks_[p.block];
        if (!b.block || p.offset >= b.bytes.size())
            return std::nullopt;
        return Span{&b.bytes, p.offset};
    }

    // The string at p, or nothing when reading it must fault.
    std::optional<std::string> ModelString(const Pointer& p) const
    {
        const std::optional<Span> span = Designated(p);
        if (!span)
            return std::nullopt;
        if (!span->bytes)
            return std::string(p.kind == Pointer::Kind::HostString ? p.host : "");
        const size_t zero = span->bytes->find('\0', span->offset);
        if (zero == std::string::npos)
            return std::nullopt;
        return span->bytes->substr(span->offset, zero - span->offset);
    }

    // The bytes a far pointer has before its segment's end, as the model knows them.
    uint32_t ModelAvailable(const Pointer& p) const
    {
        const std::optional<Span> span = Designated(p);
        if (!span || !span->bytes)
            return 0;
        return static_cast<uint32_t>(span->bytes->size() - span->offset);
    }

    // A call the model says must fault. The selector table must agree about its pointers.
    void MustFault(const char* call, const std::vector<Pointer>& pointers,
                   const std::function<void()>& make_call) const
    {
        if (fuzz::ExpectingFaults()) {
            fuzz::AnnounceFault(call);
            make_call();
            fuzz::MissedFault(call);
        }
        for (const Pointer& p : pointers) {
            if (p.kind != Pointer::Kind::Far && p.kind != Pointer::Kind::BadSelector)
                continue;
            const uint32_t available = win16::FarBytesAvailable(p.far);
            if (available != ModelAvailable(p))
                fuzz::Fail("%s: %08X has %u bytes before its segment's end, not %u", call, p.far,
                           available, ModelAvailable(p));
        }
    }

    // --- the calls --------------------------------------------------------------------------

    void Length()
    {
        const Pointer p = PickPointer(false);
        const std::optional<std::string> s = ModelString(p);
        if (!s) {
            MustFault("lstrlen", {p}, [&] { lstrlen(Source(p)); });
            return;
        }
        const int16_t length = lstrlen(Source(p));
        if (length != static_cast<int16_t>(s->size()))
            fuzz::Fail("lstrlen answered %d for a string of %zu bytes", length, s->size());
    }

    void Copy(bool concatenate)
    {
        const char* call = concatenate ? "lstrcat" : "lstrcpy";
        const Pointer dst = PickPointer(true);
        const Pointer src = PickPointer(false);
        const std::optional<std::string> text = ModelString(src);
        // lstrcat writes after the destination's string, which must be readable first.
        const std::optional<std::string> before =
            concatenate ? ModelString(dst) : std::optional<std::string>("");
        const std::optional<Span> span = Designated(dst);
        const bool writable = span && span->bytes;
        const size_t at = before ? before->size() : 0;
        const auto make_call = [&] {
            if (dst.kind == Pointer::Kind::HostInBlock || dst.kind == Pointer::Kind::NullHost) {
                char* host = const_cast<char*>(dst.host);
                return concatenate ? lstrcat(host, Source(src)) == host
                                   : lstrcpy(host, Source(src)) == host;
            }
            const LPSTR far(dst.far);
            return concatenate ? lstrcat(far, Source(src)) == far
                               : lstrcpy(far, Source(src)) == far;
        };
        if (!text || !before || !writable ||
            span->offset + at + text->size() + 1 > span->bytes->size()) {
            MustFault(call, {dst, src}, make_call);
            return;
        }
        if (!make_call())
            fuzz::Fail("%s did not answer its destination", call);
        std::string& bytes = blocks_[dst.block].bytes;
        bytes.replace(span->offset + at, text->size() + 1, *text + '\0');
    }

    void Compare(bool ignoring_case)
    {
        const char* call = ignoring_case ? "lstrcmpi" : "lstrcmp";
        const Pointer a = PickPointer(false);
        const Pointer b = PickPointer(false);
        const std::optional<std::string> sa = ModelString(a);
        const std::optional<std::string> sb = ModelString(b);
        const auto make_call = [&] {
            return ignoring_case ? lstrcmpi(Source(a), Source(b)) : lstrcmp(Source(a), Source(b));
        };
        if (!sa || !sb) {
            MustFault(call, {a, b}, [&] { make_call(); });
            return;
        }
        const int16_t expected =
            ignoring_case ? CompareFolded(*sa, *sb) : CompareWithCase(*sa, *sb);
        const int16_t answer = make_call();
        if (answer != expected)
            fuzz::Fail("%s answered %d for strings of %zu and %zu bytes, not %d", call, answer,
                       sa->size(), sb->size(), expected);
    }

    FuzzInput& in_;
    std::vector<ModelBlock> blocks_;
    std::deque<std::string> host_strings_; // stable addresses
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const uint32_t blocks_before = win16::GlobalLiveBlocks();
    {
        Run run(in);
        while (!in.Empty())
            run.Step();
    }
    if (win16::GlobalLiveBlocks() != blocks_before)
        fuzz::Fail("%u global blocks before the run, %u after", blocks_before,
                   win16::GlobalLiveBlocks());
    return 0;
}
