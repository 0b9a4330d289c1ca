#pragma once

#include "text/Encoding.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vexar::results {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "vexar-results-" + std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name) {
            if (c == '/')
                c = '-';
        }
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ec))
            std::filesystem::permissions(
                entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// The folder as the labels and the command line give it: UTF-8 text.
    std::string text() const { return text::utf8FromPath(m_path); }
    std::filesystem::path operator/(std::string_view utf8Name) const
    {
        return m_path / text::pathFromUtf8(utf8Name);
    }

private:
    std::filesystem::path m_path;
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
