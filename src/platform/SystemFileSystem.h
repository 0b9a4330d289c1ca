#pragma once

// The desk's file system on the system this program is built for: the one switch between the
// two platform layers, for the code that wants "this machine's files" and nothing particular.
#ifdef _WIN32
#include "platform/windows/WindowsFileSystem.h"
#else
#include "platform/posix/PosixFileSystem.h"
#endif

namespace vexar::platform {

#ifdef _WIN32
using SystemFileSystem = win32::WindowsFileSystem;
#else
using SystemFileSystem = posix::PosixFileSystem;
#endif

} // namespace vexar::platform
