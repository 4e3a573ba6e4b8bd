// SPDX-License-Identifier: MIT
#include "WindowScale.h"

#ifdef _WIN32
#include "WindowFit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <windows.h>

#include <shellscalingapi.h>
#endif

namespace lotto {

#ifdef _WIN32
namespace {

// frmMain at 1x: its fixed client with the menu bar (349 x 619), with a
// Windows 10 title bar (31) and resize borders (8 each side).
constexpr PixelSize kMainWindowAt1x{365, 658};

}  // namespace

void FitWindowScaleToScreen()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    // Qt asks for per-monitor awareness itself, later; the manifest asks for
    // it already, so the pixels read here are the screen's own.
    const POINT origin{0, 0};
    HMONITOR monitor = MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!GetMonitorInfoW(monitor, &info) ||
        FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiY == 0)
        return;
    const double systemScale = dpiY / 96.0;
    const PixelSize area{static_cast<double>(info.rcWork.right - info.rcWork.left),
                         static_cast<double>(info.rcWork.bottom - info.rcWork.top)};
    const double scale = FittingScale(kMainWindowAt1x, area, systemScale);
    if (scale < systemScale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale / systemScale, 'g', 17));
}

void KeepWindowInWorkArea(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows") || !window.screen())
        return;
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const PixelRect place = MovedInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    if (place.left != frame.x() || place.top != frame.y())
        window.move(place.left, place.top);
}
#else
void FitWindowScaleToScreen() {}
void KeepWindowInWorkArea(QWidget&) {}
#endif

}  // namespace lotto
