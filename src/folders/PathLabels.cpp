/*
 * Joins folders and file names into path strings with the style's one separator character, which
 * is taken as Latin-1.
 */
#include "folders/PathLabels.h"

#include <QByteArray>

#include <string_view>

namespace vexar::folders {

namespace {

QString separatorOf(const text::PathStyle& style)
{
    return QString(QChar::fromLatin1(style.separator));
}

// toLatin1 turns each QChar into exactly one byte, so the length that isRoot counts matches the
// QString's length.
bool isRoot(const text::PathStyle& style, const QString& folder)
{
    // The root rule counts characters: one byte per character keeps the count (UTF-8 would not).
    const QByteArray oneBytePerCharacter = folder.toLatin1();
    return style.isRoot(std::string_view(oneBytePerCharacter.constData(), oneBytePerCharacter.size()));
}

} // namespace

bool endsWithSeparator(const text::PathStyle& style, const QString& path)
{
    return path.endsWith(QChar::fromLatin1(style.separator));
}

QString fullFileName(const text::PathStyle& style, const QString& folder, const QString& name)
{
    // A folder the style takes as a root is joined with no separator added; any other folder gets
    // one.
    if (isRoot(style, folder))
        return folder + name;
    return folder + separatorOf(style) + name;
}

QString folderLabel(const text::PathStyle& style, const QString& folder)
{
    // Adds the separator only when the folder lacks a trailing one, so a label never ends with
    // two.
    if (endsWithSeparator(style, folder))
        return folder;
    return folder + separatorOf(style);
}

QString sweepFileName(const text::PathStyle& style, const QString& folder, const QString& name)
{
    // Unlike fullFileName, this inserts the separator whatever the folder is, and so does
    // returnFilePath.
    return folder + separatorOf(style) + name;
}

QString returnFilePath(const text::PathStyle& style, const QString& flif, const QString& name)
{
    return flif + separatorOf(style) + name;
}

} // namespace vexar::folders
