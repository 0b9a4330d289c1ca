#include "app/convert/Commands.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

constexpr const char* kUsageText =
    "Usage:\n"
    "  vexar-convert results --return DIR [--temp DIR] [--star] FILE.cl [FILE.cl ...]\n"
    "      Converts results reports, in the order given, into the return files\n"
    "      LSTRRSLT.txt and LSTRslt.txt in DIR (rewritten after each report).\n"
    "  vexar-convert startlist --camera DIR --temp DIR [--star] FILE.evt\n"
    "      Converts a start list into Startlist.csv in the camera folder and one\n"
    "      temporary start-list file per race in the temporary folder.\n"
    "  vexar-convert --help\n"
    "\n"
    "  --star   STAR camera layout (otherwise Lumiscope)\n"
    "\n"
    "Exit status: 0 success, 1 a conversion failed, 2 usage error.\n";

// The arguments as UTF-8 text, which is what the conversions take paths in. On Windows the
// narrow argv is in the system code page, so the wide command line is read instead.
std::vector<std::string> argumentsOf(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc, (void)argv;
    std::vector<std::string> words;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, word.data(), size, nullptr, nullptr);
        words.push_back(std::move(word));
    }
    LocalFree(wide);
    SetConsoleOutputCP(CP_UTF8);
    return words;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vexar::app;
    const std::vector<std::string> words = argumentsOf(argc, argv);
    if (words.empty()) {
        std::cerr << kUsageText;
        return kUsage;
    }
    const std::string& command = words.front();
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsageText;
        return kSuccess;
    }
    int status = kUsage;
    if (command == "results")
        status = runResultsCommand(rest, std::cout, std::cerr);
    else if (command == "startlist")
        status = runStartlistCommand(rest, std::cout, std::cerr);
    else
        std::cerr << "vexar-convert: commande inconnue « " << command << " »\n";
    if (status == kUsage)
        std::cerr << kUsageText;
    return status;
}
