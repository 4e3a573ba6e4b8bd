// SPDX-License-Identifier: MIT
// Links only where the compiler has libFuzzer: ./test builds it to choose the
// sanitizer build's compiler, CMake to decide whether the fuzz tests exist.
extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long)
{
    return 0;
}
