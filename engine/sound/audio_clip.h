#pragma once
// AudioClip: a sound by name (sounds/<name>.wav or .ogg in the asset folders). A missing one
// keeps its name, plays nothing and is logged once.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, int backendId, double lengthSeconds)
        : name_(std::move(name)), backendId_(backendId), length_(lengthSeconds) {}

    const std::string& name() const { return name_; }
    bool Loaded() const { return backendId_ >= 0; }
    double LengthSeconds() const { return length_; }
    int BackendId() const { return backendId_; }

  private:
    std::string name_;
    int backendId_;
    double length_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
