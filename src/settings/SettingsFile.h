#pragma once

#include "settings/FolderSettings.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::settings {

/// How the settings file stores its paths: the system's 8-bit code page on Windows, UTF-8
/// on systems that have none.
enum class SettingsEncoding { Utf8, Windows1252 };

SettingsEncoding nativeSettingsEncoding();

std::string settingsTextFromBytes(std::string_view bytes, SettingsEncoding encoding);
std::string settingsBytesFromText(std::string_view utf8, SettingsEncoding encoding);

/// Where the settings file may live. The program's folder comes first; the per-user
/// configuration folder takes its place where the program's folder cannot be written (a
/// system-wide install). Either may be empty, meaning "not available".
struct SettingsPlaces {
    std::filesystem::path programFolder;
    std::filesystem::path userFolder;
};

/// The largest settings file read: a settings line of five folders takes far less, and a
/// larger file is refused before anything of it reaches the window.
inline constexpr std::size_t kSettingsSizeLimit = std::size_t(64) << 10;

/// The settings file's name, in its folder TmpVexar.
inline constexpr std::string_view kSettingsFileName = "TempDir.ini";

/// base/TmpVexar/TempDir.ini
std::filesystem::path settingsFileIn(const std::filesystem::path& base);

struct SettingsFileRead {
    bool found = false; ///< a settings file exists in one of the places
    std::filesystem::path path; ///< the file read
    std::string text; ///< its contents as UTF-8
    std::string error; ///< why an existing file could not be read, in French
};

/// Reads the settings file of the program's folder, or the per-user one when the program's
/// folder has none or when the per-user one was written later (the program's folder became
/// read-only after its file was written). A file above kSettingsSizeLimit is not read.
SettingsFileRead readSettingsFile(const SettingsPlaces& places, SettingsEncoding encoding);

struct SettingsFileWrite {
    std::filesystem::path path; ///< the file written
    std::string error; ///< why no place could take the file, in French; empty on success

    bool ok() const { return error.empty(); }
};

/// Writes one settings line into the first place that takes it, creating its folder TmpVexar
/// when it is missing. The file is replaced as a whole, never left half written.
SettingsFileWrite writeSettingsFile(
    const SettingsPlaces& places, const FolderSettings& settings, SettingsEncoding encoding);

} // namespace vexar::settings
