#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace vexar::qt {

/// One program per user: the first start holds a lock in the user's settings folder and listens
/// there; a later start finds the lock held, asks the running program to bring its window to the
/// front and ends. Two windows over the same return files would each keep records of their own.
class SingleProgram : public QObject {
    Q_OBJECT

public:
    /// Takes the program's place in this folder (the per-user settings folder, made if missing).
    explicit SingleProgram(const QString& folder, QObject* parent = nullptr);
    ~SingleProgram() override;

    /// Whether no other program of the user holds the place: this one runs. A folder where no
    /// lock can be made runs the program all the same.
    bool first() const { return m_first; }
    /// Asks the program that holds the place to bring its window to the front; false when it
    /// did not answer.
    bool askTheOtherToTheFront();
    /// Waits for the program that holds the place to end (it did not answer: it is ending),
    /// then takes the place; false when it still holds it after that many milliseconds.
    bool waitForTheOther(int milliseconds);

signals:
    /// A later start asked this program's window to the front.
    void frontAsked();

private:
    void listen();

    QString m_socket;
    QLockFile m_lock;
    bool m_first = true;
    QLocalServer* m_server = nullptr;
};

} // namespace vexar::qt
