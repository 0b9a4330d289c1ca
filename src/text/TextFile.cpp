#include "text/TextFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace vexar::text {
namespace fs = std::filesystem;

std::vector<std::string> splitLines(std::string_view contents, LineBreaks breaks)
{
    std::vector<std::string> lines;
    const bool loneLfEnds = breaks == LineBreaks::CrLfCrOrLf;
    std::size_t start = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\r') {
            lines.emplace_back(contents.substr(start, i - start));
            if (i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
            start = i + 1;
        } else if (c == '\n' && loneLfEnds) {
            lines.emplace_back(contents.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < contents.size())
        lines.emplace_back(contents.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

namespace {

std::string systemReason(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Opens with the path's native form, so that names outside the code page work on Windows.
std::FILE* openFile(const fs::path& path, bool forWriting)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), forWriting ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), forWriting ? "wb" : "rb");
#endif
}

fs::path temporaryNameFor(const fs::path& path)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path name = u8"~";
    name += path.filename();
    name += ".tmp" + std::to_string(stamp % 1000000007) + "-" + std::to_string(counter++);
    return path.parent_path() / name;
}

} // namespace

FileRead readFile(const fs::path& path)
{
    FileRead result;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = "c'est un dossier, pas un fichier";
        return result;
    }
    std::FILE* file = openFile(path, false);
    if (!file) {
        result.error = systemReason(errno);
        return result;
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        result.bytes.append(buffer, count);
    if (std::ferror(file)) {
        result.error = systemReason(errno ? errno : EIO);
        result.bytes.clear();
    }
    std::fclose(file);
    return result;
}

std::string replaceFile(const fs::path& path, std::string_view contents)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return "c'est un dossier, pas un fichier";
    if (fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return "le fichier est en lecture seule";

    const fs::path temporary = temporaryNameFor(path);
    std::FILE* file = openFile(temporary, true);
    if (!file)
        return systemReason(errno);
    bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    int error = written ? 0 : errno;
    if (std::fflush(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    std::string reason;
    if (written) {
        fs::rename(temporary, path, ec);
        if (!ec)
            return {};
        reason = ec.message();
    } else {
        reason = systemReason(error ? error : EIO);
    }
    fs::remove(temporary, ec);
    return reason;
}

} // namespace vexar::text
