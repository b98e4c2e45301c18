/*
 * Formats notifications and the program's own notes as lines of one text file and counts them.
 * Create is the way in: it opens the file before the object exists, so the other methods use the
 * handle without a test, and the destructor closes it.
 */
#include "gridview/notification_log.h"

#include <cerrno>
#include <cstring>

namespace gridview {

std::string NotificationName(WORD code)
{
    switch (code) {
    case TBN_GETCELL: return "TBN_GETCELL";
    case TBN_ROWCHANGED: return "TBN_ROWCHANGED";
    case TBN_COLCHANGED: return "TBN_COLCHANGED";
    case TBN_KEY: return "TBN_KEY";
    case TBN_LBUTTON: return "TBN_LBUTTON";
    case TBN_RBUTTON: return "TBN_RBUTTON";
    case TBN_LDBLCLK: return "TBN_LDBLCLK";
    case TBN_ENTER: return "TBN_ENTER";
    case TBN_CLICKCURRENT: return "TBN_CLICKCURRENT";
    case TBN_SETFOCUS: return "TBN_SETFOCUS";
    case TBN_KILLFOCUS: return "TBN_KILLFOCUS";
    case TBN_CELLCHANGED: return "TBN_CELLCHANGED";
    case TBN_DROP: return "TBN_DROP";
    case TBN_BEGINCOLSIZE: return "TBN_BEGINCOLSIZE";
    case TBN_CHILDCOMMAND: return "TBN_CHILDCOMMAND";
    case TBN_TOPROWCHANGED: return "TBN_TOPROWCHANGED";
    case TBN_LEFTCOLCHANGED: return "TBN_LEFTCOLCHANGED";
    case TBN_ENDCOLSIZE: return "TBN_ENDCOLSIZE";
    case TBN_PASTEND: return "TBN_PASTEND";
    case TBN_PASTTOP: return "TBN_PASTTOP";
    case TBN_COLSIZING: return "TBN_COLSIZING";
    case TBN_TRACK: return "TBN_TRACK";
    case TBN_EDITEXIT: return "TBN_EDITEXIT";
    case TBN_EDITCHANGE: return "TBN_EDITCHANGE";
    case TBN_EDITDONE: return "TBN_EDITDONE";
    case TBN_EDITSETFOCUS: return "TBN_EDITSETFOCUS";
    case TBN_HOOK: return "TBN_HOOK";
    // An unlisted code is still logged, by its decimal number, so no notification goes missing
    // from the log.
    default: return "code " + std::to_string(code);
    }
}

std::unique_ptr<NotificationLog> NotificationLog::Create(const std::string& path,
                                                         std::string* error)
{
    // Mode "w" empties a log left at this path by an earlier run.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        *error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new. From here
    // the object owns the file.
    return std::unique_ptr<NotificationLog>(new NotificationLog(file));
}

NotificationLog::~NotificationLog()
{
    // Closing also writes out the lines still buffered, so the log is complete on disk only after
    // this.
    std::fclose(file_);
}

void NotificationLog::Record(const char* grid, WORD code, const TBNOTIFY& nb)
{
    // The block is packed: its fields are copied out before they are printed.
    const int16_t col = nb.nCol;
    const int32_t row = nb.lRow;
    const int16_t data = nb.wData;
    const int32_t long_data = nb.lData;
    // The name column is 18 wide, the length of the longest name, TBN_LEFTCOLCHANGED, so the
    // fields after it line up for the listed codes. The casts to long match %ld whatever type
    // int32_t is.
    std::fprintf(file_, "%8lu  %-5s %-18s row %ld col %d wData %d lData %ld\n",
                 static_cast<unsigned long>(GetTickCount()), grid, NotificationName(code).c_str(),
                 static_cast<long>(row), col, data, static_cast<long>(long_data));
    ++lines_;
}

void NotificationLog::Note(const std::string& text)
{
    // The dashes stand where Record puts the grid's name, which tells the two kinds of line apart.
    // Notes count in Lines() too.
    std::fprintf(file_, "%8lu  -- %s\n", static_cast<unsigned long>(GetTickCount()), text.c_str());
    ++lines_;
}

} // namespace gridview
