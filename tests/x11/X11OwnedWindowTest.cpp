// SPDX-License-Identifier: MIT
// What the window manager is told about the About and Help windows, read
// back from the X server. Runs only on the xcb platform: tests/CMakeLists.txt
// runs it under Xvfb; on the offscreen platform it skips.
#include "ModalWindows.h"
#include "NamedCases.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lotto {
namespace {

using test::WhileModal;
using test::WindowWithDoubles;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(),
        xcb_intern_atom(Connection(), 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The 32-bit items of a window's property; empty when it is not set.
std::vector<std::uint32_t> Property(WId window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(Connection(),
                               xcb_get_property(Connection(), 0, static_cast<xcb_window_t>(window),
                                                property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                               nullptr);
    std::vector<std::uint32_t> items;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

struct OwnedCase {
    const char* name;
    const char* entry;
};

using test::PrintTo;

const OwnedCase kOwned[] = {{"about", "mnuLotto"}, {"help", "mnuHelp"}};

class X11OwnedWindow : public testing::TestWithParam<OwnedCase> {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Connection())
            GTEST_SKIP() << "needs an X server (the xcb platform); this run is on "
                         << QGuiApplication::platformName().toStdString();
        ui = std::make_unique<WindowWithDoubles>();
        ui->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->window.get()));
    }
    void TearDown() override { ui.reset(); }

    std::unique_ptr<WindowWithDoubles> ui;
};

TEST_P(X11OwnedWindow, IsANormalWindowOwnedByTheMainWindow)
{
    const WId owner = ui->window->winId();
    const bool shown = WhileModal(
        [&] { ui->Find<QAction>(GetParam().entry)->trigger(); },
        [&](QWidget& window) {
            const WId id = window.winId();
            // Owned: stays above the main window and takes no task bar entry.
            EXPECT_EQ(Property(id, XCB_ATOM_WM_TRANSIENT_FOR),
                      std::vector<std::uint32_t>{static_cast<std::uint32_t>(owner)});
            // A normal window, which no window manager fastens to its owner's caption.
            EXPECT_EQ(Property(id, Atom("_NET_WM_WINDOW_TYPE")),
                      std::vector<std::uint32_t>{Atom("_NET_WM_WINDOW_TYPE_NORMAL")});
            // Moving and closing, no minimising or maximising.
            const std::vector<std::uint32_t> motif = Property(id, Atom("_MOTIF_WM_HINTS"));
            ASSERT_GE(motif.size(), 2u);
            const std::uint32_t functions = motif[1];
            constexpr std::uint32_t kMove = 0x4, kMinimize = 0x8, kMaximize = 0x10, kClose = 0x20;
            EXPECT_EQ(functions & (kMove | kClose), kMove | kClose);
            EXPECT_EQ(functions & (kMinimize | kMaximize), 0u);
            // The place is the window manager's: no position is asked for.
            const std::vector<std::uint32_t> hints = Property(id, XCB_ATOM_WM_NORMAL_HINTS);
            ASSERT_FALSE(hints.empty());
            constexpr std::uint32_t kUserPosition = 0x1, kProgramPosition = 0x4;
            EXPECT_EQ(hints[0] & (kUserPosition | kProgramPosition), 0u);
        });
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(X11, X11OwnedWindow, testing::ValuesIn(kOwned), test::CaseName);

}  // namespace
}  // namespace lotto
