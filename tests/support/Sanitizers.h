// SPDX-License-Identifier: MIT
#pragma once

// LOTTO_ADDRESS_SANITIZER is defined in the sanitizer build, by gcc or clang.
#if defined(__SANITIZE_ADDRESS__)
#define LOTTO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOTTO_ADDRESS_SANITIZER 1
#endif
#endif
