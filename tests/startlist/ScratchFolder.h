#pragma once

#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vexar::startlist {

/// A fresh folder per test under the system's temporary folder, removed afterwards, with
/// the two output folders of a start-list conversion inside it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vexar-startlist-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/')
                c = '-';
        }
        m_root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(camera());
        std::filesystem::create_directories(temp());
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_root, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path camera() const { return m_root / "camera"; }
    std::filesystem::path temp() const { return m_root / "temp"; }

    /// Copies a fixture of tests/fixtures/startlist into the folder; returns its new path.
    std::filesystem::path copyFixture(std::string_view name) const
    {
        const auto target = m_root / std::string(name);
        std::filesystem::copy_file(
            std::filesystem::path(VEXAR_FIXTURES_DIR) / "startlist" / std::string(name), target,
            std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    std::filesystem::path write(std::string_view name, std::string_view contents) const
    {
        const auto target = m_root / std::string(name);
        std::ofstream(target, std::ios::binary | std::ios::trunc)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
        return target;
    }

    /// The bytes of a file, or a note saying it cannot be read, so a comparison shows why.
    static std::string read(const std::filesystem::path& path)
    {
        const text::FileRead file = text::readFile(path);
        return file.ok() ? file.bytes : "<" + path.string() + ": " + file.error + ">";
    }

private:
    std::filesystem::path m_root;
};

} // namespace vexar::startlist
