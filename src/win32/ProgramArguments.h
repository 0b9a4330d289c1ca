#pragma once

#include <string>

namespace vexar::win32 {

/// What the desktop program says instead of opening its window.
struct ArgumentsAnswer {
    int exitStatus = 0;
    std::wstring text; ///< lines ended by "\n"
    bool isError = false; ///< for the error output rather than the standard output
};

/// Writes the answer where the operator sees it: to the output the program was given (a file,
/// a pipe, a console), else to the console of the program that started it, else in a box.
void deliverAnswer(const ArgumentsAnswer& answer);

} // namespace vexar::win32
