// The menu's line reader: carriage returns dropped, the end-of-file mark,
// long lines in chunks, and every byte value passed through.

#include "console/memory_console.hpp"
#include "dialogue/line_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor460::line_reader;
using motor460::memory_console;

constexpr int eoi = line_reader::end_of_input;

// Reads until the input has ended for good (or a bound), recording each result.
std::vector<int> read_all(std::string_view input, std::size_t block = 4096) {
    memory_console con(input, block);
    line_reader reader(con);
    std::vector<int> got;
    for (int i = 0; i < 5000 && !reader.ended(); ++i) {
        got.push_back(reader.next());
    }
    return got;
}

std::vector<int> chars(std::string_view s) {
    std::vector<int> v;
    for (const char c : s) {
        v.push_back(static_cast<unsigned char>(c));
    }
    return v;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LineReader, CarriageReturnsDroppedLineFeedsKept) {
    EXPECT_EQ(read_all("1\r\n\r\nq\n"), chars("1\n\nq\n") + std::vector<int>{eoi});
}

TEST(LineReader, OnlyCarriageReturnsReadAgain) {
    // The chunk "\r\r\r" is filtered to nothing and read past without a sign.
    EXPECT_EQ(read_all("\r\r\r"), std::vector<int>{eoi});
    EXPECT_EQ(read_all("\r\r\rx\n", 3), chars("x\n") + std::vector<int>{eoi});
}

TEST(LineReader, EndOfFileMarkEndsTheLinesData) {
    // At the start of a line: one indication, then the next line is read.
    EXPECT_EQ(read_all("\x1a\n2\n"),
              (std::vector<int>{eoi} + chars("2\n") + std::vector<int>{eoi}));
    // In the middle: the bytes before it, the rest of that line discarded.
    EXPECT_EQ(read_all("1\x1a"
                       "2\n3\n"),
              chars("13\n") + std::vector<int>{eoi});
    // After carriage returns only: still the indication.
    EXPECT_EQ(read_all("\r\x1a\n"), (std::vector<int>{eoi, eoi}));
}

TEST(LineReader, LongLineArrivesIn512ByteChunks) {
    const std::string line = std::string(600, 'a') + "\x1a" + "bb\n";
    // 512 bytes of 'a', then the next chunk is 88 'a' up to the mark.
    EXPECT_EQ(read_all(line), chars(std::string(600, 'a')) + std::vector<int>{eoi});
    // A mark discards the rest of its own chunk only. Bytes 0 to 511 are 64
    // 'a', the mark and 447 'b'; the next chunk, 53 'b' and the line feed, is
    // read whole. Chunks of 64 would give an indication at the mark and keep
    // 437 'b'; one chunk for the line would keep no 'b'.
    EXPECT_EQ(read_all(std::string(64, 'a') + "\x1a" + std::string(500, 'b') + "\n"),
              chars(std::string(64, 'a') + std::string(53, 'b') + "\n") + std::vector<int>{eoi});
}

TEST(LineReader, EndOfDataIsForGood) {
    memory_console con("x");
    line_reader reader(con);
    EXPECT_EQ(reader.next(), 'x');
    EXPECT_FALSE(reader.ended());
    EXPECT_EQ(reader.next(), eoi);
    EXPECT_TRUE(reader.ended());
    EXPECT_EQ(reader.next(), eoi);
}

TEST(LineReader, AllByteValuesPassThrough) {
    std::string all;
    for (int c = 0; c < 256; ++c) {
        if (c != '\r' && c != 26 && c != '\n') {
            all.push_back(static_cast<char>(c));
        }
    }
    EXPECT_EQ(read_all(all + "\n"), chars(all + "\n") + std::vector<int>{eoi});
}

} // namespace
