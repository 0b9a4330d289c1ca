#pragma once

#include <optional>
#include <span>
#include <string>

namespace vexar::win32 {

/// What the desktop program says instead of opening its window.
struct ArgumentsAnswer {
    int exitStatus = 0;
    std::wstring text; ///< lines ended by "\n"
    bool isError = false; ///< for the error output rather than the standard output
};

/// --help and --version are answered, any other argument is a usage error (status 2); none
/// opens the window (no answer). The arguments come without the program's name.
std::optional<ArgumentsAnswer> answerArguments(std::span<const std::wstring> arguments);

/// Writes the answer where the operator sees it: to the output the program was given (a file,
/// a pipe, a console), else to the console of the program that started it, else in a box.
void deliverAnswer(const ArgumentsAnswer& answer);

} // namespace vexar::win32
