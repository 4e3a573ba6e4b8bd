// SPDX-License-Identifier: MIT
#include "WindowFit.h"

#include <algorithm>
#include <cmath>

namespace lotto {

double FittingScale(PixelSize windowAt1x, PixelSize area, double systemScale)
{
    const auto fits = [&](double scale) {
        return windowAt1x.width * scale <= area.width && windowAt1x.height * scale <= area.height;
    };
    if (systemScale <= 1.0 || fits(systemScale))
        return systemScale;
    const double largest = std::min(area.width / windowAt1x.width, area.height / windowAt1x.height);
    return std::max(1.0, std::floor(largest * 4.0) / 4.0);
}

PixelRect MovedInside(PixelRect frame, PixelRect area)
{
    const auto into = [](int start, int length, int first, int areaLength) {
        return std::clamp(start, first, std::max(first, first + areaLength - length));
    };
    frame.left = into(frame.left, frame.width, area.left, area.width);
    frame.top = into(frame.top, frame.height, area.top, area.height);
    return frame;
}

}  // namespace lotto
