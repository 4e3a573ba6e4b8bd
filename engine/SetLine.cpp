// SPDX-License-Identifier: MIT
#include "SetLine.h"

#include "Conversions.h"

namespace lotto {

std::string SetLine(const Set& set)
{
    std::string line;
    WriteSetLine(set, line);
    return line;
}

void WriteSetLine(const Set& set, std::string& line)
{
    // A line of spaces with each number's two digits written over the start
    // of its column. Set numbers run from 1 to 49, so two
    // digits are all there is.
    line.assign(kSetLineLength, ' ');
    char* column = line.data();
    for (Number number : set) {
        WriteTwoDigits(number, column);
        column += kSetLineColumn;
    }
}

}  // namespace lotto
