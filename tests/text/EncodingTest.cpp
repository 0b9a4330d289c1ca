#include "text/Encoding.h"

#include <gtest/gtest.h>

namespace vexar::text {
namespace {

TEST(Windows1252, AccentedLettersAreOneByteEach)
{
    EXPECT_EQ(utf8ToWindows1252("D\xC3\xA9part"), "D\xE9part");
    EXPECT_EQ(windows1252ToUtf8("D\xE9part"), "D\xC3\xA9part");
}

TEST(Windows1252, HighControlRangeMapsToTypographicCharacters)
{
    // Euro sign, right single quote, "oe" ligature
    EXPECT_EQ(utf8ToWindows1252("\xE2\x82\xAC\xE2\x80\x99\xC5\x93"), "\x80\x92\x9C");
    EXPECT_EQ(windows1252ToUtf8("\x80\x92\x9C"), "\xE2\x82\xAC\xE2\x80\x99\xC5\x93");
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
}

TEST(Windows1252, UnmappableCharactersBecomeQuestionMarksAndAreCounted)
{
    std::size_t replaced = 0;
    EXPECT_EQ(utf8ToWindows1252("a\xE4\xB8\xAD"
                                "b",
                  replaced),
        "a?b"); // a CJK letter
    EXPECT_EQ(replaced, 1u);
    EXPECT_EQ(utf8ToWindows1252("a\xF0\x9F\x8F\x83", replaced), "a?"); // an emoji
    EXPECT_EQ(replaced, 1u);
}

// Bytes that are not UTF-8 come from a Windows machine: each is the code page's character,
// never a silent "?".
TEST(Windows1252, BytesThatAreNotUtf8AreReadAsTheCodePage)
{
    std::size_t replaced = 0;
    EXPECT_EQ(utf8ToWindows1252("\xE9t\xE9"
                                "F1SEM",
                  replaced),
        "\xE9t\xE9"
        "F1SEM"); // "été"
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(utf8ToWindows1252("\xC3"), "\xC3"); // cut sequence
    EXPECT_EQ(utf8ToWindows1252("\xC0\xAF"), "\xC0\xAF"); // overlong "/"
    EXPECT_EQ(utf8ToWindows1252("\xED\xA0\x80"), "\xED\xA0\x80"); // surrogate
    EXPECT_EQ(utf8ToWindows1252("\xE9t\xC3\xA9"), "\xE9t\xE9"); // one of each
}

TEST(Windows1252, PathsRoundTripThroughUtf8)
{
    const std::string name = "r\xC3\xA9sultats 12F1JUM.cl";
    EXPECT_EQ(utf8FromPath(pathFromUtf8(name)), name);
}

} // namespace
} // namespace vexar::text
