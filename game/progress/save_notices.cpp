#include "game/progress/save_notices.h"

#include "game/ui/notification_popup.h"

namespace snaptongue {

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

void SaveNotices::ShowOn(NotificationPopup& popup) {
    for (const Notice& notice : waiting_) popup.ShowWhenFree(notice.header, notice.body);
    waiting_.clear();
}

}  // namespace snaptongue
