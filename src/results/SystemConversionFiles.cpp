/*
 * Gives ConversionFiles its real file-system operations: each method turns the UTF-8 path it
 * receives into a filesystem path with pathFromUtf8 and passes the work to the text helpers or
 * std::filesystem, returning their reason text, empty on success. holdFolder wraps the FolderLock
 * it takes in a LockHold, so callers see only a FolderHold. now and localDateTime share one unit,
 * milliseconds since the epoch.
 */
#include "results/ConversionFiles.h"
#include "text/Encoding.h"
#include "text/FolderLock.h"
#include "text/SystemReason.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace vexar::results {
namespace {

// Owns the lock that holdFolder took and keeps it alive for exactly as long as the caller keeps
// the hold.
class LockHold : public ConversionFiles::FolderHold {
public:
    explicit LockHold(std::unique_ptr<text::FolderLock> lock)
        : m_lock(std::move(lock))
    {
    }

private:
    std::unique_ptr<text::FolderLock> m_lock;
};

} // namespace

text::FileRead SystemConversionFiles::readFile(const std::string& path)
{
    // The system calls take the path as a C string, which a NUL would cut short, so such a path is
    // refused here with a reason.
    if (path.find('\0') != std::string::npos)
        return { {}, "le chemin contient un caractère nul" };
    return text::readFile(text::pathFromUtf8(path));
}

std::optional<text::FileStamp> SystemConversionFiles::stamp(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    return text::fileStamp(text::pathFromUtf8(path));
}

std::unique_ptr<ConversionFiles::FolderHold> SystemConversionFiles::holdFolder(
    const std::string& folder, std::string& error)
{
    std::unique_ptr<text::FolderLock> lock
        = text::FolderLock::take(text::pathFromUtf8(folder), kHoldPatience, error);
    if (!lock)
        return nullptr;
    return std::make_unique<LockHold>(std::move(lock));
}

text::ReplacementOutcome SystemConversionFiles::replaceTogether(const std::vector<FileWrite>& files)
{
    std::vector<text::FileReplacement> replacements;
    replacements.reserve(files.size());
    for (const FileWrite& file : files)
        replacements.push_back({ text::pathFromUtf8(file.path), file.contents });
    return text::replaceFilesTogether(replacements);
}

std::string SystemConversionFiles::copyFile(const std::string& from, const std::string& to)
{
    return text::copyFile(text::pathFromUtf8(from), text::pathFromUtf8(to));
}

std::string SystemConversionFiles::removeFile(const std::string& path)
{
    std::error_code ec;
    // For remove, a file that does not exist is not an error, so removing a missing file gives an
    // empty reason.
    std::filesystem::remove(text::pathFromUtf8(path), ec);
    return ec ? text::removalReason(ec) : std::string();
}

std::int64_t SystemConversionFiles::now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string SystemConversionFiles::localDateTime(std::int64_t moment)
{
    // Milliseconds become whole seconds by integer division: 1500 becomes 1.
    const std::time_t seconds = std::time_t(moment / 1000);
    std::tm local {};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace vexar::results
