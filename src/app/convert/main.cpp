#include "app/convert/Commands.h"

#include <iostream>
#include <string>
#include <vector>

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

} // namespace

int main(int argc, char** argv)
{
    using namespace vexar::app;
    const std::vector<std::string> words(argv + 1, argv + argc);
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
        std::cerr << "vexar-convert: unknown command \"" << command << "\"\n";
    if (status == kUsage)
        std::cerr << kUsageText;
    return status;
}
