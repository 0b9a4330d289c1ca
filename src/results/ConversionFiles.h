#pragma once

#include "text/PathStyle.h"
#include "text/TextFile.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::results {

/// What results conversions need of the machine: reading reports and temporary start lists,
/// and keeping the return files of a folder. Paths are UTF-8 text in the style the system
/// gives; every answer that can fail says why in French. The programs pass the system's
/// (SystemConversionFiles); tests pass one of their own.
class ConversionFiles {
public:
    virtual ~ConversionFiles() = default;

    /// "\" and drive roots on Windows, "/" elsewhere.
    virtual text::PathStyle style() const = 0;

    /// The whole of a regular file, held to text::kReadSizeLimit.
    virtual text::FileRead readFile(const std::string& path) = 0;
    /// How a regular file looks now; none when there is none.
    virtual std::optional<text::FileStamp> stamp(const std::string& path) = 0;

    /// A folder held for one writer at a time, while the object lives.
    class FolderHold {
    public:
        virtual ~FolderHold() = default;
    };
    /// Holds the folder, waiting a while for another writer to let it go; none when it could
    /// not be held, with the reason in error.
    virtual std::unique_ptr<FolderHold> holdFolder(const std::string& folder, std::string& error) = 0;

    struct FileWrite {
        std::string path;
        std::string_view contents;
    };
    /// Replaces every file of the group or none (see text::replaceFilesTogether).
    virtual text::ReplacementOutcome replaceTogether(const std::vector<FileWrite>& files) = 0;
    /// Copies a file, making the copy's folders; "" on success, else why not. An existing file
    /// at the copy's path is not overwritten.
    virtual std::string copyFile(const std::string& from, const std::string& to) = 0;
    /// Deletes a file; "" on success, else why not. A file that is not there is no failure:
    /// nothing is left to delete.
    virtual std::string removeFile(const std::string& path) = 0;

    /// The clock now, in the milliseconds that files' stamps count.
    virtual std::int64_t now() = 0;
    /// A moment of that clock in local time: "YYYY-MM-DD HH:MM:SS".
    virtual std::string localDateTime(std::int64_t moment) = 0;
};

/// The machine's own files, through the standard library and the system.
class SystemConversionFiles : public ConversionFiles {
public:
    /// How long a writer waits for another to let the return folder go.
    static constexpr std::chrono::milliseconds kHoldPatience { 10000 };

    text::PathStyle style() const override { return text::PathStyle::native(); }
    text::FileRead readFile(const std::string& path) override;
    std::optional<text::FileStamp> stamp(const std::string& path) override;
    std::unique_ptr<FolderHold> holdFolder(const std::string& folder, std::string& error) override;
    text::ReplacementOutcome replaceTogether(const std::vector<FileWrite>& files) override;
    std::string copyFile(const std::string& from, const std::string& to) override;
    std::string removeFile(const std::string& path) override;
    std::int64_t now() override;
    std::string localDateTime(std::int64_t moment) override;
};

} // namespace vexar::results
