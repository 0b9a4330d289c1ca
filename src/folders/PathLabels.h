#pragma once

#include "text/PathStyle.h"

#include <QString>

namespace vexar::folders {

/// The full name of a file chosen in a list: folder, separator, name; no separator after a
/// root ("D:\" + "R12.cl" gives "D:\R12.cl"). With no name it is the folder and a separator.
QString fullFileName(const text::PathStyle& style, const QString& folder, const QString& name);

/// A folder as its label shows it after a folder change: the folder with a separator at the
/// end, unless it already ends in one (a root).
QString folderLabel(const text::PathStyle& style, const QString& folder);

/// The path the automatic mode converts: folder, separator, name, always with a separator,
/// even after a root.
QString sweepFileName(const text::PathStyle& style, const QString& folder, const QString& name);

/// A return file's path from the return-folder label: the label, a separator, the name, always.
/// After a label that already ends in a separator the path holds two in a row, which names the
/// same file.
QString returnFilePath(const text::PathStyle& style, const QString& flif, const QString& name);

/// Whether the text ends in the style's separator.
bool endsWithSeparator(const text::PathStyle& style, const QString& path);

} // namespace vexar::folders
