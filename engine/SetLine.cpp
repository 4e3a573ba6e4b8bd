#include "SetLine.h"

#include "Conversions.h"

namespace lotto {

std::string SetLine(const Set& set)
{
    std::string line;
    line.reserve(kSetLineLength);
    for (Number number : set) {
        line += TwoDigitText(number);
        line.append(5, ' ');
    }
    return line;
}

}  // namespace lotto
