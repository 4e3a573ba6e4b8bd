// SPDX-License-Identifier: MIT
#include "WinningBoxes.h"

#include "Conversions.h"

#include <cmath>

namespace lotto {

// Typing and checking are separate steps over the shared slots: Type stores whatever text an open
// box is given, and EntryRules later judges it, clearing it or opening the next box.
WinningBoxes::WinningBoxes()
{
    for (std::size_t k = 1; k <= kLastDrawBox; ++k)
        slots_[k].Locked = true;
}

WinningTexts WinningBoxes::Texts() const
{
    WinningTexts texts;
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        texts[k] = slots_[k].Text;
    return texts;
}

bool WinningBoxes::Type(std::size_t k, std::string text)
{
    Slot& slot = slots_.at(k);
    if (slot.Locked)
        return false;
    slot.Text = std::move(text);
    return true;
}

void WinningBoxes::EntryRules(std::size_t k)
{
    const std::string& text = Text(k);
    if (!IsNumeric(text)) {
        ClearText(k);
        return;
    }
    const auto value = TextToReal(text);
    // Flooring first means 49.5 counts as 49 and stays, while 50 is cleared.
    if (!value || std::floor(*value) >= kFirstRejected) {
        ClearText(k);
        return;
    }
    // The next box opens even if the repeat test below clears this entry.
    if (k < kBonusBox)
        Unlock(k + 1);
    if (k == 0)
        return;
    // Empty boxes never match, since an empty text was already turned away above. The bonus, box
    // 6, is compared with all six draw boxes.
    for (std::size_t other = 0; other <= kLastDrawBox; ++other) {
        if (other != k && slots_[other].Text == text) {
            ClearText(k);
            return;
        }
    }
}

}  // namespace lotto
