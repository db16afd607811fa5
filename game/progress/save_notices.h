#pragma once
// What the player must be told about the save file, kept until a message popup can show it
// (a scene may have none). That progress cannot be saved is told once, and again only after
// saving has worked in between; that it works again is told too.

#include <string>
#include <vector>

#include "game/save/save_codec.h"

namespace snaptongue {

class SaveMessages;

class SaveNotices {
  public:
    void Add(std::string header, std::string body);
    // Progress is not on disk, and why (the file layer's words); or in words of the caller's.
    void NotSaved(const std::string& reason);
    void NotSaved(std::string header, std::string body);
    // A write has worked: tells so when the player last heard that it did not.
    void Saved();

    // Shows the waiting notices, in order, on `popup`, and forgets them.
    void ShowOn(SaveMessages& popup);
    bool Waiting() const { return !waiting_.empty(); }

  private:
    struct Notice {
        std::string header;
        std::string body;
    };
    std::vector<Notice> waiting_;
    bool toldNotSaved_ = false;
};

// What a salvage could not take from the arrays of another length, in the player's words:
// "the stars of levels 500 to 999", "the stars of levels past 999 (200 more)".
std::string DescribeSalvage(const std::vector<ResizedArray>& resized);

}  // namespace snaptongue
