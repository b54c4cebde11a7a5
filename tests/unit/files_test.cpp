// Whole-file input of the platform: bytes as stored, whatever a text-mode
// reader would have made of them, and the system's reason when a file cannot
// be opened.

#include "common/stored_file.hpp"
#include "console/files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Files of the test's own are in the working directory, which is the build's.
using motor460_test::stored_file;

std::string read_all(motor460::byte_input& in, std::size_t block) {
    std::string got;
    std::string buffer(block, '\0');
    for (;;) {
        const std::ptrdiff_t n = in.read_block(buffer);
        if (n <= 0) {
            EXPECT_EQ(n, 0) << in.reason();
            return got;
        }
        got.append(buffer, 0, static_cast<std::size_t>(n));
    }
}

TEST(ByteInput, ReadsEveryByteAsStored) {
    // Line ends of both kinds, Ctrl-Z and byte 0, which a text-mode read
    // would change or stop at, and every other byte value.
    std::string bytes = "1\r\n25\n\x1a\r\r\n";
    bytes.push_back('\0');
    for (int c = 0; c < 256; ++c) {
        bytes.push_back(static_cast<char>(c));
    }
    const stored_file file("files_test_input.bin", bytes);
    for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        motor460::byte_input in(file.name());
        ASSERT_TRUE(in.ok()) << in.reason();
        EXPECT_EQ(read_all(in, block), bytes) << "blocks of " << block;
        std::string more(16, '\0');
        EXPECT_EQ(in.read_block(more), 0) << "after the end";
    }
}

TEST(ByteInput, EmptyFileEndsAtOnce) {
    const stored_file file("files_test_empty.bin", "");
    motor460::byte_input in(file.name());
    ASSERT_TRUE(in.ok()) << in.reason();
    EXPECT_EQ(read_all(in, 16), "");
}

TEST(ByteInput, MissingFileGivesTheSystemsReasonAsOneLine) {
    motor460::byte_input in("files_test_no_such_file.bin");
    EXPECT_FALSE(in.ok());
    const std::string_view reason = in.reason();
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string_view::npos)
        << testing::PrintToString(std::string(reason));
}

} // namespace
