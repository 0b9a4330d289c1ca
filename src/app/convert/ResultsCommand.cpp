#include "app/convert/Commands.h"

#include <ostream>

namespace vexar::app {

int runResultsCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err)
{
    err << "vexar-convert: this command is not available yet\n";
    return kFailure;
}

} // namespace vexar::app
