// The input mask's editing steps under random masks, texts and key sequences, without windows.
// After every step the record's invariants must hold: the text no longer than the mask, every
// stored character allowed by its mask position (or a deletion's blank), literal positions
// holding their literal, zeros after the text's end, the caret and a shown selection within the
// text.
//
// Input: a mask (its length, then one byte per character: the low four bits choose from the mask
// alphabet below, a byte with the high bit set is itself a literal), a text (its length, then its
// bytes, set as WM_SETTEXT sets one), then operations, one byte each: 0xF0 to 0xF9 are the
// operations of kOps, anything else is typed as a character.
#include "gr1620/edit/mask.h"
#include "gr1620/support/edit_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kMaskAlphabet[] = "aAbBlLnN/-.: ()x";

enum Op : uint8_t {
    kDelete = 0xF0,
    kPaste,
    kBackspace,
    kToggleShift,
    kSelect,    // two bytes: the ends, taken modulo the text length + 1
    kMoveCaret, // one byte: the position, modulo the text length + 1; drops the selection
    kRetype,
    kSetClipboard, // a length byte, then that many bytes
    kCopy,
    kSetMask, // a mask, as at the start; the text is retyped as TEM_SETMASK does
};

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void Check(const EDITREC& rec, const char* step)
{
    if (const char* broken = edit_tests::BrokenEditInvariant(rec)) {
        std::fprintf(stderr, "after %s: %s (text \"%s\", mask \"%s\", caret %d)\n", step, broken,
                     rec.szText, rec.szMask, rec.nCaret);
        std::abort();
    }
}

void ReadMask(EDITREC& rec, Input& in)
{
    const uint8_t length = in.Byte();
    std::memset(rec.szMask, 0, sizeof rec.szMask);
    for (uint8_t i = 0; i < length; ++i) {
        const uint8_t b = in.Byte();
        rec.szMask[i] = (b & 0x80) ? static_cast<char>(b) : kMaskAlphabet[b & 15];
    }
    rec.nMaxLen = length;
}

void Select(EDITREC& rec, Input& in)
{
    const int ends = gr1620::edit::TextLength(rec) + 1;
    const auto anchor = static_cast<int16_t>(in.Byte() % ends);
    const auto caret = static_cast<int16_t>(in.Byte() % ends);
    rec.nSelAnchor = anchor;
    rec.nSelStart = std::min(anchor, caret);
    rec.nSelEnd = std::max(anchor, caret);
    rec.nCaret = caret;
    rec.fSelection = 1;
}

void Apply(EDITREC& rec, Input& in, edit_tests::FakeEditServices& services, uint8_t op)
{
    switch (op) {
    case kDelete: gr1620::edit::EditChar(rec, TEC_DELETE, services); break;
    case kPaste: gr1620::edit::EditChar(rec, TEC_PASTE, services); break;
    case kBackspace: gr1620::edit::EditChar(rec, 8, services); break;
    case kToggleShift: services.shift_down = !services.shift_down; break;
    case kSelect: Select(rec, in); break;
    case kMoveCaret:
        rec.nCaret = static_cast<int16_t>(in.Byte() % (gr1620::edit::TextLength(rec) + 1));
        rec.fSelection = 0;
        rec.nSelStart = -1;
        break;
    case kRetype: gr1620::edit::ReapplyMask(rec, services); break;
    case kSetClipboard: {
        const uint8_t length = in.Byte();
        services.clipboard.clear();
        for (uint8_t i = 0; i < length; ++i)
            services.clipboard.push_back(static_cast<char>(in.Byte()));
        services.clipboard.resize(strnlen(services.clipboard.c_str(), length));
        break;
    }
    case kCopy: gr1620::edit::CopySelection(rec, services); break;
    case kSetMask:
        ReadMask(rec, in);
        gr1620::edit::ReapplyMask(rec, services);
        break;
    default: gr1620::edit::EditChar(rec, op, services); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    edit_tests::FakeEditServices services;
    EDITREC rec{};
    rec.nSelStart = -1;
    ReadMask(rec, in);
    // The text as WM_SETTEXT copies it: up to its zero, at most the mask's length.
    const uint8_t length = in.Byte();
    int16_t stored = 0;
    bool ended = false;
    for (uint8_t i = 0; i < length; ++i) {
        const uint8_t b = in.Byte();
        ended = ended || b == 0;
        if (!ended && stored < rec.nMaxLen)
            rec.szText[stored++] = static_cast<char>(b);
    }
    gr1620::edit::ReapplyMask(rec, services);
    Check(rec, "setting the text");
    while (!in.Empty()) {
        const uint8_t op = in.Byte();
        Apply(rec, in, services, op);
        Check(rec, "an operation");
    }
    return 0;
}
