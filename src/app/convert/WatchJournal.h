#pragma once

#include "desk/Desk.h"
#include "desk/DeskView.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace vexar::app {

/// The desk's view under the watch command, which has no window: each line of the desk's
/// journal goes to standard output, or to standard error when it tells a failure or a race's
/// warning, and to the journal file when one is given.
class WatchJournal final : public desk::DeskView {
public:
    /// clock: the file system whose time of day opens each line of the command's own.
    WatchJournal(desk::DeskFileSystem& clock, std::ostream& out, std::ostream& err,
        std::optional<std::filesystem::path> file);

    /// The desk whose journal this view tells, once it is built.
    void follow(const desk::Desk& desk) { m_desk = &desk; }
    /// A line of the command's own (its start, its end), told as the desk tells its lines.
    void say(const std::string& text);

    void changed(desk::Element /*element*/) override { }
    void showVersionBox(const std::string& /*title*/, const std::string& /*text*/) override { }
    void openStartListWindow() override { }
    void closeStartListWindow() override { }
    void endProgram(int /*exitStatus*/) override { }
    void journalLinesAdded(std::size_t added) override;

private:
    void tell(const std::string& line, bool toError);

    desk::DeskFileSystem& m_clock;
    std::ostream& m_out;
    std::ostream& m_err;
    std::optional<std::filesystem::path> m_file;
    const desk::Desk* m_desk = nullptr;
    bool m_fileFailed = false;
};

} // namespace vexar::app
