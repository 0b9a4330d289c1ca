#include "CommandRunner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace vexar::testsupport {
namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

// The program starts in the folder given, when one is; the tests' own folder comes back after.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder)
    {
        if (folder.empty())
            return;
        m_previous = fs::current_path();
        fs::current_path(folder);
    }
    ~WorkingFolder()
    {
        if (!m_previous.empty())
            fs::current_path(m_previous);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path m_previous;
};

} // namespace

#ifdef _WIN32

namespace {

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

// The command interpreter passes a double-quoted word on as it is; a word holding a double
// quote cannot be passed through it, and no test needs one.
std::wstring quoted(const std::wstring& word)
{
    return L"\"" + word + L"\"";
}

std::string withoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

} // namespace

CommandRun runConvert(
    const std::vector<std::string>& words, const fs::path& scratch, const fs::path& workingFolder)
{
    // absolute before the folder changes: the path may lack its drive
    std::wstring command = quoted(fs::absolute(fs::path(VEXAR_CONVERT)).make_preferred().wstring());
    for (const auto& word : words)
        command += L" " + quoted(wide(word));
    command += L" >" + quoted((scratch / "out").wstring()) + L" 2>" + quoted((scratch / "err").wstring());
    CommandRun run;
    const WorkingFolder inFolder(workingFolder);
    run.status = _wsystem((L"\"" + command + L"\"").c_str());
    // The console streams are text streams on Windows: each line ends with CR LF there.
    run.out = withoutCarriageReturns(readAll(scratch / "out"));
    run.err = withoutCarriageReturns(readAll(scratch / "err"));
    return run;
}

#else

namespace {

std::string quoted(const std::string& word)
{
    std::string q = "'";
    for (const char c : word) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

} // namespace

CommandRun runConvert(
    const std::vector<std::string>& words, const fs::path& scratch, const fs::path& workingFolder)
{
    std::string command = quoted(VEXAR_CONVERT);
    for (const auto& word : words)
        command += " " + quoted(word);
    command += " >" + quoted((scratch / "out").string()) + " 2>" + quoted((scratch / "err").string());
    CommandRun run;
    const WorkingFolder inFolder(workingFolder);
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readAll(scratch / "out");
    run.err = readAll(scratch / "err");
    return run;
}

#endif

} // namespace vexar::testsupport
