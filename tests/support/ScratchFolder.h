#pragma once

#include "text/Encoding.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vexar::testsupport {

/// A fresh folder per test under the system's temporary folder, removed with everything in
/// it. Files a test made read-only are made writable first: Windows refuses to delete them.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix)
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(prefix) + "-" + test->test_suite_name() + "-" + test->name();
        for (char& c : name) {
            if (c == '/')
                c = '-';
        }
        m_root = std::filesystem::temp_directory_path() / name;
        removeAll(m_root); // left over from a run that crashed
        std::filesystem::create_directories(m_root);
    }
    ~ScratchFolder() { removeAll(m_root); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    const std::filesystem::path& path() const { return m_root; }
    /// The folder as the labels and the command line give it: UTF-8 text.
    std::string text() const { return text::utf8FromPath(m_root); }
    std::filesystem::path operator/(std::string_view utf8Name) const
    {
        return m_root / text::pathFromUtf8(utf8Name);
    }

    /// Copies tests/fixtures/<area>/<name> into the folder; returns its new path.
    std::filesystem::path copyFixture(std::string_view area, std::string_view name) const
    {
        const auto target = *this / name;
        std::filesystem::copy_file(
            std::filesystem::path(VEXAR_FIXTURES_DIR) / std::string(area) / std::string(name), target,
            std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    /// The bytes of a file, or a note saying it cannot be read, so a comparison shows why.
    static std::string read(const std::filesystem::path& path)
    {
        const text::FileRead file = text::readFile(path);
        return file.ok() ? file.bytes : "<" + text::utf8FromPath(path) + ": " + file.error + ">";
    }

private:
    static void removeAll(const std::filesystem::path& root)
    {
        std::error_code ec;
        std::filesystem::permissions(
            root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec))
            std::filesystem::permissions(
                entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root, ec);
    }

    std::filesystem::path m_root;
};

} // namespace vexar::testsupport
