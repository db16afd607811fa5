#pragma once
// The bestiary's cards, numbered 1 to Popup_Beastiary::kCards in strip order: each kind's name,
// picture and how to catch it, from its rows of the kind table and of the template table. The
// first-meeting cards and the bestiary screen show them.

#include <string>
#include <string_view>

namespace snaptongue::content {

struct Card {
    std::string_view name;
    std::string image;
    std::string_view hint;
};

// `number` from 1 to Popup_Beastiary::kCards.
Card BestiaryCard(int number);

}  // namespace snaptongue::content
