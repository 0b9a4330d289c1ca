#pragma once

#include <string>

namespace vexar::text {

/// A results report or start list as the readers take it: Windows-1252 bytes.
struct InputText {
    std::string bytes;
    std::string failure; ///< why the file is not text, in French; empty when it is
    std::string warning; ///< what the reading had to change, in French; empty when nothing
    bool ok() const { return failure.empty(); }
};

/// The Windows-1252 text of a file's bytes. A file without a byte-order mark is taken as it
/// is, byte for byte. A file that begins with the UTF-8 byte-order mark is read as UTF-8,
/// without its mark: a character Windows-1252 cannot hold becomes "?", and the warning says
/// how many did. A file that begins with a UTF-16 byte-order mark, or holds a NUL byte
/// anywhere, is not a text file: nothing of it is kept.
InputText windows1252Text(std::string bytes);

} // namespace vexar::text
