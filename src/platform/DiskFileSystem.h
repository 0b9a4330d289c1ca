#pragma once

#include "desk/DeskFileSystem.h"
#include "results/ConversionFiles.h"

namespace vexar::platform {

/// What the desk's file system takes on every system from the core's own file functions, as
/// the command line does: reading files, their stamps, the return folder's hold, replacing
/// files together, copies, the clock and the local date. Each system's file system adds the
/// folders, drives, news and settings it has its own way of reaching.
class DiskFileSystem : public desk::DeskFileSystem {
public:
    text::FileRead readFile(const std::string& path) override { return m_disk.readFile(path); }
    std::optional<text::FileStamp> stamp(const std::string& path) override { return m_disk.stamp(path); }
    std::unique_ptr<FolderHold> holdFolder(const std::string& folder, std::string& error) override
    {
        return m_disk.holdFolder(folder, error);
    }
    text::ReplacementOutcome replaceTogether(const std::vector<FileWrite>& files) override
    {
        return m_disk.replaceTogether(files);
    }
    std::string copyFile(const std::string& from, const std::string& to) override
    {
        return m_disk.copyFile(from, to);
    }
    /// The clock of the files' stamps, which the return files' days are read from.
    std::int64_t now() override { return m_disk.now(); }
    std::string localDateTime(std::int64_t moment) override { return m_disk.localDateTime(moment); }

private:
    results::SystemConversionFiles m_disk;
};

} // namespace vexar::platform
