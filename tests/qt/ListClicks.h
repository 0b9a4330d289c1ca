#pragma once

// Clicks and folders for the tests that drive the pickers as the operator does.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace vexar::testing {

/// The row showing that text once trimmed (folder lists indent their entries); -1 when none.
inline int rowOf(const QListWidget& list, const QString& text)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().trimmed() == text)
            return row;
    }
    return -1;
}

inline QPoint centreOf(QListWidget& list, int row)
{
    list.scrollToItem(list.item(row));
    return list.visualItemRect(list.item(row)).center();
}

/// A single click with the mouse on the entry of that row.
inline void clickRow(QListWidget& list, int row)
{
    ASSERT_GE(row, 0) << "no such entry in " << list.objectName().toStdString();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(list, row));
}

/// A double-click with the mouse on the entry of that row, as the system delivers it: press,
/// release, double-click, release (QTest's own double-click sends the third event alone).
inline void doubleClickRow(QListWidget& list, int row)
{
    ASSERT_GE(row, 0) << "no such entry in " << list.objectName().toStdString();
    const QPoint at = centreOf(list, row);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
}

inline void makeFile(const QString& folder, const QString& name, const QByteArray& contents = "x\r\n")
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    file.write(contents);
}

inline void makeFolder(const QString& folder, const QString& name)
{
    ASSERT_TRUE(QDir(folder).mkpath(name)) << name.toStdString();
}

inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace vexar::testing
