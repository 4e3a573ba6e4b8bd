// SPDX-License-Identifier: MIT
#pragma once

namespace lotto {

// Without a display Qt ends the program from inside QApplication's
// constructor with a fatal message: an abort (exit status 134), a core file
// and advice to reinstall. Alive while that constructor runs, this object
// says instead, in one line on standard error, that no display could be
// opened and which variable was looked at, and ends the program with
// status 1. Qt's other messages of that moment are held back and, when the
// display opens, passed on by Release().
class NoDisplayReport {
public:
    NoDisplayReport();
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;
    ~NoDisplayReport();

    void Release();

private:
    bool released_ = false;
};

}  // namespace lotto
