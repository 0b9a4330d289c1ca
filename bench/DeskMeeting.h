#pragma once

// The desk over the system's file system in a folder of its own: a results folder of 5,000
// reports named as the timing system names them, a start-list folder and a return folder.
// The reports are empty: the automatic mode records each one, and its conversion stops at once.

#include "desk/Desk.h"
#include "platform/SystemFileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#define VEXAR_BENCH_PID _getpid()
#else
#include <unistd.h>
#define VEXAR_BENCH_PID ::getpid()
#endif

namespace vexar::bench {

constexpr int kReportCount = 5000;

class QuietView : public desk::DeskView {
public:
    void changed(desk::Element) override { ++changes; }
    void showVersionBox(const std::string&, const std::string&) override { }
    void openStartListWindow() override { }
    void closeStartListWindow() override { }
    void endProgram(int) override { }

    long changes = 0;
};

// Starts in the meeting's folder and reads its settings from a string.
class MeetingFileSystem : public platform::SystemFileSystem {
public:
    MeetingFileSystem(std::string start, std::string settingsLine)
        : platform::SystemFileSystem(settings::SettingsPlaces {})
        , m_start(std::move(start))
        , m_line(std::move(settingsLine))
    {
    }
    std::string currentFolder() override { return m_start; }
    std::string timeOfDay() override { return "09:00:00"; }
    settings::SettingsFileRead readSettings() override
    {
        settings::SettingsFileRead read;
        read.found = true;
        read.text = m_line;
        return read;
    }
    settings::SettingsFileWrite writeSettings(const settings::FolderSettings&) override { return {}; }

private:
    std::string m_start;
    std::string m_line;
};

struct Meeting {
    Meeting()
        : root(std::filesystem::temp_directory_path() / ("vexar-bench-" + std::to_string(VEXAR_BENCH_PID)))
    {
        for (const char* name : { "res", "evt", "ret", "tmp" })
            std::filesystem::create_directories(root / name);
        for (int i = 0; i < kReportCount; ++i) {
            // Event, round, heat, category.
            const std::string name
                = std::to_string(i % 97) + (i % 2 ? "F" : "S") + std::to_string(i) + "M.cl";
            if (!std::ofstream(root / "res" / name))
                std::abort();
        }
        if (!std::ofstream(root / "evt" / "C01.evt") || !std::ofstream(root / "ret" / "LSTRRSLT.txt"))
            std::abort();
        const auto at = [&](const char* name) { return (root / name).string(); };
        fs = std::make_unique<MeetingFileSystem>(root.string(),
            ";" + at("evt") + ";" + at("evt") + ";" + at("res") + ";" + at("ret") + ";" + at("tmp") + ";0;");
        desk = std::make_unique<desk::Desk>(*fs, view);
        desk->startUp();
        if (desk->state().Fichier2.names.size() != std::size_t(kReportCount))
            std::abort();
    }
    ~Meeting()
    {
        desk.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::string resultsFolder() const { return desk->state().Fichier2.folder; }

    std::filesystem::path root;
    QuietView view;
    std::unique_ptr<MeetingFileSystem> fs;
    std::unique_ptr<desk::Desk> desk;
};

/// The baselines a look at the results folder is measured against: the desk's own listing
/// call (names, sizes and times), and the standard library's listing of the names alone.
inline void listTheResultsFolderWithTheDesksCall(benchmark::State& state, Meeting& meeting)
{
    const std::string folder = meeting.resultsFolder();
    for (auto _ : state) {
        auto listing = meeting.fs->files(folder, "*.cl");
        benchmark::DoNotOptimize(listing);
    }
}

inline void listTheResultsFolderWithTheStandardLibrary(benchmark::State& state, Meeting& meeting)
{
    const std::filesystem::path folder = meeting.root / "res";
    for (auto _ : state) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        benchmark::DoNotOptimize(names);
    }
}

} // namespace vexar::bench
