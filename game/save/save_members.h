#pragma once
// The 23 members of SaveData in declaration (and file) order: one list of names and member
// pointers, from which come the member table with the wire kinds (kSaveMembers) and the
// visitor that reaches a member by its index (VisitSaveMember). The codec and the JSON form
// both walk them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "game/save/save_data.h"

namespace snaptongue {

enum class SaveMemberKind { Single, Int32, Boolean, DateTime, BooleanArray, Int32Array };

struct SaveMember {
    std::string_view name;
    SaveMemberKind kind;
    std::size_t arrayLength = 0;  // the fixed length of an array member; 0 for the others
};

namespace save_members {

template <auto Field>
struct Member {
    static constexpr auto kField = Field;
    std::string_view name;
};

// The list. A member's kind and array length follow from its type.
inline constexpr std::tuple kList{
    Member<&SaveData::highScore>{"highScore"},
    Member<&SaveData::highestHangryWave>{"highestHangryWave"},
    Member<&SaveData::clickMethod>{"clickMethod"},
    Member<&SaveData::tutorialComplete_Campaign>{"tutorialComplete_Campaign"},
    Member<&SaveData::tutorialComplete_Timer_Tap>{"tutorialComplete_Timer_Tap"},
    Member<&SaveData::tutorialComplete_Timer_Throw>{"tutorialComplete_Timer_Throw"},
    Member<&SaveData::showBiomeTransition>{"showBiomeTransition"},
    Member<&SaveData::life_count_regular>{"life_count_regular"},
    Member<&SaveData::lifeResetTimeStamp>{"lifeResetTimeStamp"},
    Member<&SaveData::last_page>{"last_page"},
    Member<&SaveData::current_level>{"current_level"},
    Member<&SaveData::stars_per_level>{"stars_per_level"},
    Member<&SaveData::points_per_level>{"points_per_level"},
    Member<&SaveData::trophyWon>{"trophyWon"},
    Member<&SaveData::starBank>{"starBank"},
    Member<&SaveData::powerUp_Hangry>{"powerUp_Hangry"},
    Member<&SaveData::powerUp_Freeze>{"powerUp_Freeze"},
    Member<&SaveData::powerUp_Swollen>{"powerUp_Swollen"},
    Member<&SaveData::stars_hangry_lifetime>{"stars_hangry_lifetime"},
    Member<&SaveData::bugKills>{"bugKills"},
    Member<&SaveData::bug_Tutorial>{"bug_Tutorial"},
    Member<&SaveData::biome>{"biome"},
    Member<&SaveData::achievementWon>{"achievementWon"},
};

// A member's wire kind and array length, by its type.
constexpr SaveMemberKind KindOf(const float&) {
    return SaveMemberKind::Single;
}
constexpr SaveMemberKind KindOf(const int32_t&) {
    return SaveMemberKind::Int32;
}
constexpr SaveMemberKind KindOf(const bool&) {
    return SaveMemberKind::Boolean;
}
constexpr SaveMemberKind KindOf(const DateTime&) {
    return SaveMemberKind::DateTime;
}
template <std::size_t N>
constexpr SaveMemberKind KindOf(const std::array<bool, N>&) {
    return SaveMemberKind::BooleanArray;
}
template <std::size_t N>
constexpr SaveMemberKind KindOf(const std::array<int32_t, N>&) {
    return SaveMemberKind::Int32Array;
}

template <class T>
constexpr std::size_t ArrayLength(const T&) {
    return 0;
}
template <class T, std::size_t N>
constexpr std::size_t ArrayLength(const std::array<T, N>&) {
    return N;
}

template <auto Field>
constexpr SaveMember Describe(const Member<Field>& m) {
    const SaveData d{};
    return {m.name, KindOf(d.*Field), ArrayLength(d.*Field)};
}

// A scalar member by reference, an array member as a span of its elements.
template <class T>
decltype(auto) View(T& field) {
    if constexpr (requires { field.data(); })
        return std::span(field.data(), field.size());
    else
        return (field);
}

template <std::size_t I, class Data, class F>
decltype(auto) Visit(Data& d, int index, F&& f) {
    using List = std::remove_cv_t<decltype(kList)>;
    if constexpr (I + 1 < std::tuple_size_v<List>) {
        if (index != static_cast<int>(I)) return Visit<I + 1>(d, index, std::forward<F>(f));
    }
    return f(View(d.*std::tuple_element_t<I, List>::kField));
}

}  // namespace save_members

inline constexpr int kSaveMemberCount =
    static_cast<int>(std::tuple_size_v<decltype(save_members::kList)>);
static_assert(kSaveMemberCount == 23, "the record's class has 23 members");

inline constexpr std::array<SaveMember, kSaveMemberCount> kSaveMembers = std::apply(
    [](const auto&... m) { return std::array{save_members::Describe(m)...}; }, save_members::kList);

inline constexpr bool IsArrayKind(SaveMemberKind kind) {
    return kind == SaveMemberKind::BooleanArray || kind == SaveMemberKind::Int32Array;
}

// Calls f with member `index` of `d`: a reference for a scalar (float, int32_t, bool, DateTime),
// a std::span for an array. Works for const and non-const SaveData; an index past the end
// reaches the last member.
template <class Data, class F>
decltype(auto) VisitSaveMember(Data& d, int index, F&& f) {
    return save_members::Visit<0>(d, index, std::forward<F>(f));
}

}  // namespace snaptongue
