/*
 * Tests windows1252Text, which turns a file's raw bytes into the Windows-1252 text the readers
 * take, or says why they are not text. Without a byte-order mark the bytes pass unchanged. A full
 * UTF-8 mark is dropped and the rest converted, and characters the code page lacks become "?" and
 * are counted in a warning. UTF-16 marks and NUL bytes give a failure and empty text. Each table
 * row sets the expected failure, text and warning, and all three are checked.
 */
#include "text/InputText.h"

#include <gtest/gtest.h>

#include <string>

namespace vexar::text {
namespace {

// An empty failure or warning means the row expects none.
struct InputCase {
    const char* name;
    std::string bytes;
    std::string text; ///< the Windows-1252 bytes the readers get
    std::string failure;
    std::string warning;
};

class InputTextOf : public testing::TestWithParam<InputCase> { };

TEST_P(InputTextOf, GivesWindows1252OrSaysItIsNoText)
{
    const InputCase& c = GetParam();
    const InputText input = windows1252Text(c.bytes);
    // All three are checked on every row, so a failing input must also give empty text, and a
    // lossless one an empty warning.
    EXPECT_EQ(input.failure, c.failure) << "bytes: " << testing::PrintToString(c.bytes);
    EXPECT_EQ(input.bytes, c.text) << "bytes: " << testing::PrintToString(c.bytes);
    EXPECT_EQ(input.warning, c.warning) << "bytes: " << testing::PrintToString(c.bytes);
}

// Messages are compared exactly, so any change to their wording breaks these rows.
const std::string kNotText = "ce n'est pas un fichier texte : il contient des octets nuls";
const std::string kUtf16 = "ce n'est pas un fichier texte Windows-1252 : il est en UTF-16";

// After a UTF-8 mark a stray "\xC3" stays a code-page byte with no warning, and a literal "?"
// counts as no loss. A NUL is still refused after a mark, and a UTF-16 mark alone already fails.
INSTANTIATE_TEST_SUITE_P(Cases, InputTextOf,
    testing::Values(
        // without a mark, every byte stays as it is, whatever it would mean in UTF-8
        InputCase { "Windows1252", "D\xE9part\r\n", "D\xE9part\r\n", "", "" },
        InputCase { "BytesThatLookLikeUtf8", "D\xC3\xA9part", "D\xC3\xA9part", "", "" },
        InputCase { "HalfAMark", "\xEF\xBBx", "\xEF\xBBx", "", "" }, InputCase { "Empty", "", "", "", "" },
        // UTF-8 with its mark
        InputCase { "Utf8Mark",
            "\xEF\xBB\xBF"
            "12,4,1,110m haies JU M",
            "12,4,1,110m haies JU M", "", "" },
        InputCase { "Utf8MarkAndAccents",
            "\xEF\xBB\xBF"
            "D\xC3\xA9part \xE2\x82\xAC",
            "D\xE9part \x80", "", "" },
        InputCase { "Utf8MarkAlone", "\xEF\xBB\xBF", "", "", "" },
        InputCase { "Utf8LetterOutsideTheCodePage",
            "\xEF\xBB\xBF\xC5\x81"
            "od\xC5\xBA",
            "?od?", "",
            "fichier lu en UTF-8 : 2 caractères que Windows-1252 ne peut pas écrire sont devenus « ? »" },
        InputCase { "Utf8MarkBeforeCodePageBytes",
            "\xEF\xBB\xBF"
            "a\xC3",
            "a\xC3", "", "" },
        InputCase { "Utf8QuestionMarkIsNoLoss", "\xEF\xBB\xBF?", "?", "", "" },
        // not text
        InputCase { "Utf16LittleEndian",
            std::string("\xFF\xFE"
                        "1\0"
                        "2\0",
                6),
            "", kUtf16, "" },
        InputCase { "Utf16BigEndian",
            std::string("\xFE\xFF\0"
                        "1\0"
                        "2",
                6),
            "", kUtf16, "" },
        InputCase { "Utf16MarkAlone", "\xFF\xFE", "", kUtf16, "" },
        InputCase { "NulByte", std::string("12,4,1\0,110m", 12), "", kNotText, "" },
        InputCase { "NulByteLast", std::string("12\r\n\0", 5), "", kNotText, "" },
        InputCase { "NulByteAfterUtf8Mark", std::string("\xEF\xBB\xBF\0", 4), "", kNotText, "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexar::text
