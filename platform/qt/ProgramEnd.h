// SPDX-License-Identifier: MIT
#pragma once

namespace lotto {

// Ends the program at once: every window closes and nothing asks.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void End() = 0;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void End() override;
};

}  // namespace lotto
