/*
 * Reads one CSV record in a single pass with a four-state machine. ScanRecord sends each character
 * to a FieldSink, which does nothing when the caller wants only the extent, so both uses find the
 * same record end. The first problem met is noted and scanning goes on. Since a line break is
 * always stepped over, the next start lies beyond the given one and a loop over records ends.
 */
#include "gridview/csv/records.h"

namespace csv {
namespace {

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// LF and CR count as invalid here too; callers test for line breaks first where those are allowed.
bool IsInvalid(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

// Where each field's text goes while a record is scanned; nothing when only its extent is
// wanted.
class FieldSink {
public:
    explicit FieldSink(std::vector<std::string>* fields) : fields_(fields)
    {
        if (fields_) {
            fields_->clear();
            // There is one field from the start, so an empty line is a record of one empty field.
            fields_->emplace_back();
        }
    }

    void Add(char c)
    {
        if (fields_)
            fields_->back().push_back(c);
    }
    void NextField()
    {
        if (fields_)
            fields_->emplace_back();
    }

private:
    std::vector<std::string>* fields_;
};

enum class State : uint8_t { FieldStart, Unquoted, Quoted, QuoteInQuoted };

} // namespace

const char* Describe(Problem problem)
{
    switch (problem) {
    case Problem::None: return "no problem";
    case Problem::UnterminatedQuote: return "a quoted field does not end";
    case Problem::TextAfterQuote: return "text follows the closing quote of a field";
    case Problem::InvalidByte: return "it holds a control character that is not text";
    }
    return "an unknown problem";
}

ScannedRecord ScanRecord(std::string_view data, std::size_t start, std::vector<std::string>* fields)
{
    FieldSink sink(fields);
    ScannedRecord record;
    const auto note = [&record](Problem p) {
        if (record.problem == Problem::None)
            record.problem = p;
    };
    State state = State::FieldStart;
    std::size_t i = start;
    for (; i < data.size(); ++i) {
        const char c = data[i];
        // A quote inside a quoted field is either its end or the first of a doubled pair, and only
        // the next character tells: "a""b",c gives the fields a"b and c.
        if (state == State::QuoteInQuoted) {
            if (c == '"') {
                sink.Add('"');
                state = State::Quoted;
                continue;
            }
            // The field has ended. The character is not consumed here but falls through to the
            // unquoted rules below, which handle the comma, the break or the stray text: "ab"x is
            // read as abx.
            state = State::Unquoted;
            if (c != ',' && !IsLineBreak(c))
                note(Problem::TextAfterQuote);
        }
        if (state == State::Quoted) {
            if (c == '"') {
                state = State::QuoteInQuoted;
            } else if (IsInvalid(c) && !IsLineBreak(c)) {
                note(Problem::InvalidByte);
                sink.Add('?');
            } else {
                sink.Add(c);
            }
            continue;
        }
        if (IsLineBreak(c))
            break;
        if (c == ',') {
            sink.NextField();
            // Only in this state does a quote open a quoted field; in a"b it is ordinary text.
            state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
            state = State::Quoted;
        } else if (IsInvalid(c)) {
            note(Problem::InvalidByte);
            sink.Add('?');
            state = State::Unquoted;
        } else {
            sink.Add(c);
            state = State::Unquoted;
        }
    }
    // A closing quote as the very last byte leaves QuoteInQuoted instead, which is no problem.
    if (state == State::Quoted)
        note(Problem::UnterminatedQuote);
    record.end = i;
    // For "a\r\n" end is 1 and next is 3. Without a final break both are the data's size.
    if (i < data.size())
        i += data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n' ? 2 : 1;
    record.next = i;
    return record;
}

} // namespace csv
