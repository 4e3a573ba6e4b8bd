// SPDX-License-Identifier: MIT
// The icon files are read by Windows, not by Qt, so their structure is checked
// here byte by byte: the directory, and each image's own bitmap header; and
// the About picture's kind, which decides whether Qt needs a plugin for it.
#include "NamedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace lotto {
namespace {

const std::filesystem::path kResources = LOTTO_RESOURCE_DIR;

// A file that cannot be opened gives an empty vector rather than an error, so callers assert on
// the size before they look at any byte.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian: the bytes 0x20 0x01 read as 0x0120. at() throws when an index lies past the end,
// so a bad offset fails the test instead of reading stray memory.
unsigned Le16(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return d.at(at) | d.at(at + 1) << 8;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return Le16(d, at) | static_cast<std::uint32_t>(Le16(d, at + 2)) << 16;
}

struct IconImage {
    int size;
    int bitsPerPixel;
    // Comparing two image lists goes through this, so both the values and their order have to
    // match.
    bool operator==(const IconImage&) const = default;
};

// GoogleTest finds this by argument type, so a failed comparison prints "32px@4" instead of raw
// bytes.
void PrintTo(const IconImage& i, std::ostream* os)
{
    *os << i.size << "px@" << i.bitsPerPixel;
}

// Bytes of a bitmap row, padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel)
{
    // A 24-pixel row at 4 bits is 96 bits: (96 + 31) / 32 = 3 words, 12 bytes. A 16-pixel mask row
    // needs 2 bytes but takes 4.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Reads an icon file's directory and checks every entry against the bitmap it
// points to. Returns nothing, with a test failure, when the file is malformed.
std::optional<std::vector<IconImage>> ReadIcon(const std::vector<std::uint8_t>& d)
{
    // The size test comes first, so the two reads after it stay inside the data.
    if (d.size() < 6 || Le16(d, 0) != 0 || Le16(d, 2) != 1) {
        ADD_FAILURE() << "no icon header";
        return std::nullopt;
    }
    std::vector<IconImage> images;
    const unsigned count = Le16(d, 4);
    for (unsigned i = 0; i < count; ++i) {
        // A 6-byte header, then 16 bytes an entry: entry 2 starts at 38.
        const std::size_t entry = 6 + 16 * i;
        if (entry + 16 > d.size()) {
            ADD_FAILURE() << "directory runs past the file";
            return std::nullopt;
        }
        // One byte cannot hold 256, so the format writes it as 0.
        const int width = d[entry] == 0 ? 256 : d[entry];
        const int height = d[entry + 1] == 0 ? 256 : d[entry + 1];
        const unsigned colours = d[entry + 2];
        const int bits = static_cast<int>(Le16(d, entry + 6));
        const std::uint32_t bytes = Le32(d, entry + 8);
        const std::uint32_t offset = Le32(d, entry + 12);
        SCOPED_TRACE("image " + std::to_string(i));
        // The sum is made in 64 bits, as a large offset plus length could wrap in 32 and pass. The
        // 40-byte minimum keeps the header reads below inside the file.
        if (offset + static_cast<std::uint64_t>(bytes) > d.size() || bytes < 40) {
            ADD_FAILURE() << "image runs past the file";
            return std::nullopt;
        }
        // These checks do not stop the loop, so one run reports every mismatch of every image.
        EXPECT_EQ(width, height);
        EXPECT_EQ(Le16(d, entry + 4), 1u) << "planes";
        // 4 bits give 16 colours; from 8 bits up the count no longer fits the byte and is 0.
        EXPECT_EQ(colours, bits < 8 ? 1u << bits : 0u) << "colour count";
        // The bitmap header: its height counts the colour bitmap and the mask.
        EXPECT_EQ(Le32(d, offset), 40u);
        EXPECT_EQ(Le32(d, offset + 4), static_cast<std::uint32_t>(width));
        EXPECT_EQ(Le32(d, offset + 8), static_cast<std::uint32_t>(2 * height));
        EXPECT_EQ(static_cast<int>(Le16(d, offset + 14)), bits);
        EXPECT_EQ(Le32(d, offset + 16), 0u) << "uncompressed";
        // Four bytes a colour: 64 bytes at 4 bits, 1024 at 8, none above.
        const std::uint32_t palette = bits <= 8 ? 4u << bits : 0u;
        const std::uint32_t pixels = RowBytes(width, bits) * static_cast<std::uint32_t>(height);
        const std::uint32_t mask = RowBytes(width, 1) * static_cast<std::uint32_t>(height);
        // For 32px@4: 40 + 64 + 16 * 32 + 4 * 32 = 744 bytes.
        EXPECT_EQ(bytes, 40 + palette + pixels + mask);
        images.push_back({width, bits});
    }
    return images;
}

struct IconFileCase {
    const char* name;
    const char* file;
    std::vector<IconImage> images;
};

using test::PrintTo;

// clang-format off
const IconFileCase kIconFiles[] = {
    {"program_icon", "lotto.ico", {{256, 32}, {48, 32}, {32, 32}, {24, 32}, {16, 32}}},
    {"help_icon",
     "help.ico",
     {{48, 4}, {48, 8}, {48, 32}, {32, 4}, {32, 8}, {32, 32}, {24, 4}, {24, 8}, {24, 32}, {16, 4},
      {16, 8}, {16, 32}}},
};
// clang-format on

class IconFile : public testing::TestWithParam<IconFileCase> {};

TEST_P(IconFile, HoldsItsSizesAndColourDepths)
{
    const std::vector<std::uint8_t> data = ReadFile(kResources / GetParam().file);
    ASSERT_FALSE(data.empty());
    const auto images = ReadIcon(data);
    ASSERT_TRUE(images.has_value());
    EXPECT_EQ(*images, GetParam().images);
}

INSTANTIATE_TEST_SUITE_P(Images, IconFile, testing::ValuesIn(kIconFiles), test::CaseName);

std::uint32_t Be32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::uint32_t>(d.at(at)) << 24 | d.at(at + 1) << 16 | d.at(at + 2) << 8 |
           d.at(at + 3);
}

// A PNG, which Qt reads without a plugin; the Windows package carries none.
TEST(Images, FaceIsASmallGreyscalePng)
{
    const std::vector<std::uint8_t> d = ReadFile(kResources / "face.png");
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(d.size(), 8u + 25u);
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), d.begin())) << "no PNG signature";
    // The first chunk is the header.
    EXPECT_EQ(Be32(d, 8), 13u) << "header length";
    EXPECT_EQ(std::string(d.begin() + 12, d.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(d, 16), 53u) << "width";
    EXPECT_EQ(Be32(d, 20), 68u) << "height";
    EXPECT_EQ(d[24], 8) << "bits per sample";
    EXPECT_EQ(d[25], 0) << "colour type: greyscale";
}

}  // namespace
}  // namespace lotto
