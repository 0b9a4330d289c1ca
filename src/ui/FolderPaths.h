#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace vexar::ui {

/// A folder as the lists hold it: absolute, cleaned, with the system's separators; only a
/// root keeps a trailing separator. Empty stays empty.
inline QString normalFolder(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return QDir::toNativeSeparators(
        QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath()));
}

/// Folder names compare as the file system does: without regard to case on Windows.
inline bool sameFolder(const QString& a, const QString& b)
{
#ifdef _WIN32
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace vexar::ui
