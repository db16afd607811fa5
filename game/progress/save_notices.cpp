#include "game/progress/save_notices.h"

#include "game/progress/save_messages.h"

namespace snaptongue {
namespace {

// The player's words for an array of the record.
std::string ArrayWords(std::string_view member) {
    struct Words {
        std::string_view member, words;
    };
    static constexpr Words kWords[] = {
        {"showBiomeTransition", "the biome transitions"},
        {"stars_per_level", "the stars of levels"},
        {"points_per_level", "the points of levels"},
        {"trophyWon", "the trophies"},
        {"bug_Tutorial", "the bestiary cards"},
        {"achievementWon", "the achievements"},
    };
    for (const Words& w : kWords)
        if (w.member == member) return std::string(w.words);
    // An array with no entry in the table is still reported, under its member name.
    return std::string(member);
}

// Valid indexes end at recordLength - 1, hence the subtraction. With a record of 1000, a file of
// 500 gives "500 to 999" and a file of 1200 gives "past 999 (200 more)". Equal lengths would read
// "(0 more)", so entries are expected to differ.
std::string Missing(const ResizedArray& r) {
    const std::string words = ArrayWords(r.member);
    if (r.fileLength < r.recordLength) {
        return words + " " + std::to_string(r.fileLength) + " to " +
               std::to_string(r.recordLength - 1);
    }
    return words + " past " + std::to_string(r.recordLength - 1) + " (" +
           std::to_string(r.fileLength - r.recordLength) + " more)";
}

}  // namespace

std::string DescribeSalvage(const std::vector<ResizedArray>& resized) {
    std::string text;
    for (const ResizedArray& r : resized) {
        if (!text.empty()) text += " and ";
        text += Missing(r);
    }
    return text;
}

void SaveNotices::Add(std::string header, std::string body) {
    waiting_.push_back({std::move(header), std::move(body)});
}

void SaveNotices::NotSaved(const std::string& reason) {
    NotSaved("Progress not saved", "Your progress could not be saved (" + reason +
                                       "). The game keeps it and tries again at every change.");
}

void SaveNotices::NotSaved(std::string header, std::string body) {
    if (toldNotSaved_) return;
    toldNotSaved_ = true;
    Add(std::move(header), std::move(body));
}

void SaveNotices::Saved() {
    if (!toldNotSaved_) return;
    toldNotSaved_ = false;
    Add("Progress saved", "Saving works again: all your progress is saved.");
}

void SaveNotices::ShowOn(SaveMessages& popup) {
    for (const Notice& notice : waiting_) popup.ShowWhenFree(notice.header, notice.body);
    waiting_.clear();
}

}  // namespace snaptongue
