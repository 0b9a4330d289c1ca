#pragma once

#include "support/ScratchFolder.h"
#include "text/Encoding.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexar::results {

/// A fresh folder per test, removed with everything in it.
class ScratchFolder : public testsupport::ScratchFolder {
public:
    ScratchFolder()
        : testsupport::ScratchFolder("vexar-results")
    {
    }
};

/// The bytes of a file; a file that cannot be read fails the test.
inline std::string bytesOf(const std::filesystem::path& path)
{
    const text::FileRead read = text::readFile(path);
    EXPECT_TRUE(read.ok()) << text::utf8FromPath(path) << ": " << read.error;
    return read.bytes;
}

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    ASSERT_EQ(text::replaceFile(path, bytes), "") << text::utf8FromPath(path);
}

} // namespace vexar::results
