#pragma once

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vexar::startlist {

/// A fresh folder per test, removed afterwards, with the two output folders of a start-list
/// conversion inside it.
class ScratchFolder : public testsupport::ScratchFolder {
public:
    ScratchFolder()
        : testsupport::ScratchFolder("vexar-startlist")
    {
        std::filesystem::create_directories(camera());
        std::filesystem::create_directories(temp());
    }

    std::filesystem::path camera() const { return root() / "camera"; }
    std::filesystem::path temp() const { return root() / "temp"; }

    /// Copies a fixture of tests/fixtures/startlist into the folder; returns its new path.
    std::filesystem::path copyFixture(std::string_view name) const
    {
        return testsupport::ScratchFolder::copyFixture("startlist", name);
    }

    std::filesystem::path write(std::string_view name, std::string_view contents) const
    {
        const auto target = root() / std::string(name);
        std::ofstream(target, std::ios::binary | std::ios::trunc)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
        return target;
    }
};

} // namespace vexar::startlist
