// The input mask, and the editing steps that apply typing, deletion, pastes and new texts to an
// edit window's record.
//
// The mask gives every text position its rule: position i may hold only what mask character i
// allows, and the mask's length is the text's maximum length.
//
//   a  printable (0x20-0x7E), as typed     A  printable, upper-cased
//   b  letters and digits, as typed        B  letters and digits, upper-cased
//   l  letters, as typed                   L  letters, upper-cased
//   n  digits                              N  digits and the full stop
//   any other character: a literal position, holding that character, filled in automatically
//
// A run of equal mask characters is a field. Insertion and deletion shift characters only inside
// the caret's field, so that the text after a field never moves: deleting in a field that text
// follows leaves a space (a blank) at the field's end instead of pulling the next field in.
// "nn/nn/nnnn" is three fields of digits and two literal slashes; "12/03/1995" with the second
// digit deleted is "1 /03/1995".
//
// What the steps keep, and what an edit record holds between messages:
//   - the text is at most nMaxLen characters, and every byte after its terminating zero is 0;
//   - a literal position of the text holds its mask character; any other holds a character
//     its mask character allows, or the blank a deletion left;
//   - 0 <= nCaret <= the text length, and a shown selection lies within the text.
//
// Codes 0x80 to 0xFF belong to no class and are never stored. The steps reach the platform only
// through EditServices, so that they can be driven without windows.
#pragma once

#include "gr1620.h"

#include "win16/types.h"

#include <cstdint>

namespace gr1620::edit {

// A paste takes at most this many characters of the clipboard's text.
constexpr int16_t kPasteLimit = 99;
// The most characters a text, a mask or a prompt may have.
constexpr int16_t kMaxEditText = kEditTextSize - 1;

enum class MaskRule : uint8_t { Store, Refuse, Literal };

struct MaskAnswer {
    MaskRule rule;
    char stored; // for MaskRule::Store: the character as the position keeps it
};

// What a position with mask character m does with character code c. The terminating zero of
// the mask is a literal position too.
MaskAnswer MaskAccepts(char m, WORD c);
bool IsLiteralPosition(char m);

// What the editing steps need of the platform. The edit window passes the real services
// (edit_services.h); a test or a fuzz target passes its own.
class EditServices {
public:
    // The library-wide text buffer of kEditTextSize bytes that the steps pass texts through.
    virtual char* Scratch() = 0;
    // Whether the Shift key is down now: Delete over a selection then cuts.
    virtual bool ShiftDown() = 0;
    // Puts a zero-terminated text on the clipboard as CF_TEXT, keeping its other formats.
    virtual void Copy(const char* text) = 0;
    // Fills buffer with at most kPasteLimit characters of the clipboard's CF_TEXT and a zero
    // (empty when it has none).
    virtual void Paste(char* buffer) = 0;

protected:
    ~EditServices() = default;
};

int16_t TextLength(const EDITREC& rec);

// The character the window shows at position i, and whether it is a prompt character (grey):
// where a prompt is set, a blank and every position past the text show the prompt's character,
// or a blank where the prompt has none.
bool ShowsPrompt(const EDITREC& rec, int16_t i, int16_t text_length);
char ShownChar(const EDITREC& rec, int16_t i, int16_t text_length);

// Places c at the caret: literal positions on the way are filled in, a refused c stops there,
// an accepted one is inserted inside its field (the field's last character falls off when the
// field is full). Nothing happens at the end of the mask.
void InsertChar(EDITREC& rec, WORD c);
// Deletes the character at p inside its field. With the caret at or before p (Delete) it first
// skips forward over literal positions, never beyond the text's end; with the caret after p
// (Backspace) backward, never before 0. The caret moves along with the skip.
void DeleteAt(EDITREC& rec, int16_t p);
// Deletes exactly the selected characters, each inside its field; literal positions stay. The
// caret goes to the selection's start, and the selection is dropped.
void DeleteSelection(EDITREC& rec);
// One typed or pasted character, or TEC_PASTE, or TEC_DELETE.
void EditChar(EDITREC& rec, WORD c, EditServices& services);
// Retypes the whole text through the current mask: characters the mask refuses where they land
// are lost, literal positions are filled in as they are reached.
void ReapplyMask(EDITREC& rec, EditServices& services);
// Puts the selected characters on the clipboard as the window shows them (prompt characters
// for blanks). Nothing without a selection.
void CopySelection(const EDITREC& rec, EditServices& services);

// Makes a record that an application may have written through its far address safe to edit:
// the strings end within their buffers, nMaxLen is the mask's length, the text fits the mask
// with zeros after it, and the caret and a shown selection lie within the text.
void BringWithinBounds(EDITREC& rec);

} // namespace gr1620::edit
