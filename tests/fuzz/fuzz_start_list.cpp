// Feeds any bytes to the start-list conversion as a start-list file and checks what it
// leaves on disk. Everything happens inside a folder made for each input.
#include "startlist/StartListConversion.h"
#include "text/Encoding.h"
#include "text/TextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_start_list: %s\n", what);
    std::abort();
}

// A fresh folder per input, removed when the input is done, so that nothing is left
// behind however libFuzzer ends (a crash keeps the folder of the crashing input).
class Workspace {
public:
    Workspace()
    {
        std::string pattern = (fs::temp_directory_path() / "vexar-fuzz-startlist-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("cannot create the work folder");
        base = pattern;
        camera = base / "camera";
        temp = base / "temp";
        input = base / "input.evt";
        fs::create_directory(camera);
        fs::create_directory(temp);
    }
    ~Workspace()
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    fs::path base;
    fs::path camera;
    fs::path temp;
    fs::path input;
};

std::string contentsOf(const fs::path& path)
{
    const vexar::text::FileRead read = vexar::text::readFile(path);
    if (!read.ok())
        fail("a file it wrote cannot be read back");
    return read.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Workspace ws;

    // The first byte picks the camera layout; the rest is the start-list file.
    const bool star = size > 0 && (data[0] & 1);
    const std::string_view contents(
        reinterpret_cast<const char*>(data) + (size > 0), size > 0 ? size - 1 : 0);
    {
        std::ofstream file(ws.input, std::ios::binary | std::ios::trunc);
        file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    vexar::startlist::StartListInput input;
    input.startListFile = vexar::text::utf8FromPath(ws.input);
    input.starFormat = star;
    input.tempFolder = vexar::text::utf8FromPath(ws.temp);
    input.cameraFolder = vexar::text::utf8FromPath(ws.camera);
    const vexar::startlist::StartListOutcome outcome = vexar::startlist::convertStartList(input);

    // A race key can be too long for a file name: that file is reported, not written, and
    // no other file may fail.
    const std::string tempPrefix = input.tempFolder + "/Temp";
    for (const std::string& failure : outcome.writeFailures) {
        if (!failure.starts_with(tempPrefix))
            fail(failure.c_str());
        const std::string path = failure.substr(0, failure.find(" : "));
        std::error_code ec;
        if (fs::exists(vexar::text::pathFromUtf8(path), ec))
            fail("a file reported as not written exists");
    }
    // A file that is not text stops the run before its first line and writes nothing.
    const bool notText = contents.find('\0') != std::string_view::npos || contents.starts_with("\xFF\xFE")
        || contents.starts_with("\xFE\xFF");
    if (notText) {
        if (outcome.ok() || outcome.failureLine != 0 || !outcome.linesRead.empty())
            fail("a file that is not text was read");
        if (!fs::is_empty(ws.temp) || !fs::is_empty(ws.camera))
            fail("a file that is not text wrote files");
        return 0;
    }
    if (outcome.ok() != (outcome.failureLine == 0))
        fail("a stop without its line");
    // A UTF-8 file with its mark is read as its Windows-1252 text, the mark left out.
    const bool utf8 = contents.starts_with("\xEF\xBB\xBF");
    const std::string text
        = utf8 ? vexar::text::utf8ToWindows1252(contents.substr(3)) : std::string(contents);
    if (!utf8 && !outcome.warnings.empty())
        fail("a warning about a file that is not UTF-8");

    // Nothing may appear beside the three entries of the work folder.
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(ws.base)) {
        (void)entry;
        ++entries;
    }
    if (entries != 3)
        fail("a file was written outside the two output folders");

    const fs::path cameraList = ws.camera / "Startlist.csv";
    if (outcome.ok()) {
        if (outcome.linesRead != vexar::text::splitLines(text, vexar::text::LineBreaks::CrLfOrCr))
            fail("lines read differ from the file's lines");
        if (contentsOf(cameraList) != "\r\n\r\n" + vexar::text::joinLines(outcome.cameraRecords))
            fail("Startlist.csv differs from its records");
    } else if (fs::exists(cameraList)) {
        fail("Startlist.csv written by a run that stopped");
    }

    // Every temporary file holds whole leading lines of the run's temporary lines.
    const std::string allLines = vexar::text::joinLines(outcome.temporaryLines);
    for (const auto& entry : fs::directory_iterator(ws.temp)) {
        if (!entry.is_regular_file() || !entry.path().filename().string().starts_with("Temp"))
            fail("an unexpected entry in the temporary folder");
        const std::string held = contentsOf(entry.path());
        if (held.empty() || !std::string_view(allLines).starts_with(held) || !held.ends_with("\r\n"))
            fail("a temporary file is not a leading part of the temporary lines");
    }
    return 0;
}
