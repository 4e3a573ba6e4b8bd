// SPDX-License-Identifier: MIT
// Commands repeated many times must not make the program grow: the heap in
// use, the windows and the objects after the repeats are what they were after
// a few. In the sanitizer build LeakSanitizer also looks for lost memory.
#include "ModalWindows.h"
#include "NamedCases.h"
#include "Sanitizers.h"
#include "WindowDoubles.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iostream>

#ifdef LOTTO_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
// In both compilers' runtimes; only clang ships a header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
#include <windows.h>

#include <vector>
#else
#include <malloc.h>
#endif

namespace lotto {
namespace {

using test::WindowWithDoubles;

// Bytes handed out by the allocator and not yet freed. AddressSanitizer keeps
// freed blocks aside for a while, so there only its own count is right.
std::size_t HeapInUse()
{
#ifdef LOTTO_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C runtime, Qt and the system allocate from several heaps of the
    // process; the blocks in use in all of them.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t inUse = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                inUse += entry.cbData;
        HeapUnlock(heap);
    }
    return inUse;
#else
    return mallinfo2().uordblks;
#endif
}

// Whether LeakSanitizer finds memory nothing points to any more; true
// where it does not run.
bool NoLostMemory()
{
#ifdef LOTTO_ADDRESS_SANITIZER
    return __lsan_do_recoverable_leak_check() == 0;
#else
    return true;
#endif
}

// A leak of a single list line in every repeat would pass this many bytes.
constexpr std::size_t kAllowedGrowth = 64 * 1024;

struct RepeatCase {
    const char* name;
    int warmUp;
    int repeats;
    std::function<void(WindowWithDoubles&)> once;
};

using test::PrintTo;

void GenerateThenNew(WindowWithDoubles& ui)
{
    QTest::mouseClick(ui.cmdGen(), Qt::LeftButton);
    QTest::keyClick(ui.window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
}

void OpenAndCloseAbout(WindowWithDoubles& ui)
{
    const bool shown =
        test::WhileModal([&] { ui.Find<QAction>("mnuLotto")->trigger(); }, [](QWidget&) {});
    ASSERT_TRUE(shown);
    // Closed windows are deleted from the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const RepeatCase kRepeats[] = {
    {"generate_and_new_1000_times", 20, 1000, GenerateThenNew},
    {"about_opened_and_closed_100_times", 5, 100, OpenAndCloseAbout},
};

class RepeatedUse : public testing::TestWithParam<RepeatCase> {
protected:
    void SetUp() override { ASSERT_TRUE(ui.ShowActive()); }

    void TearDown() override { ui.window.reset(); }

    void Repeat(int times)
    {
        for (int i = 0; i < times && !HasFatalFailure(); ++i)
            GetParam().once(ui);
    }

    std::size_t Objects() const { return ui.window->findChildren<QObject*>().size(); }

    WindowWithDoubles ui;
};

TEST_P(RepeatedUse, LeavesTheProgramNoBigger)
{
    const RepeatCase& c = GetParam();
    Repeat(c.warmUp);
    const std::size_t heap = HeapInUse();
    const std::size_t objects = Objects();
    const qsizetype windows = QApplication::topLevelWidgets().size();

    Repeat(c.repeats);
    const std::size_t heapAfter = HeapInUse();
    std::cout << "[ repeats  ] " << c.name << ": heap in use " << heap << " -> " << heapAfter
              << " bytes, objects " << objects << " -> " << Objects() << "\n";
    EXPECT_LT(heapAfter, heap + kAllowedGrowth);
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_TRUE(NoLostMemory());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, RepeatedUse, testing::ValuesIn(kRepeats), test::CaseName);

}  // namespace
}  // namespace lotto
