#pragma once

// A fresh main window per test over real folders in a temporary directory: the settings
// folders, the working folders a settings line names, and a start folder that stands for the
// process's current folder.

#include "ListClicks.h"
#include "qt/Form2.h"
#include "qt/QtFileSystem.h"
#include "qt/frmOptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace vexar::qt {

/// The element of that name, or a failure naming it.
template <typename T = QWidget> T* element(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("the window has no element named ") + name);
    return found;
}

struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QString yesText;
    QString noText;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : { "program", "user", "evt", "cam", "res", "ret", "tmp", "start" })
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QString::fromLatin1(folder)));
        testing::makeFile(path("res"), QStringLiteral("R12.cl"));
        testing::makeFile(path("res"), QStringLiteral("a7.CL"));
        testing::makeFile(path("res"), QStringLiteral("notes.txt"));
        // a return file as a first conversion leaves it: its header, no record yet
        testing::makeFile(path("ret"), QStringLiteral("LSTRRSLT.txt"),
            QByteArray("Event;Round;Heat;Lap;Bib;Lane;idStatus;Time;Result;Rank;\"\r\n"));
        testing::makeFile(path("evt"), QStringLiteral("C01.evt"));
        m_previousCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(path("start")));
    }

    void TearDown() override
    {
        m_window.reset();
        QDir::setCurrent(m_previousCurrent);
    }

    /// A folder of the temporary directory, as the pickers show it.
    QString path(const QString& name) const
    {
        return testing::native(m_root.path() + QLatin1Char('/') + name);
    }
    QString path(const char* name) const { return path(QString::fromLatin1(name)); }

    QString settingsFile(const char* place = "program") const
    {
        return path(QString::fromLatin1(place) + QStringLiteral("/TmpVexar/TempDir.ini"));
    }

    /// The settings line over the five working folders.
    QString lineWith(const QString& flag) const
    {
        return QStringLiteral(";%1;%2;%3;%4;%5;%6;")
            .arg(path("evt"), path("cam"), path("res"), path("ret"), path("tmp"), flag);
    }

    void putSettings(const QString& text, const char* place = "program") const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile(place)).path()));
        QFile file(settingsFile(place));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QByteArray writtenSettings(const char* place = "program") const
    {
        QFile file(settingsFile(place));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    WindowEnvironment environment()
    {
        WindowEnvironment env;
        env.endProgram = [this](int status) {
            ++m_endCount;
            m_exitStatus = status;
        };
        env.runMessageBox = [this](QMessageBox& box) {
            m_boxes.push_back({ box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text() });
            return int(QMessageBox::No);
        };
        env.openFile = [this](const QString& file) {
            m_opened.push_back(file);
            return std::string();
        };
        return env;
    }

    /// Builds the window (its start-up reads the settings) and shows it, active.
    frmOptions& open()
    {
        settings::SettingsPlaces places;
        places.programFolder = path("program").toStdU16String();
        places.userFolder = path("user").toStdU16String();
        m_fileSystem = std::make_unique<QtFileSystem>(places);
        m_window = std::make_unique<frmOptions>(*m_fileSystem, environment());
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return *m_window;
    }

    QTemporaryDir m_root;
    QString m_previousCurrent;
    std::unique_ptr<QtFileSystem> m_fileSystem;
    std::unique_ptr<frmOptions> m_window;
    int m_endCount = 0;
    int m_exitStatus = -1;
    std::vector<AnsweredBox> m_boxes;
    std::vector<QString> m_opened; ///< the files the window asked the desktop to open
};

} // namespace vexar::qt
