#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vexar::text {

/// An exclusive hold on a folder for one writer at a time, among every program that takes it
/// the same way: a lock file in the folder, locked whole (flock on POSIX systems, LockFileEx on
/// Windows, which also holds across a network share). The lock file stays; the hold ends when
/// the object goes, or when its process ends in any way.
class FolderLock {
public:
    static constexpr std::string_view kFileName = "~vexar.lock";

    /// Takes the folder, waiting up to patience for another writer to let it go. None when it
    /// could not be taken, with the reason in error, in French.
    static std::unique_ptr<FolderLock> take(
        const std::filesystem::path& folder, std::chrono::milliseconds patience, std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(std::intptr_t handle)
        : m_handle(handle)
    {
    }
    std::intptr_t m_handle;
};

} // namespace vexar::text
