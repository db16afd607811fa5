/*
 * Checks which display names DisplayNameProblem takes, reading an empty answer as acceptance and
 * any text as a refusal.
 */
#include "server/display_name.h"

#include <gtest/gtest.h>

namespace {

using snaptongue::boards::DisplayNameProblem;

// Length is pinned from both sides, 24 letters passing and 25 failing. A space may stand inside a
// name but not at either end, and bytes that are not valid UTF-8 are refused.
TEST(DisplayName, TakesPrintableNamesAndRefusesHiddenCharacters) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"Frog", true},
        {"Grenouille Verte", true},
        {"\u30ab\u30a8\u30eb", true},          // katakana
        {"\xf0\x9f\x90\xb8 King", true},       // an emoji
        {"abcdefghijklmnopqrstuvwx", true},    // 24
        {"abcdefghijklmnopqrstuvwxy", false},  // 25
        {"", false},
        {" Frog", false},
        {"Frog ", false},
        {"Fr\nog", false},
        {"Fr\x7fog", false},
        {"evil\u202egnp", false},    // right-to-left override
        {"a\u2066b\u2069", false},   // isolates
        {"in\u200bvisible", false},  // zero width space
        {"\xc0\xaf", false},         // overlong '/'
        {"\xed\xa0\x80", false},     // a surrogate
        {"\xff", false},
        {"Fro\xe2\x80", false},  // cut short
    };
    for (const Case& c : cases) {
        // The name is printed on failure because the rows carry no other label.
        EXPECT_EQ(DisplayNameProblem(c.name).empty(), c.ok) << c.name;
    }
}

}  // namespace
