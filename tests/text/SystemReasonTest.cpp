/*
 * Checks that systemReason turns common std::error_code failures into fixed French phrases. This
 * covers generic POSIX numbers and, on Windows, native system codes. Any other error falls back to
 * a text carrying the number and the system's own message. The case list is built at run time so
 * that platform-only codes can be appended before the suite is instantiated.
 */
#include "text/SystemReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vexar::text {
namespace {

struct ReasonCase {
    const char* name;
    std::error_code error;
    const char* reason;
};

class SystemReasonOf : public testing::TestWithParam<ReasonCase> { };

TEST_P(SystemReasonOf, IsFrenchForTheCommonFailures)
{
    EXPECT_EQ(systemReason(GetParam().error), GetParam().reason) << GetParam().error.message();
}

// Wraps an errno value in the generic category, the portable category of the POSIX rows.
std::error_code posix(int value)
{
    return std::error_code(value, std::generic_category());
}

std::vector<ReasonCase> reasonCases()
{
    // Several codes share one phrase, for example EACCES and EPERM, so rows are compared by the
    // text returned rather than by code.
    std::vector<ReasonCase> cases = {
        { "NoSpaceLeft", posix(ENOSPC), "plus de place sur le disque" },
        { "PermissionDenied", posix(EACCES), "accès refusé" },
        { "NotPermitted", posix(EPERM), "accès refusé" },
        { "ReadOnlyDisk", posix(EROFS), "le disque est en lecture seule" },
        { "NotFound", posix(ENOENT), "fichier ou dossier introuvable" },
        { "NotAFolder", posix(ENOTDIR), "une partie du chemin n'est pas un dossier" },
        { "NameTooLong", posix(ENAMETOOLONG), "nom trop long" },
        { "InUse", posix(EBUSY), "fichier en cours d'utilisation" },
    };
#ifdef _WIN32
    // Windows codes use system_category so they reach systemReason as native codes, not errno
    // values.
    const auto windows
        = [](DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()); };
    cases.push_back(
        { "WindowsSharingViolation", windows(ERROR_SHARING_VIOLATION), "fichier en cours d'utilisation" });
    cases.push_back({ "WindowsDiskFull", windows(ERROR_DISK_FULL), "plus de place sur le disque" });
    cases.push_back({ "WindowsAccessDenied", windows(ERROR_ACCESS_DENIED), "accès refusé" });
    cases.push_back(
        { "WindowsPathNotFound", windows(ERROR_PATH_NOT_FOUND), "fichier ou dossier introuvable" });
    cases.push_back(
        { "WindowsWriteProtected", windows(ERROR_WRITE_PROTECT), "le disque est en lecture seule" });
    cases.push_back({ "WindowsNameTooLong", windows(ERROR_FILENAME_EXCED_RANGE), "nom trop long" });
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Errors, SystemReasonOf, testing::ValuesIn(reasonCases()),
    [](const auto& info) { return std::string(info.param.name); });

// A bare int error number gives the same phrase as the generic error_code built from it.
TEST(SystemReason, ErrorNumberAloneGivesTheSameText)
{
    EXPECT_EQ(systemReason(ENOSPC), "plus de place sur le disque");
}

TEST(SystemReason, UncommonErrorKeepsTheSystemsMessageAndNumber)
{
    // EDOM has no phrase of its own, so the expected text is assembled from the number and the
    // generic category's message.
    const std::string reason = systemReason(posix(EDOM));
    EXPECT_EQ(reason, "erreur système " + std::to_string(EDOM) + " (" + posix(EDOM).message() + ")");
}

} // namespace
} // namespace vexar::text
