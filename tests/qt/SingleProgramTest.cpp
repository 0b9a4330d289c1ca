// One program per user on Linux: the first start holds a lock in the user's settings folder and
// listens beside it; a later start finds the place held, asks the first to the front, and takes
// the place once the first has ended.
#include "qt/SingleProgram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace vexar::qt {
namespace {

TEST(SingleProgram, TheSecondAsksTheFirstToTheFrontThenTakesThePlaceOnceItHasEnded)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = QDir(root.path()).filePath(QStringLiteral("TmpVexar"));
    // The first program answers on a thread of its own, as another process would.
    QThread running;
    QObject context;
    context.moveToThread(&running);
    running.start();
    std::unique_ptr<SingleProgram> first;
    std::atomic<int> asked { 0 };
    bool firstWasFirst = false;
    QMetaObject::invokeMethod(
        &context,
        [&] {
            first = std::make_unique<SingleProgram>(folder);
            firstWasFirst = first->first();
            QObject::connect(first.get(), &SingleProgram::frontAsked, [&asked] { ++asked; });
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(firstWasFirst);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("vexar-sorvane.lock"))))
        << "the lock lies in the settings folder, made for it";

    SingleProgram second(folder);
    EXPECT_FALSE(second.first());
    EXPECT_TRUE(second.askTheOtherToTheFront());
    EXPECT_EQ(asked.load(), 1);
    EXPECT_FALSE(second.waitForTheOther(50)) << "the first still runs";

    QMetaObject::invokeMethod(
        &context, [&] { first.reset(); }, Qt::BlockingQueuedConnection);
    running.quit();
    running.wait();
    EXPECT_TRUE(second.waitForTheOther(5000));
    EXPECT_TRUE(second.first());
    EXPECT_FALSE(second.askTheOtherToTheFront()) << "no other program answers now";

    // A third start finds the second holding the place.
    SingleProgram third(folder);
    EXPECT_FALSE(third.first());
}

TEST(SingleProgram, AFolderWhereNoLockCanBeMadeRunsTheProgramAllTheSame)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QFile notAFolder(QDir(root.path()).filePath(QStringLiteral("TmpVexar")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    SingleProgram program(notAFolder.fileName());
    EXPECT_TRUE(program.first());
}

} // namespace
} // namespace vexar::qt
