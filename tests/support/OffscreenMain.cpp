// SPDX-License-Identifier: MIT
// Window tests run without a display: the offscreen platform is chosen here,
// before QApplication exists, because test discovery runs this binary without
// the test's environment. The home folder is chosen here for the same reason.
#include "Sanitizers.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

#ifdef LOTTO_ADDRESS_SANITIZER
// The runtimes of gcc 12 and clang 14 misread the thread-local block of a
// library Qt loads on the way (with glibc 2.34 or newer they take a malloc'd
// block for the old glibc layout whenever it lands 16 bytes into a page), and
// LeakSanitizer then crashes at exit. Nothing of ours lives in such a block,
// so the runtime need not follow them.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// fontconfig holds a few hundred bytes of its own where LeakSanitizer cannot
// see them while the program runs: once per process, however often it repeats.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Wine drops every QT_ variable before a Windows program starts, so there
    // the scale factor of the high-density reruns comes as an argument.
    constexpr std::string_view kScaleFactor = "--scale-factor=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kScaleFactor))
            qputenv("QT_SCALE_FACTOR", argument.substr(kScaleFactor.size()).data());
    }
    // Each run keeps to an empty home folder of its own, removed at the end:
    // what Qt writes there (the file dialog's history, caches) never reaches
    // the user's files, and no test sees what another run left.
    const QTemporaryDir home;
    if (!home.isValid())
        qFatal("no home folder for the tests: %s", qPrintable(home.errorString()));
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lotto Ballix"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
