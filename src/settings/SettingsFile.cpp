/*
 * Finds, reads and writes the settings file, kept as TmpVexar/TempDir.ini under the program's
 * folder or the per-user folder. Reading picks whichever of the two exists, or the one written
 * later, and turns its bytes into UTF-8 through the chosen encoding. Writing formats one settings
 * line, encodes it the same way and tries the program's folder first, then the per-user one. A
 * later read prefers the newer file, so a file written to the per-user folder after the program's
 * folder refused it is the one read next time.
 */
#include "settings/SettingsFile.h"

#include "settings/SettingsLine.h"
#include "text/Encoding.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"

#include <system_error>

namespace vexar::settings {
namespace fs = std::filesystem;

SettingsEncoding nativeSettingsEncoding()
{
#ifdef _WIN32
    return SettingsEncoding::Windows1252;
#else
    return SettingsEncoding::Utf8;
#endif
}

std::string settingsTextFromBytes(std::string_view bytes, SettingsEncoding encoding)
{
    return encoding == SettingsEncoding::Windows1252 ? text::windows1252ToUtf8(bytes) : std::string(bytes);
}

std::string settingsBytesFromText(std::string_view utf8, SettingsEncoding encoding)
{
    return encoding == SettingsEncoding::Windows1252 ? text::utf8ToWindows1252(utf8) : std::string(utf8);
}

fs::path settingsFileIn(const fs::path& base)
{
    return base / "TmpVexar" / kSettingsFileName;
}

namespace {

bool isFile(const fs::path& path)
{
    std::error_code ec;
    // An empty path means the place is not available, and it is answered before any file-system
    // query.
    return !path.empty() && fs::is_regular_file(path, ec);
}

// The file written last; the program's own wins a tie.
fs::path fileToRead(const SettingsPlaces& places)
{
    const fs::path own = places.programFolder.empty() ? fs::path() : settingsFileIn(places.programFolder);
    const fs::path user = places.userFolder.empty() ? fs::path() : settingsFileIn(places.userFolder);
    const bool haveOwn = isFile(own);
    const bool haveUser = isFile(user);
    if (haveOwn && haveUser) {
        std::error_code ownError, userError;
        const auto ownTime = fs::last_write_time(own, ownError);
        const auto userTime = fs::last_write_time(user, userError);
        // When either time cannot be read, the program's file is kept, as on a tie.
        if (!ownError && !userError && userTime > ownTime)
            return user;
        return own;
    }
    if (haveOwn)
        return own;
    if (haveUser)
        return user;
    return {};
}

} // namespace

SettingsFileRead readSettingsFile(const SettingsPlaces& places, SettingsEncoding encoding)
{
    SettingsFileRead result;
    result.path = fileToRead(places);
    if (result.path.empty())
        return result;
    // found stays true even when the read below fails, so the caller can tell an unreadable file
    // from a missing one.
    result.found = true;
    const text::FileRead read = text::readFile(result.path, kSettingsSizeLimit);
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    result.text = settingsTextFromBytes(read.bytes, encoding);
    return result;
}

SettingsFileWrite writeSettingsFile(
    const SettingsPlaces& places, const FolderSettings& settings, SettingsEncoding encoding)
{
    // CR LF is added before encoding and is the same two bytes in both encodings.
    const std::string bytes = settingsBytesFromText(formatSettingsLine(settings) + "\r\n", encoding);
    SettingsFileWrite result;
    std::string reasons;
    for (const fs::path& base : { places.programFolder, places.userFolder }) {
        if (base.empty())
            continue;
        const fs::path file = settingsFileIn(base);
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        // When the folder cannot be created, replaceFile is not tried and the system's reason is
        // recorded instead.
        std::string reason = ec ? text::systemReason(ec) : text::replaceFile(file, bytes);
        if (reason.empty()) {
            result.path = file;
            return result;
        }
        if (!reasons.empty())
            reasons += " ; ";
        // With both places failing, this gives "A : r1 ; B : r2", which is then prefixed with
        // "réglages non enregistrés : ".
        reasons += text::utf8FromPath(file) + " : " + reason;
    }
    result.error = reasons.empty() ? "aucun dossier pour les réglages" : reasons;
    result.error = "réglages non enregistrés : " + result.error;
    return result;
}

} // namespace vexar::settings
