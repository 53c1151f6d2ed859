/*
 * Pins the output of the two encoders byte for byte, so that a change of layout shows up here.
 */
#include "Formats.h"

#include <gtest/gtest.h>

namespace packer {
namespace {

using namespace std::string_literals;

TEST(FormatsTest, PackBytes) {
    // Lengths are octal: \14 is 12, the size of "res/a/b.txt/". The s suffix keeps the zero bytes,
    // at which a plain literal would end.
    EXPECT_EQ(encodePack({{"res/a/b.txt", "hi"}}).toStdString(),
              "\0\7VFSFILE"
              "\0\0\0\0\0\3res\0\4res/\0\3res\0\0\0\1"
              "\0\0\0\1\0\5b.txt\0\14res/a/b.txt/\0\13res/a/b.txt\0\0\0\2hi"s);
}

TEST(FormatsTest, LibraryBytes) {
    EXPECT_EQ(encodeLibrary({{"ok", {Symbol::Vector, {"x", "yz"}}}}).toStdString(),
              "ZAL1\0\0\0\1"
              "\0\2ok\1\0\0\0\2\0\0\0\1x\0\0\0\2yz"s);
}

} // namespace
} // namespace packer
