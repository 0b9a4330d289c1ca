/*
 * Gives the desk its one order of names and its wildcard match, both folding only ASCII upper-case
 * letters to lower case, so other bytes compare as they are.
 */
#include "desk/Pickers.h"

#include <cstddef>

namespace vexar::desk {

namespace {

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool lessByName(const std::string& a, const std::string& b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = static_cast<unsigned char>(folded(a[i]));
        const unsigned char y = static_cast<unsigned char>(folded(b[i]));
        if (x != y)
            return x < y;
    }
    // When the names agree up to the shorter length, the shorter name sorts first: "R1" before
    // "r12".
    if (a.size() != b.size())
        return a.size() < b.size();
    // Same length and same folded text: the exact bytes decide, so "A.cl" sorts before "a.cl" and
    // two distinct names never compare equal.
    return a < b;
}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    // Iterative wildcard matching: the last "*" seen is where a mismatch backs off to.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // After a mismatch, the star absorbs one more name character and matching resumes just
            // past the star; "*.cl" against "R12.cl" retries from n = 1, 2, 3 until the "." lines
            // up.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Once the name is used up, only trailing stars may remain, each matching nothing.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace vexar::desk
