// SPDX-License-Identifier: MIT
// The program's icon as Windows finds it in the executable: windres compiled
// windows/resources/lotto.rc into this test program as it does into the
// program, and every image of lotto.ico must be there and load.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// The icon group's directory as resource compilers write it.
struct GroupHeader {
    std::uint16_t reserved;
    std::uint16_t type;
    std::uint16_t count;
};
// What both directories say of an image, in the same bytes.
struct ImageFacts {
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t colours;
    std::uint8_t reserved;
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t bytes;
};
struct GroupEntry {
    ImageFacts image;
    std::uint16_t id;
};
// An entry of the .ico file's own directory.
struct FileEntry {
    ImageFacts image;
    std::uint32_t offset;
};
#pragma pack(pop)
static_assert(sizeof(GroupEntry) == 14 && sizeof(FileEntry) == 16);

// The resource types by number: the RT_ names are narrow without UNICODE.
const wchar_t* const kIconImage = MAKEINTRESOURCEW(3);
const wchar_t* const kIconGroup = MAKEINTRESOURCEW(14);

std::string IconFileBytes()
{
    std::ifstream in(LOTTO_ICON_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename T>
T At(const void* bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(bytes) + offset, sizeof value);
    return value;
}

// A directory stores 256 px as 0: the size has one byte.
int Pixels(std::uint8_t stored)
{
    return stored == 0 ? 256 : stored;
}

std::vector<unsigned char> Resource(const wchar_t* name, const wchar_t* type)
{
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return {};
    const auto* data =
        static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    return std::vector<unsigned char>(data, data + SizeofResource(nullptr, found));
}

TEST(ProgramIcon, HoldsEveryImageOfTheIconFileAndEachLoads)
{
    const std::string file = IconFileBytes();
    ASSERT_GE(file.size(), sizeof(GroupHeader)) << LOTTO_ICON_FILE;
    const auto fileHeader = At<GroupHeader>(file.data(), 0);

    const std::vector<unsigned char> group = Resource(L"IDI_ICON1", kIconGroup);
    ASSERT_GE(group.size(), sizeof(GroupHeader));
    const auto header = At<GroupHeader>(group.data(), 0);
    ASSERT_EQ(header.type, 1u);
    ASSERT_EQ(header.count, fileHeader.count);
    ASSERT_EQ(group.size(), sizeof(GroupHeader) + header.count * sizeof(GroupEntry));

    for (std::uint16_t k = 0; k < header.count; ++k) {
        SCOPED_TRACE("image " + std::to_string(k));
        const auto entry =
            At<GroupEntry>(group.data(), sizeof(GroupHeader) + k * sizeof(GroupEntry));
        const auto fileEntry =
            At<FileEntry>(file.data(), sizeof(GroupHeader) + k * sizeof(FileEntry));
        EXPECT_EQ(entry.image.width, fileEntry.image.width);
        EXPECT_EQ(entry.image.height, fileEntry.image.height);
        EXPECT_EQ(entry.image.bitCount, fileEntry.image.bitCount);

        std::vector<unsigned char> image = Resource(MAKEINTRESOURCEW(entry.id), kIconImage);
        ASSERT_EQ(image.size(), entry.image.bytes);
        ASSERT_LE(std::size_t{fileEntry.offset} + fileEntry.image.bytes, file.size());
        EXPECT_EQ(0, std::memcmp(image.data(), file.data() + fileEntry.offset, image.size()));

        HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                              0x00030000, Pixels(entry.image.width),
                                              Pixels(entry.image.height), LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, Pixels(entry.image.width));
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(ProgramIcon, LoadsByItsNameAtTheTwoSizesWindowsAsksFor)
{
    // The title bar and the taskbar: small and large icons.
    for (const int size : {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CXICON)}) {
        HANDLE icon =
            LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << size;
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    }
}

}  // namespace
