// A log of every notification gridview's main window receives from its grids: one line each,
// with the time, the grid, the code and the block's fields that tell what happened.
#pragma once

#include "gr1620.h"

#include <cstdio>
#include <memory>
#include <string>

namespace gridview {

class NotificationLog {
public:
    // Null, with the reason, when the file cannot be created.
    static std::unique_ptr<NotificationLog> Create(const std::string& path, std::string* error);
    ~NotificationLog();
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    void Record(const char* grid, WORD code, const TBNOTIFY& nb);
    // A line of the program's own, such as the start of a tour step.
    void Note(const std::string& text);
    long Lines() const { return lines_; }

private:
    explicit NotificationLog(std::FILE* file) : file_(file) {}

    std::FILE* file_;
    long lines_ = 0;
};

// "TBN_GETCELL" for a code of the grid; "code 1234" for another.
std::string NotificationName(WORD code);

} // namespace gridview
